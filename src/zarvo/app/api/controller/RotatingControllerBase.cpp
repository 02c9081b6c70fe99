/*
 * Turns the camera about an anchor by adding to a stored heading. `_setCenterPoint` has to come
 * before `_turnBy`, because it gives `_pivot` its two points and refreshes the stored angles.
 * `_takeTurn` turns the gesture's running angle into single steps.
 */
#include "zarvo/app/api/controller/RotatingControllerBase.h"

#include <algorithm>
#include <utility>

#include "zarvo/app/api/animation/NodeConstraintor.h"
#include "zarvo/app/api/controller/ControllerFunc.h"
#include "zarvo/app/input/touch/EventInfo.h"
#include "zarvo/scene/node/camera/ICamera.h"

namespace zarvo::app::api::controller {

RotatingControllerBase::RotatingControllerBase(IAppEngine* engine, view::IRenderView* view,
                                               GestureType gestureType, std::string name)
    : SmoothNodeControllerBase(engine, view, gestureType, std::move(name)),
      _pivot(std::make_shared<animation::RotatedCameraPositionConstraintor>(*view)) {}

void RotatingControllerBase::_setCenterPoint(const Vector2d& point) {
    SmoothNodeControllerBase::_setCenterPoint(point);
    // The base's override only sets the anchor, so the angles are taken here.
    _updateCameraAngle();
    _pivot->setScreenBasePoint(_centerPoint);
    _pivot->setBasePosition(_basePosition);
}

void RotatingControllerBase::_setPivotFromGesture() {
    const Vector2f& center = _gestures().rotation.startCenter;
    _setCenterPoint(center);
}

void RotatingControllerBase::_turnBy(double angle) {
    auto& camera = _camera();
    _cameraAngle.roll += angle;
    camera.setOrientation(GetQuaternionRollPitch(_cameraAngle));
    // Comes after the new orientation, because the position that suits the anchor depends on it.
    _pivot->constraint(camera);
    camera.updateTransform();
}

void RotatingControllerBase::_resetTurns() {
    _lastAngle = 0.0;
    _turns = {};
}

double RotatingControllerBase::_takeTurn() {
    const double angle = _gestures().rotation.angle;
    _noteMovement();
    // The gesture's angle is a running total: after a reset, readings of 0.1 and 0.25 give turns
    // of 0.1 and 0.15.
    _turns.add(angle - std::exchange(_lastAngle, angle));
    return _turns.last;
}

double RotatingControllerBase::_turnTime() const {
    return std::max(_gestures().getRotateDeltaTime(), 1.0);
}

}  // namespace zarvo::app::api::controller
