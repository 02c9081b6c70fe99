#pragma once

#include <memory>

#include "zarvo/math/primitive/AxisAlignedBox.h"
#include "zarvo/physics/bound/BoundingVolumeBase.h"

namespace zarvo::physics::bound {

/// The usual bounding volume. It starts empty, and includes its boundary.
class AxisAlignedBoundingBox final : public BoundingVolumeBase {
public:
    std::shared_ptr<IBoundingVolume> clone() const override;
    std::shared_ptr<IObject> memberwiseClone() const override;

    void reset() override { _set({}); }
    void fromVertices(base::container::ByteArray& positions) override { _set(_Enclose(positions)); }
    void fromExtremes(const Vector3d& min, const Vector3d& max) override { _set({min, max}); }

    /// Becomes the box around the eight transformed corners.
    void transform(const Matrix4d& matrix) override;

    /// Takes in both corners as points, so a volume that was never given an extent, whose corners
    /// lie at the opposite extremes, makes this one unbounded.
    void extendBoundary(const IBoundingVolume& other) override;
    void extendPoint(const Vector3d& point) override { _set(_box.expand(point)); }
    void extendMaxZ(double z) override;
    void setMaxZ(double z) override { _box.max.z = z; }

    bool isInFrustum(const Frustumd& frustum) const override;
    bool containPoint(const Vector3d& point) const override { return _box.contains(point); }
    bool intersectsRay(const Rayd& ray, double near, double far) const override;

    const Vector3d& getMax() const override { return _box.max; }
    void setMax(const Vector3d& max) override { _set({_box.min, max}); }
    const Vector3d& getMin() const override { return _box.min; }
    void setMin(const Vector3d& min) override { _set({min, _box.max}); }
    const Vector3d& getCenter() const override { return _center; }

private:
    void _set(const Box3d& box) {
        _box = box;
        _center = (box.min + box.max) * 0.5;
    }

    Box3d _box;
    Vector3d _center;
};

}  // namespace zarvo::physics::bound
