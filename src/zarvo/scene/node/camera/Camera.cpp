/*
 * Turns the camera's position, orientation and lens into the matrices, frustum, ground directions
 * and tilt values that its getters hand out. NodeBase::updateTransform() rebuilds the model
 * transform first and calls _doUpdateTransform() next, so TiltChanged goes out before
 * TransformUpdated.
 */
#include "zarvo/scene/node/camera/Camera.h"

#include <cmath>

#include "zarvo/scene/node/camera/lense/PerspectiveLense.h"

namespace zarvo::scene::node::camera {

namespace {

constexpr double kTiltThreshold = 1.0 * math::DegToRad;

}  // namespace

Camera::Camera() : _lense(std::make_shared<lense::PerspectiveLense>()) {}

void Camera::lookAt(const Vector3d& eye, const Vector3d& target, const Vector3d& up) {
    // Unlike other nodes, a camera faces along its -Z axis.
    _aim(eye, eye - target, up);
}

Vector3d Camera::project(const Vector3d& point) const {
    return _lense->project(_viewTransform * point);
}

Vector3d Camera::unproject(const Vector3d& point) const {
    // Only the orientation is applied, so a caller adds the camera's position to reach a world
    // point.
    return getAbsoluteOrientation() * _lense->unproject(point);
}

void Camera::_doUpdateTransform() {
    const Matrix4d& model = getAbsoluteModelTransform();
    _groundTransform.setTranslation({getAbsolutePosition().xy(), 0.0});
    _viewTransform = model.inverseCopy();

    // The lens has to be built before its projection is read below; an orthogonal lens picks up
    // the camera's height here.
    _lense->buildTransform();
    _viewProjectionTransform = _lense->getProjectionTransform() * _viewTransform;
    _frustum.makeFrustumPlane(_viewProjectionTransform);

    _right = model.getAxisX().xy().normalizedCopy();
    _top = model.getAxisY().xy().normalizedCopy();
    _updateTilt();
}

void Camera::_updateTilt() {
    // The angles come back by position, so in this order the first is the one about Z.
    const EulerAngled angles = getAbsoluteOrientation().toMatrix3().toEulerAngleRollPitchYaw();
    const double roll = angles.yaw;
    const double pitch = angles.pitch;

    _eulerOrientation = {0.0, pitch, roll};
    // A pitch of 60 degrees gives 1 - 0.5 = 0.5.
    _tiltWeight = 1.0 - std::cos(pitch);
    _rollQuaternion = EulerAnglef(0.0f, 0.0f, static_cast<float>(roll)).toQuaternion();

    const bool tilted = std::abs(pitch) >= kTiltThreshold;
    // Only crossing the threshold dispatches: going from 0.5 to 2 degrees does, from 2 to 30 does
    // not.
    if (tilted == _tilted) return;
    _tilted = tilted;
    dispatch(base::event::Event(this, CameraEvent::TiltChanged));
}

}  // namespace zarvo::scene::node::camera
