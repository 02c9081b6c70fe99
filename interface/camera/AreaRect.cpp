/*
 * Builds the box around a list of points and the box around two boxes. fromPoints compares in the
 * engine's plane and converts its two corners back at the end, while unionOf compares longitudes
 * and latitudes directly.
 */
#include "zarvo/openapi/camera/AreaRect.h"

#include <algorithm>

#include "zarvo/openapi/geo/MapCoordConverter.h"

namespace zarvo::openapi {

AreaRect AreaRect::fromPoints(const std::vector<MapPoint>& points) {
    // Low starts at the far top and high at the far bottom, so the first point replaces both. With
    // no points they stay crossed, low above high, when they are converted.
    constexpr double kBeyondTheWorld = 99999999.0;
    CartesianCoordinate low{kBeyondTheWorld, kBeyondTheWorld};
    CartesianCoordinate high{-kBeyondTheWorld, -kBeyondTheWorld};
    for (const MapPoint& point : points) {
        // Reading it as (0, 0) would stretch the area to the Gulf of Guinea.
        if (!point.hasCoordinate()) return {};
        const auto [x, y] = MapCoordConverter::fromWGS84ToZarvo(point.wgsCoord());
        low = {std::min(low.x, x), std::min(low.y, y)};
        high = {std::max(high.x, x), std::max(high.y, y)};
    }
    return {MapPoint(MapCoordConverter::fromZarvoToWGS84(low)),
            MapPoint(MapCoordConverter::fromZarvoToWGS84(high))};
}

AreaRect AreaRect::unionOf(const AreaRect& first, const AreaRect& second) {
    // Each corner is judged alone, so one can lack a place while the other is still joined: wests
    // of 10 and 12 give 10, easts of 15 and 14 give 15.
    const bool southWestIsPlace =
        first.southWest.hasCoordinate() && second.southWest.hasCoordinate();
    const bool northEastIsPlace =
        first.northEast.hasCoordinate() && second.northEast.hasCoordinate();
    const auto [west1, south1] = first.southWest.wgsCoord();
    const auto [west2, south2] = second.southWest.wgsCoord();
    const auto [east1, north1] = first.northEast.wgsCoord();
    const auto [east2, north2] = second.northEast.wgsCoord();
    // A corner of no place leaves the union's one without a place too.
    return {
        southWestIsPlace ? MapPoint(std::min(west1, west2), std::min(south1, south2)) : MapPoint(),
        northEastIsPlace ? MapPoint(std::max(east1, east2), std::max(north1, north2)) : MapPoint()};
}

}  // namespace zarvo::openapi
