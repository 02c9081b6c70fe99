/*
 * Follows a two-finger gesture by adding each turn to the roll and each change of finger distance
 * to a target position, then starts an animation of the camera towards both. `_initCenterPosition`
 * has to run first, because it sets the pivot, the last distance and the turn sum that the later
 * steps build on. When the fingers lift, the camera is put at its target and only the turn goes
 * on, through `_turnBy`.
 */
#include "zarvo/app/api/controller/SmoothRotateZoomCameraController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "zarvo/app/api/animation/NodeConstraintor.h"
#include "zarvo/app/api/controller/ControllerFunc.h"
#include "zarvo/app/input/touch/EventInfo.h"
#include "zarvo/scene/node/camera/ICamera.h"

namespace zarvo::app::api::controller {
namespace {

/// Closing the fingers by the view's diagonal would back away by this many times the distance.
constexpr double kZoomWeight = 4.0;
constexpr double kLargestZoomStep = 0.25;

constexpr double kFlingThreshold = 0.05;
constexpr double kFlingShareOfRate = 0.75;
constexpr double kLeastSlowdown = 0.01;
constexpr double kFlingDurationPerHalfTurn = 200;
constexpr double kShortestFling = 300;
constexpr double kLongestFling = 1500;

}  // namespace

SmoothRotateZoomCameraController::SmoothRotateZoomCameraController(IAppEngine* engine,
                                                                   view::IRenderView* view,
                                                                   GestureType gestureType)
    : RotatingControllerBase(engine, view, gestureType, "SmoothRotateZoomCameraController") {}

void SmoothRotateZoomCameraController::_doInitialize() {
    RotatingControllerBase::_doInitialize();
    _animator.addConstraintor(_pivot);
    _key->setInterpolationMethod(animation::InterpolationType::All,
                                 math::interpolation::InterpolationMethod::CubicOut);
}

void SmoothRotateZoomCameraController::_initCenterPosition() {
    _setPivotFromGesture();
    _resetTurns();
    _totalTurn = 0.0;
    _lastDistance = _gestures().zoom.startValue;
    _doUpdate();
}

void SmoothRotateZoomCameraController::_doUpdate() {
    const double turn = _takeTurn();
    _cameraAngle.roll += turn;
    _totalTurn += std::abs(turn);

    // With a diagonal of 2000 pixels, closing by 50 gives 4 * 50 / 2000 = 0.1, a tenth of the
    // distance to the pivot. Closing by 200 would give 0.4 and is held at 0.25, so a jump of the
    // fingers cannot throw the camera far in one frame.
    const double distance = _gestures().zoom.value;
    const double closing = std::exchange(_lastDistance, distance) - distance;
    const double ratio = std::clamp(kZoomWeight * closing / _viewportDiagonal(), -kLargestZoomStep,
                                    kLargestZoomStep);
    const Vector3d away = _camera().getPosition() - _basePosition;
    _targetPosition = _doZoom(ratio * away.length(), away.normalizedCopy());

    _startAnimation(_targetPosition, GetQuaternionRollPitch(_cameraAngle));
    // Only a frame that both turns and zooms is left to ease.
    if (turn == 0 || closing == 0) _finishAnimation();
}

std::optional<Fling> SmoothRotateZoomCameraController::_doStartAccelation() {
    _updateCameraAngle();
    if (std::abs(_turns.larger()) <= kFlingThreshold) return std::nullopt;

    // The animation may still be under way, and the fling has to turn from where it was heading.
    auto& camera = _camera();
    camera.setPosition(_targetPosition);
    _pivot->constraint(camera);
    camera.updateTransform();

    const double rate = _turns.last / _turnTime();
    const double meanRate = _totalTurn / std::max(_gestures().getRotateDeltaSumTime(), 1.0);
    // A last step of zero has no rate to divide by and takes the least slowdown.
    const double slowdown = std::max(rate != 0 ? meanRate / rate : 0.0, kLeastSlowdown);
    // A half turn at slowdown 2 gives 400, while at slowdown 1 it gives 200, which is raised to
    // 300.
    const double duration = slowdown * _totalTurn / math::PI * kFlingDurationPerHalfTurn;
    return Fling{.startValue = rate * kFlingShareOfRate,
                 .duration = std::clamp(duration, kShortestFling, kLongestFling)};
}

void SmoothRotateZoomCameraController::_doUpdateAccelation(double value, double interval) {
    _turnBy(value * interval);
}

}  // namespace zarvo::app::api::controller
