#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

namespace zarvo::math {

inline constexpr double PI = 3.141592653589793;
inline constexpr double PI_OVER_2 = PI / 2;
inline constexpr double PI_OVER_4 = PI / 4;
inline constexpr double DegToRad = PI / 180;
inline constexpr double RadToDeg = 180 / PI;

/// The absolute tolerance of every value type's `==`: 1e-7, which is 0 for an integer type.
template <class T>
inline constexpr T kTolerance = static_cast<T>(1e-7);

/// Whether `b` lies within `tolerance` of `a`. NaN is equal to nothing.
template <class T>
[[nodiscard]] constexpr bool nearlyEqual(T a, std::type_identity_t<T> b,
                                         std::type_identity_t<T> tolerance = kTolerance<T>) {
    return a + tolerance >= b && a - tolerance <= b;
}

/// Truncates toward zero like `static_cast`, but is defined for every input: NaN gives 0 and a
/// value out of range gives the nearest limit.
template <std::integral Int, std::floating_point Real>
[[nodiscard]] constexpr Int saturatingCast(Real value) {
    using Limits = std::numeric_limits<Int>;
    if (value >= static_cast<Real>(Limits::max())) return Limits::max();
    if (value > static_cast<Real>(Limits::min())) return static_cast<Int>(value);
    return value != value ? Int{0} : Limits::min();
}

/// Narrows an integer to the nearest value that `Int` holds.
template <std::integral Int, std::integral From>
[[nodiscard]] constexpr Int saturatingCast(From value) {
    using Limits = std::numeric_limits<Int>;
    if (std::cmp_greater(value, Limits::max())) return Limits::max();
    if (std::cmp_less(value, Limits::min())) return Limits::min();
    return static_cast<Int>(value);
}

/// Division that never traps. Integers give 0 for a zero divisor and wrap on overflow; floating
/// point follows IEEE 754.
template <class T>
[[nodiscard]] constexpr T divideOrZero(T dividend, std::type_identity_t<T> divisor) {
    if constexpr (std::is_integral_v<T>) {
        if (divisor == 0) return 0;
        if constexpr (std::is_signed_v<T>) {
            if (dividend == std::numeric_limits<T>::min() && divisor == -1) return dividend;
        }
    }
    return static_cast<T>(dividend / divisor);
}

/// The smallest power of two not below `n`, except that 0 gives 2. It stops at 2^31.
[[nodiscard]] constexpr std::uint32_t getPowerNumber(std::uint32_t n) {
    constexpr std::uint32_t kLargest = 1u << 31;
    if (n == 0) return 2;
    return n > kLargest ? kLargest : std::bit_ceil(n);
}

/// A hash of where an object is, not of what it holds.
[[nodiscard]] inline int identityHash(const void* object) {
    return static_cast<int>(reinterpret_cast<std::uintptr_t>(object));
}

}  // namespace zarvo::math
