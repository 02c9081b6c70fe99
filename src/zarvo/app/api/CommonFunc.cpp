/*
 * Creates layers for sprites and ties them to the effect passes that draw them. Creation puts a
 * layer into the scene and offers it to the touch manager, but no pass knows it yet. Enabling adds
 * an entry with the layer's id to the passes of one name, and disabling removes the entry by that
 * id, so both calls need the same pass name.
 */
#include "zarvo/app/api/CommonFunc.h"

#include "zarvo/app/api/TouchInteractionManager.h"
#include "zarvo/graphics/effect/IEffectPass.h"
#include "zarvo/graphics/effect/IEffectTechnique.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/factory/LayerFactory.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api {

namespace {

using scene::layer::ILayer;

constexpr const char* kSpritePass = "sprite";

}  // namespace

std::shared_ptr<ILayer> MakeSpriteLayer(const IAppEngine& engine, view::IRenderView& view,
                                        const std::string& name,
                                        const InteractionOptions& options) {
    auto layer = scene::factory::LayerFactory::CreateOrderedLayer(name);
    layer->setCheckFrustum(false);
    layer->setEnable(true);
    layer->setVisible(true);
    view.getSceneManager()->addLayer(layer, /*isTerrainLayer=*/false);
    // A view may have no interaction manager; the layer is then made all the same, but not
    // registered for touches.
    if (const auto interaction = TouchInteractionManager::Get(&engine, &view)) {
        interaction->addInteractionLayer(layer->getId(), options);
    }
    return layer;
}

std::shared_ptr<ILayer> MakeBillboardSpriteLayer(const IAppEngine& engine, view::IRenderView& view,
                                                 const std::string& name) {
    return MakeSpriteLayer(engine, view, name, kButtonInteraction);
}

void EnableLayer(view::IRenderView& view, ILayer& layer, const std::string& passName) {
    // Registered on every enable, so the layer gets the terrain that the view has by now, and gets
    // it before a pass learns of the layer.
    layer.registTerrain(view.getSceneManager()->getTerrain());
    for (const auto& pass : view.getEffectTechnique()->getPasses(passName)) {
        // The entry gets the order that the layer has at this moment; this function does not
        // follow later changes.
        pass->addLayerInfo({.name = layer.getId(), .order = layer.getZOrder()});
    }
}

void DisableLayer(view::IRenderView& view, const ILayer& layer, const std::string& passName) {
    for (const auto& pass : view.getEffectTechnique()->getPasses(passName)) {
        // Finds the entry by the id that EnableLayer stored as its name.
        pass->removeLayerInfo(layer.getId());
    }
}

void EnableSpriteLayer(view::IRenderView& view, ILayer& layer) {
    EnableLayer(view, layer, kSpritePass);
}

void DisableSpriteLayer(view::IRenderView& view, const ILayer& layer) {
    DisableLayer(view, layer, kSpritePass);
}

void EnableBillboardSpriteLayer(view::IRenderView& view, ILayer& layer) {
    EnableLayer(view, layer, kSpritePass);
}

void DisableBillboardSpriteLayer(view::IRenderView& view, const ILayer& layer) {
    DisableLayer(view, layer, kSpritePass);
}

}  // namespace zarvo::app::api
