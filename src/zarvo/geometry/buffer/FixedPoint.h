#pragma once

#include <cstdint>

#include "zarvo/math/Scalar.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::geometry::buffer {

/// What 1.0 becomes in the 16-bit vertex attributes that carry fractions.
inline constexpr float kFixedPointOne = 16384.0f;

/// Truncates a vector that is already multiplied by `kFixedPointOne`.
template <class T>
[[nodiscard]] Vector2s truncateToShorts(const math::algebra::Vector2T<T, T>& scaled) {
    return {static_cast<short>(math::saturatingCast<std::int32_t>(scaled.x)),
            static_cast<short>(math::saturatingCast<std::int32_t>(scaled.y))};
}

[[nodiscard]] inline Vector2s toFixedPoint(const Vector2f& value) {
    return truncateToShorts(value * kFixedPointOne);
}

}  // namespace zarvo::geometry::buffer
