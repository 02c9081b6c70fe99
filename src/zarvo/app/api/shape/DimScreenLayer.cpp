/*
 * Dims a view with two scene layers drawn in a pair of passes: the polygons of the internal layer,
 * and a rectangle that fills clip space with a texture of one colour. Initialising makes the
 * rectangle and its texture, enabling enters both layers in the scene manager and in the passes,
 * and disabling takes them out again. A new colour refills the texture and leaves the rectangle
 * alone.
 */
#include "zarvo/app/api/shape/DimScreenLayer.h"

#include "zarvo/app/IAppEngine.h"
#include "zarvo/geometry/serialization/PrimitiveData.h"
#include "zarvo/graphics/effect/IEffectPass.h"
#include "zarvo/graphics/effect/IEffectTechnique.h"
#include "zarvo/graphics/material/IMaterial.h"
#include "zarvo/graphics/renderable/IRenderable.h"
#include "zarvo/graphics/texture/MakeTexture.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/factory/LayerFactory.h"
#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/mesh/IMesh.h"
#include "zarvo/scene/node/shape/IShape.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api::shape {
namespace {

constexpr const char* kPassName = "dim_screen";

std::shared_ptr<image::ImageData> imageOf(image::Color color) {
    auto image = std::make_shared<image::ImageData>(2, 2, image::PixelFormat::RGBA);
    image->fillColor(color);
    return image;
}

/// Spans clip space, from -1 to 1.
std::shared_ptr<scene::node::shape::IShape> makeRectangle(
    const view::IRenderView& view, const std::shared_ptr<graphics::texture::ITexture>& texture) {
    auto rectangle = geometry::serialization::PrimitiveData::MakeXYUnitPlaneShape_P4T2(view, {});
    const auto& renderable = rectangle->getMeshes().front()->getRenderables().front();
    renderable->getMaterial()->addTexture(graphics::texture::TextureLayer::Diffuse, texture);
    // The plane is one unit wide, so a factor of 2 stretches it over the two units from -1 to 1;
    // its depth keeps its scale.
    rectangle->setScale({2, 2, 1});
    rectangle->updateTransform();
    return rectangle;
}

}  // namespace

void DimScreenLayer::setVisible(bool visible) {
    if (_refuseReleased("setVisible")) return;
    VectorLayerBase::setVisible(visible);
    _rectLayer->setVisible(visible);
}

void DimScreenLayer::setDimColor(image::Color color) {
    if (_refuseReleased("setDimColor")) return;
    // `std::exchange` stores the new colour and returns the old one, so setting the colour already
    // in use costs no upload and no redraw.
    if (std::exchange(_dimColor, color) == color) return;
    _tint->upload(imageOf(color));
    _engine->needDrawing();
}

void DimScreenLayer::_doInitialize() {
    VectorLayerBase::_doInitialize();
    getInternalLayer()->setVisible(false);

    _rectLayer = scene::factory::LayerFactory::CreateLayer("dim_screen_rect");
    // The rectangle lies in clip space, not on the map, so a test against the camera's frustum
    // would say nothing about whether it is in view.
    _rectLayer->setCheckFrustum(false);
    _rectLayer->setCollisionable(false);
    _rectLayer->setEnable(true);
    _tint = graphics::texture::MakeTexture(*_view->getGraphicsDevice(), imageOf(_dimColor));
    _rectLayer->addShape(AppObjectKey::Next(), makeRectangle(*_view, _tint));
}

void DimScreenLayer::_doRelease() {
    // The layer is null if initialising never ran.
    if (_rectLayer) std::exchange(_rectLayer, nullptr)->release();
    _tint.reset();
    VectorLayerBase::_doRelease();
}

void DimScreenLayer::_forEachPass(auto action) const {
    const auto& passes = _view->getEffectTechnique()->getPasses(kPassName);
    // With any other number of passes there is no pairing: enabling and disabling then still add
    // and remove the scene layers, but enter nothing in the passes.
    if (passes.size() != 2) return;
    action(*passes.front(), *getInternalLayer());
    action(*passes.back(), *_rectLayer);
}

void DimScreenLayer::_doEnable() {
    _view->getSceneManager()->addLayer(getInternalLayer(), false);
    _view->getSceneManager()->addLayer(_rectLayer, false);
    _forEachPass([this](auto& pass, const auto& layer) {
        pass.addLayerInfo({.name = layer.getId(), .order = _zOrder});
    });
}

void DimScreenLayer::_doDisable() {
    // Goes through the same pairing as `_doEnable`, so each pass gives up the layer id that it was
    // given there.
    _forEachPass([](auto& pass, const auto& layer) { pass.removeLayerInfo(layer.getId()); });
    _view->getSceneManager()->removeLayer(getInternalLayer());
    _view->getSceneManager()->removeLayer(_rectLayer);
}

}  // namespace zarvo::app::api::shape
