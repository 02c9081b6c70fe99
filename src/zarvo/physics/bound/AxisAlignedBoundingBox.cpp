/*
 * Implements the box that grows, transforms and answers culling and ray queries. Most changes go
 * through _set(), which keeps the centre in step with the corners.
 */
#include "zarvo/physics/bound/AxisAlignedBoundingBox.h"

#include <algorithm>

#include "zarvo/math/algebra/Matrix4.h"
#include "zarvo/math/intersection/Intersection.h"

namespace zarvo::physics::bound {

std::shared_ptr<IBoundingVolume> AxisAlignedBoundingBox::clone() const {
    return std::make_shared<AxisAlignedBoundingBox>();
}

std::shared_ptr<base::object::IObject> AxisAlignedBoundingBox::memberwiseClone() const {
    return std::make_shared<AxisAlignedBoundingBox>(*this);
}

void AxisAlignedBoundingBox::transform(const Matrix4d& matrix) {
    // An empty box has its corners at the opposite extremes, and transforming those would yield a
    // huge box.
    if (_box.isEmpty()) return;

    Box3d transformed;
    for (const Vector3d& corner : _box.corners()) {
        // Rotation can enlarge the result: a unit square turned by 45 degrees about z gets a box
        // about 1.41 wide.
        transformed.expand(matrix * corner);
    }
    _set(transformed);
}

void AxisAlignedBoundingBox::extendBoundary(const IBoundingVolume& other) {
    _set(_box.expand(other.getMax()).expand(other.getMin()));
}

void AxisAlignedBoundingBox::extendMaxZ(double z) {
    // Bypasses _set(), so the centre stays put.
    _box.max.z = std::max(_box.max.z, z);
}

bool AxisAlignedBoundingBox::isInFrustum(const Frustumd& frustum) const {
    return Intersectiond::Intersect(frustum, _box);
}

bool AxisAlignedBoundingBox::intersectsRay(const Rayd& ray, double near, double far) const {
    double distance = 0.0;
    return Intersectiond::Intersect(&distance, ray, _box, near, far);
}

}  // namespace zarvo::physics::bound
