#pragma once

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "zarvo/openapi/geo/MapPoint.h"

namespace zarvo::openapi::places {

/// The map is the square of EPSG:3857, which ends at these longitudes and latitudes, in degrees.
inline constexpr double kMaxLongitude = 180;
inline constexpr double kMaxLatitude = 85.05112877980659;

/// Where a map view starts without a position of its own, in WTM (EPSG:5181) metres.
inline constexpr CartesianCoordinate kStandardPositionWTM{198084.0, 451902.0};

/// What a warning says of a place that the map cannot show.
inline constexpr char kOffTheMap[] =
    "lies off the map, which takes longitudes from -180 to 180 and latitudes from -85.0511 to "
    "85.0511 degrees";

/// "(126.978, 91)", as a warning shows a place.
inline std::string Describe(const MapPoint& place) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.10g, %.10g)", place.wgsCoord().longitude,
                  place.wgsCoord().latitude);
    return text;
}

/// Why the map cannot show the place, as the end of a warning, or nothing when it can. A point
/// without a coordinate reads as (0, 0); where it may stand for something else, such as a default
/// position, it passes unless `needsCoordinate`.
inline std::optional<std::string> FaultOf(const MapPoint& place, bool needsCoordinate) {
    if (!place.hasCoordinate()) {
        if (!needsCoordinate) return std::nullopt;
        return std::string("has no coordinate");
    }
    const GeoCoordinate wgs = place.wgsCoord();
    if (!std::isfinite(wgs.longitude) || !std::isfinite(wgs.latitude)) {
        return Describe(place) + " is not finite (NaN or infinite)";
    }
    if (std::abs(wgs.longitude) > kMaxLongitude || std::abs(wgs.latitude) > kMaxLatitude) {
        return Describe(place) + " " + kOffTheMap;
    }
    return std::nullopt;
}

/// Why a camera transform cannot be taken from the target `from`: the deltas, in degrees, take it
/// off the map. Nothing when they do not.
inline std::optional<std::string> FaultOfTransform(const MapPoint& from, double deltaLon,
                                                   double deltaLat) {
    const GeoCoordinate start = from.wgsCoord();
    const MapPoint end(start.longitude + deltaLon, start.latitude + deltaLat);
    if (!FaultOf(end, /*needsCoordinate=*/true)) return std::nullopt;
    return "its transform takes the target from " + Describe(from) + " to " + Describe(end) +
           ", which " + kOffTheMap;
}

/// The fault of the first point of the list that the map cannot show, as "point 3 " and its fault.
inline std::optional<std::string> FaultOfPoints(const std::vector<MapPoint>& points,
                                                const char* pointName = "point") {
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (auto fault = FaultOf(points[i], /*needsCoordinate=*/true)) {
            return std::string(pointName) + " " + std::to_string(i) + " " + *fault;
        }
    }
    return std::nullopt;
}

}  // namespace zarvo::openapi::places
