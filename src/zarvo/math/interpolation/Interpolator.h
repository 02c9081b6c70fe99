#pragma once

#include "zarvo/math/interpolation/InterpolationMethod.h"

namespace zarvo::math::interpolation {

/// Eases a scalar, a vector or Euler angles V from a start to an end value. It has no clock: each
/// frame its owner tells it the time since the animation began, usually in milliseconds.
template <class T, class V>
class InterpolatorT {
public:
    /// One of the curves of `InterpolationT`.
    using Method = V (*)(T time, const V& start, const V& change, T duration);

    /// Null for a number that names no curve.
    static Method GetMethod(InterpolationMethod method);

    /// A number that names no curve selects `Linear`, which is also the default.
    void setMethod(InterpolationMethod method);
    /// At least 1.
    void setDuration(T duration) { _duration = duration > 1 ? duration : 1; }
    void setStartValue(const V& value) { _start = value; }
    void setEndValue(const V& value) { _end = value; }

    const V& getStartValue() const { return _start; }
    const V& getEndValue() const { return _end; }
    V getCurrentValue() const { return _current; }

    /// Moves the current value to `elapsed`, held between 1 and the duration, and returns whether
    /// the duration is over.
    bool interpolate(T elapsed);

private:
    T _duration = 1;
    V _start{};
    V _end{};
    V _current{};
    Method _method = GetMethod(InterpolationMethod::Linear);
};

}  // namespace zarvo::math::interpolation
