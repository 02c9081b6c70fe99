#pragma once

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>

#include "zarvo/platform/Geometry.h"

namespace zarvo::openapi::offsets {

/// The engine keeps screen offsets, positions and sizes as floats, in pixels; a number of points
/// beyond this is infinite there, whatever the screen's scale.
inline constexpr double kLargestPoints = 1e30;

/// "(3, nan)", as a warning shows an offset in points.
inline std::string Describe(platform::CGPoint point) {
    char text[80];
    std::snprintf(text, sizeof text, "(%g, %g)", point.x, point.y);
    return text;
}

/// Whether the number of points is one the engine can hold.
inline bool IsSound(double points) {
    return std::isfinite(points) && std::abs(points) <= kLargestPoints;
}

/// Why the engine cannot take the offset or position, in points, as "its pixel offset (nan, 0) is
/// not finite", or nothing when it can. `name` is how the warning calls it.
inline std::optional<std::string> FaultOf(platform::CGPoint point, const std::string& name) {
    if (IsSound(point.x) && IsSound(point.y)) return std::nullopt;
    return name + " " + Describe(point) + " is not finite";
}

/// Why the view cannot take the margins, in points, for a view of `size` points, or nothing when
/// it can: each must be finite and at least 0, and together they must leave a point of the view
/// between them.
inline std::optional<std::string> FaultOfMargins(platform::UIEdgeInsets margins,
                                                 platform::CGSize size) {
    char text[200];
    const struct {
        const char* name;
        double value;
    } edges[] = {{"top", margins.top},
                 {"left", margins.left},
                 {"bottom", margins.bottom},
                 {"right", margins.right}};
    for (const auto& edge : edges) {
        if (!std::isfinite(edge.value)) {
            std::snprintf(text, sizeof text, "its %s margin, %g points, is not finite", edge.name,
                          edge.value);
            return text;
        }
        // A margin below 0 would put the middle of the map's area, where the camera centres and
        // fits things, past the edge of the view.
        if (edge.value < 0) {
            std::snprintf(text, sizeof text,
                          "its %s margin, %g points, is negative and would reach past the view's "
                          "edge",
                          edge.name, edge.value);
            return text;
        }
    }
    const double width = size.width - margins.left - margins.right;
    const double height = size.height - margins.top - margins.bottom;
    if (width < 1 || height < 1) {
        std::snprintf(text, sizeof text,
                      "the margins leave %g x %g points of the view's %g x %g, less than a point",
                      width, height, size.width, size.height);
        return text;
    }
    return std::nullopt;
}

}  // namespace zarvo::openapi::offsets
