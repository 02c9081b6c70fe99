/*
 * Ties one scene layer to the life of a widget layer. After create() has made it, enable()
 * registers it with the scene manager, the touch interaction and the sprite pass, and disable()
 * takes it out again in reverse order. The layer's id is the key for the last two, so both calls
 * must see the same layer. The wanted visibility is kept apart from the layer, so it outlasts a
 * disable and is applied at the next enable.
 */
#include "zarvo/gui/GuiLayerBase.h"

#include "zarvo/app/api/InteractionOptions.h"
#include "zarvo/app/api/TouchInteractionManager.h"
#include "zarvo/graphics/effect/IEffectPass.h"
#include "zarvo/graphics/effect/IEffectTechnique.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/factory/LayerFactory.h"
#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api::gui {

namespace {

constexpr const char* kSpritePass = "sprite";

}  // namespace

GuiLayerCore::GuiLayerCore(IAppEngine* engine, view::IRenderView* view, GuiLayerData data)
    : _engine(engine), _view(view), _data(std::move(data)) {}

void GuiLayerCore::create() {
    _sceneLayer = scene::factory::LayerFactory::CreateOrderedLayer(_data.name);
    _sceneLayer->setCheckFrustum(false);
    _sceneLayer->setCollisionable(true);
    _sceneLayer->setEnable(true);
    _sceneLayer->setVisible(_visible);
}

// Does nothing before create() or after release(), when there is no scene layer to register.
void GuiLayerCore::enable() {
    if (!_sceneLayer || !_view) return;
    _view->getSceneManager()->addLayer(_sceneLayer, false);
    _sceneLayer->setEnable(true);
    _sceneLayer->setVisible(_visible);
    if (const auto interaction = TouchInteractionManager::Get(_engine, _view)) {
        interaction->addInteractionLayer(_sceneLayer->getId(), kButtonInteraction);
    }
    if (const auto& technique = _view->getEffectTechnique()) {
        const auto& passes = technique->getPasses(kSpritePass);
        // A technique without a sprite pass is tolerated: the layer still joins the scene and the
        // interaction. Only the first pass gets the entry, which is why disable() looks there too.
        if (!passes.empty()) {
            passes.front()->addLayerInfo({.name = _sceneLayer->getId(), .order = _data.zOrder});
        }
    }
    if (_engine) _engine->needDrawing();
}

void GuiLayerCore::disable() {
    if (!_sceneLayer || !_view) return;
    if (const auto& technique = _view->getEffectTechnique()) {
        const auto& passes = technique->getPasses(kSpritePass);
        if (!passes.empty()) passes.front()->removeLayerInfo(_sceneLayer->getId());
    }
    if (const auto interaction = TouchInteractionManager::Get(_engine, _view)) {
        interaction->removeInteractionLayer(_sceneLayer->getId());
    }
    _view->getSceneManager()->removeLayer(_sceneLayer);
    if (_engine) _engine->needDrawing();
}

void GuiLayerCore::release() {
    if (_sceneLayer) _sceneLayer->release();
    _sceneLayer.reset();
}

// While disabled only the flag changes. While enabled, a value the layer already has returns early
// and requests no redraw.
void GuiLayerCore::setVisible(bool visible, bool enabled) {
    _visible = visible;
    if (!enabled || !_sceneLayer || _sceneLayer->getVisible() == visible) return;
    _sceneLayer->setVisible(visible);
    if (_engine) _engine->needDrawing();
}

}  // namespace zarvo::app::api::gui
