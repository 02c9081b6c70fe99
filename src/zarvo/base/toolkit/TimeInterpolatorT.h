#pragma once

#include <cstdint>

#include "zarvo/base/toolkit/SteadyClock.h"
#include "zarvo/math/interpolation/Interpolator.h"

namespace zarvo::base::toolkit {

enum class TimeInterpolatorState : std::uint32_t { Idle = 0, Running = 1, Finished = 2 };

/// A float or a double eased over a duration, from the moment it is started. Times are in
/// milliseconds. One thread at a time.
template <typename T>
class TimeInterpolatorT {
public:
    using State = TimeInterpolatorState;

    struct Option {
        std::int32_t duration = 0;
        T startValue = 0;
        T endValue = 1;
        math::interpolation::InterpolationMethod method =
            math::interpolation::InterpolationMethod::CubicOut;
    };

    struct Result {
        T value = 0;
        State state = State::Idle;
        /// How long ago the duration ran out, once finished.
        std::int32_t overrun = 0;
    };

    [[nodiscard]] static constexpr Result GetNullResult() { return {}; }

    void setOption(const Option& option);
    void setDraution(std::int32_t milliseconds);
    /// Counts as time that had passed before start(), until stop().
    void setElapsedTime(std::int32_t milliseconds) { _elapsedOffset = milliseconds; }

    void start();
    void stop();

    /// Evaluates the animation now. It measures from the last start() even when stopped.
    const Result& getValue();

private:
    SteadyClock::time_point _startTime;
    math::interpolation::InterpolatorT<T, T> _interpolator;
    Option _option;
    Result _result;
    std::int32_t _elapsedOffset = 0;
};

extern template class TimeInterpolatorT<float>;
extern template class TimeInterpolatorT<double>;

}  // namespace zarvo::base::toolkit
