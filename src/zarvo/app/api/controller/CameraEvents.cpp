/*
 * Finds the dispatcher for a view's camera moves through the view's manager and sends it events
 * carrying the camera's absolute pose. The dispatcher is looked up anew for each event, and
 * without one the event is dropped silently.
 */
#include "zarvo/app/api/controller/CameraEvents.h"

#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/api/controller/ControllerFunc.h"
#include "zarvo/app/config/IViewManager.h"
#include "zarvo/app/event/IAppEventManager.h"
#include "zarvo/scene/node/camera/ICamera.h"

namespace zarvo::app::api::controller {

std::shared_ptr<base::event::IEventDispatcher> GetCameraMoveDispatcher(
    const IAppEngine& engine, const view::IRenderView& view) {
    const auto manager = engine.getViewManager(view);
    if (!manager || !manager->getAppEventManager()) return nullptr;
    return manager->getAppEventManager()->getEventDispatcher(event::EventCategory::CameraMove);
}

void SendCameraMoveEvent(const IAppEngine& engine, const view::IRenderView& view,
                         base::object::IObject& sender, event::CameraMoveEventType type,
                         input::touch::GestureType cause) {
    const auto dispatcher = GetCameraMoveDispatcher(engine, view);
    if (!dispatcher) return;

    // The pose is read during the call, so a start must be sent before the camera moves and an end
    // after its transform is updated.
    const auto& camera = GetCamera(view);
    event::CameraApplicationEvent move(&sender, type, static_cast<std::int32_t>(cause));
    move.setPosition(camera.getAbsolutePosition());
    move.setOrientation(camera.getAbsoluteOrientation());
    dispatcher->dispatch(move);
}

}  // namespace zarvo::app::api::controller
