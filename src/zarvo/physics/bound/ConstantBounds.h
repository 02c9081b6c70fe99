#pragma once

#include <memory>

#include "zarvo/physics/bound/BoundingVolumeBase.h"

namespace zarvo::physics::bound {

/// Contains everything. It never changes, so one instance serves every thread.
class LargestBounds final : public BoundingVolumeBase {
public:
    [[nodiscard]] static const std::shared_ptr<IBoundingVolume>& GetLargestBound();

    std::shared_ptr<IBoundingVolume> clone() const override { return GetLargestBound(); }
    std::shared_ptr<IObject> memberwiseClone() const override { return clone(); }
};

/// Contains nothing. It never changes, so one instance serves every thread.
class SmallestBounds final : public BoundingVolumeBase {
public:
    [[nodiscard]] static const std::shared_ptr<IBoundingVolume>& GetSmallestBound();

    std::shared_ptr<IBoundingVolume> clone() const override { return GetSmallestBound(); }
    std::shared_ptr<IObject> memberwiseClone() const override { return clone(); }

    bool isInFrustum(const Frustumd&) const override { return false; }
    bool containPoint(const Vector3d&) const override { return false; }
    bool intersectsRay(const Rayd&, double, double) const override { return false; }
    const Vector3d& getMax() const override { return Vector3d::Zero(); }
    const Vector3d& getMin() const override { return Vector3d::Zero(); }
};

}  // namespace zarvo::physics::bound
