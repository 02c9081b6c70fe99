#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "zarvo/math/algebra/Vector.h"

namespace zarvo::math::interpolation {

/// The cubic Hermite basis: the weights of a segment's start and end point, and of their tangents.
template <class T>
struct HermiteT {
    static T h1(T t) { return 2 * _Cube(t) - 3 * t * t + 1; }
    static T h2(T t) { return 3 * t * t - 2 * _Cube(t); }
    static T h3(T t) { return _Cube(t) - 2 * t * t + t; }
    static T h4(T t) { return _Cube(t) - t * t; }

private:
    static T _Cube(T t) { return std::pow(t, T(3)); }
};

/// A smooth curve through four or more points: fill `points`, call `build`, then sample it.
template <class Vector>
struct CardinalSplineT {
    using T = typename Vector::Component;

    std::vector<Vector> points;
    std::vector<Vector> tangents;
    /// Tangents are this long in the plane, and 2 / `tension` long in space.
    T tension = 1;

    /// Fills `tangents`. Throws `std::logic_error` when there are too few points.
    void build();

    /// The curve between point `segment` (t = 0) and the next (t = 1). Throws `std::out_of_range`
    /// when there is no such segment.
    Vector getInterplatedPoint(std::uint32_t segment, T t) const;
};

template <class T>
using CardinalSpline2T = CardinalSplineT<algebra::Vector2T<T, T>>;
template <class T, class V>
using CardinalSpline3T = CardinalSplineT<algebra::Vector3T<T, V>>;

}  // namespace zarvo::math::interpolation
