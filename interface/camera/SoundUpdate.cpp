/*
 * Looks for the first reason why an update cannot be taken and words it to follow a subject in a
 * warning. FaultOfUpdate picks the branch by the payload that the update holds, and the helpers
 * test its fields in a fixed order, so an update with several faults reports one. Numbers, angles
 * and places are judged by the shared record checks; what is added here is the wording and the
 * case of an empty area.
 */
#include "interface/camera/SoundUpdate.h"

#include "interface/records/Amounts.h"
#include "interface/records/Angles.h"
#include "interface/records/Places.h"

namespace zarvo::openapi {
namespace {

/// The first of the fields that is not finite, as "its tilt, nan rad, is not finite".
std::optional<std::string> faultOfAngles(double rotation, double tilt, const char* suffix = "") {
    // The suffix lets a transform reuse this: with " delta" the field reads "its rotation delta".
    if (auto fault = angles::FaultOf(rotation, std::string("its rotation") + suffix)) return fault;
    return angles::FaultOf(tilt, std::string("its tilt") + suffix);
}

/// An orientation update takes only the angles.
std::optional<std::string> faultOfPosition(const CameraPosition& position, bool orientationOnly) {
    if (orientationOnly) return faultOfAngles(position.rotation, position.tilt);
    // The target comes first, then the height, then the angles. The place check names no field
    // itself, so the name is put in front of its answer.
    if (auto fault = places::FaultOf(position.targetPoint, /*needsCoordinate=*/true)) {
        return "its target " + *fault;
    }
    if (auto fault = amounts::FaultOfNumber(position.height, "its height")) return fault;
    return faultOfAngles(position.rotation, position.tilt);
}

// A missing coordinate is caught ahead of the place check to give a fuller reason, one that points
// to where such an area comes from.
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
    // Both corners are examined before either is reported, because an empty area would otherwise
    // be described as a bad south-west corner.
    const auto southWest = faultOfCorner(area.southWest, "south-west");
    const auto northEast = faultOfCorner(area.northEast, "north-east");
    if (!southWest && !northEast) return std::nullopt;
    // An area of no points starts from corners beyond the map, south-west above north-east.
    const GeoCoordinate low = area.southWest.wgsCoord();
    const GeoCoordinate high = area.northEast.wgsCoord();
    const bool hasCorners = area.southWest.hasCoordinate() && area.northEast.hasCoordinate();
    // Both axes have to be crossed. A south-west longitude of 170 with a north-east one of -170 is
    // not called empty while the latitudes are in order.
    if (hasCorners && low.longitude > high.longitude && low.latitude > high.latitude) {
        return std::string("its area is empty, as one made from no points is");
    }
    // At least one corner has a fault by now, and the south-west one wins when both do.
    return southWest ? southWest : northEast;
}

}  // namespace

std::optional<std::string> FaultOfUpdate(const CameraUpdate& update) {
    // The type is needed only to tell an orientation from a position, since both are held as a
    // camera position.
    if (const auto& position = update.cameraPosition()) {
        return faultOfPosition(*position, update.type() == CameraUpdateType::orientation);
    }
    if (const auto& transform = update.cameraTransform()) {
        const auto& delta = *transform;
        if (auto fault = amounts::FaultOfNumber(delta.deltaPos.deltaLon, "its longitude delta")) {
            return fault;
        }
        if (auto fault = amounts::FaultOfNumber(delta.deltaPos.deltaLat, "its latitude delta")) {
            return fault;
        }
        if (auto fault = amounts::FaultOfNumber(delta.deltaHeight, "its height delta")) {
            return fault;
        }
        return faultOfAngles(delta.deltaRotation, delta.deltaTilt, " delta");
    }
    if (const auto& area = update.area()) return faultOfArea(*area);
    return std::nullopt;
}

}  // namespace zarvo::openapi
