#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "zarvo/base/event/Event.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::app::event {

/// A widget panel as the events of its components name it. The panels implement it.
class IGuiEventPanel {
public:
    [[nodiscard]] virtual const std::string& getName() const = 0;

protected:
    ~IGuiEventPanel() = default;
};

/// The event types of EventCategory::Gui, and of the widget components behind it.
enum class GuiEventType : std::uint32_t {
    Clicked = 0,
    PressCancelled = 1,
    Pressed = 2,
    AnimationStarted = 4,
    AnimationStopped = 5,
    AnimationPaused = 6,
    AnimationResumed = 7,
    Moved = 8,
};

/// Something happened to a component of a widget panel. The view and the panel are not owned.
class GuiApplicationEvent final : public base::event::Event {
public:
    using Event::Event;

    [[nodiscard]] view::IRenderView* getRenderView() const { return _view; }
    void setRenderView(view::IRenderView* view) { _view = view; }
    [[nodiscard]] IGuiEventPanel* getGui() const { return _gui; }
    void setGui(IGuiEventPanel* gui) { _gui = gui; }
    /// The panel's name; empty without a panel.
    [[nodiscard]] const std::string& getGuiId() const;
    [[nodiscard]] const std::string& getGuiComponentId() const { return _componentId; }
    void setGuiComponentId(std::string id) { _componentId = std::move(id); }
    /// Where a moved panel ended, for `GuiEventType::Moved`.
    [[nodiscard]] const Vector3d& getPosition() const { return _position; }
    void setPosition(const Vector3d& position) { _position = position; }

private:
    view::IRenderView* _view = nullptr;
    IGuiEventPanel* _gui = nullptr;
    std::string _componentId;
    Vector3d _position{};
};

}  // namespace zarvo::app::event
