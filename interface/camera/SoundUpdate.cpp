#include "interface/camera/SoundUpdate.h"

#include <cmath>
#include <initializer_list>

namespace zarvo::openapi {
namespace {

bool allFinite(std::initializer_list<double> values) {
    for (const double value : values) {
        if (!std::isfinite(value)) return false;
    }
    return true;
}

bool isFinite(const MapPoint& point) {
    return allFinite({point.wgsCoord().longitude, point.wgsCoord().latitude});
}

}  // namespace

bool IsSoundUpdate(const CameraUpdate& update) {
    if (const auto& position = update.cameraPosition()) {
        return isFinite(position->targetPoint) &&
               allFinite({position->height, position->rotation, position->tilt});
    }
    if (const auto& transform = update.cameraTransform()) {
        return allFinite({transform->deltaPos.deltaLon, transform->deltaPos.deltaLat,
                          transform->deltaHeight, transform->deltaRotation, transform->deltaTilt});
    }
    if (const auto& area = update.area()) {
        return isFinite(area->southWest) && isFinite(area->northEast);
    }
    return true;
}

}  // namespace zarvo::openapi
