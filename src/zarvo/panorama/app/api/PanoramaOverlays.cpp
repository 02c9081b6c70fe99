/*
 * Connects a manager's billboard layer and its two listeners to a panorama view, and disconnects
 * them again. The panorama listener goes to a dispatcher reached through the engine's view
 * manager, the pre-draw listener to the view itself. No state is kept here, so the caller holds
 * the layer and the listeners and passes the same ones to both calls.
 */
#include "zarvo/panorama/app/api/PanoramaOverlays.h"

#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/api/CommonFunc.h"
#include "zarvo/app/config/IViewManager.h"
#include "zarvo/app/event/IAppEventManager.h"
#include "zarvo/panorama/app/event/PanoramaEvent.h"
#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api {

std::shared_ptr<base::event::IEventDispatcher> GetPanoramaEventDispatcher(
    const IAppEngine& engine, const view::IRenderView& view) {
    const auto viewManager = engine.getViewManager(view);
    // Either step of the lookup can yield null, and the result is then null as well, so callers
    // test it before use.
    const auto events = viewManager ? viewManager->getAppEventManager() : nullptr;
    return events ? events->getEventDispatcher(event::EventCategory::Panorama) : nullptr;
}

std::shared_ptr<scene::layer::ILayer> MakeOverlayLayer(const IAppEngine& engine,
                                                       view::IRenderView& view,
                                                       const std::string& ownerName, int zOrder) {
    auto layer = MakeBillboardSpriteLayer(engine, view, ownerName + "_layer");
    layer->setZOrder(zOrder);
    return layer;
}

void EnableOverlay(const IAppEngine& engine, view::IRenderView& view, scene::layer::ILayer& layer,
                   const OverlayListeners& listeners) {
    EnableBillboardSpriteLayer(view, layer);
    // Without a dispatcher just this registration is left out; the layer and the pre-draw listener
    // still take effect.
    if (const auto events = GetPanoramaEventDispatcher(engine, view)) {
        events->addEventListener(event::PanoramaEventType::PanoramaChanged,
                                 listeners.panoramaUpdate);
    }
    view.addEventListener(view::ViewEvent::PreRender, listeners.preDraw);
}

void DisableOverlay(const IAppEngine& engine, view::IRenderView& view,
                    const scene::layer::ILayer& layer, const OverlayListeners& listeners) {
    DisableBillboardSpriteLayer(view, layer);
    // Looked up again, not remembered from enabling, so a dispatcher that has gone by now is
    // skipped.
    if (const auto events = GetPanoramaEventDispatcher(engine, view)) {
        events->removeEventListener(event::PanoramaEventType::PanoramaChanged,
                                    listeners.panoramaUpdate);
    }
    view.removeEventListener(view::ViewEvent::PreRender, listeners.preDraw);
}

}  // namespace zarvo::app::api
