/*
 * Turns the time since start() into an eased value by feeding elapsed milliseconds to an
 * interpolator. The options are held twice, here and in the interpolator, because getValue() takes
 * the exact end value and the duration from this copy. Nothing advances between calls: getValue()
 * reads the clock and rewrites the one result it returns by reference.
 */
#include "zarvo/base/toolkit/TimeInterpolatorT.h"

namespace zarvo::base::toolkit {

template <typename T>
void TimeInterpolatorT<T>::setOption(const Option& option) {
    _option = option;
    _interpolator.setMethod(option.method);
    _interpolator.setDuration(static_cast<T>(option.duration));
    _interpolator.setStartValue(option.startValue);
    _interpolator.setEndValue(option.endValue);
}

template <typename T>
void TimeInterpolatorT<T>::setDraution(std::int32_t milliseconds) {
    // Both copies must change together, since getValue() works out the overrun from this one.
    _option.duration = milliseconds;
    _interpolator.setDuration(static_cast<T>(milliseconds));
}

template <typename T>
void TimeInterpolatorT<T>::start() {
    _startTime = SteadyClock::now();
    _result.state = State::Running;
}

template <typename T>
void TimeInterpolatorT<T>::stop() {
    _result.state = State::Idle;
    _elapsedOffset = 0;
}

template <typename T>
auto TimeInterpolatorT<T>::getValue() -> const Result& {
    const auto measured =
        std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - _startTime);
    const auto elapsed = static_cast<std::uint32_t>(_elapsedOffset + measured.count());

    // True means the end is reached: a duration of 300 read at 320 gives an overrun of 20.
    if (_interpolator.interpolate(static_cast<T>(elapsed))) {
        // The curve may miss its end by a rounding error.
        _result = {.value = _option.endValue,
                   .state = State::Finished,
                   .overrun = static_cast<std::int32_t>(std::int64_t{elapsed} - _option.duration)};
    } else {
        _result.value = _interpolator.getCurrentValue();
        _result.state = State::Running;
    }
    return _result;
}

template class TimeInterpolatorT<float>;
template class TimeInterpolatorT<double>;

}  // namespace zarvo::base::toolkit
