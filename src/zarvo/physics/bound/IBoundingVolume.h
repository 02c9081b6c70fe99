#pragma once

#include <memory>

#include "zarvo/base/object/IObject.h"
#include "zarvo/math/Forward.h"

namespace zarvo::base::container {
class ByteArray;
}

namespace zarvo::physics::bound {

/// A volume around something, for culling and picking.
class IBoundingVolume : public virtual base::object::IObject {
public:
    virtual void reset() = 0;

    /// Encloses tightly packed positions of three floats each, read from the array's start.
    virtual void fromVertices(base::container::ByteArray& positions) = 0;
    virtual void fromExtremes(const Vector3d& min, const Vector3d& max) = 0;
    virtual void transform(const Matrix4d& matrix) = 0;

    virtual void extendBoundary(const IBoundingVolume& other) = 0;
    virtual void extendPoint(const Vector3d& point) = 0;

    /// These two leave the centre where it is.
    virtual void extendMaxZ(double z) = 0;
    virtual void setMaxZ(double z) = 0;

    [[nodiscard]] virtual bool isInFrustum(const Frustumd& frustum) const = 0;
    [[nodiscard]] virtual bool containPoint(const Vector3d& point) const = 0;

    /// Whether the ray meets the volume at a distance between `near` and `far`.
    /// The ray's properties must be up to date.
    [[nodiscard]] virtual bool intersectsRay(const Rayd& ray, double near, double far) const = 0;

    /// A fresh volume of the same kind; memberwiseClone() makes a copy.
    [[nodiscard]] virtual std::shared_ptr<IBoundingVolume> clone() const = 0;

    [[nodiscard]] virtual const Vector3d& getMax() const = 0;
    virtual void setMax(const Vector3d& max) = 0;
    [[nodiscard]] virtual const Vector3d& getMin() const = 0;
    virtual void setMin(const Vector3d& min) = 0;
    [[nodiscard]] virtual const Vector3d& getCenter() const = 0;
};

}  // namespace zarvo::physics::bound
