/*
 * Sizes a parallel projection by the height of the camera it refers to. That height is read at
 * each build, so the visible extent follows the camera once buildTransform() runs again.
 */
#include "zarvo/scene/node/camera/lense/OrthogonalLense.h"

#include "zarvo/scene/node/camera/ICamera.h"

namespace zarvo::scene::node::camera::lense {

namespace {

constexpr double kDefaultFov = 45.0 * math::DegToRad;
constexpr double kDefaultAspectRatio = 4.0 / 3.0;

}  // namespace

OrthogonalLense::OrthogonalLense(const ICamera& camera)
    : LenseBase(kDefaultFov, kDefaultAspectRatio), _camera(camera) {}

Vector3d OrthogonalLense::unproject(const Vector3d& point) const {
    // With w = 0 the translation of the inverse projection drops out and only its linear part
    // acts.
    return (getUnprojectionTransform() * Vector4d(point, 0.0)).xyz();
}

bool OrthogonalLense::buildTransform() {
    // Nothing tells the lens when the camera's height changes.
    _invalidate();
    return LenseBase::buildTransform();
}

Matrix4d OrthogonalLense::_doBuildTransform() {
    // At height 300 with a ratio of 4/3 the extent is 400 by 300 when the field of view is
    // vertical.
    Vector2d extent = Vector2d::Splat(_camera.getAbsolutePosition().z);
    (getUseFovY() ? extent.x : extent.y) *= getAspectRatio();

    Matrix4d projection;
    Matrix4d::BuildOrthogonalProjection(&projection, extent.x, extent.y, getNear(), getFar());
    return projection;
}

}  // namespace zarvo::scene::node::camera::lense
