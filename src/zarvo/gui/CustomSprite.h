#pragma once

#include <memory>
#include <vector>

#include "zarvo/base/event/EventListener.h"
#include "zarvo/gui/SpriteGuiBase.h"
#include "zarvo/gui/builder/GuiComponentData.h"

namespace zarvo::app::api::gui {

/// Subscribes a click listener to the clickable components of a panel's tree: the buttons' clicks
/// and the animated images' start, stop, pause and resume.
class ClickRouting {
public:
    void collect(const std::shared_ptr<component::GuiComponentBase>& root,
                 const builder::Clickables& clickables);
    void subscribe(const std::shared_ptr<base::event::EventListener>& listener);
    void unsubscribe(const std::shared_ptr<base::event::EventListener>& listener);
    void clear() { _targets.clear(); }

private:
    struct Target {
        component::GuiComponentBase* component;
        std::vector<std::uint32_t> types;
    };
    std::vector<Target> _targets;
};

/// The screen panel of a sprite: one tree built from its record.
class CustomSprite final : public SpriteGuiBase {
public:
    struct Data {
        std::shared_ptr<builder::GuiComponentData> component;
        std::shared_ptr<base::event::EventListener> clickDelegate;
    };

    using SpriteGuiBase::SpriteGuiBase;

    /// Before initialize().
    void setData(const Data& data) { _data = data; }

protected:
    void _doInitialize() override;
    void _doRelease() override;
    void _doShow() override {}
    void _doHide() override {}
    void _doClickable() override;
    void _doUnclickable() override;

private:
    Data _data;
    std::shared_ptr<component::GuiComponentBase> _root;
    builder::Clickables _clickables;
    ClickRouting _routing;
};

}  // namespace zarvo::app::api::gui
