/*
 * Makes camera updates, each a type together with the one payload that belongs to it: a position,
 * a transform or an area. The makers that take a map read its camera at the moment of the call,
 * replace the fields they were given and keep the rest. The update holds those copied values and
 * not the map, so a camera that moves later does not alter it.
 */
#include "zarvo/openapi/camera/CameraUpdate.h"

#include "bridge/protocol/MapCameraManagerProtocol.h"
#include "interface/view/RemovedView.h"
#include "zarvo/openapi/geo/MapCoordConverter.h"
#include "zarvo/openapi/view/ZarvoMap.h"

namespace zarvo::openapi {
namespace {

/// A removed view has no camera of its own: a new view of its name may have taken the engine's.
CameraPosition currentPosition(const ZarvoMap& map) {
    // The makers below then start from a default position, and only the fields they set themselves
    // carry a meaning.
    if (AnswersAsRemoved(map)) return {};
    const auto camera = map.engineInterface()->getManager<bridge::MapCameraManagerProtocol>();
    const bridge::Vector3 target = camera->getTargetPoint(map.viewName());
    const bridge::EulerAngle orientation = camera->getCameraOrientation(map.viewName());
    // The engine's target is one vector: x and y are converted to a coordinate, while z is taken
    // as the height unconverted.
    return {.targetPoint = MapPoint(MapCoordConverter::fromZarvoToWGS84({target.x, target.y})),
            .height = target.z,
            .rotation = orientation.rotation,
            .tilt = orientation.tilt};
}

}  // namespace

// Both kinds fill the same position; the type alone tells a reader that just the angles count.
CameraUpdate::CameraUpdate(const CameraPosition& position, bool orientationOnly)
    : _type(orientationOnly ? CameraUpdateType::orientation : CameraUpdateType::position),
      _position(position) {}

CameraUpdate::CameraUpdate(const CameraTransform& transform)
    : _type(CameraUpdateType::transform), _transform(transform) {}

// The limit is stored as given; FaultOfUpdate does not look at it.
CameraUpdate::CameraUpdate(const AreaRect& area, std::int64_t levelLimit)
    : _type(CameraUpdateType::area), _area(area), _levelLimit(levelLimit) {}

CameraUpdate CameraUpdate::makeWithCameraPosition(const CameraPosition& position) {
    return CameraUpdate(position);
}

CameraUpdate CameraUpdate::makeWithTransform(const CameraTransform& transform) {
    return CameraUpdate(transform);
}

CameraUpdate CameraUpdate::makeWithArea(const AreaRect& area, std::int64_t levelLimit) {
    return {area, levelLimit};
}

CameraUpdate CameraUpdate::makeWithMapView(const ZarvoMap& mapView) {
    return CameraUpdate(currentPosition(mapView));
}

CameraUpdate CameraUpdate::makeWithTarget(const MapPoint& target, const ZarvoMap& mapView) {
    CameraPosition position = currentPosition(mapView);
    position.targetPoint = target;
    return CameraUpdate(position);
}

// Only the angles of the current camera are used, since the target and the height are both given.
CameraUpdate CameraUpdate::makeWithTarget(const MapPoint& target, std::int64_t zoomLevel,
                                          const ZarvoMap& mapView) {
    const CameraPosition current = currentPosition(mapView);
    return makeWithTarget(target, zoomLevel, current.rotation, current.tilt, mapView);
}

CameraUpdate CameraUpdate::makeWithTarget(const MapPoint& target, std::int64_t zoomLevel,
                                          double rotation, double tilt, const ZarvoMap& mapView) {
    // A zoom level is turned into a height here, through the view, so the update itself carries no
    // level.
    return CameraUpdate(CameraPosition{target, mapView.heightAtLevel(zoomLevel), rotation, tilt});
}

// The target and height are still filled in, but the orientation type keeps FaultOfUpdate from
// testing them, so a missing target does not fault a pure turn.
CameraUpdate CameraUpdate::makeWithRotation(double rotation, double tilt, const ZarvoMap& mapView) {
    CameraPosition position = currentPosition(mapView);
    position.rotation = rotation;
    position.tilt = tilt;
    return CameraUpdate(position, /*orientationOnly=*/true);
}

CameraUpdate CameraUpdate::makeWithZoomLevel(std::int64_t zoomLevel, const ZarvoMap& mapView) {
    CameraPosition position = currentPosition(mapView);
    position.height = mapView.heightAtLevel(zoomLevel);
    return CameraUpdate(position);
}

}  // namespace zarvo::openapi
