#pragma once

#include <optional>
#include <string>
#include <vector>

#include "interface/records/Places.h"
#include "zarvo/openapi/shape/ShapeGeometry.h"

namespace zarvo::openapi {
namespace detail {

inline std::optional<std::string> faultOfRing(const std::vector<MapPoint>& ring) {
    return places::FaultOfPoints(ring);
}

/// An offset is written as the place that lies as far from (0, 0), so the map must hold that.
inline std::optional<std::string> faultOfRing(const std::vector<CGPoint>& ring) {
    std::vector<MapPoint> offsets;
    offsets.reserve(ring.size());
    for (const CGPoint offset : ring) {
        offsets.emplace_back(offset.x, offset.y);
    }
    return places::FaultOfPoints(offsets, "offset");
}

/// The map triangulates a polygon with 16-bit indices, which name this many of its points.
inline constexpr std::size_t kMaxPolygonPoints = 65535;

template <class Point>
std::optional<std::string> faultOfOutline(const BasicPolygon<Point>& polygon) {
    if (auto fault = faultOfRing(polygon.exteriorRing)) return fault;
    std::size_t pointCount = polygon.exteriorRing.size();
    for (std::size_t i = 0; i < polygon.holes.size(); ++i) {
        if (auto fault = faultOfRing(polygon.holes[i])) {
            return "hole " + std::to_string(i) + "'s " + *fault;
        }
        pointCount += polygon.holes[i].size();
    }
    if (pointCount > kMaxPolygonPoints) {
        return "rings hold " + std::to_string(pointCount) + " points, more than the " +
               std::to_string(kMaxPolygonPoints) + " that a polygon can have";
    }
    return std::nullopt;
}

template <class Point>
std::optional<std::string> faultOfOutline(const BasicPolyline<Point>& polyline) {
    return faultOfRing(polyline.line);
}

}  // namespace detail

/// Why the map cannot show the outlines, as "polygon 2's point 3 " and the fault, or nothing when
/// it can. `kind` names one of them.
template <class Outlines>
std::optional<std::string> FaultOfOutlines(const Outlines& outlines, const char* kind) {
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        if (auto fault = detail::faultOfOutline(outlines[i])) {
            return std::string(kind) + " " + std::to_string(i) + "'s " + *fault;
        }
    }
    return std::nullopt;
}

}  // namespace zarvo::openapi
