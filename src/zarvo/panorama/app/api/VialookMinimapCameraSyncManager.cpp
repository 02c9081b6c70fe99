/*
 * Two handlers answer the TransformUpdated events of the two cameras: one re-aims the bound map
 * camera when the panorama camera moves, the other writes the map's heading into the panorama
 * camera. Each raises a flag while it writes, and the opposite handler returns when it sees that
 * flag, so a change travels one way and stops. Binding may come before or after enabling;
 * whichever comes second starts the listening to the map. Neither handler acts until
 * setSceneLoaded(true) has been called.
 */
#include "zarvo/panorama/app/api/VialookMinimapCameraSyncManager.h"

#include <cmath>
#include <optional>

#include "zarvo/app/IAppEngine.h"
#include "zarvo/math/intersection/Ray.h"
#include "zarvo/panorama/app/api/controller/CommonSphereNodeControlFunc.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api {
namespace {

using controller::CommonSphereNodeControlFunc;
using scene::node::camera::CameraEvent;

scene::node::camera::ICamera& cameraOf(const view::IRenderView& view) {
    return *view.getSceneManager()->getCamera();
}

/// Along the view ray through the middle of the view, to the ground; none above the horizon.
std::optional<double> distanceToGround(const view::IRenderView& view) {
    const auto& viewport = view.getViewport().getRectangle();
    Rayd ray;
    view.unproject(ray, {viewport.width / 2.0, viewport.height / 2.0});
    // A level or rising ray does not come down to z = 0, and the division below would give
    // infinity or a point behind the camera.
    if (ray.direction.z >= 0) return std::nullopt;
    // The ratio counts ray steps down to z = 0 and the length turns them into distance, so the
    // direction need not be a unit vector: from height 300 along (0, 0.6, -0.8) it is 300 / 0.8 *
    // 1 = 375.
    return -ray.origin.z / ray.direction.z * ray.direction.length();
}

}  // namespace

void VialookMinimapCameraSyncManager::_doInitialize() {
    _minimapView.reset();
    _updatingMinimap = _updatingVialook = true;
    _sceneLoaded = false;
}

void VialookMinimapCameraSyncManager::_doEnable() {
    _vialookCamera =
        cameraOf(*_view).subscribe(CameraEvent::TransformUpdated, this,
                                   &VialookMinimapCameraSyncManager::_onVialookCameraUpdate);
    _listenToMinimap();
    _updatingMinimap = _updatingVialook = false;
}

void VialookMinimapCameraSyncManager::_doDisable() {
    _vialookCamera.reset();
    _minimapCamera.reset();
}

void VialookMinimapCameraSyncManager::_doRelease() {
    unbindMinimap();
}

std::shared_ptr<view::IRenderView> VialookMinimapCameraSyncManager::getMinimapView() const {
    auto minimap = _minimapView.lock();
    return minimap && !minimap->isReleasing() ? minimap : nullptr;
}

void VialookMinimapCameraSyncManager::bindMinimap(view::IRenderView* minimap) {
    // A second binding must not leave the first one's camera listening.
    unbindMinimap();
    if (!minimap) return;
    _minimapView = _engine->getRenderView(minimap->getName());
    if (isEnable()) _listenToMinimap();
}

void VialookMinimapCameraSyncManager::unbindMinimap() {
    _minimapCamera.reset();
    _minimapView.reset();
}

void VialookMinimapCameraSyncManager::_listenToMinimap() {
    if (const auto minimap = getMinimapView()) {
        _minimapCamera =
            cameraOf(*minimap).subscribe(CameraEvent::TransformUpdated, this,
                                         &VialookMinimapCameraSyncManager::_onMinimapCameraUpdate);
    }
}

EulerAngled VialookMinimapCameraSyncManager::getEulerAngleRollPitch(
    const scene::node::INode& camera) {
    // A map camera is turned as EulerAngled(0, tilt, heading), and taken apart the same way.
    const EulerAngled angles(camera.getAbsoluteOrientation());
    return {0, angles.pitch, angles.roll};
}

void VialookMinimapCameraSyncManager::_onVialookCameraUpdate() {
    if (!_sceneLoaded || _updatingVialook) return;
    const auto minimap = getMinimapView();
    if (!minimap) {
        // Drops a view that is being released or a subscription left from one that has gone; with
        // nothing bound there is nothing to do.
        if (!_minimapView.expired() || _minimapCamera) unbindMinimap();
        return;
    }
    // Measured before the map camera is changed, because the ray depends on its present position
    // and tilt.
    const auto distance = distanceToGround(*minimap);
    if (!distance) return;

    _updatingMinimap = true;
    auto& panorama = cameraOf(*_view);
    const Vector3d ground(panorama.getPosition().x, panorama.getPosition().y, 0);
    const double pan = CommonSphereNodeControlFunc::GetCameraPanTiltAngle(*_view).yaw;
    const EulerAngled map = getEulerAngleRollPitch(cameraOf(*minimap));
    const Quaterniond orientation = EulerAngled(0, map.pitch, pan).toQuaternion();
    auto& camera = cameraOf(*minimap);
    // Steps back from the ground point against the looking direction: with no tilt and a distance
    // of 500 that direction is (0, 0, -1), so the camera stands 500 straight above.
    camera.setPosition(ground - (orientation * Vector3d(0, 0, -1)) * *distance);
    camera.setOrientation(orientation);
    // Must run while _updatingMinimap is set, or an event raised here would make the map's handler
    // turn the panorama in reply.
    camera.updateTransform();
    _updatingMinimap = false;
    _engine->needDrawing();
}

void VialookMinimapCameraSyncManager::_onMinimapCameraUpdate() {
    if (!_sceneLoaded || _updatingMinimap) return;
    const auto minimap = getMinimapView();
    if (!minimap) return;

    _updatingVialook = true;
    const double heading = getEulerAngleRollPitch(cameraOf(*minimap)).roll;
    auto& panorama = cameraOf(*_view);
    const EulerAngled angles =
        CommonSphereNodeControlFunc::GetEulerAngle(panorama.getOrientation());
    // Only the third angle is replaced, so the panorama keeps its other two when the map is
    // turned.
    panorama.setOrientation(
        CommonSphereNodeControlFunc::GetQuaternion({angles.yaw, angles.pitch, heading}));
    panorama.updateTransform();
    _updatingVialook = false;
    _engine->needDrawing();
}

}  // namespace zarvo::app::api
