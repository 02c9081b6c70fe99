/*
 * Turns the map by halves: one half of each finger step is applied at once and the other waits in
 * `_carry` for the next frame, which evens out jerky input. `_finishGesture` applies what still
 * waits, so no part of the gesture is lost. The fling then turns by a rate times the frame's
 * interval.
 */
#include "zarvo/app/api/controller/SmoothRotationCameraController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "zarvo/app/input/touch/EventInfo.h"

namespace zarvo::app::api::controller {
namespace {

constexpr double kFlingThreshold = 0.04;
constexpr double kPreviousTurnWeight = 0.008;
constexpr double kFastestFling = 0.02;
constexpr double kFlingDuration = 300;
constexpr double kFlingDurationPerSpeedUp = 50;
constexpr double kShortestFling = 200;
constexpr double kLongestFling = 400;

}  // namespace

SmoothRotationCameraController::SmoothRotationCameraController(IAppEngine* engine,
                                                               view::IRenderView* view,
                                                               GestureType gestureType)
    : RotatingControllerBase(engine, view, gestureType, "SmoothRotationCameraController") {}

void SmoothRotationCameraController::_initCenterPosition() {
    _resetTurns();
    _carry = 0.0;
    _doUpdate();
}

void SmoothRotationCameraController::_doUpdate() {
    _setPivotFromGesture();
    const double half = _gestures().rotation.angle != _lastAngle ? _takeTurn() / 2 : 0.0;
    // Steps of 0.04, 0.02 and none turn the map by 0.02, 0.03 and 0.01, which is again 0.06 in
    // all.
    _turnBy(std::exchange(_carry, half) + half);
}

void SmoothRotationCameraController::_finishGesture() {
    RotatingControllerBase::_finishGesture();
    if (_carry != 0) _turnBy(std::exchange(_carry, 0.0));
}

std::optional<Fling> SmoothRotationCameraController::_doStartAccelation() {
    if (_hasRested() || std::abs(_turns.larger()) <= kFlingThreshold) return std::nullopt;

    const double rate = (_turns.last + kPreviousTurnWeight * _turns.previous) / _turnTime();
    // Positive if the fingers were still gaining speed, which makes the fling last longer than
    // 300, up to 400.
    const double speedUp = std::abs(_turns.last) - std::abs(_turns.previous);
    return Fling{.startValue = std::clamp(rate, -kFastestFling, kFastestFling),
                 .duration = std::clamp(kFlingDuration + speedUp * kFlingDurationPerSpeedUp,
                                        kShortestFling, kLongestFling)};
}

void SmoothRotationCameraController::_doUpdateAccelation(double value, double interval) {
    // The map may have moved under the anchor since the last frame, so its place is looked up
    // again before the turn.
    _setCenterPoint(_centerPoint);
    _turnBy(value * interval);
}

}  // namespace zarvo::app::api::controller
