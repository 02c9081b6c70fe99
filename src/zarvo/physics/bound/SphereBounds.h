#pragma once

#include <memory>

#include "zarvo/math/primitive/Sphere.h"
#include "zarvo/physics/bound/BoundingVolumeBase.h"

namespace zarvo::physics::bound {

/// The bound of the panorama sphere, for culling only: it contains every point and no ray hits it.
/// Its corners start as the angular range of a whole sphere.
class SphereBounds final : public BoundingVolumeBase {
public:
    std::shared_ptr<IBoundingVolume> clone() const override;

    /// Copies the sphere but not the corners.
    std::shared_ptr<IObject> memberwiseClone() const override;

    void reset() override;
    void fromVertices(base::container::ByteArray& positions) override;

    /// Becomes the sphere about the origin that reaches `max`.
    void fromExtremes(const Vector3d& min, const Vector3d& max) override;

    /// Moves the corners; the sphere returns to the origin and keeps its radius.
    void transform(const Matrix4d& matrix) override;

    bool isInFrustum(const Frustumd& frustum) const override;
    bool intersectsRay(const Rayd&, double, double) const override { return false; }

    const Vector3d& getMax() const override { return _max; }
    void setMax(const Vector3d& max) override;
    const Vector3d& getMin() const override { return _min; }
    void setMin(const Vector3d& min) override;
    const Vector3d& getCenter() const override { return _sphere.center; }

private:
    static constexpr Sphered kInitialSphere{{}, 16.0};
    static constexpr Vector3d kInitialMin{0.0, math::PI_OVER_2, 0.0};
    static constexpr Vector3d kInitialMax{2.0 * math::PI, -math::PI_OVER_2, 0.0};

    Sphered _sphere = kInitialSphere;
    Vector3d _min = kInitialMin;
    Vector3d _max = kInitialMax;
};

}  // namespace zarvo::physics::bound
