#pragma once

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "zarvo/platform/Geometry.h"

namespace zarvo::openapi::views {

/// Why a view of this rectangle, in points, cannot draw, as the end of a warning, or nothing when
/// it can. `largestSide` is the most pixels a side that the device draws, 0 when it is not known.
inline std::optional<std::string> FaultOfRect(platform::CGRect rect, double screenScale,
                                              int largestSide) {
    char text[256];
    const platform::CGSize size = rect.size;
    if (!std::isfinite(rect.origin.x) || !std::isfinite(rect.origin.y)) {
        std::snprintf(text, sizeof text, "its origin, (%g, %g) points, is not finite",
                      rect.origin.x, rect.origin.y);
        return text;
    }
    if (!std::isfinite(size.width) || !std::isfinite(size.height)) {
        std::snprintf(text, sizeof text, "its size, %g x %g points, is not finite", size.width,
                      size.height);
        return text;
    }
    if (size.width < 0 || size.height < 0) {
        std::snprintf(text, sizeof text, "its size, %g x %g points, is negative", size.width,
                      size.height);
        return text;
    }
    const double width = size.width * screenScale;
    const double height = size.height * screenScale;
    if (width < 1 || height < 1) {
        std::snprintf(text, sizeof text, "its size, %g x %g points, is less than a pixel",
                      size.width, size.height);
        return text;
    }
    if (largestSide > 0 && (width > largestSide || height > largestSide)) {
        std::snprintf(text, sizeof text,
                      "its size, %g x %g points, is %g x %g pixels, and the device draws from 1 "
                      "to %d pixels a side",
                      size.width, size.height, width, height, largestSide);
        return text;
    }
    return std::nullopt;
}

/// The rectangle with a width or height from 0 to 1 point made 1 point, as a view's own rectangle
/// takes it. A negative or non-finite side stays as it is, to be refused.
inline platform::CGRect WithLeastSize(platform::CGRect rect) {
    const auto least = [](double side) { return side >= 0 && side < 1 ? 1.0 : side; };
    return {rect.origin, {least(rect.size.width), least(rect.size.height)}};
}

}  // namespace zarvo::openapi::views
