#pragma once

#include <optional>
#include <string>
#include <vector>

#include "interface/records/Places.h"
#include "zarvo/openapi/route/RouteRecords.h"

namespace zarvo::openapi {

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

}  // namespace zarvo::openapi
