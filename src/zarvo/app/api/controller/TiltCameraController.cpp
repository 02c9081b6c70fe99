/*
 * Turns a two-finger slide into a change of pitch, half of each step at once and half a frame
 * later. Gesture, finish and fling all go through `_doTilt`, so the tilt limits and the fixed
 * point in the middle of the view hold for each of them. The last step and the timer started with
 * the gesture decide whether and how long the tilt is flung.
 */
#include "zarvo/app/api/controller/TiltCameraController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "zarvo/app/api/controller/ControllerFunc.h"
#include "zarvo/app/api/controller/TiltLimit.h"
#include "zarvo/app/input/touch/EventInfo.h"
#include "zarvo/scene/node/camera/ICamera.h"

namespace zarvo::app::api::controller {
namespace {

constexpr double kRadiansPerTilt = 0.5;

constexpr double kFlingThreshold = 0.001;
constexpr double kFlingDurationPerQuarterTurn = 200;
constexpr double kLeastSlowdown = 0.2;
constexpr double kShortestFling = 200;
constexpr double kLongestFling = 500;

}  // namespace

TiltCameraController::TiltCameraController(IAppEngine* engine, view::IRenderView* view,
                                           GestureType gestureType)
    : NodeControllerBase(engine, view, gestureType, "TiltCameraController") {}

void TiltCameraController::_initCenterPosition() {
    _lastTilt = _lastDelta = _carry = 0.0;
    _gestureTimer.start();
    _doUpdate();
}

void TiltCameraController::_doUpdate() {
    const double tilt = _gestures().tilt.value;
    // The board reports the tilt since the gesture began, so the step is the difference to the
    // last reading.
    const double delta = tilt - std::exchange(_lastTilt, tilt);
    // Fingers that rest forfeit their fling, but the frame in which they lift is no rest.
    if (delta != 0 || _gestures().touchPointCount >= 2) _lastDelta = delta;
    // A step of 0.04 followed by none passes 0.02 on twice, each worth 0.01 radians.
    _doTilt(std::exchange(_carry, delta / 2) + delta / 2);
}

void TiltCameraController::_doTilt(double amount) {
    // The anchor has to be found with the old orientation. The position is then corrected after
    // the turn, which keeps that point in the middle.
    _setCenterPoint(_viewportCenter());
    auto& camera = _camera();
    _cameraAngle.pitch = LimitTilt(*_engine, *_view, _cameraAngle.pitch + amount * kRadiansPerTilt);
    camera.setOrientation(GetQuaternionRollPitch(_cameraAngle));
    _correctPosition(camera.getPosition());
}

void TiltCameraController::_finishGesture() {
    if (_carry != 0) _doTilt(std::exchange(_carry, 0.0));
}

std::optional<Fling> TiltCameraController::_doStartAccelation() {
    if (std::abs(_lastDelta) <= kFlingThreshold) return std::nullopt;

    const double meanSpeed = _lastTilt / std::max<double>(_gestureTimer.getElapsedTime(), 1);
    const double lastSpeed = _lastDelta / std::max(_engine->getElapsedTimeForCurrentFrame(), 1U);
    // A slide of a quarter turn whose mean speed is twice its last gives 400. If the last step
    // went against the whole slide, the ratio is negative and 0.2 is used.
    const double duration = std::max(meanSpeed / lastSpeed, kLeastSlowdown) *
                            std::abs(_lastTilt / math::PI_OVER_2) * kFlingDurationPerQuarterTurn;
    return Fling{.startValue = _lastDelta,
                 .duration = std::clamp(duration, kShortestFling, kLongestFling)};
}

void TiltCameraController::_doUpdateAccelation(double value, double) {
    _doTilt(value);
}

}  // namespace zarvo::app::api::controller
