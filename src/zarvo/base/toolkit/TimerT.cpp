/*
 * Reads the system clock as a time_t, from which the text and the day number are derived.
 */
#include "zarvo/base/toolkit/TimerT.h"

namespace zarvo::base::toolkit {

std::string WallClock::GetCurrentTime() {
    const std::time_t now = GetCurrentTimeT();
    char text[26];  // The size that ctime_r asks for.
    return ctime_r(&now, text) ? text : "";
}

std::time_t WallClock::GetCurrentTimeT() {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

std::time_t WallClock::GetCurrentDayT() {
    constexpr std::time_t kSecondsPerDay = 86400;
    // Whole division drops the time of day: 172799 gives 1, 172800 gives 2.
    return GetCurrentTimeT() / kSecondsPerDay;
}

}  // namespace zarvo::base::toolkit
