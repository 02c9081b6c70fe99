/*
 * Keeps a sphere for culling and, beside it, a pair of corners with a state of their own. The
 * frustum test reads the sphere alone. Setting a corner moves the sphere's centre to the midpoint
 * of the two but leaves its radius, which comes from fromExtremes() or the initial value.
 */
#include "zarvo/physics/bound/SphereBounds.h"

#include "zarvo/math/algebra/Matrix4.h"
#include "zarvo/math/intersection/Intersection.h"
#include "zarvo/math/primitive/AxisAlignedBox.h"

namespace zarvo::physics::bound {

std::shared_ptr<IBoundingVolume> SphereBounds::clone() const {
    return std::make_shared<SphereBounds>();
}

std::shared_ptr<base::object::IObject> SphereBounds::memberwiseClone() const {
    auto copy = std::make_shared<SphereBounds>();
    copy->_sphere = _sphere;
    return copy;
}

void SphereBounds::reset() {
    _sphere = kInitialSphere;
    _min = kInitialMin;
    _max = kInitialMax;
}

void SphereBounds::fromVertices(base::container::ByteArray& positions) {
    const Box3d box = _Enclose(positions);
    fromExtremes(box.min, box.max);
}

void SphereBounds::fromExtremes(const Vector3d&, const Vector3d& max) {
    // Measured before reset(), since `max` may refer to this object's own _max, which reset()
    // overwrites. A `max` of (3, 4, 0) gives a radius of 5.
    const double radius = max.length();
    reset();
    _sphere.radius = radius;
}

void SphereBounds::transform(const Matrix4d& matrix) {
    _min = matrix * _min;
    _max = matrix * _max;
    _sphere.center = {};
}

bool SphereBounds::isInFrustum(const Frustumd& frustum) const {
    return Intersectiond::Intersect(frustum, _sphere);
}

void SphereBounds::setMax(const Vector3d& max) {
    _max = max;
    _sphere.center = (_min + _max) * 0.5;
}

void SphereBounds::setMin(const Vector3d& min) {
    _min = min;
    _sphere.center = (_min + _max) * 0.5;
}

}  // namespace zarvo::physics::bound
