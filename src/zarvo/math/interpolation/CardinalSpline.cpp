/*
 * Builds and samples a curve that passes through its points. `build` derives one tangent per
 * point, which sampling blends with the two ends of a segment, so `build` has to run again after
 * `points` or `tension` changes.
 */
#include "zarvo/math/interpolation/CardinalSpline.h"

#include <algorithm>
#include <stdexcept>

namespace zarvo::math::interpolation {
namespace {

template <class T, class V>
algebra::Vector2T<T, V> tangentAlong(const algebra::Vector2T<T, V>& chord, T tension) {
    return chord.normalizedCopy() * tension;
}

template <class T, class V>
algebra::Vector3T<T, V> tangentAlong(const algebra::Vector3T<T, V>& chord, T tension) {
    return chord * (2 / (tension * chord.length()));
}

}  // namespace

template <class Vector>
void CardinalSplineT<Vector>::build() {
    if (points.size() < 4) throw std::logic_error("need four points or more..");

    const std::size_t last = points.size() - 1;
    tangents.clear();
    for (std::size_t i = 0; i <= last; ++i) {
        // An inner point takes the chord between its two neighbours; the first and last, which
        // lack one, take the chord of their only segment.
        const Vector chord = points[std::min(i + 1, last)] - points[i > 0 ? i - 1 : 0];
        tangents.push_back(tangentAlong(chord, tension));
    }
}

template <class Vector>
Vector CardinalSplineT<Vector>::getInterplatedPoint(std::uint32_t segment, T t) const {
    using Basis = HermiteT<T>;
    // Widened before 1 is added, so that with a 64-bit `size_t` the largest segment number does
    // not wrap to 0.
    const std::size_t i = segment;
    return points.at(i) * Basis::h1(t) + points.at(i + 1) * Basis::h2(t) +
           tangents.at(i) * Basis::h3(t) + tangents.at(i + 1) * Basis::h4(t);
}

template struct CardinalSplineT<Vector2d>;
template struct CardinalSplineT<Vector2f>;
template struct CardinalSplineT<Vector3d>;
template struct CardinalSplineT<Vector3f>;

}  // namespace zarvo::math::interpolation
