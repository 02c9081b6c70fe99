/*
 * Multiplies the camera's distance to the anchor by the share that the fingers closed in or
 * spread, frame by frame. The same steps are kept as pixels and as shares: the pixels decide
 * whether a fling starts and how long it lasts, the shares how strong it is. Gesture and fling
 * both get their positions from `_getTargetPosition`.
 */
#include "zarvo/app/api/controller/SmoothZoomCameraController.h"

#include <algorithm>
#include <cmath>

#include "zarvo/app/api/controller/ConstraintorFunc.h"
#include "zarvo/app/input/touch/EventInfo.h"
#include "zarvo/scene/node/camera/ICamera.h"

namespace zarvo::app::api::controller {
namespace {

constexpr double kZoomOutBoost = 1.25;

constexpr double kFlingThresholdMillimeters = 1.5;
constexpr double kFlingShareOfRatio = 0.5;
constexpr double kStrongestFling = 0.5;
constexpr double kFlingDurationPerSpeedUp = 50;
constexpr double kShortestFling = 100;
constexpr double kLongestFling = 300;

}  // namespace

SmoothZoomCameraController::SmoothZoomCameraController(IAppEngine* engine, view::IRenderView* view,
                                                       GestureType gestureType)
    : SmoothNodeControllerBase(engine, view, gestureType, "SmoothZoomCameraController") {}

void SmoothZoomCameraController::_initCenterPosition() {
    const auto& zoom = _gestures().zoom;
    _lastDistance = zoom.startValue;
    _deltas = {zoom.value, zoom.value};
    _ratios = {};
    _setCenterPoint(zoom.center);
    _doUpdate();
}

void SmoothZoomCameraController::_doUpdate() {
    const double distance = _gestures().zoom.value;
    // Fingers on the same spot have no distance to compare with.
    if (distance <= 0) return;
    // A gesture that began with no distance takes its first real one as the reference, so this
    // step is zero and the division below holds.
    if (_lastDistance <= 0) _lastDistance = distance;

    _deltas.add(_lastDistance - distance);
    // From 400 to 360 pixels the share is 0.1, boosted to 0.125, and the camera ends at 1.125
    // times its distance. From 400 to 440 it is -0.1, which is not boosted, and the camera ends at
    // 0.9 times.
    const double ratio = _deltas.last / _lastDistance;
    _ratios.add(ratio > 0 ? ratio * kZoomOutBoost : ratio);
    _lastDistance = distance;

    // The area's limits depend on the height, so they are applied again at the new one.
    auto& camera = _camera();
    camera.setPosition(_getTargetPosition(_ratios.last));
    _moveCamera(ConstraintorFunc::ConstraintMinMaxPosition(*_view, camera.getPosition()));
}

Vector3d SmoothZoomCameraController::_getTargetPosition(double ratio) const {
    return getCorrectedPosition(_basePosition +
                                (_camera().getPosition() - _basePosition) * (1 + ratio));
}

std::optional<Fling> SmoothZoomCameraController::_doStartAccelation() {
    // Measured in millimeters, so that the same finger movement counts on screens of different
    // density.
    if (std::abs(_deltas.larger()) <= kFlingThresholdMillimeters * _pixelsPerMillimeter()) {
        return std::nullopt;
    }
    // If the last step was zero, the one before stands in for it and the speed-up is 1, which
    // gives a duration of 150.
    const double last = _deltas.last != 0 ? _deltas.last : _deltas.previous;
    // Steps of 10 and then 30 pixels give 3 and a duration of 250. Steps in opposite directions
    // give a negative value, which ends at the shortest duration.
    const double speedUp = _deltas.previous != 0 ? last / _deltas.previous : 0.0;
    return Fling{.startValue = std::clamp(_ratios.larger() * kFlingShareOfRatio, -kStrongestFling,
                                          kStrongestFling),
                 .duration = std::clamp(kShortestFling + speedUp * kFlingDurationPerSpeedUp,
                                        kShortestFling, kLongestFling)};
}

void SmoothZoomCameraController::_doUpdateAccelation(double value, double) {
    _moveCamera(_getTargetPosition(value));
}

}  // namespace zarvo::app::api::controller
