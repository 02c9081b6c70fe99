#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "zarvo/base/event/Event.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::view {
class IRenderView;
}
namespace zarvo::app::api::gui {
class IGui;
}

namespace zarvo::app::event {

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
    [[nodiscard]] api::gui::IGui* getGui() const { return _gui; }
    void setGui(api::gui::IGui* gui) { _gui = gui; }
    /// The panel's name; empty without a panel.
    [[nodiscard]] const std::string& getGuiId() const;
    [[nodiscard]] const std::string& getGuiComponentId() const { return _componentId; }
    void setGuiComponentId(std::string id) { _componentId = std::move(id); }
    /// Where a moved panel ended, for `GuiEventType::Moved`.
    [[nodiscard]] const Vector3d& getPosition() const { return _position; }
    void setPosition(const Vector3d& position) { _position = position; }

private:
    view::IRenderView* _view = nullptr;
    api::gui::IGui* _gui = nullptr;
    std::string _componentId;
    Vector3d _position{};
};

}  // namespace zarvo::app::event
