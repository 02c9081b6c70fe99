/*
 * Caches what _doUpdateTransform() derives from the node's transform and the lens, so that reading
 * it during a frame costs no matrix work. Moving the camera or changing the lens leaves the cached
 * members as they were until updateTransform() runs. The lens is held by shared pointer and can be
 * replaced; project() and unproject() ask it directly instead of reading a cached product.
 */
#pragma once

#include <memory>

#include "zarvo/math/primitive/Frustum.h"
#include "zarvo/scene/node/NodeBase.h"
#include "zarvo/scene/node/camera/ICamera.h"

namespace zarvo::scene::node::camera {

/// The camera of a scene. It starts at the origin, looking straight down through a perspective
/// lens, and derives once per frame what culling, tiling, labels and picking read.
class Camera final : public NodeBase<ICamera> {
public:
    Camera();

    void lookAt(const Vector3d& eye, const Vector3d& target, const Vector3d& up) override;

    Vector3d project(const Vector3d& point) const override;
    Vector3d unproject(const Vector3d& point) const override;

    const Vector2d& getRight() const override { return _right; }
    const Vector2d& getTop() const override { return _top; }
    Vector3d getAxisX() const override { return getAbsoluteModelTransform().getAxisX(); }

    const Frustumd& getFrustum() const override { return _frustum; }
    const Matrix4d& getViewTransform() const override { return _viewTransform; }
    const Matrix4d& getViewProjectionTransform() const override { return _viewProjectionTransform; }
    const Matrix4d& getTransformXY() const override { return _groundTransform; }

    const std::shared_ptr<lense::ILense>& getLense() const override { return _lense; }
    // Must not be null, as project() and updateTransform() dereference it unchecked. The matrices
    // and the frustum follow the new lens at the next updateTransform().
    void setLense(const std::shared_ptr<lense::ILense>& lense) override { _lense = lense; }

    const Quaternionf& getRollQuaternion() const override { return _rollQuaternion; }
    const EulerAngled& getEulerOrientation() const override { return _eulerOrientation; }
    bool isTilt() const override { return _tilted; }
    double getTiltWeight() const override { return _tiltWeight; }

private:
    void _doUpdateTransform() override;
    void _updateTilt();

    std::shared_ptr<lense::ILense> _lense;
    Matrix4d _viewTransform;
    Matrix4d _viewProjectionTransform;
    Matrix4d _groundTransform;
    Frustumd _frustum;
    Vector2d _right;
    Vector2d _top;
    EulerAngled _eulerOrientation;
    Quaternionf _rollQuaternion;
    double _tiltWeight = 0.0;
    // Matches the identity orientation a node starts with, so the first update of an untilted
    // camera dispatches no TiltChanged.
    bool _tilted = false;
};

}  // namespace zarvo::scene::node::camera
