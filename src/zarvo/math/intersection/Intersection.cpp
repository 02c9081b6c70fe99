/*
 * Decides whether frustums, rays, planes, boxes, spheres, circles, triangles and segments meet,
 * and for many pairs also where. The functions share no state; what they have in common sits in
 * small helpers, such as the pair that sets a ray distance together with the result, and the one
 * solver behind both line tests that return a point. Harder queries are reduced to simpler ones:
 * an oriented box is handled in its own frame, and three planes become a line and a plane. The
 * bounded box test alone reads values that the ray must have prepared beforehand.
 */
#include "zarvo/math/intersection/Intersection.h"

#include <algorithm>
#include <optional>

#include "zarvo/math/primitive/AxisAlignedBox.h"
#include "zarvo/math/primitive/Circle.h"
#include "zarvo/math/primitive/Frustum.h"
#include "zarvo/math/primitive/OrientedBox.h"
#include "zarvo/math/primitive/Plane.h"
#include "zarvo/math/primitive/Sphere.h"
#include "zarvo/math/primitive/Triangle.h"

namespace zarvo::math::intersection {
namespace {

using algebra::Vector2T;
using algebra::Vector3T;
using primitive::PlaneSide;

// The gap between 1 and the next value of T. Except in `triangleContains` it bounds a product of
// vectors absolutely, so what counts as parallel depends on the lengths of the vectors passed in.
template <class T>
constexpr T kEpsilon = std::numeric_limits<T>::epsilon();

template <class T>
bool hit(T* t, T distance) {
    *t = distance;
    return true;
}

// Zero is also a valid hit distance, so callers must go by the returned bool and not by `t`.
template <class T>
bool miss(T* t) {
    *t = 0;
    return false;
}

/// Where the ray enters the box through a face that is perpendicular to `axis`, if it does.
template <class T, class V>
std::optional<T> enterAlong(int axis, const RayT<T, V>& ray,
                            const primitive::AxisAlignedBoxT<T, V>& box) {
    const T start = ray.origin[axis];
    const T step = ray.direction[axis];
    // Only a face that the ray moves towards can be an entry. A zero step passes neither test,
    // which also keeps the division below away from zero. An origin on the face counts if the ray
    // heads inwards, and gives 0.
    const bool facesMin = start <= box.min[axis] && step > 0;
    const bool facesMax = start >= box.max[axis] && step < 0;
    if (!facesMin && !facesMax) return std::nullopt;

    const T t = ((facesMin ? box.min : box.max)[axis] - start) / step;
    const Vector3T<T, V> point = ray.pointAt(t);
    // Only the other two axes are checked: on `axis` itself the point is on the face by
    // construction, and rounding could put it just outside. For a box from 0 to 2 on each axis,
    // origin (-1,1,1) and direction (2,0,0), t is 0.5 and the point (0,1,1) passes.
    const auto within = [&](int i) { return box.min[i] <= point[i] && point[i] <= box.max[i]; };
    if (within((axis + 1) % 3) && within((axis + 2) % 3)) return t;
    return std::nullopt;
}

/// Whether `point`, which lies in the plane of the triangle, lies in it or on its edge.
template <class T, class V>
bool triangleContains(const Vector3T<T, V>& a, const Vector3T<T, V>& b, const Vector3T<T, V>& c,
                      const Vector3T<T, V>& normal, const Vector3T<T, V>& point) {
    // Dropping the normal's largest axis keeps the most of the triangle's area.
    const T nx = std::abs(normal.x), ny = std::abs(normal.y), nz = std::abs(normal.z);
    // Measures from `a`, so that u and v below are the two edges leaving it. The order of the two
    // kept coordinates differs between the cases and may mirror the triangle, which `winding`
    // makes up for.
    const auto flatten = [&](const Vector3T<T, V>& vertex) -> Vector2T<T, V> {
        const Vector3T<T, V> p = vertex - a;
        if (ny > nz && ny > nx) return {p.x, p.z};
        if (nz >= ny && nz > nx) return {p.y, p.x};
        return {p.y, p.z};
    };
    const Vector2T<T, V> u = flatten(b), v = flatten(c), p = flatten(point);

    // The sign makes `area`, twice that of the flattened triangle, positive for either winding.
    // `alpha` and `beta` are the weights of b and c times `area`, which saves a division. With u =
    // (4,0), v = (0,4) and p = (1,1), area is 16 and both weights are 4; their sum 8 is within 16,
    // so the point is inside.
    const T winding = u.cross(v) > 0 ? 1 : -1;
    const T area = winding * u.cross(v);
    const T alpha = winding * p.cross(v);
    const T beta = winding * u.cross(p);
    // Scaled by the area, so that the tolerance at the edges is relative to the triangle's size.
    const T slack = kEpsilon<T> * area;
    return alpha >= -slack && beta >= -slack && alpha + beta <= area + slack;
}

/// Where the lines p1-p2 and p3-p4 cross, unless they are parallel.
template <class T, class V>
std::optional<Vector2T<T, V>> crossing(const Vector2T<T, V>& p1, const Vector2T<T, V>& p2,
                                       const Vector2T<T, V>& p3, const Vector2T<T, V>& p4) {
    // For (0,0)-(4,4) and (0,4)-(4,0) the denominator is -32 and the numerator below is -16, so
    // the crossing lies half way from p1 to p2, at (2,2).
    const Vector2T<T, V> first = p1 - p2;
    const Vector2T<T, V> second = p3 - p4;
    const T denominator = first.cross(second);
    if (std::abs(denominator) < kEpsilon<T>) return std::nullopt;

    // Working from p1 rather than from the origin: products of map coordinates, which run to tens
    // of millions, lose far more than the tolerance that the segment test allows.
    const Vector2T<T, V> point = p1 - first * ((p1 - p3).cross(second) / denominator);
    // A second line that runs along an axis gives that coordinate exactly.
    return Vector2T<T, V>(second.x == 0 ? p3.x : point.x, second.y == 0 ? p3.y : point.y);
}

// The ends may come in either order. When they are equal, as for a segment along an axis, the open
// range is empty and only the `nearlyEqual` tests can accept the value.
template <class T>
bool between(T value, T end, T otherEnd) {
    return nearlyEqual(value, end) || nearlyEqual(value, otherEnd) ||
           (std::min(end, otherEnd) < value && value < std::max(end, otherEnd));
}

}  // namespace

template <class T, class V>
bool IntersectionT<T, V>::Intersect(const Frustum& frustum, const Sphere& sphere) {
    if (sphere == Sphere::Largest()) return true;
    if (sphere == Sphere::Smallest()) return false;
    // One plane with the whole sphere behind it is enough to reject. A sphere outside near a
    // corner of the frustum may lie wholly behind no single plane, and then passes.
    return std::ranges::none_of(frustum.planes, [&](const Plane& plane) {
        return plane.checkSide(sphere.center, sphere.radius) == PlaneSide::Negative;
    });
}

template <class T, class V>
bool IntersectionT<T, V>::Intersect(const Frustum& frustum, const Box& box) {
    // The two extreme boxes must be settled first, because the subtraction for `halfSize` would
    // overflow to infinity for them.
    if (box == Box::Largest()) return true;
    if (box == Box::Smallest()) return false;
    const Vector3 center = (box.min + box.max) * T(0.5);
    const Vector3 halfSize = (box.max - box.min) * T(0.5);
    return std::ranges::none_of(frustum.planes, [&](const Plane& plane) {
        return plane.checkSide(center, halfSize) == PlaneSide::Negative;
    });
}

template <class T, class V>
bool IntersectionT<T, V>::Intersect(const Frustum& frustum, const OrientedBox& box) {
    const Vector3 center = box.getWorldCenter();
    // The transpose of a rotation matrix is its inverse, so this turns world directions into the
    // box's axes. With the box's centre as the new origin, a plane's constant becomes its distance
    // from that centre, and the box can be tested as an axis-aligned one around zero.
    const auto toLocal = box.orientation.toMatrix3().transposeCopy();
    return std::ranges::none_of(frustum.planes, [&](const Plane& plane) {
        const Plane local(toLocal * plane.normal, plane.getDistance(center));
        return local.checkSide(Vector3::Zero(), box.halfSize) == PlaneSide::Negative;
    });
}

template <class T, class V>
bool IntersectionT<T, V>::Intersect(const Frustum& frustum, const std::array<Vector3, 8>& points) {
    return std::ranges::none_of(frustum.planes, [&](const Plane& plane) {
        // All eight points must be behind the same plane; points that are each behind a different
        // one do not reject the volume.
        return std::ranges::all_of(points,
                                   [&](const Vector3& p) { return plane.getDistance(p) < 0; });
    });
}

template <class T, class V>
bool IntersectionT<T, V>::Intersect(T* t, const Ray& ray, const Plane& plane) {
    const T approach = plane.normal.dot(ray.direction);
    if (std::abs(approach) < kEpsilon<T>) return miss(t);
    return hit(t, (plane.d - plane.normal.dot(ray.origin)) / approach);
}

template <class T, class V>
bool IntersectionT<T, V>::Intersect(T* t, const Ray& ray, const Plane& plane, T tMin, T tMax) {
    // `t` is written before the range is checked, so after false it may hold a distance outside
    // the range.
    return Intersect(t, ray, plane) && tMin <= *t && *t <= tMax;
}

template <class T, class V>
bool IntersectionT<T, V>::Intersect(T* t, const Ray& ray, const Sphere& sphere) {
    const Vector3 offset = ray.origin - sphere.center;
    const T a = ray.direction.lengthSquared();
    const T b = 2 * offset.dot(ray.direction);
    const T c = offset.lengthSquared() - sphere.radius * sphere.radius;
    // Solves a*t*t + b*t + c = 0 for points on the sphere. From (0,0,-5) along (0,0,2) towards a
    // unit sphere at zero, a = 4, b = -20 and c = 24, so the discriminant is 16 and the entry is
    // (20 - 4) / 8 = 2, counted in lengths of `direction`.
    const T discriminant = b * b - 4 * a * c;
    if (discriminant < 0) return miss(t);

    const T root = std::sqrt(discriminant);
    const T entry = (-b - root) / (2 * a);
    const T exit = (root - b) / (2 * a);
    if (entry >= 0) return hit(t, entry);
    // Here the entry lies behind the origin. An exit ahead means that the ray starts inside; an
    // exit behind means that the whole sphere is behind it.
    return exit >= 0 ? hit(t, exit) : miss(t);
}

template <class T, class V>
bool IntersectionT<T, V>::Intersect(const Ray& ray, const Sphere& sphere) {
    T distance = 0;
    return Intersect(&distance, ray, sphere);
}

template <class T, class V>
bool IntersectionT<T, V>::Intersect(T* t, const Ray& ray, const Box& box) {
    const bool startsInside = box.min < ray.origin && ray.origin < box.max;
    if (startsInside || box == Box::Largest()) return hit(t, T(0));
    if (box == Box::Smallest()) return miss(t);

    // Rounding can let more than one face accept a ray that passes through an edge or corner, so
    // the smallest distance is kept.
    std::optional<T> nearest;
    for (int axis = 0; axis < 3; ++axis) {
        const std::optional<T> entry = enterAlong(axis, ray, box);
        if (entry && (!nearest || *entry < *nearest)) nearest = entry;
    }
    return nearest ? hit(t, *nearest) : miss(t);
}

template <class T, class V>
bool IntersectionT<T, V>::Intersect(T* t, const Ray& ray, const OrientedBox& box) {
    // The ray is moved into the box's frame instead of turning the box. A rotation keeps lengths,
    // so the local distance is valid for the world ray without conversion.
    const auto toLocal = box.orientation.inverseCopy();
    const Ray local(toLocal * (ray.origin - box.position), toLocal * ray.direction);
    return Intersect(t, local,
                     Box().expand(box.center - box.halfSize).expand(box.center + box.halfSize));
}

template <class T, class V>
bool IntersectionT<T, V>::Intersect(T*, const Ray& ray, const Box& box, T tNear, T tFar) {
    const auto distancesTo = [&](const std::array<int, 3>& faces) {
        const Vector3 corner((faces[0] ? box.max : box.min).x, (faces[1] ? box.max : box.min).y,
                             (faces[2] ? box.max : box.min).z);
        return (corner - ray.origin) * ray.invDirection;
    };
    const Vector3 entries = distancesTo(ray.nearIndex);
    const Vector3 exits = distancesTo(ray.farIndex);
    // The ray is inside the box only while it is between both faces on every axis: from the last
    // entry to the first exit. With entries (1,2,0) and exits (5,4,6) that is 2 to 4, so a range
    // of 5 to 9 fails because the exit comes before `tNear`.
    const T entry = std::max({entries.x, entries.y, entries.z});
    const T exit = std::min({exits.x, exits.y, exits.z});
    return entry <= exit && entry <= tFar && exit >= tNear;
}

template <class T, class V>
bool IntersectionT<T, V>::Intersect(T* t, const Ray& ray, const Vector3& a, const Vector3& b,
                                    const Vector3& c) {
    // The Moeller-Trumbore test, with u and v the barycentric weights of b and c.
    const Vector3 ab = b - a;
    const Vector3 ac = c - a;
    const Vector3 p = ray.direction.cross(ac);
    const T scale = 1 / ab.dot(p);
    // A negative scale means that the ray meets the back. A ray parallel to the triangle divides
    // by zero, and the resulting infinity is caught by `isfinite`.
    if (scale < 0 || !std::isfinite(scale)) return false;

    const Vector3 offset = ray.origin - a;
    const T u = offset.dot(p) * scale;
    if (u < 0 || u > 1) return false;

    const Vector3 q = offset.cross(ab);
    const T v = ray.direction.dot(q) * scale;
    if (v < 0 || u + v > 1) return false;

    return hit(t, ac.dot(q) * scale);
}

template <class T, class V>
bool IntersectionT<T, V>::Intersect(T* t, const Ray& ray, const Vector3& a, const Vector3& b,
                                    const Vector3& c, const Vector3& normal, bool hitBackFace,
                                    bool hitFrontFace) {
    const T approach = normal.dot(ray.direction);
    // A positive `approach` means that the ray travels along the normal and so comes from behind.
    // Rays nearly parallel to the plane match neither face, which keeps the division below away
    // from zero.
    const bool meetsChosenFace =
        (hitBackFace && approach > kEpsilon<T>) || (hitFrontFace && approach < -kEpsilon<T>);
    if (!meetsChosenFace) return miss(t);

    const T distance = normal.dot(a - ray.origin) / approach;
    if (distance < 0 || !triangleContains(a, b, c, normal, ray.pointAt(distance))) return miss(t);
    return hit(t, distance);
}

template <class T, class V>
bool IntersectionT<T, V>::Intersect(T* t, const Ray& ray, const Vector3& a, const Vector3& b,
                                    const Vector3& c, bool hitBackFace, bool hitFrontFace) {
    return Intersect(t, ray, a, b, c, Triangle(a, b, c).normal(), hitBackFace, hitFrontFace);
}

template <class T, class V>
bool IntersectionT<T, V>::Intersect(T* t, const Ray& ray, const Triangle& triangle,
                                    bool hitBackFace, bool hitFrontFace) {
    return Intersect(t, ray, triangle.vertexA, triangle.vertexB, triangle.vertexC, hitBackFace,
                     hitFrontFace);
}

template <class T, class V>
bool IntersectionT<T, V>::Intersect(Vector3* point, Vector3* lineDirection, const Plane& a,
                                    const Plane& b) {
    const T aa = a.normal.lengthSquared();
    const T bb = b.normal.lengthSquared();
    const T ab = a.normal.dot(b.normal);
    // By Lagrange's identity this is the squared length of the cross product of the normals, zero
    // when they are parallel. For the planes x = 2 and y = 3, with d = -2 and d = -3, it is 1 and
    // the point comes out as (2,3,0).
    const T determinant = aa * bb - ab * ab;
    if (std::abs(determinant) <= kEpsilon<T>) return false;

    const T scale = 1 / determinant;
    *point =
        a.normal * ((ab * b.d - bb * a.d) * scale) + b.normal * ((ab * a.d - aa * b.d) * scale);
    *lineDirection = a.normal.cross(b.normal);
    return true;
}

template <class T, class V>
bool IntersectionT<T, V>::Intersect(Vector3* point, const Plane& plane, const Vector3& linePoint,
                                    const Vector3& lineDirection) {
    const T approach = plane.normal.dot(lineDirection);
    // Only an exact zero is refused, so a line that is almost parallel to the plane can give a
    // very distant point.
    if (approach == 0) return false;
    *point = linePoint - lineDirection * (plane.getDistance(linePoint) / approach);
    return true;
}

template <class T, class V>
bool IntersectionT<T, V>::Intersect(Vector3* point, const Plane& a, const Plane& b,
                                    const Plane& c) {
    Vector3 linePoint, lineDirection;
    // The line goes into locals, so `point` stays untouched if either step fails. If a and b are
    // parallel, c is not looked at.
    return Intersect(&linePoint, &lineDirection, a, b) &&
           Intersect(point, c, linePoint, lineDirection);
}

template <class T, class V>
bool IntersectionT<T, V>::Intersect(const Box2& box, const Ray& ray) {
    return box.min < ray.origin.xy() && ray.origin.xy() < box.max;
}

template <class T, class V>
bool IntersectionT<T, V>::Intersect(const Box2& box, const Circle& circle) {
    // `getRadius` measures from the coordinate origin, and is at least half the box's diagonal, so
    // no contact is lost. For the box (0,0)-(6,8) it is 10 rather than 5, and the test grows
    // coarser as the box moves away from the origin.
    const T reach = circle.radius + box.getRadius();
    return !(circle.center.distanceSquared(box.getCenter()) > reach * reach);
}

template <class T, class V>
bool IntersectionT<T, V>::Intersect(T cx, T cy, T radius, T minX, T minY, T maxX, T maxY) {
    const auto clamp = [](T value, T low, T high) {
        return value < low ? low : value > high ? high : value;
    };
    const Vector2 center(cx, cy);
    // Clamping the centre gives the point of the rectangle closest to it, or the centre itself
    // when that is inside. The strict comparison means that a circle of radius 0 never hits.
    const Vector2 nearest(clamp(cx, minX, maxX), clamp(cy, minY, maxY));
    return center.distanceSquared(nearest) < radius * radius;
}

template <class T, class V>
bool IntersectionT<T, V>::Intersect(T aMinX, T aMinY, T aMaxX, T aMaxY, T bMinX, T bMinY, T bMaxX,
                                    T bMaxY) {
    return Box2(aMinX, aMinY, aMaxX, aMaxY).intersect(Box2(bMinX, bMinY, bMaxX, bMaxY));
}

template <class T, class V>
bool IntersectionT<T, V>::IntersectLineAndLine(Vector2* point, const Vector2& p1, const Vector2& p2,
                                               const Vector2& p3, const Vector2& p4) {
    const std::optional<Vector2> found = crossing(p1, p2, p3, p4);
    *point = found.value_or(p4);
    return found.has_value();
}

template <class T, class V>
bool IntersectionT<T, V>::IntersectSegmentAndSegment(Vector2* point, const Vector2& p1,
                                                     const Vector2& p2, const Vector2& p3,
                                                     const Vector2& p4) {
    const std::optional<Vector2> found = crossing(p1, p2, p3, p4);
    // The crossing is already on both lines, so comparing ranges of x and y is enough to place it
    // on the segments.
    const bool onBoth = found && between(found->x, p1.x, p2.x) && between(found->y, p1.y, p2.y) &&
                        between(found->x, p3.x, p4.x) && between(found->y, p3.y, p4.y);
    *point = found.value_or(p1);
    return onBoth;
}

template <class T, class V>
bool IntersectionT<T, V>::IntersectSegmentAndSegment(const Vector2& p1, const Vector2& p2,
                                                     const Vector2& p3, const Vector2& p4) {
    // Each is negative when one segment's ends lie on opposite sides of the other's line.
    const T acrossFirst = (p2 - p1).cross(p4 - p1) * (p2 - p1).cross(p3 - p1);
    const T acrossSecond = (p4 - p3).cross(p1 - p3) * (p4 - p3).cross(p2 - p3);
    // One product may be zero, when an end of one segment touches the inside of the other:
    // (0,0)-(4,0) and (2,0)-(2,3) give 0 and -36, which counts. Both are zero for collinear
    // segments or a shared end.
    return acrossFirst <= 0 && acrossSecond <= 0 && (acrossFirst < 0 || acrossSecond < 0);
}

// The member definitions are in this source file, so other sources can link only against the
// precisions instantiated here.
template struct IntersectionT<double, double>;
template struct IntersectionT<float, float>;

}  // namespace zarvo::math::intersection
