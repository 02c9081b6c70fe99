#pragma once

#include "zarvo/scene/Forward.h"
#include "zarvo/scene/node/camera/lense/LenseBase.h"

namespace zarvo::scene::node::camera::lense {

/// A parallel projection that shows as much ground as its camera is high, so the camera has to stay
/// above the ground. It must not outlive the camera.
class OrthogonalLense final : public LenseBase {
public:
    explicit OrthogonalLense(const ICamera& camera);

    Vector3d unproject(const Vector3d& point) const override;
    bool buildTransform() override;

    double getTanWeight() const override { return 0.5; }
    double getCosWeight() const override { return 1.0; }
    LenseType getType() const override { return LenseType::Orthogonal; }

    /// The field of view plays no part in this projection.
    void setFov(double) override {}

private:
    Matrix4d _doBuildTransform() override;

    const ICamera& _camera;
};

}  // namespace zarvo::scene::node::camera::lense
