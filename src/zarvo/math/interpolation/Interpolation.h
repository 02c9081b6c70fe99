#pragma once

#include "zarvo/math/interpolation/InterpolationMethod.h"

namespace zarvo::math::interpolation {

/// The easing curves over a scalar, a vector or Euler angles V, whose components are of type T.
///
/// Each gives the value at time `t` of a move that starts at `b` and changes by `c` over the
/// duration `d`. Time is not clamped, and angles do not wrap.
template <class T, class V>
struct InterpolationT {
    static V Linear(T t, const V& b, const V& c, T d);
    static V QuadraticIn(T t, const V& b, const V& c, T d);
    static V QuadraticOut(T t, const V& b, const V& c, T d);
    static V QuadraticInOut(T t, const V& b, const V& c, T d);
    static V CubicIn(T t, const V& b, const V& c, T d);
    static V CubicOut(T t, const V& b, const V& c, T d);
    static V CubicInOut(T t, const V& b, const V& c, T d);
    static V QuarticIn(T t, const V& b, const V& c, T d);
    static V QuarticOut(T t, const V& b, const V& c, T d);
    static V QuarticInOut(T t, const V& b, const V& c, T d);
    static V QuinticIn(T t, const V& b, const V& c, T d);
    static V QuinticOut(T t, const V& b, const V& c, T d);
    static V QuinticInOut(T t, const V& b, const V& c, T d);
    static V SignIn(T t, const V& b, const V& c, T d);
    static V SignOut(T t, const V& b, const V& c, T d);
    static V SignInOut(T t, const V& b, const V& c, T d);
};

}  // namespace zarvo::math::interpolation
