#pragma once

#include <array>
#include <bit>
#include <cstddef>

namespace zarvo::base::toolkit {

/// Compares two values without padding as they are stored: +0 differs from -0, and a NaN equals
/// itself, so "has it changed?" has an answer for every value.
template <typename T>
constexpr bool SameBits(const T& a, const T& b) {
    using Bytes = std::array<std::byte, sizeof(T)>;
    return std::bit_cast<Bytes>(a) == std::bit_cast<Bytes>(b);
}

}  // namespace zarvo::base::toolkit
