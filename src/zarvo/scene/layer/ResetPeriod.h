#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace zarvo::scene::layer {

/// One period of a layer whose content is reloaded regularly. Periods count from local midnight,
/// so that all clients ask for the same addresses and servers can cache them.
struct ResetPeriod {
    /// Such as "_Mar3_08:30".
    std::string cacheKey{};
    /// Milliseconds until the next period has safely begun.
    std::int64_t remaining = 0;

    /// The period of `length` milliseconds, more than 0, in which the local time lies.
    [[nodiscard]] static ResetPeriod At(const std::tm& localTime, std::int32_t length);
    [[nodiscard]] static ResetPeriod Current(std::int32_t length);
};

}  // namespace zarvo::scene::layer
