#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace zarvo::scene::layer {

/// One period of a layer whose content is reloaded regularly. Periods count from local midnight,
/// so that all clients ask for the same addresses and servers can cache them.
struct ResetPeriod {
    /// Which number decides whether the start of the period is written with a leading "0": the
    /// start itself, or the clock field it was cut from, so that a start of 0 cut from the minute
    /// 12 is written "0".
    enum class Padding { Start, ClockField };

    /// Such as "_Mar3_08:30".
    std::string cacheKey{};
    /// Milliseconds until the next period has safely begun.
    std::int64_t remaining = 0;

    /// The period of `length` milliseconds, more than 0, in which the local time lies.
    [[nodiscard]] static ResetPeriod At(const std::tm& localTime, std::int32_t length,
                                        Padding padding = Padding::Start);
    [[nodiscard]] static ResetPeriod Current(std::int32_t length, Padding padding = Padding::Start);
};

}  // namespace zarvo::scene::layer
