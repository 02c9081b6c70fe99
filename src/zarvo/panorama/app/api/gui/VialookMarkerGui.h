#pragma once

#include <memory>
#include <string>

#include "zarvo/base/event/EventListener.h"
#include "zarvo/gui/SpriteGuiBase.h"
#include "zarvo/gui/builder/GuiComponentData.h"

namespace zarvo::image {
class ImageData;
}

namespace zarvo::app::api::gui {

/// Gives every renderable of a world-anchored panel its view scale, anchor and orientation with no
/// screen translation: a billboard takes its place from its anchor in the world.
void UpdateWorldAnchoredViewTransform(GuiBase& panel);

/// A pin standing at a point of the panorama's world, turned towards the camera. Owned by the
/// view's marker manager, which places it and shows it. Frame thread only.
class VialookMarkerGui final : public BillboardSpriteGuiBase {
public:
    using BillboardSpriteGuiBase::BillboardSpriteGuiBase;

    /// Before initialize(): the pin, at its own size, and who hears taps while it is clickable.
    void setOption(const std::shared_ptr<image::ImageData>& image,
                   const std::shared_ptr<base::event::EventListener>& clickHandler);

    void updateViewTransform() override { UpdateWorldAnchoredViewTransform(*this); }

protected:
    void _doInitialize() override;
    void _doRelease() override;
    void _doShow() override {}
    void _doHide() override {}
    void _doClickable() override;
    void _doUnclickable() override;

private:
    std::shared_ptr<builder::BitmapData> _bitmapData;
    std::shared_ptr<base::event::EventListener> _clickHandler;
    std::shared_ptr<component::GuiComponentBase> _root;
    builder::Clickables _components;
};

}  // namespace zarvo::app::api::gui
