#pragma once

#include <array>

#include "zarvo/math/primitive/Plane.h"

namespace zarvo::math::primitive {

/// The volume that a camera sees. `IntersectionT` culls against it.
template <class T, class V>
struct FrustumT {
    /// Top, bottom, left, right, near and far, with unit normals that point inwards.
    std::array<PlaneT<T, V>, 6> planes{};

    bool operator==(const FrustumT&) const = default;

    /// Reads the planes from the product of a projection and a view matrix.
    void makeFrustumPlane(const algebra::Matrix4T<T, V>& viewProjection);
};

}  // namespace zarvo::math::primitive
