#include "zarvo/math/interpolation/Interpolation.h"

#include <cmath>
#include <type_traits>

#include "zarvo/math/algebra/EulerAngle.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::math::interpolation {
namespace {

// The curves are written as their weights of the change are defined, so that they round alike on
// every platform: squares as products, higher powers through pow, and the first half of an InOut
// curve as a product of one factor at a time.

template <int power, class T>
T powerOf(T x) {
    return power == 2 ? x * x : std::pow(x, T(power));
}

/// The half of an InOut curve before the middle: h times v, power times.
template <int power, class T, class V>
V firstHalf(const V& b, const V& h, T v) {
    V product = h;
    for (int factor = 0; factor < power; ++factor)
        product = product * v;
    return b + product;
}

/// The sine curves are evaluated in double: a scalar is combined in double and rounded once, the
/// components of a vector are scaled by the weight rounded to their type.
template <class T, class V>
V plus(const V& b, const V& c, double w) {
    if constexpr (std::is_arithmetic_v<V>) {
        return static_cast<V>(b + w * c);
    } else {
        return b + c * static_cast<T>(w);
    }
}

template <class T, class V>
V minus(const V& b, const V& c, double w) {
    if constexpr (std::is_arithmetic_v<V>) {
        return static_cast<V>(b - w * c);
    } else {
        return b - c * static_cast<T>(w);
    }
}

}  // namespace

template <class T, class V>
V InterpolationT<T, V>::Linear(T t, const V& b, const V& c, T d) {
    return b + c * t / d;
}

template <class T, class V>
V InterpolationT<T, V>::QuadraticIn(T t, const V& b, const V& c, T d) {
    const T u = t / d;
    return b + c * (u * u);
}

template <class T, class V>
V InterpolationT<T, V>::QuadraticOut(T t, const V& b, const V& c, T d) {
    const T u = t / d;
    return b - c * (u * (u - 2));
}

template <class T, class V>
V InterpolationT<T, V>::QuadraticInOut(T t, const V& b, const V& c, T d) {
    const T v = t / (d * T(0.5));
    const V h = c * T(0.5);
    if (v < 1) return firstHalf<2>(b, h, v);
    return b - h * ((v - 1) * (v - 3) - 1);
}

template <class T, class V>
V InterpolationT<T, V>::CubicIn(T t, const V& b, const V& c, T d) {
    return b + c * powerOf<3>(t / d);
}

template <class T, class V>
V InterpolationT<T, V>::CubicOut(T t, const V& b, const V& c, T d) {
    return b + c * (powerOf<3>(t / d - 1) + 1);
}

template <class T, class V>
V InterpolationT<T, V>::CubicInOut(T t, const V& b, const V& c, T d) {
    const T v = t / (d * T(0.5));
    const V h = c * T(0.5);
    if (v < 1) return firstHalf<3>(b, h, v);
    return b + h * (powerOf<3>(v - 2) + 2);
}

template <class T, class V>
V InterpolationT<T, V>::QuarticIn(T t, const V& b, const V& c, T d) {
    return b + c * powerOf<4>(t / d);
}

template <class T, class V>
V InterpolationT<T, V>::QuarticOut(T t, const V& b, const V& c, T d) {
    return b - c * (powerOf<4>(t / d - 1) - 1);
}

template <class T, class V>
V InterpolationT<T, V>::QuarticInOut(T t, const V& b, const V& c, T d) {
    const T v = t / (d * T(0.5));
    const V h = c * T(0.5);
    if (v < 1) return firstHalf<4>(b, h, v);
    return b - h * (powerOf<4>(v - 2) - 2);
}

template <class T, class V>
V InterpolationT<T, V>::QuinticIn(T t, const V& b, const V& c, T d) {
    return b + c * powerOf<5>(t / d);
}

template <class T, class V>
V InterpolationT<T, V>::QuinticOut(T t, const V& b, const V& c, T d) {
    return b + c * (powerOf<5>(t / d - 1) + 1);
}

template <class T, class V>
V InterpolationT<T, V>::QuinticInOut(T t, const V& b, const V& c, T d) {
    const T v = t / (d * T(0.5));
    const V h = c * T(0.5);
    if (v < 1) return firstHalf<5>(b, h, v);
    return b + h * (powerOf<5>(v - 2) + 2);
}

template <class T, class V>
V InterpolationT<T, V>::SignIn(T t, const V& b, const V& c, T d) {
    const T u = t / d;
    const double w = std::cos(u * PI_OVER_2);
    if constexpr (std::is_arithmetic_v<V>) {
        return static_cast<V>(b + (c - w * c));
    } else {
        return b + (c - c * static_cast<T>(w));
    }
}

template <class T, class V>
V InterpolationT<T, V>::SignOut(T t, const V& b, const V& c, T d) {
    const T u = t / d;
    return plus<T>(b, c, std::sin(u * PI_OVER_2));
}

template <class T, class V>
V InterpolationT<T, V>::SignInOut(T t, const V& b, const V& c, T d) {
    const V h = c * T(0.5);
    return minus<T>(b, h, std::cos((static_cast<double>(t) * PI) / static_cast<double>(d)) - 1);
}

template struct InterpolationT<double, double>;
template struct InterpolationT<float, float>;
template struct InterpolationT<double, Vector2d>;
template struct InterpolationT<float, Vector2f>;
template struct InterpolationT<double, Vector3d>;
template struct InterpolationT<float, Vector3f>;
template struct InterpolationT<double, Vector4d>;
template struct InterpolationT<float, Vector4f>;
template struct InterpolationT<double, EulerAngled>;
template struct InterpolationT<float, EulerAnglef>;

}  // namespace zarvo::math::interpolation
