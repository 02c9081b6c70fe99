#pragma once

#include <cmath>
#include <type_traits>

#include "zarvo/base/toolkit/PointT.h"
#include "zarvo/base/toolkit/SameBits.h"

namespace zarvo::base::toolkit {

/// A rectangle in pixels, from its corner with the smallest coordinates.
/// The default is the unit rectangle, not Zero().
template <typename T>
struct RectangleT {
    T x = 0;
    T y = 0;
    T width = 1;
    T height = 1;

    constexpr RectangleT() = default;
    constexpr RectangleT(T x, T y, T width, T height) : x(x), y(y), width(width), height(height) {}

    static constexpr RectangleT Zero() { return {0, 0, 0, 0}; }

    constexpr bool operator==(const RectangleT& other) const { return SameBits(*this, other); }

    [[nodiscard]] constexpr T getMaxSideLength() const { return height > width ? height : width; }

    /// The sum of squares is taken in floats for a float rectangle, and without overflow for an
    /// integer one.
    [[nodiscard]] double getDiagonalLength() const {
        if constexpr (std::is_floating_point_v<T>) {
            return std::sqrt(static_cast<double>(width * width + height * height));
        } else {
            const auto w = static_cast<double>(width);
            const auto h = static_cast<double>(height);
            return std::sqrt(w * w + h * h);
        }
    }

    [[nodiscard]] constexpr PointT<float> getCenterPoint() const {
        return {static_cast<float>(x) + 0.5f * static_cast<float>(width),
                static_cast<float>(y) + 0.5f * static_cast<float>(height)};
    }

    /// Whether a point or a 2-D vector lies strictly inside; the edges count as outside.
    template <typename Point = PointT<T>>
    [[nodiscard]] constexpr bool containPoint(const Point& point) const {
        return x < point.x && point.x < x + width && y < point.y && point.y < y + height;
    }
};

}  // namespace zarvo::base::toolkit
