#pragma once

#include <concepts>
#include <limits>

namespace zarvo::base::toolkit {

/// A width and a height in pixels.
template <typename T>
struct SizeT {
    T width{};
    T height{};

    constexpr SizeT() = default;

    /// Takes numbers of any type. On the way to an integer size, integers keep their bits, while
    /// reals are truncated and held within the range.
    template <std::convertible_to<T> W, std::convertible_to<T> H>
    constexpr SizeT(W width, H height) : width(_Convert(width)), height(_Convert(height)) {}

    static constexpr SizeT Zero() { return {}; }
    static constexpr SizeT Smallest() { return {Limits::lowest(), Limits::lowest()}; }
    static constexpr SizeT Largest() { return {Limits::max(), Limits::max()}; }

    constexpr bool operator==(const SizeT&) const = default;

    constexpr SizeT operator+(const SizeT& other) const {
        return {width + other.width, height + other.height};
    }
    constexpr SizeT operator-(const SizeT& other) const {
        return {width - other.width, height - other.height};
    }
    constexpr SizeT& operator+=(const SizeT& other) { return *this = *this + other; }
    constexpr SizeT& operator-=(const SizeT& other) { return *this = *this - other; }

private:
    using Limits = std::numeric_limits<T>;

    template <typename From>
    static constexpr T _Convert(From value) {
        if constexpr (std::integral<T> && std::floating_point<From>) {
            if (value >= static_cast<From>(Limits::max())) return Limits::max();
            if (!(value > static_cast<From>(Limits::lowest()))) return Limits::lowest();
        }
        return static_cast<T>(value);
    }
};

}  // namespace zarvo::base::toolkit
