#pragma once

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

namespace zarvo::openapi::amounts {

/// Why the factor cannot be taken, as "its weight, nan, is not a positive finite number", or
/// nothing when it can. `name` is how the warning calls it.
inline std::optional<std::string> FaultOfFactor(double factor, const std::string& name) {
    if (std::isfinite(factor) && factor > 0) return std::nullopt;
    char text[80];
    std::snprintf(text, sizeof text, ", %g, is not a positive finite number", factor);
    return name + text;
}

/// Why the number cannot be taken, as "its scale, nan, is not finite", or nothing when it can.
inline std::optional<std::string> FaultOfNumber(double value, const std::string& name) {
    if (std::isfinite(value)) return std::nullopt;
    char text[64];
    std::snprintf(text, sizeof text, ", %g, is not finite", value);
    return name + text;
}

/// The end of the line that tells of a number held within its range, as "its scale, 3, lies above
/// the most it takes, 1, and stands for it"; nothing for one within.
inline std::optional<std::string> CapOf(double value, double lowest, double highest,
                                        const std::string& name) {
    if (value >= lowest && value <= highest) return std::nullopt;
    const bool below = value < lowest;
    char text[160];
    std::snprintf(text, sizeof text, ", %g, lies %s the %s it takes, %g, and stands for it", value,
                  below ? "below" : "above", below ? "least" : "most", below ? lowest : highest);
    return name + text;
}

/// Why the list cannot be taken, as "it has 1 point, and at least 2 are needed"; nothing when it
/// has enough. `what` names one of its entries.
inline std::optional<std::string> FaultOfCount(std::size_t count, std::size_t least,
                                               const std::string& what) {
    if (count >= least) return std::nullopt;
    return "it has " + std::to_string(count) + " " + what + (count == 1 ? "" : "s") +
           ", and at least " + std::to_string(least) + " are needed";
}

}  // namespace zarvo::openapi::amounts
