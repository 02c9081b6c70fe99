#pragma once
#pragma GCC visibility push(default)

// What a route looks like and where it runs: values, copied at the call. A route names a style set,
// and each of its segments one style of that set. A style lists its looks by ascending zoom level;
// below the first, the segment is not seen.
//
// Widths are pixels of a screen of scale 2, that is half points, on every screen and level.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "zarvo/openapi/Platform.h"
#include "zarvo/openapi/geo/MapPoint.h"

namespace zarvo::openapi {

struct PerLevelRouteStyle {
    /// In pixels; at least 1, or the set is refused.
    std::uint64_t width = 1;
    UIColor color = UIColor::white();
    /// The outline is added on each side of the line; 0 draws none.
    std::uint64_t strokeWidth = 0;
    UIColor strokeColor = UIColor::clear();
    /// Into the set's patterns, drawn along the line; -1 for none, and past the end the last.
    std::int64_t patternIndex = -1;
    /// The zoom level from which this look holds.
    std::int64_t level = 0;
};

struct RouteStyle {
    std::vector<PerLevelRouteStyle> styles{};
};

/// An image repeated along a route, `distance` pixels apart, its top towards the route's end.
struct RoutePattern {
    std::optional<UIImage> pattern{};
    float distance = 0;
    /// Drawn once in the middle of each stretch that has three patterns or more.
    std::optional<UIImage> symbol{};
    /// Whether a pattern sits on the start and on the end of each stretch.
    bool pinStart = false;
    bool pinEnd = false;
};

struct RouteStyleSet {
    std::string styleSetID{};
    std::vector<RouteStyle> styles{};
    std::vector<RoutePattern> patterns{};

    void addStyle(RouteStyle style) { styles.push_back(std::move(style)); }
    void addPattern(RoutePattern pattern) { patterns.push_back(std::move(pattern)); }
};

struct RouteSegment {
    std::vector<MapPoint> points{};
    /// Into the style set's styles; one past them draws with the first, with a warning.
    std::uint64_t styleIndex = 0;
};

struct RouteOptions {
    /// Without one, the layer makes one up.
    std::optional<std::string> routeID{};
    std::string styleID{};
    /// Among the routes of the layer.
    std::int64_t zOrder = 0;
    std::vector<RouteSegment> segments{};

    /// Whether a segment has two points or more; a route needs one.
    [[nodiscard]] bool isValid() const {
        for (const auto& segment : segments) {
            if (segment.points.size() >= 2) return true;
        }
        return false;
    }
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
