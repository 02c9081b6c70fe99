#include "zarvo/math/interpolation/Interpolation.h"

#include <cmath>
#include <type_traits>

#include "zarvo/math/algebra/EulerAngle.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::math::interpolation {
namespace {

// The polynomial curves, as the share of the change that is made after the share `u` of the time.

template <int power, class T>
T easeIn(T u) {
    return power == 2 ? u * u : std::pow(u, T(power));
}

template <int power, class T>
T easeOut(T u) {
    return 1 - easeIn<power>(1 - u);
}

template <int power, class T>
T easeInOut(T u) {
    return u < T(0.5) ? easeIn<power>(2 * u) / 2 : 1 - easeIn<power>(2 - 2 * u) / 2;
}

/// The sine curves are evaluated in double; a float scalar is rounded only once, at the end.
template <class T, class V>
V advance(const V& b, const V& c, double share) {
    if constexpr (std::is_arithmetic_v<V>) {
        return static_cast<V>(b + c * share);
    } else {
        return b + c * static_cast<T>(share);
    }
}

}  // namespace

template <class T, class V>
V InterpolationT<T, V>::Linear(T t, const V& b, const V& c, T d) {
    return b + c * t / d;
}

template <class T, class V>
V InterpolationT<T, V>::QuadraticIn(T t, const V& b, const V& c, T d) {
    return b + c * easeIn<2>(t / d);
}

template <class T, class V>
V InterpolationT<T, V>::QuadraticOut(T t, const V& b, const V& c, T d) {
    return b + c * easeOut<2>(t / d);
}

template <class T, class V>
V InterpolationT<T, V>::QuadraticInOut(T t, const V& b, const V& c, T d) {
    return b + c * easeInOut<2>(t / d);
}

template <class T, class V>
V InterpolationT<T, V>::CubicIn(T t, const V& b, const V& c, T d) {
    return b + c * easeIn<3>(t / d);
}

template <class T, class V>
V InterpolationT<T, V>::CubicOut(T t, const V& b, const V& c, T d) {
    return b + c * easeOut<3>(t / d);
}

template <class T, class V>
V InterpolationT<T, V>::CubicInOut(T t, const V& b, const V& c, T d) {
    return b + c * easeInOut<3>(t / d);
}

template <class T, class V>
V InterpolationT<T, V>::QuarticIn(T t, const V& b, const V& c, T d) {
    return b + c * easeIn<4>(t / d);
}

template <class T, class V>
V InterpolationT<T, V>::QuarticOut(T t, const V& b, const V& c, T d) {
    return b + c * easeOut<4>(t / d);
}

template <class T, class V>
V InterpolationT<T, V>::QuarticInOut(T t, const V& b, const V& c, T d) {
    return b + c * easeInOut<4>(t / d);
}

template <class T, class V>
V InterpolationT<T, V>::QuinticIn(T t, const V& b, const V& c, T d) {
    return b + c * easeIn<5>(t / d);
}

template <class T, class V>
V InterpolationT<T, V>::QuinticOut(T t, const V& b, const V& c, T d) {
    return b + c * easeOut<5>(t / d);
}

template <class T, class V>
V InterpolationT<T, V>::QuinticInOut(T t, const V& b, const V& c, T d) {
    return b + c * easeInOut<5>(t / d);
}

template <class T, class V>
V InterpolationT<T, V>::SignIn(T t, const V& b, const V& c, T d) {
    return advance<T>(b, c, 1 - std::cos(t / d * PI_OVER_2));
}

template <class T, class V>
V InterpolationT<T, V>::SignOut(T t, const V& b, const V& c, T d) {
    return advance<T>(b, c, std::sin(t / d * PI_OVER_2));
}

template <class T, class V>
V InterpolationT<T, V>::SignInOut(T t, const V& b, const V& c, T d) {
    return advance<T>(b, c, (1 - std::cos(t * PI / d)) / 2);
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
