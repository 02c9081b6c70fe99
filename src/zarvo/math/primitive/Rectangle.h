#pragma once

#include <iosfwd>
#include <string>

#include "zarvo/math/Forward.h"

namespace zarvo::math::primitive {

/// An area given by a corner and a size, compared exactly. Layout code wants the toolkit's
/// `RectangleT` instead.
template <class T, class V>
struct RectangleT {
    T x = 0;
    T y = 0;
    T width = 0;
    T height = 0;

    constexpr RectangleT() = default;
    constexpr RectangleT(T x, T y, T width, T height) : x(x), y(y), width(width), height(height) {}

    constexpr bool operator==(const RectangleT&) const = default;

    std::string toString() const;
};

template <class T, class V>
std::ostream& operator<<(std::ostream& stream, const RectangleT<T, V>& area);

}  // namespace zarvo::math::primitive
