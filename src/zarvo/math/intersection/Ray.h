#pragma once

#include <array>

#include "zarvo/math/algebra/Vector.h"

namespace zarvo::math::intersection {

/// A half line. Distances along it are in units of `direction`, which need not be a unit vector.
template <class T, class V>
struct RayT {
    using Vector2 = algebra::Vector2T<T, V>;
    using Vector3 = algebra::Vector3T<T, V>;

    Vector3 origin;
    Vector3 direction;

    // What the bounded box test reads; valid only after `updateRayProperties`.
    Vector3 invDirection;
    std::array<int, 3> nearIndex{};  ///< Per axis, the face it enters a box by: 0 min, 1 max.
    std::array<int, 3> farIndex{};   ///< Per axis, the face it leaves by.

    // Filled for a ray that was unprojected from the screen; in pixels, y growing downwards.
    Vector2 screenPoint;
    Vector2 pickMin;    ///< The lower corner of the area in which labels count as touched.
    Vector2 pickMax;    ///< Its upper corner.
    T farDistance = 0;  ///< Of the camera's lens, in world units.

    constexpr RayT() = default;
    constexpr RayT(const Vector3& origin, const Vector3& direction)
        : origin(origin), direction(direction) {}

    constexpr bool operator==(const RayT& o) const {
        return origin == o.origin && direction == o.direction;
    }

    constexpr Vector3 pointAt(T t) const { return origin + direction * t; }

    /// Must follow every change of `direction` before the ray meets the bounded box test.
    void updateRayProperties();

    int getHashCode() const { return identityHash(this); }
    std::string toString() const;
};

template <class T, class V>
std::ostream& operator<<(std::ostream& stream, const RayT<T, V>& ray);

}  // namespace zarvo::math::intersection
