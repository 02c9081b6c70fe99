/*
 * Pans the map by working out where the camera must be for the anchored map point to lie under the
 * moved finger. `_doUpdate` sends the camera there through the smooth key and records the step's
 * time, velocity and finger speeds. When the finger lifts, `_doStartAccelation` judges those
 * records, and `_doUpdateAccelation` carries the last velocity on as it fades.
 */
#include "zarvo/app/api/controller/SmoothPanCameraController.h"

#include <algorithm>
#include <utility>

#include "zarvo/app/api/animation/NodeConstraintor.h"
#include "zarvo/app/api/controller/ConstraintorFunc.h"
#include "zarvo/app/api/controller/ControllerFunc.h"
#include "zarvo/app/input/touch/EventInfo.h"
#include "zarvo/scene/node/camera/ICamera.h"

namespace zarvo::app::api::controller {
namespace {

// A floor for the divisor, so that a very short reported step does not inflate the speeds: 20
// pixels in 4 ms count as 20 in 16 ms.
constexpr double kShortestStepTime = 16;

/// Multiplied by the pixels per millimetre it is compared with a speed in millimetres per
/// millisecond. The units do not agree; the value was tuned as it is.
constexpr double kFlingThreshold = 0.095 / 16;
constexpr double kFlingDuration = 450;
constexpr double kFlingDurationPerAcceleration = 2000;
constexpr double kShortestFling = 250;
constexpr double kLongestFling = 700;
constexpr double kFlingShareOfVelocity = 0.75;

}  // namespace

SmoothPanCameraController::SmoothPanCameraController(IAppEngine* engine, view::IRenderView* view,
                                                     GestureType gestureType)
    : SmoothNodeControllerBase(engine, view, gestureType, "SmoothPanCameraController") {}

void SmoothPanCameraController::_doInitialize() {
    SmoothNodeControllerBase::_doInitialize();
    _key->enableRotate(false);
    // `_doUpdate` does not limit its destination, so the animator is given the position limits
    // here.
    _animator.addConstraintor(std::make_shared<animation::CameraPositionConstraintor>(*_view));
}

void SmoothPanCameraController::onStartAnimation() {
    _key->setDuration(animation::InterpolationType::All, kAnimationDuration);
}

void SmoothPanCameraController::_initCenterPosition() {
    _setCenterPoint(_gestures().pan.start);
    _touchPoint = _centerPoint;
    _speed = _previousSpeed = 0.0;
    // Takes in at once whatever distance the finger has already covered. The speeds are cleared
    // before this, so that the previous gesture cannot earn this one a fling.
    _doUpdate();
}

void SmoothPanCameraController::_doUpdate() {
    const Vector2f& delta = _gestures().pan.delta;
    // The delta is added to the anchor, not to the finger's start, so panning also works when the
    // anchor is the fixed centre.
    const Vector2d touchPoint = _centerPoint + Vector2d(delta.x, delta.y);
    if (touchPoint == _touchPoint) {
        // With the finger still there is no new target, and the camera covers what is left of the
        // way to the old one.
        _finishAnimation();
        return;
    }
    _noteMovement();
    const double pixels = touchPoint.distance(std::exchange(_touchPoint, touchPoint));
    const auto& camera = _camera();
    const Vector3d destination =
        CorrectPositionFromBasePositionWithZUpPlane(*_view, camera, _basePosition, touchPoint);
    _startAnimation(destination, camera.getOrientation());

    _stepTime = std::max(_gestures().getPanDeltaTime(), kShortestStepTime);
    _velocity = (destination - camera.getPosition()) / _stepTime;
    // At 10 pixels per millimetre, 20 pixels in 16 ms give 20 / (10 * 16) = 0.125.
    _previousSpeed = std::exchange(_speed, pixels / (_pixelsPerMillimeter() * _stepTime));
}

std::optional<Fling> SmoothPanCameraController::_doStartAccelation() {
    const double threshold = _pixelsPerMillimeter() * kFlingThreshold;
    if (_hasRested() || std::max(_speed, _previousSpeed) <= threshold) return std::nullopt;

    const double acceleration = (_speed - _previousSpeed) / _stepTime;
    // A finger that speeds up gets a longer fling: going from 0.4 to 2.0 in 16 ms gives 0.1, hence
    // 450 + 200 = 650 ms. One that slows down gets less than 450, but at least 250.
    const double duration = kFlingDuration + acceleration * kFlingDurationPerAcceleration;
    return Fling{.startValue = kFlingShareOfVelocity,
                 .duration = std::clamp(duration, kShortestFling, kLongestFling),
                 .method = math::interpolation::InterpolationMethod::CubicOut};
}

void SmoothPanCameraController::_doUpdateAccelation(double value, double interval) {
    auto& camera = _camera();
    // The value scales the velocity: at 0.75, an interval of 16.67 ms moves the camera as far as
    // about 12.5 ms at full velocity.
    camera.setPosition(camera.getPosition() + _velocity * (value * interval));
    ConstraintorFunc::ConstraintCameraPosition(*_view, camera);
    camera.updateTransform();
}

}  // namespace zarvo::app::api::controller
