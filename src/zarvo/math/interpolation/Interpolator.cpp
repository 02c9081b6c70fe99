/*
 * Eases a value along a curve chosen by number. `setMethod` stores a function pointer, and
 * `interpolate` passes it the clamped time and the change from start to end, worked out anew on
 * each call, so a new start or end value takes effect at the next one.
 */
#include "zarvo/math/interpolation/Interpolator.h"

#include <algorithm>
#include <array>

#include "zarvo/math/algebra/EulerAngle.h"
#include "zarvo/math/algebra/Vector.h"
#include "zarvo/math/interpolation/Interpolation.h"

namespace zarvo::math::interpolation {

template <class T, class V>
auto InterpolatorT<T, V>::GetMethod(InterpolationMethod method) -> Method {
    using Curves = InterpolationT<T, V>;
    // The order has to follow the numbers of `InterpolationMethod`, which index this array.
    static constexpr std::array kMethods = {
        Curves::Linear,       Curves::QuadraticIn,  Curves::QuadraticOut, Curves::QuadraticInOut,
        Curves::CubicIn,      Curves::CubicOut,     Curves::CubicInOut,   Curves::QuarticIn,
        Curves::QuarticOut,   Curves::QuarticInOut, Curves::QuinticIn,    Curves::QuinticOut,
        Curves::QuinticInOut, Curves::SignIn,       Curves::SignOut,      Curves::SignInOut,
    };
    // A negative number becomes a huge index here and so fails the bound check too.
    const auto index = static_cast<std::size_t>(method);
    return index < kMethods.size() ? kMethods[index] : nullptr;
}

template <class T, class V>
void InterpolatorT<T, V>::setMethod(InterpolationMethod method) {
    const Method found = GetMethod(method);
    // Keeps `_method` from being null, as `interpolate` calls it unchecked.
    _method = found ? found : GetMethod(InterpolationMethod::Linear);
}

template <class T, class V>
bool InterpolatorT<T, V>::interpolate(T elapsed) {
    // With a duration of 300, times 0, 150 and 400 become 1, 150 and 300, and only the last
    // reports the end.
    const T time = elapsed > 1 ? std::min(elapsed, _duration) : 1;
    _current = _method(time, _start, _end - _start, _duration);
    return time >= _duration;
}

template class InterpolatorT<double, double>;
template class InterpolatorT<float, float>;
template class InterpolatorT<double, Vector2d>;
template class InterpolatorT<float, Vector2f>;
template class InterpolatorT<double, Vector3d>;
template class InterpolatorT<float, Vector3f>;
template class InterpolatorT<double, Vector4d>;
template class InterpolatorT<float, Vector4f>;
template class InterpolatorT<double, EulerAngled>;
template class InterpolatorT<float, EulerAnglef>;

}  // namespace zarvo::math::interpolation
