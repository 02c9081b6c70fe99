#pragma once

#include <vector>

#include "zarvo/math/algebra/Vector.h"

namespace zarvo::math::interpolation {

/// The weights of the three control points of a quadratic Bezier curve at one parameter.
template <class T, class V>
struct BezierCoefficients2T {
    T b1 = 0;  ///< Of the end point.
    T b2 = 0;  ///< Of the middle control point.
    T b3 = 0;  ///< Of the start point.

    constexpr BezierCoefficients2T() = default;
    constexpr BezierCoefficients2T(T b1, T b2, T b3) : b1(b1), b2(b2), b3(b3) {}

    static constexpr BezierCoefficients2T GetCoefficient(T t) {
        return {t * t, (t + t) * (1 - t), (1 - t) * (1 - t)};
    }
    static constexpr BezierCoefficients2T C(double t) { return GetCoefficient(static_cast<T>(t)); }

    /// The weights at `count` evenly spaced parameters strictly between 0 and 1, at most 20.
    /// Throws `std::out_of_range` for a negative count.
    static const std::vector<BezierCoefficients2T>& GetCoefficients(int count);

    static constexpr const BezierCoefficients2T& OneCoefficient() { return _OneCoefficient; }
    static constexpr const BezierCoefficients2T& ZeroCoefficient() { return _ZeroCoefficient; }

private:
    static const BezierCoefficients2T _OneCoefficient, _ZeroCoefficient;
};

template <class T, class V>
constexpr BezierCoefficients2T<T, V> BezierCoefficients2T<T, V>::_OneCoefficient{1, 0, 0};
template <class T, class V>
constexpr BezierCoefficients2T<T, V> BezierCoefficients2T<T, V>::_ZeroCoefficient{0, 0, 1};

/// The quadratic Bezier curve from `p1` (t = 0) to `p3` (t = 1), drawn towards `p2`.
template <class T, class V>
struct BezierSpline2T {
    using Vector2 = algebra::Vector2T<T, V>;
    using Coefficients = BezierCoefficients2T<T, V>;

    static constexpr T B1(const T& t) { return Coefficients::GetCoefficient(t).b1; }
    static constexpr T B2(const T& t) { return Coefficients::GetCoefficient(t).b2; }
    static constexpr T B3(const T& t) { return Coefficients::GetCoefficient(t).b3; }

    static constexpr Vector2 GetPoint(const Vector2& p1, const Vector2& p2, const Vector2& p3,
                                      T t) {
        return GetPoint(p1, p2, p3, Coefficients::GetCoefficient(t));
    }
    static constexpr Vector2 GetPoint(const Vector2& p1, const Vector2& p2, const Vector2& p3,
                                      const Coefficients& weights) {
        return p3 * weights.b1 + p2 * weights.b2 + p1 * weights.b3;
    }
};

}  // namespace zarvo::math::interpolation
