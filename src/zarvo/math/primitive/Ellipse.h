#pragma once

#include "zarvo/math/algebra/Vector.h"

namespace zarvo::math::primitive {

/// An ellipse placed in space.
template <class T, class V>
struct EllipseT {
    using Vector3 = algebra::Vector3T<T, V>;

    T semiAxisA = 1;
    T semiAxisB = 1;
    Vector3 direction = {0, 1, 0};
    Vector3 center;

    constexpr EllipseT() = default;
    constexpr EllipseT(T a, T b, const Vector3& direction = {0, 1, 0}, const Vector3& center = {})
        : semiAxisA(a), semiAxisB(b), direction(direction), center(center) {}

    constexpr bool operator==(const EllipseT&) const = default;
    /// By the sum of the semi-axes, so two different ellipses can be equivalent.
    constexpr bool operator<(const EllipseT& o) const {
        return semiAxisA + semiAxisB < o.semiAxisA + o.semiAxisB;
    }

    int getHashCode() const { return identityHash(this); }
    std::string toString() const;
};

template <class T, class V>
std::ostream& operator<<(std::ostream& stream, const EllipseT<T, V>& ellipse);

}  // namespace zarvo::math::primitive
