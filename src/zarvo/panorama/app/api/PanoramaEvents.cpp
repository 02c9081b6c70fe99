/*
 * Finds a view's panorama event dispatcher by way of its view manager and that manager's event
 * manager, and gives null as soon as either is absent.
 */
#include "zarvo/panorama/app/api/PanoramaEvents.h"

#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/config/IViewManager.h"
#include "zarvo/app/event/IAppEventManager.h"

namespace zarvo::app::api {

std::shared_ptr<base::event::IEventDispatcher> GetPanoramaEventDispatcher(
    const IAppEngine& engine, const view::IRenderView& view) {
    const auto viewManager = engine.getViewManager(view);
    const auto events = viewManager ? viewManager->getAppEventManager() : nullptr;
    return events ? events->getEventDispatcher(event::EventCategory::Panorama) : nullptr;
}

}  // namespace zarvo::app::api
