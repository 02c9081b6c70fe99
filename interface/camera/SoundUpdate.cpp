#include "interface/camera/SoundUpdate.h"

#include <cmath>
#include <initializer_list>

#include "interface/records/Places.h"

namespace zarvo::openapi {
namespace {

bool allFinite(std::initializer_list<double> values) {
    for (const double value : values) {
        if (!std::isfinite(value)) return false;
    }
    return true;
}

constexpr char kNotFinite[] = "it holds a number that is not finite (NaN or infinite)";

/// An orientation update takes only the angles.
std::optional<std::string> faultOfPosition(const CameraPosition& position, bool orientationOnly) {
    if (orientationOnly) {
        if (!allFinite({position.rotation, position.tilt})) return kNotFinite;
        return std::nullopt;
    }
    if (auto fault = places::FaultOf(position.targetPoint, /*needsCoordinate=*/true)) {
        return "its target " + *fault;
    }
    if (!allFinite({position.height, position.rotation, position.tilt})) return kNotFinite;
    return std::nullopt;
}

std::optional<std::string> faultOfCorner(const MapPoint& corner, const char* name) {
    if (!corner.hasCoordinate()) {
        return std::string("its area's ") + name +
               " corner has no coordinate, as an area made from a place without one (such as "
               "getPosition answers outside the view) has none";
    }
    if (auto fault = places::FaultOf(corner, /*needsCoordinate=*/true)) {
        return std::string("its area's ") + name + " corner " + *fault;
    }
    return std::nullopt;
}

std::optional<std::string> faultOfArea(const AreaRect& area) {
    const auto southWest = faultOfCorner(area.southWest, "south-west");
    const auto northEast = faultOfCorner(area.northEast, "north-east");
    if (!southWest && !northEast) return std::nullopt;
    // An area of no points starts from corners beyond the map, south-west above north-east.
    const GeoCoordinate low = area.southWest.wgsCoord();
    const GeoCoordinate high = area.northEast.wgsCoord();
    const bool hasCorners = area.southWest.hasCoordinate() && area.northEast.hasCoordinate();
    if (hasCorners && low.longitude > high.longitude && low.latitude > high.latitude) {
        return std::string("its area is empty, as one made from no points is");
    }
    return southWest ? southWest : northEast;
}

}  // namespace

std::optional<std::string> FaultOfUpdate(const CameraUpdate& update) {
    if (const auto& position = update.cameraPosition()) {
        return faultOfPosition(*position, update.type() == CameraUpdateType::orientation);
    }
    if (const auto& transform = update.cameraTransform()) {
        if (!allFinite({transform->deltaPos.deltaLon, transform->deltaPos.deltaLat,
                        transform->deltaHeight, transform->deltaRotation, transform->deltaTilt})) {
            return kNotFinite;
        }
        return std::nullopt;
    }
    if (const auto& area = update.area()) return faultOfArea(*area);
    return std::nullopt;
}

}  // namespace zarvo::openapi
