/*
 * Answers questions about one map's camera and turns a host's update into a concrete camera
 * position. `of` gathers a snapshot and the engine's managers, and the other methods only read
 * from them. Position, angles and level come from the snapshot; limits, viewport and level heights
 * come from the managers. `resolve` picks a path by the kind of update: areas go through `_fit`,
 * transforms start from `target`, and a plain position passes through unchanged.
 */
#include "bridge/manager/CameraReader.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "bridge/convert/ZVCoordConverter.h"
#include "zarvo/app/AppShareBoard.h"
#include "zarvo/app/api/MapCameraManager.h"
#include "zarvo/app/api/MapGlobalAttributeManager.h"
#include "zarvo/app/api/MapViewInfoManager.h"
#include "zarvo/app/api/controller/ConstraintorFunc.h"
#include "zarvo/app/api/controller/ControllerFunc.h"
#include "zarvo/math/algebra/EulerAngle.h"
#include "zarvo/math/intersection/Intersection.h"
#include "zarvo/math/intersection/Ray.h"
#include "zarvo/math/primitive/Plane.h"

namespace zarvo::bridge {

using openapi::CameraPosition;
using openapi::CameraUpdate;

// The reader borrows the context's view by bare pointer, so it must not outlive that view. It
// shares ownership of the snapshot, so answers from one reader agree with each other.
std::optional<CameraReader> CameraReader::of(const ViewContext& context,
                                             std::shared_ptr<app::AppShareBoard> snapshot) {
    CameraReader reader;
    reader._view = &context.view;
    reader._snapshot = std::move(snapshot);
    reader._camera = context.manager<app::api::MapCameraManager>();
    reader._viewInfo = context.manager<app::api::MapViewInfoManager>();
    reader._attributes = context.manager<app::api::MapGlobalAttributeManager>();
    reader._screenScale = context.screenScale();
    // The attribute manager may be absent, since `tiltRange` has an answer without it. The other
    // three are dereferenced unchecked from here on.
    if (!reader._snapshot || !reader._camera || !reader._viewInfo) return {};
    return reader;
}

Vector3d CameraReader::position() const {
    return _snapshot->getCameraPosition();
}

EulerAngle CameraReader::orientation() const {
    // The engine's pitch is the host's tilt, and its roll is the host's rotation.
    const auto angles =
        app::api::controller::GetEulerAngleRollPitch(_snapshot->getCameraOrientation());
    return {.tilt = angles.pitch, .rotation = angles.roll};
}

int CameraReader::level() const {
    return static_cast<int>(_snapshot->getLevel());
}

// The z is not that of the ground, so `resolve` and `_positionWithTransform` can use it directly
// as the camera's height. The viewport centre is already in pixels and needs no screen scale.
Vector3d CameraReader::target() const {
    const Vector2f centre = _viewInfo->getVirtualViewportCenter();
    return {_unproject({centre.x, centre.y}).xy(), position().z};
}

openapi::MapPoint CameraReader::mapPointAt(int x, int y) const {
    // On a screen of scale 3, the point (100, 50) is the pixel (300, 150).
    return ZVCoordConverter::toMapPoint(
        _unproject({static_cast<float>(x) * _screenScale, static_cast<float>(y) * _screenScale}));
}

Vector3d CameraReader::_unproject(const Vector2d& pixel) const {
    Rayd ray;
    _snapshot->unproject(ray, pixel);
    double distance = 0;
    // A negative distance would put the crossing behind the camera, so it counts as a miss, like a
    // ray that never meets the plane.
    const bool hit = Intersectiond::Intersect(&distance, ray, Planed::ZUpPlane()) && distance >= 0;
    return hit ? ray.pointAt(distance) : Vector3d(position().xy(), 0);
}

double CameraReader::heightAtLevel(std::int64_t level) const {
    // Clamped at full width, so that a level far outside the camera's stands for its nearest end.
    const auto nearest = static_cast<int>(std::min<std::int64_t>(
        std::max<std::int64_t>(level, _viewInfo->getCameraMinLevel()), _viewInfo->getMaxLevel()));
    // With heights of 1000 m for this level and 500 m for the next, the answer is 750 m, if the
    // camera's range allows it.
    const double upper = _camera->getCameraHeightPerLevel(nearest);
    const double lower = _camera->getCameraHeightPerLevel(nearest + 1);
    // The coarsest level's middle lies above the camera's ceiling, which is still inside it.
    const auto [lowest, highest] = heightRange();
    // The inner maximum keeps the upper bound from falling below the lower one, which `std::clamp`
    // requires.
    return std::clamp(upper - (upper - lower) / 2, lowest, std::max(lowest, highest));
}

std::pair<double, double> CameraReader::heightRange() const {
    const auto range = app::api::controller::ConstraintorFunc::GetHeightRange(*_view);
    return {range.lowest, range.highest};
}

std::pair<double, double> CameraReader::tiltRange() const {
    // Infinite limits mean that no tilt counts as out of range.
    if (!_attributes)
        return {-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    // Where the limits cross, the lower one wins, as the camera takes them.
    const double lowest = _attributes->getMinTilt();
    return {lowest, std::max(lowest, _attributes->getMaxTilt())};
}

bool CameraReader::canShow(const openapi::AreaRect& area, platform::CGSize size, std::int64_t level,
                           float weight) const {
    // `heightAtLevel` would quietly replace a level outside the map's range with the nearest one,
    // so such levels are turned down first.
    if (level < _viewInfo->getMinLevel() || level > _viewInfo->getMaxLevel()) return false;
    // A viewport 1200 pixels wide and a view of 200 points at scale 3 give a ratio of 2: the area
    // must fit from twice as high. A larger weight raises that height further.
    const double ratio = _viewportRatio(size.width * _screenScale, size.height * _screenScale);
    return _fit(area, ratio * weight).z <= heightAtLevel(level);
}

Vector3d CameraReader::_fit(const openapi::AreaRect& area, double factor) const {
    const Vector3d southWest = ZVCoordConverter::toWorld(area.southWest);
    Vector3d northEast = ZVCoordConverter::toWorld(area.northEast);
    // Corners taken as given name the narrower of the two ways round: from 170 to -170 degrees is
    // the 20 degrees across the antimeridian, from 127.1 to 127 the tenth of a degree between them.
    const double worldWidth = 2 * ZVCoordConverter::toWorld(openapi::MapPoint(180, 0)).x;
    // From 170 to -160 degrees the corners lie 330 degrees apart, more than half the world, so the
    // eastern one moves to 200.
    const bool acrossTheAntimeridian = southWest.x - northEast.x > worldWidth / 2;
    if (acrossTheAntimeridian) northEast.x += worldWidth;
    Vector3d fitted = _camera->getCameraPositionFitScreen(northEast, southWest, factor);
    // The centre may now lie past 180 degrees: 185 in that example, which comes back as -175.
    if (fitted.x > worldWidth / 2) fitted.x -= worldWidth;
    return fitted;
}

double CameraReader::_viewportRatio(double width, double height) const {
    const auto viewport = _viewInfo->getViewport();
    // The larger ratio wins, so that the area fits in both directions.
    return std::max(viewport.width / width, viewport.height / height);
}

CameraPosition CameraReader::resolve(const CameraUpdate& update) const {
    if (const auto& area = update.area()) return _positionWithArea(*area, update.levelLimit());
    if (const auto& delta = update.cameraTransform()) return _positionWithTransform(*delta);
    // An update with neither area nor transform must carry a position, or `value()` throws.
    CameraPosition position = update.cameraPosition().value();
    if (update.type() == openapi::CameraUpdateType::orientation) {
        // Only its angles count: the camera keeps what it looks at and its height.
        const Vector3d looked = target();
        position.targetPoint = ZVCoordConverter::toMapPoint(looked);
        position.height = looked.z;
    }
    return position;
}

CameraPosition CameraReader::_positionWithArea(const openapi::AreaRect& area,
                                               std::int64_t levelLimit) const {
    const auto visible = _viewInfo->getVirtualViewport();
    const bool marginsLeaveRoom = visible.width > 0 && visible.height > 0;
    // Margins that halve the visible width double the fitting height. When they leave no room, the
    // area is fitted to the whole viewport instead of dividing by zero.
    Vector3d fitted =
        _fit(area, marginsLeaveRoom ? _viewportRatio(visible.width, visible.height) : 1);
    // The limit keeps the camera from going closer than that level: an area that fits at 300 m is
    // shown from 750 m if that is the level's middle. The marker for no limit must not reach
    // `heightAtLevel`, which would take it for a level.
    if (levelLimit != CameraUpdate::kNoLevelLimit) {
        fitted.z = std::max(fitted.z, heightAtLevel(levelLimit));
    }
    const EulerAngle angles = orientation();
    return {ZVCoordConverter::toMapPoint(fitted), fitted.z, angles.rotation, angles.tilt};
}

CameraPosition CameraReader::_positionWithTransform(const openapi::CameraTransform& delta) const {
    const Vector3d from = target();
    const EulerAngle angles = orientation();
    // The offset is in degrees, so the target is converted before adding. A target at longitude
    // 127 and height 1000 m, moved by 0.5 degrees and -200 m, gives 127.5 and 800 m. Nothing is
    // clamped here; callers compare the result with the ranges.
    const auto [longitude, latitude] = ZVCoordConverter::to4326(from.xy());
    return {
        .targetPoint = {longitude + delta.deltaPos.deltaLon, latitude + delta.deltaPos.deltaLat},
        .height = from.z + delta.deltaHeight,
        .rotation = angles.rotation + delta.deltaRotation,
        .tilt = angles.tilt + delta.deltaTilt};
}

}  // namespace zarvo::bridge
