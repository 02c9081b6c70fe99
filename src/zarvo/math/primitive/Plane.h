#pragma once

#include "zarvo/math/algebra/Vector.h"

namespace zarvo::math::primitive {

/// Where something lies relative to a plane; `Positive` is the side that the normal points to.
enum class PlaneSide : unsigned { None = 0, Positive = 1, Negative = 2, Both = 3 };

/// A plane, whose `d` is read in two ways. Distances, sides, culling and the intersections of
/// planes and lines take it as n.p + d = 0. The constructor from a point and the ray tests take it
/// as n.p = d, so that for them `ZUpPlane` with `d` set to a height is the level at that height.
template <class T, class V>
struct PlaneT {
    using Vector3 = algebra::Vector3T<T, V>;

    T d = 0;
    Vector3 normal;

    constexpr PlaneT() = default;
    constexpr PlaneT(const Vector3& normal, T d) : d(d), normal(normal) {}
    constexpr PlaneT(const Vector3& point, const Vector3& normal)
        : d(point.dot(normal)), normal(normal) {}

    constexpr bool operator==(const PlaneT&) const = default;

    constexpr T getDistance(const Vector3& point) const { return d + normal.dot(point); }

    /// `None` for a point on the plane.
    constexpr PlaneSide checkSide(const Vector3& point) const {
        const PlaneSide side = checkSide(point, T(0));
        return side == PlaneSide::Both ? PlaneSide::None : side;
    }
    constexpr PlaneSide checkSide(const Vector3& center, T radius) const {
        const T distance = getDistance(center);
        if (distance < -radius) return PlaneSide::Negative;
        return distance > radius ? PlaneSide::Positive : PlaneSide::Both;
    }
    PlaneSide checkSide(const Vector3& center, const Vector3& halfSize) const {
        const Vector3 reach = normal * halfSize;
        return checkSide(center, std::abs(reach.x) + std::abs(reach.y) + std::abs(reach.z));
    }
    /// `None` for the empty box.
    PlaneSide checkSide(const AxisAlignedBoxT<T, V>& box) const;

    int getHashCode() const { return identityHash(this); }
    std::string toString() const;

    /// The ground, z = 0, facing up.
    static constexpr const PlaneT& ZUpPlane() { return _ZUpPlane; }

private:
    static const PlaneT _ZUpPlane;
};

template <class T, class V>
constexpr PlaneT<T, V> PlaneT<T, V>::_ZUpPlane{Vector3(0, 0, 1), T(0)};

template <class T, class V>
std::ostream& operator<<(std::ostream& stream, const PlaneT<T, V>& plane);

}  // namespace zarvo::math::primitive
