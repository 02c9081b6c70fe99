/*
 * Provides a pair of coordinates with arithmetic by component, where the compound operators are
 * built on the plain ones so that the sums are written once.
 */
#pragma once

#include <limits>

namespace zarvo::base::toolkit {

/// A position in pixels.
template <typename T>
struct PointT {
    T x{};
    T y{};

    constexpr PointT() = default;
    constexpr PointT(T x, T y) : x(x), y(y) {}

    static constexpr PointT Zero() { return {}; }
    // Uses lowest() because min() of a floating-point type is its smallest positive value, not its
    // most negative.
    static constexpr PointT Smallest() { return {Limits::lowest(), Limits::lowest()}; }
    static constexpr PointT Largest() { return {Limits::max(), Limits::max()}; }

    // Compares by value, unlike SameBits: +0 equals -0, and a point holding a NaN is unequal even
    // to itself.
    constexpr bool operator==(const PointT&) const = default;

    constexpr PointT operator+(const PointT& other) const { return {x + other.x, y + other.y}; }
    constexpr PointT operator-(const PointT& other) const { return {x - other.x, y - other.y}; }
    constexpr PointT operator+(T amount) const { return {x + amount, y + amount}; }
    constexpr PointT operator-(T amount) const { return {x - amount, y - amount}; }

    constexpr PointT& operator+=(const PointT& other) { return *this = *this + other; }
    constexpr PointT& operator-=(const PointT& other) { return *this = *this - other; }
    constexpr PointT& operator+=(T amount) { return *this = *this + amount; }
    constexpr PointT& operator-=(T amount) { return *this = *this - amount; }

private:
    using Limits = std::numeric_limits<T>;
};

}  // namespace zarvo::base::toolkit
