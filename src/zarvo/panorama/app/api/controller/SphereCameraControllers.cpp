/*
 * Turns a drag, a pinch and a double tap into camera turns, a change of the field of view and a
 * walk to another panorama. Each controller resets its own state in _initCenterPosition and then
 * works from the current gesture values in _doUpdate. The drag sends both finger movement and
 * coasting through _updateCamera, so the tilt limit holds for both, and the steps remembered there
 * decide whether a fling starts and which way it goes. The double tap leaves the camera alone and
 * passes a ground position to the scene manager.
 */
#include "zarvo/panorama/app/api/controller/SphereCameraControllers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "zarvo/app/input/touch/EventInfo.h"
#include "zarvo/graphics/device/GraphicsDeviceInfo.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/math/intersection/Ray.h"
#include "zarvo/panorama/app/api/DepthMapManager.h"
#include "zarvo/panorama/app/api/VialookSceneManager.h"
#include "zarvo/panorama/app/api/controller/CommonSphereNodeControlFunc.h"
#include "zarvo/panorama/content/data/DepthMap.h"
#include "zarvo/panorama/scene/terrain/PanoramaSphereTerrain.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/node/camera/lense/ILense.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api::controller {
namespace {

using math::interpolation::InterpolationMethod;

constexpr double kFlingThresholdPerDpi = 16;
constexpr double kSlowestFling = 1;  ///< Pixels a frame.
constexpr double kLongFling = 400;   // ms
constexpr double kShortFling = 120;  // ms
/// How far above or below the horizon a drag may tip the view.
constexpr double kSteepestView = 60;  // degrees
/// A pinch step of one unit changes the field of view by this much.
constexpr double kFovPerZoomUnit = 0.1 * std::numbers::pi / 180;
const Vector3d kUp{0, 0, 1};

/// How far a fling of `speed` pixels a frame carries the view.
double flingDistance(double speed) {
    // Up to 100 the distance equals the speed; beyond that it moves in fixed stages, so 150 gives
    // 160, 250 gives 250, and everything above 300 gives 300.
    if (speed <= 100) return speed;
    if (speed <= 200) return 160;
    if (speed <= 300) return 250;
    return 300;
}

Vector2d toVector(const Vector2f& point) {
    return {point.x, point.y};
}

}  // namespace

// The drag

SpherePanCameraController::SpherePanCameraController(IAppEngine* engine, view::IRenderView* view,
                                                     GestureType gestureType)
    : SphereNodeControllerBase(engine, view, gestureType, "SpherePanCameraController") {}

void SpherePanCameraController::_doInitialize() {
    SphereNodeControllerBase::_doInitialize();
    _flingThreshold = kFlingThresholdPerDpi * _view->getGraphicsDevice()->getInfo().dpi;
}

void SpherePanCameraController::_initCenterPosition() {
    // Each drag starts from rest, whether or not the last one ended in a fling; its first update
    // then takes up the way the finger went before the drag was recognised.
    _panStep = _previousPanStep = {};
    // Without this, a drag that ended before its first new step would fling with the speed of the
    // drag before it.
    _lastSteps[0] = _lastSteps[1] = {};
    _centerPoint = toVector(_gestures().pan.start);
}

void SpherePanCameraController::_doUpdate() {
    const Vector2d step = toVector(_gestures().pan.delta);
    // The comparison must come before _updateCamera, which overwrites _panStep with the new step.
    if (step != _panStep) _noteMovement();
    _updateCamera(step);
}

Vector3d SpherePanCameraController::_directionThrough(const Vector2d& offset) const {
    const auto& viewport = _view->getViewport().getRectangle();
    Rayd ray;
    // The offset is subtracted because the view turns against the finger: in a viewport 800 pixels
    // wide, a drag of 20 to the right looks through x = 380. A zero offset gives the present
    // direction of view.
    _view->unproject(ray, Vector2d(viewport.width / 2.0, viewport.height / 2.0) - offset);
    return ray.direction.normalizedCopy();
}

void SpherePanCameraController::_lookAlong(const Vector3d& direction) {
    auto& camera = _camera();
    const Vector3d eye = camera.getPosition();
    // Only the direction matters, so the target lies one unit from the eye. Taking +z as up keeps
    // the horizon level, but requires that the direction is not vertical.
    camera.lookAt(eye, eye + direction, kUp);
    camera.updateTransform();
}

void SpherePanCameraController::_updateCamera(const Vector2d& step) {
    // An unchanged step leaves _lastSteps as they are, so a finger held still does not lower the
    // remembered speed; this is why _doStartAccelation also asks _hasRested().
    if (step == _panStep) {
        _lookAlong(_directionThrough({}));
        return;
    }
    _panStep = step;
    // The probe looks twice as far ahead as the camera will turn, so the limit takes hold before
    // the view reaches it. From (10, 0) to (25, 4) the probe uses (30, 8) and the turn (15, 4).
    Vector2d ahead = (_panStep - _previousPanStep) * 2;
    const Vector3d probe = _directionThrough(ahead);
    const double elevation =
        std::abs(std::numbers::pi / 2 - std::acos(std::clamp(probe.z, -1.0, 1.0)));
    if (elevation * 180 / std::numbers::pi > kSteepestView) {
        // Only the vertical part is refused, so the view can still turn sideways at the limit. The
        // last accepted y stays the reference: with 40 accepted and 60 refused, a return to 38
        // tilts by 2 the other way, not by 22.
        _panStep.y = _previousPanStep.y;
        ahead = (_panStep - _previousPanStep) * 2;
    }
    _lookAlong(_directionThrough(ahead / 2));
    _previousPanStep = _panStep;
    _lastSteps[1] = _lastSteps[0];
    _lastSteps[0] = ahead;
}

std::optional<Fling> SpherePanCameraController::_doStartAccelation() {
    // A finger that rested before it lifted has no speed left to give.
    const double speed = (_lastSteps[0].length() + _lastSteps[1].length()) / 2;
    if (speed <= kSlowestFling || _hasRested()) return std::nullopt;
    const double distance = flingDistance(speed);
    _flingDirection = _lastSteps[0].normalizedCopy();
    return Fling{.startValue = distance,
                 .duration = distance > _flingThreshold ? kLongFling : kShortFling,
                 .method = InterpolationMethod::CubicOut};
}

void SpherePanCameraController::_doUpdateAccelation(double value, double) {
    // _updateCamera moves _previousPanStep on each time, so a value is the movement of one frame
    // and not the distance since the finger lifted: values of 30 and then 20 add up to 50.
    _updateCamera(_previousPanStep + _flingDirection * value);
}

void SpherePanCameraController::_doStopAccelation() {
    _panStep = _previousPanStep = {};
    _lastSteps[0] = _lastSteps[1] = {};
}

// The pinch

SphereZoomCameraController::SphereZoomCameraController(IAppEngine* engine, view::IRenderView* view,
                                                       GestureType gestureType)
    : SphereNodeControllerBase(engine, view, gestureType, "SphereZoomCameraControler") {}

void SphereZoomCameraController::_initCenterPosition() {
    _lastZoomValue = _gestures().zoom.value;
}

void SphereZoomCameraController::_doUpdate() {
    const double value = _gestures().zoom.value;
    // The change is counted from the last value that was applied, not from the last update.
    const auto delta = static_cast<float>(value - _lastZoomValue);
    if (delta == 0) return;
    auto& camera = _camera();
    auto& lens = *camera.getLense();
    const double fov = lens.getFov();
    // A zoom value that rises by 50 narrows the view by 5 degrees, for example from 60 to 55.
    const double next = std::abs(fov - kFovPerZoomUnit * delta);
    // A step past a limit is dropped whole rather than clamped, and _lastZoomValue stays put. At
    // 32 degrees a rise of 30 would give 29 and is refused; once the value falls back to a rise of
    // 10, the view goes to 31.
    if (next == fov || next < MIN_FOV || next > MAX_FOV) return;
    lens.setFov(next);
    camera.updateTransform();
    _lastZoomValue = value;
}

// The double tap

VialookDoubleTapCameraController::VialookDoubleTapCameraController(IAppEngine* engine,
                                                                   view::IRenderView* view,
                                                                   GestureType gestureType)
    : SphereNodeControllerBase(engine, view, gestureType, "VialookDoubleTapCameraControler") {}

void VialookDoubleTapCameraController::_doUpdate() {
    // The flag is set before anything is looked up, so a tap that finds no panorama or depth map
    // is not tried again on the next update.
    if (std::exchange(_hasWalked, true)) return;
    const auto terrain = scene::terrain::PanoramaSphereTerrain::Of(*_view);
    const auto& info = terrain ? terrain->getCurrentPanoramaInfo() : nullptr;
    const auto depthMaps = DepthMapManager::Get(_engine, _view);
    if (!info || !depthMaps) return;
    const auto depthMap = depthMaps->getDepthMap(info->getPanoId());
    if (!depthMap) return;

    // The fingers have lifted by the time a double tap is reported, and the tap says where.
    const auto& gestures = _gestures();
    const Vector2f tapped = gestures.tapPositions.front() != input::touch::kNoPosition
                                ? gestures.tapPositions.front()
                                : gestures.touchCenter;
    if (tapped == input::touch::kNoPosition) return;
    const EulerAngled angles =
        CommonSphereNodeControlFunc::GetScreenPointPanTiltAngle(*_view, toVector(tapped));
    content::data::DepthInfo depth;
    // Where the depth map has no answer for this direction there is no distance to walk, and the
    // tap does nothing.
    if (!depthMap->getDepthInfo(*_view, depth, {angles.yaw, angles.pitch})) return;

    // The pan counts westwards, while sine for x and cosine for y need a clockwise heading. Due
    // west, pi/2, becomes 3 pi/2, whose sine of -1 points along -x.
    const double across = 2 * std::numbers::pi - angles.yaw;
    const Vector3d direction =
        Vector3d(std::sin(across), std::cos(across), std::sin(angles.pitch)).normalizedCopy();
    const Vector3d target = info->getPanoCoord() + direction * depth.depth;
    if (const auto scenes = VialookSceneManager::Get(_engine, _view)) {
        // With no panorama id given, the position is what selects the panorama; its height is sent
        // as 0.
        scenes->requestNextVialook(INVALID_PANOID, {target.x, target.y, 0});
    }
}

}  // namespace zarvo::app::api::controller
