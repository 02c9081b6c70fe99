#pragma once

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>

namespace zarvo::openapi::angles {

/// The engine keeps angles as floats; a larger one would be infinite there.
inline constexpr double kLargestRadians = std::numeric_limits<float>::max();

/// Why the angle, in radians, cannot be taken, as "its orientation, nan rad, is not finite", or
/// nothing when it can. `name` is how the warning calls it.
inline std::optional<std::string> FaultOf(double radians, const std::string& name) {
    char text[120];
    if (!std::isfinite(radians)) {
        std::snprintf(text, sizeof text, ", %g rad, is not finite", radians);
        return name + text;
    }
    if (std::abs(radians) > kLargestRadians) {
        std::snprintf(text, sizeof text,
                      ", %g rad, lies beyond the largest the engine keeps, %g rad", radians,
                      kLargestRadians);
        return name + text;
    }
    return std::nullopt;
}

/// The end of the line that tells of a tilt the camera takes as its nearest limit, as "the tilt
/// 3 rad lies above the most the camera takes, 0.942 rad, and stands for it"; nothing for a tilt
/// within the limits.
inline std::optional<std::string> CapOfTilt(double tilt, double lowest, double highest) {
    if (tilt >= lowest && tilt <= highest) return std::nullopt;
    const bool below = tilt < lowest;
    char text[160];
    std::snprintf(text, sizeof text,
                  "the tilt %g rad lies %s the %s the camera takes, %.3g rad, and stands for it",
                  tilt, below ? "below" : "above", below ? "least" : "most",
                  below ? lowest : highest);
    return text;
}

}  // namespace zarvo::openapi::angles
