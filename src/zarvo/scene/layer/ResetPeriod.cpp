/*
 * Cuts local time into periods of a given length, names the current one for use as a cache key and
 * works out how long it still lasts. Current reads the clock and leaves the rest to At, which
 * depends only on its arguments.
 */
#include "zarvo/scene/layer/ResetPeriod.h"

#include <algorithm>
#include <array>

#include "zarvo/base/toolkit/TimerT.h"
#include "zarvo/math/Scalar.h"

namespace zarvo::scene::layer {

namespace {

constexpr int kSecond = 1000;
constexpr int kMinute = 60 * kSecond;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
/// A period is renewed a 500th of its length late, so that the clock is surely past the boundary.
constexpr int kSlackDivisor = 500;

constexpr std::array kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string twoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

std::string roundedDown(int value, int step, ResetPeriod::Padding padding) {
    // With a step of 15, minute 47 gives 45. A length under one second makes the step 0, hence the
    // guarded division.
    const int start = math::divideOrZero(value, step) * step;
    const int decides = padding == ResetPeriod::Padding::Start ? start : value;
    return (decides < 10 ? "0" : "") + std::to_string(start);
}

/// When the period began, to the precision that its length calls for.
std::string startOfPeriod(const std::tm& time, int length, ResetPeriod::Padding padding) {
    // The date alone names periods of a day or more, so the key ends in its second underscore.
    if (length >= kDay) return {};
    if (length >= kHour) return roundedDown(time.tm_hour, length / kHour, padding);

    const std::string hour = twoDigits(time.tm_hour) + ':';
    if (length >= kMinute) return hour + roundedDown(time.tm_min, length / kMinute, padding);
    return hour + twoDigits(time.tm_min) + ':' +
           roundedDown(time.tm_sec, length / kSecond, padding);
}

}  // namespace

ResetPeriod ResetPeriod::At(const std::tm& localTime, std::int32_t length, Padding padding) {
    const std::string date = kMonths.at(localTime.tm_mon) + std::to_string(localTime.tm_mday);
    const std::int64_t sinceMidnight =
        localTime.tm_hour * kHour + localTime.tm_min * kMinute + localTime.tm_sec * kSecond;
    // At 08:47:00 with 30 minutes, 1,020,000 ms of the period have passed, which leaves 780,000
    // plus 3,600 of slack.
    const std::int64_t left = length - sinceMidnight % length + length / kSlackDivisor;
    // Right on a boundary the slack would make the wait longer than a whole period, so it is
    // capped at the length.
    return {.cacheKey = '_' + date + '_' + startOfPeriod(localTime, length, padding),
            .remaining = std::min<std::int64_t>(length, left)};
}

ResetPeriod ResetPeriod::Current(std::int32_t length, Padding padding) {
    const std::time_t now = base::toolkit::WallClock::GetCurrentTimeT();
    std::tm localTime{};
    // If the time cannot be converted, the key is a fixed one and the next attempt comes after a
    // full length.
    if (!localtime_r(&now, &localTime)) return {.cacheKey = "_unknown", .remaining = length};
    return At(localTime, length, padding);
}

}  // namespace zarvo::scene::layer
