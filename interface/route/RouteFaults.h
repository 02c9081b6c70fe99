#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "interface/records/Places.h"
#include "zarvo/openapi/route/RouteManager.h"
#include "zarvo/openapi/route/RouteRecords.h"
#include "zarvo/openapi/view/ZarvoMap.h"

namespace zarvo::openapi {

/// Why no segment can be drawn, as the end of a warning: a route needs one of two points or more.
/// Nothing when one can.
inline std::optional<std::string> FaultOfSegmentCount(const std::vector<RouteSegment>& segments) {
    const auto drawable = [](const RouteSegment& segment) { return segment.points.size() >= 2; };
    if (std::ranges::any_of(segments, drawable)) return std::nullopt;
    if (segments.empty()) return "it has no segment";
    std::string counts;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (!counts.empty()) counts += ", ";
        counts +=
            "segment " + std::to_string(i) + " has " + std::to_string(segments[i].points.size());
    }
    return "a route needs a segment of at least 2 points, and " + counts;
}

/// Why the map cannot show the segments, as "segment 1's point 3 " and the fault, or nothing when
/// it can.
inline std::optional<std::string> FaultOfSegments(const std::vector<RouteSegment>& segments) {
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (const auto fault = places::FaultOfPoints(segments[i].points)) {
            return "segment " + std::to_string(i) + "'s " + *fault;
        }
    }
    return std::nullopt;
}

/// Why a route cannot be drawn in the style set, as the end of a warning, or nothing when the map
/// view has added it.
inline std::optional<std::string> FaultOfStyleSet(bool added, const std::string& styleSetID) {
    if (added) return std::nullopt;
    return "style set \"" + styleSetID + "\" has not been added";
}

/// The first segment that picks no style of the set of `styles` styles, as "segment 1's
/// styleIndex, 99, lies past the 3 styles of style set "trip", so it draws with the first", or
/// nothing when each picks one. The engine draws such a segment with the set's first style.
inline std::optional<std::string> CapOfStyleIndices(const std::vector<RouteSegment>& segments,
                                                    std::size_t styles,
                                                    const std::string& styleSetID) {
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (segments[i].styleIndex < styles) continue;
        return "segment " + std::to_string(i) + "'s styleIndex, " +
               std::to_string(segments[i].styleIndex) + ", lies past the " +
               std::to_string(styles) + " style" + (styles == 1 ? "" : "s") + " of style set \"" +
               styleSetID + "\", so it draws with the first";
    }
    return std::nullopt;
}

}  // namespace zarvo::openapi
