#pragma once

#include <array>
#include <limits>

#include "zarvo/math/Forward.h"
#include "zarvo/math/intersection/Ray.h"

namespace zarvo::math::intersection {

/// The geometric queries behind culling, picking and clipping. None of them allocates, and all are
/// pure functions of their arguments. `t` receives the distance along the ray.
template <class T, class V>
struct IntersectionT {
    using Vector2 = algebra::Vector2T<T, V>;
    using Vector3 = algebra::Vector3T<T, V>;
    using Box = primitive::AxisAlignedBoxT<T, V>;
    using Box2 = primitive::AxisAlignedBox2T<T, V>;
    using Circle = primitive::CircleT<T, Vector2>;
    using Frustum = primitive::FrustumT<T, V>;
    using OrientedBox = primitive::OrientedBoxT<T, V>;
    using Plane = primitive::PlaneT<T, V>;
    using Sphere = primitive::SphereT<T, V>;
    using Triangle = primitive::TriangleT<T, V>;
    using Ray = RayT<T, V>;

    /// How far the pick in progress looks. Picking code sets and reads it, on the engine thread;
    /// the tests here do not.
    static inline T ClippingFar = std::numeric_limits<T>::max();

    // Culling: false only when the volume lies wholly outside one of the frustum's planes.

    static bool Intersect(const Frustum& frustum, const Sphere& sphere);
    static bool Intersect(const Frustum& frustum, const Box& box);
    static bool Intersect(const Frustum& frustum, const OrientedBox& box);
    static bool Intersect(const Frustum& frustum, const std::array<Vector3, 8>& points);

    // Rays. A miss gives t = 0 unless said otherwise.

    /// Meets the plane n.p = d, behind the origin too: `t` is then negative.
    static bool Intersect(T* t, const Ray& ray, const Plane& plane);
    /// Hits only within [tMin, tMax], but gives the plane's `t` in any case.
    static bool Intersect(T* t, const Ray& ray, const Plane& plane, T tMin, T tMax);

    /// From inside the sphere, `t` is the way out.
    static bool Intersect(T* t, const Ray& ray, const Sphere& sphere);
    static bool Intersect(const Ray& ray, const Sphere& sphere);

    /// From inside the box, `t` is 0.
    static bool Intersect(T* t, const Ray& ray, const Box& box);
    static bool Intersect(T* t, const Ray& ray, const OrientedBox& box);
    /// The fast test of whether the ray is in the box anywhere in [tNear, tFar]. It needs
    /// `RayT::updateRayProperties` and never writes `t`.
    static bool Intersect(T* t, const Ray& ray, const Box& box, T tNear, T tFar);

    /// Hits only a triangle that runs counter-clockwise as the ray sees it, behind the origin too:
    /// `t` is then negative. A miss leaves `t` alone.
    static bool Intersect(T* t, const Ray& ray, const Vector3& a, const Vector3& b,
                          const Vector3& c);
    /// Hits the chosen faces ahead of the origin. The front is where `normal` points; without one,
    /// it is the side from which the vertices run counter-clockwise.
    static bool Intersect(T* t, const Ray& ray, const Vector3& a, const Vector3& b,
                          const Vector3& c, const Vector3& normal, bool hitBackFace,
                          bool hitFrontFace);
    static bool Intersect(T* t, const Ray& ray, const Vector3& a, const Vector3& b,
                          const Vector3& c, bool hitBackFace, bool hitFrontFace);
    static bool Intersect(T* t, const Ray& ray, const Triangle& triangle, bool hitBackFace,
                          bool hitFrontFace);

    // Planes n.p + d = 0 with each other and with a line. Parallel ones write nothing.

    static bool Intersect(Vector3* point, Vector3* lineDirection, const Plane& a, const Plane& b);
    static bool Intersect(Vector3* point, const Plane& plane, const Vector3& linePoint,
                          const Vector3& lineDirection);
    static bool Intersect(Vector3* point, const Plane& a, const Plane& b, const Plane& c);

    // In two dimensions.

    /// Whether the ray's origin lies strictly inside the box.
    static bool Intersect(const Box2& box, const Ray& ray);
    /// A coarse test that never misses a contact but may report a circle that is only near.
    static bool Intersect(const Box2& box, const Circle& circle);
    /// A circle and a rectangle; touching does not count.
    static bool Intersect(T cx, T cy, T radius, T minX, T minY, T maxX, T maxY);
    /// Two rectangles; touching counts.
    static bool Intersect(T aMinX, T aMinY, T aMaxX, T aMaxY, T bMinX, T bMinY, T bMaxX, T bMaxY);

    /// The lines p1-p2 and p3-p4. Parallel ones give false and `p4`.
    static bool IntersectLineAndLine(Vector2* point, const Vector2& p1, const Vector2& p2,
                                     const Vector2& p3, const Vector2& p4);
    /// The segments p1-p2 and p3-p4, ends included. `point` is where their lines cross even when
    /// the segments do not, and `p1` when they are parallel.
    static bool IntersectSegmentAndSegment(Vector2* point, const Vector2& p1, const Vector2& p2,
                                           const Vector2& p3, const Vector2& p4);
    /// False for collinear segments and for segments that only share an end.
    static bool IntersectSegmentAndSegment(const Vector2& p1, const Vector2& p2, const Vector2& p3,
                                           const Vector2& p4);
};

}  // namespace zarvo::math::intersection
