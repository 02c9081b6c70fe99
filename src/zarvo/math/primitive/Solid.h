#pragma once

#include "zarvo/math/algebra/Quaternion.h"

namespace zarvo::math::primitive {

enum class SolidKind { Cone, Cylinder };

/// A cone or a cylinder placed in space. The kind only keeps the two types apart.
template <class T, class V, SolidKind kind>
struct SolidT {
    using Vector3 = algebra::Vector3T<T, V>;
    using Quaternion = algebra::QuaternionT<T, V>;

    T radiusA = 1;
    T radiusB = 1;
    T height = 1;
    Vector3 position;
    Quaternion orientation;

    constexpr SolidT() = default;
    constexpr SolidT(T radiusA, T radiusB, T height, const Vector3& position = {},
                     const Quaternion& orientation = {})
        : radiusA(radiusA),
          radiusB(radiusB),
          height(height),
          position(position),
          orientation(orientation) {}

    constexpr bool operator==(const SolidT&) const = default;
    /// By the sum of the radii, so two different solids can be equivalent.
    constexpr bool operator<(const SolidT& o) const {
        return radiusA + radiusB < o.radiusA + o.radiusB;
    }

    int getHashCode() const { return identityHash(this); }
    std::string toString() const;
};

template <class T, class V>
using ConeT = SolidT<T, V, SolidKind::Cone>;
template <class T, class V>
using CylinderT = SolidT<T, V, SolidKind::Cylinder>;

template <class T, class V, SolidKind kind>
std::ostream& operator<<(std::ostream& stream, const SolidT<T, V, kind>& solid);

}  // namespace zarvo::math::primitive
