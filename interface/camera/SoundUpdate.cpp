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

std::optional<std::string> faultOfPosition(const CameraPosition& position) {
    if (auto fault = places::FaultOf(position.targetPoint, /*needsCoordinate=*/false)) {
        return "its target " + *fault;
    }
    if (!allFinite({position.height, position.rotation, position.tilt})) return kNotFinite;
    return std::nullopt;
}

std::optional<std::string> faultOfArea(const AreaRect& area) {
    const auto southWest = places::FaultOf(area.southWest, /*needsCoordinate=*/false);
    const auto northEast = places::FaultOf(area.northEast, /*needsCoordinate=*/false);
    if (!southWest && !northEast) return std::nullopt;
    // An area of no points starts from corners beyond the map, south-west above north-east.
    const GeoCoordinate low = area.southWest.wgsCoord();
    const GeoCoordinate high = area.northEast.wgsCoord();
    if (low.longitude > high.longitude && low.latitude > high.latitude) {
        return std::string("its area is empty, as one made from no points is");
    }
    return southWest ? "its area's south-west corner " + *southWest
                     : "its area's north-east corner " + *northEast;
}

}  // namespace

std::optional<std::string> FaultOfUpdate(const CameraUpdate& update) {
    if (const auto& position = update.cameraPosition()) return faultOfPosition(*position);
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
