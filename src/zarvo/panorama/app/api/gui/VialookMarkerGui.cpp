/*
 * Builds a clickable pin from an image and passes a panel's view transform to the effect
 * parameters that draw it. setOption stores the image and the listener, _doInitialize builds the
 * component tree from them, and the clickable hooks attach that listener to the collected
 * components or take it off again. The transform function is a free one, so other world-anchored
 * panels can share it.
 */
#include "zarvo/panorama/app/api/gui/VialookMarkerGui.h"

#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/graphics/renderable/IRenderable.h"
#include "zarvo/gui/component/GuiComponentBase.h"
#include "zarvo/scene/mesh/IMesh.h"
#include "zarvo/scene/node/shape/IShape.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api::gui {

namespace {

using graphics::effect::EffectParameterType;

constexpr std::uint32_t kClicked = 0;

}  // namespace

void UpdateWorldAnchoredViewTransform(GuiBase& panel) {
    const auto& shape = panel.getPanelShape();
    // A panel whose shape has not been built yet, or has no mesh, has nothing to set and is left
    // alone.
    if (!shape || shape->getMeshes().empty()) return;
    const view::IRenderView* view = panel.getRenderView();
    const float dp = view && view->getGraphicsDevice()
                         ? view->getGraphicsDevice()->getInfo().displayScale
                         : 1.0F;
    const Vector2f& scale = panel.getViewScale();
    // The anchor is scaled from display-independent units to pixels: (10, 20) at a display scale
    // of 2 becomes (20, 40). Without a view or a device the scale is 1.
    const Vector2f anchor = panel.getViewAnchor() * dp;
    const Quaternionf& q = panel.getViewOrientation();
    for (const auto& renderable : shape->getMeshes().front()->getRenderables()) {
        // The first two numbers are the screen translation, kept at zero so that the world anchor
        // alone places the panel.
        renderable->setParameter(EffectParameterType::PixelTranslationScale,
                                 {0.0F, 0.0F, scale.x, scale.y});
        renderable->setParameter(EffectParameterType::PixelAnchor, {anchor.x, anchor.y, 1, 1});
        renderable->setParameter(EffectParameterType::PixelRotation, {q.x, q.y, q.z, q.w});
    }
}

void VialookMarkerGui::setOption(const std::shared_ptr<image::ImageData>& image,
                                 const std::shared_ptr<base::event::EventListener>& clickHandler) {
    _bitmapData = std::make_shared<builder::BitmapData>();
    _bitmapData->image = image;
    _bitmapData->alignment = {Vertical::Middle, Horizontal::Center};
    // Do not replace the listener while the pin is clickable: _doUnclickable removes whichever one
    // is stored now, and the earlier one would stay attached.
    _clickHandler = clickHandler;
}

void VialookMarkerGui::_doInitialize() {
    // The list is emptied first so that building again does not add to the components of an
    // earlier tree. Without a call to setOption no root is made, and the pin stays empty.
    _components.clear();
    if (!_bitmapData) return;
    _root = _bitmapData->build(this, &_components);
    addRootComponent(_root);
}

void VialookMarkerGui::_doRelease() {
    if (_root) _root->release();
    _root.reset();
    _components.clear();
}

void VialookMarkerGui::_doClickable() {
    if (!_clickHandler) return;
    for (auto* component : _components)
        component->addEventListener(kClicked, _clickHandler);
}

void VialookMarkerGui::_doUnclickable() {
    if (!_clickHandler) return;
    // The event and the listener must be the same pair that _doClickable added, or the removal
    // finds no match.
    for (auto* component : _components)
        component->removeEventListener(kClicked, _clickHandler);
}

}  // namespace zarvo::app::api::gui
