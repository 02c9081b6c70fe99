#pragma once

#include <chrono>
#include <ctime>
#include <string>

#include "zarvo/base/toolkit/SteadyClock.h"

namespace zarvo::base::toolkit {

/// The calendar clock, which can jump: for time stamps, never for measuring.
class WallClock {
public:
    /// In the form of `ctime`, which ends with a line break.
    [[nodiscard]] static std::string GetCurrentTime();
    /// Seconds since 1970-01-01 UTC.
    [[nodiscard]] static std::time_t GetCurrentTimeT();
    /// Days since 1970-01-01 UTC.
    [[nodiscard]] static std::time_t GetCurrentDayT();
};

/// A stopwatch that counts whole units of Duration. Until started it measures from the clock's
/// epoch.
template <class Duration = std::chrono::milliseconds>
class TimerT : public WallClock {
public:
    /// Returns the time since the clock's epoch.
    long long start() {
        _start = SteadyClock::now();
        return _count(_start.time_since_epoch());
    }

    [[nodiscard]] long long getElapsedTime() const { return _count(SteadyClock::now() - _start); }

private:
    static long long _count(SteadyClock::duration time) {
        return std::chrono::duration_cast<Duration>(time).count();
    }

    SteadyClock::time_point _start;
};

using Timer = TimerT<std::chrono::milliseconds>;

}  // namespace zarvo::base::toolkit
