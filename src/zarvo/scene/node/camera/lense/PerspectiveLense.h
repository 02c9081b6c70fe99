#pragma once

#include "zarvo/scene/node/camera/lense/LenseBase.h"

namespace zarvo::scene::node::camera::lense {

/// The lens of map and panorama views. Its weights are known from the first build on.
class PerspectiveLense final : public LenseBase {
public:
    PerspectiveLense();

    Vector3d unproject(const Vector3d& point) const override;
    double getTanWeight() const override { return _tanWeight; }
    double getCosWeight() const override { return _cosWeight; }
    LenseType getType() const override { return LenseType::Perspective; }

private:
    Matrix4d _doBuildTransform() override;

    double _tanWeight = 0.0;
    double _cosWeight = 0.0;
};

}  // namespace zarvo::scene::node::camera::lense
