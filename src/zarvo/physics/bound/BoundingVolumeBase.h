#pragma once

#include <string>

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/math/algebra/Vector.h"
#include "zarvo/physics/bound/IBoundingVolume.h"

namespace zarvo::physics::bound {

/// A volume that holds everything and cannot be changed; subclasses override what differs.
class BoundingVolumeBase : public base::object::ObjectBase<IBoundingVolume> {
public:
    std::string toString() const override { return {}; }

    void reset() override {}
    void fromVertices(base::container::ByteArray&) override {}
    void fromExtremes(const Vector3d&, const Vector3d&) override {}
    void transform(const Matrix4d&) override {}
    void extendBoundary(const IBoundingVolume&) override {}
    void extendPoint(const Vector3d&) override {}
    void extendMaxZ(double) override {}
    void setMaxZ(double) override {}

    bool isInFrustum(const Frustumd&) const override { return true; }
    bool containPoint(const Vector3d&) const override { return true; }
    bool intersectsRay(const Rayd&, double, double) const override { return true; }

    const Vector3d& getMax() const override { return Vector3d::Largest(); }
    void setMax(const Vector3d&) override {}
    const Vector3d& getMin() const override { return Vector3d::Smallest(); }
    void setMin(const Vector3d&) override {}
    const Vector3d& getCenter() const override { return Vector3d::Zero(); }

protected:
    /// The box around packed positions. Throws std::out_of_range if the last one is cut short.
    static Box3d _Enclose(base::container::ByteArray& positions);
};

}  // namespace zarvo::physics::bound
