#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "zarvo/platform/UIColor.h"

namespace zarvo::openapi::colours {

/// "(nan, 2, -1, 5)", as a warning shows a colour's red, green, blue and alpha.
inline std::string Describe(platform::UIColor colour) {
    char text[96];
    std::snprintf(text, sizeof text, "(%g, %g, %g, %g)", colour.red, colour.green, colour.blue,
                  colour.alpha);
    return text;
}

/// Why the colour cannot be drawn, as "its colour (nan, 0, 0, 1) is not finite", or nothing when
/// it can. `name` is how the warning calls it.
inline std::optional<std::string> FaultOf(platform::UIColor colour, const std::string& name) {
    for (const double channel : {colour.red, colour.green, colour.blue, colour.alpha}) {
        if (!std::isfinite(channel)) return name + " " + Describe(colour) + " is not finite";
    }
    return std::nullopt;
}

/// The colour with every channel held between 0 and 1. Only a finite colour is capped.
inline platform::UIColor Capped(platform::UIColor colour) {
    const auto cap = [](double channel) { return std::clamp(channel, 0.0, 1.0); };
    return {cap(colour.red), cap(colour.green), cap(colour.blue), cap(colour.alpha)};
}

/// The end of the line that tells of a colour with a channel outside 0 to 1, as "its colour
/// (0, 2, -1, 1) has channels outside 0 to 1 and stands for (0, 1, 0, 1)"; nothing for one whose
/// channels are all within.
inline std::optional<std::string> CapOf(platform::UIColor colour, const std::string& name) {
    const platform::UIColor capped = Capped(colour);
    if (capped == colour) return std::nullopt;
    return name + " " + Describe(colour) + " has channels outside 0 to 1 and stands for " +
           Describe(capped);
}

}  // namespace zarvo::openapi::colours
