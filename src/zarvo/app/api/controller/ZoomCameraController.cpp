/*
 * Moves the camera along its line to the anchor as the zoom value changes. `_takeStep` accepts
 * each new value once and sets `_target` from it, and `_doUpdate` then goes half way, or all the
 * way if nothing new came. `_finishGesture` closes the remaining gap before a fling may carry on
 * from the last step's speed.
 */
#include "zarvo/app/api/controller/ZoomCameraController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "zarvo/app/input/touch/EventInfo.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api::controller {
namespace {

using math::interpolation::InterpolationMethod;

/// The camera travels as far as this many pixels of ground for each unit of zoom value.
constexpr double kPixelsPerZoomValue = 3;

constexpr double kFlingThreshold = 20;
/// How many steps a fling is worth for a zoom value as long as the view's diagonal.
constexpr double kStepsPerDiagonal = 120;
constexpr double kInwardShareOfSteps = 0.25;
constexpr double kOutwardShareOfSteps = 0.5;
constexpr double kOutwardShareOfHeight = 0.5;
/// A dying fling needs four frames of 16 ms to cover one step.
constexpr double kFlingDurationPerStep = 4 * 16;
constexpr double kLongestFling = 200;

}  // namespace

ZoomCameraController::ZoomCameraController(IAppEngine* engine, view::IRenderView* view,
                                           GestureType gestureType)
    : NodeControllerBase(engine, view, gestureType, "ZoomCameraController") {}

void ZoomCameraController::_initCenterPosition() {
    _setCenterPoint(_viewportCenter());
    // The way that it took to recognise the gesture does not count.
    _sequence = _gestures().zoom.sequence;
    _lastValue = _gestures().zoom.value;
    _lastEventTime = _gestures().zoom.times.latest;
    _lastDelta = _speed = 0.0;
    _target = _camera().getPosition();
}

void ZoomCameraController::_doUpdate() {
    if (_takeStep()) {
        // The other half is left for a later frame, so a frame without input still shows movement.
        _moveCamera((_camera().getPosition() + _target) * 0.5);
    } else {
        _moveCamera(_target);
    }
}

void ZoomCameraController::_finishGesture() {
    _takeStep();
    _moveCamera(_target);
}

bool ZoomCameraController::_takeStep() {
    const auto& zoom = _gestures().zoom;
    // Refuses a value of another gesture, one that did not change and one whose event is no newer
    // than the last.
    if (zoom.sequence != _sequence || zoom.value == _lastValue ||
        zoom.times.latest <= _lastEventTime) {
        return false;
    }
    _noteMovement();
    // A falling value gives a positive step, towards the ground. From 300 to 290 at 2 world units
    // per pixel, the speed is 10 * 2 * 3 = 60.
    _lastDelta = std::exchange(_lastValue, zoom.value) - zoom.value;
    _lastEventTime = zoom.times.latest;
    _speed = _lastDelta * _view->getDistancePerPixel() * kPixelsPerZoomValue;
    // Reckoned from where the camera stands, not from the old target, so the half still open from
    // the step before is replaced.
    _target = _doZoom(_speed);
    return true;
}

Vector3d ZoomCameraController::_doZoom(double distance) const {
    const Vector3d& eye = _camera().getPosition();
    return getCorrectedPosition(eye - (eye - _basePosition).normalizedCopy() * distance);
}

std::optional<Fling> ZoomCameraController::_doStartAccelation() {
    // The speed is a divisor below, so zero has to be ruled out here.
    if (_hasRested() || std::abs(_lastDelta) <= kFlingThreshold || _speed == 0) return std::nullopt;

    const bool inward = _speed > 0;
    const double dragged = std::abs(_gestures().zoom.startValue - _lastValue);
    // A drag of 500 pixels on a diagonal of 2000 is worth 30 steps, of which 7.5 count inward and
    // 15 outward.
    const double earnedSteps = dragged / _viewportDiagonal() * kStepsPerDiagonal *
                               (inward ? kInwardShareOfSteps : kOutwardShareOfSteps);
    const double room = _camera().getAbsolutePosition().z * (inward ? 1 : kOutwardShareOfHeight);
    // Near the ground the height limits the steps: at a height of 120 and a speed of 60, an inward
    // fling gets 2 steps and lasts 128. From 3.125 steps on, the longest duration applies.
    const double steps = std::min(room / std::abs(_speed), earnedSteps);
    return Fling{
        .startValue = _speed,
        .duration = std::min(steps * kFlingDurationPerStep, kLongestFling),
        .method = inward ? InterpolationMethod::CubicOut : InterpolationMethod::QuadraticOut};
}

void ZoomCameraController::_doUpdateAccelation(double value, double) {
    _moveCamera(_doZoom(value));
}

}  // namespace zarvo::app::api::controller
