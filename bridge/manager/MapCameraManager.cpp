/*
 * Carries the host's camera commands to the engine and answers its questions about the camera, per
 * named view. Commands are posted as work that builds a `CameraReader` when it runs, so they are
 * resolved against the camera of that moment and not of the call. Queries build a reader the same
 * way but hand a value back to the caller. Moves share one course: refuse an unsound transform,
 * resolve the goal, warn about heights and tilts out of range, then call the engine.
 */
#include "bridge/manager/MapCameraManager.h"

#include <cstdint>
#include <functional>
#include <utility>

#include "bridge/convert/Conversions.h"
#include "bridge/convert/ZVCoordConverter.h"
#include "bridge/manager/CameraReader.h"
#include "bridge/module/MapAppModule.h"
#include "interface/records/Amounts.h"
#include "interface/records/Angles.h"
#include "interface/records/Places.h"
#include "zarvo/app/api/MapCameraManager.h"
#include "zarvo/common/Log.h"
#include "zarvo/common/LogText.h"

namespace zarvo::bridge {
namespace {

using EngineCamera = app::api::MapCameraManager;
using openapi::CameraUpdate;
using openapi::CameraUpdateType;

EulerAngled engineOrientation(double tilt, double rotation) {
    // The engine takes tilt before rotation, while `CameraPosition` lists rotation first, so the
    // two must not be swapped here.
    return {0, tilt, rotation};
}

Vector3 toRecord(const Vector3d& position) {
    return {position.x, position.y, position.z};
}

/// A height of the host's own beyond those the camera takes is taken as the nearest it does, with
/// one line that says so. A fitted area's height is the camera's to choose.
void warnOfHeightOutOfRange(const char* operation, const std::string& viewName,
                            const CameraUpdate& update, const openapi::CameraPosition& goal,
                            const CameraReader& reader) {
    // An orientation update is resolved with the camera's present height, so it has none of the
    // host's to report.
    const bool heightIsGiven =
        update.type() == CameraUpdateType::position || update.type() == CameraUpdateType::transform;
    if (!heightIsGiven) return;
    const auto [lowest, highest] = reader.heightRange();
    // Both limits are allowed values. With a range from 100 to 5000 m, a goal of 80 m is logged as
    // below the lowest, 100 m. The goal itself is left unchanged and goes to the engine as it is.
    if (goal.height >= lowest && goal.height <= highest) return;
    const bool below = goal.height < lowest;
    common::log2Warn(common::kApiTag,
                     "%s on view %s: the camera height %g m lies %s the %s the camera takes, %g "
                     "m, and stands for it",
                     operation, common::LogText(viewName).c_str(), goal.height,
                     below ? "below" : "above", below ? "lowest" : "highest",
                     below ? lowest : highest);
}

/// A tilt beyond those the camera takes is taken as the nearest it does, with one line that says
/// so, as a height is. A fitted area keeps the camera's tilt.
void warnOfTiltOutOfRange(const char* operation, const std::string& viewName,
                          const CameraUpdate& update, const openapi::CameraPosition& goal,
                          const CameraReader& reader) {
    if (update.area()) return;
    const auto [lowest, highest] = reader.tiltRange();
    // A view without an attribute manager has infinite limits here, so its tilts are not held
    // against any bound of the map.
    if (const auto cap = openapi::angles::CapOfTilt(goal.tilt, lowest, highest)) {
        common::log2Warn(common::kApiTag, "%s on view %s: %s", operation,
                         common::LogText(viewName).c_str(), cap->c_str());
    }
}

/// Whether the transform takes the target off the map from `from`, where the camera looks when its
/// turn comes; if so the warning says why, and the command is left out.
bool refusesTransform(const char* operation, const std::string& viewName,
                      const openapi::CameraTransformDelta& delta, const Vector3d& from) {
    // The check works in degrees, as the host gave the offset, so the world position is converted
    // back to a map point first.
    const auto fault = openapi::places::FaultOfTransform(ZVCoordConverter::toMapPoint(from),
                                                         delta.deltaLon, delta.deltaLat);
    if (!fault) return false;
    common::log2Warn(common::kApiTag,
                     "%s refused on view %s: the camera update is unsound: %s; the camera stays "
                     "where it is",
                     operation, common::LogText(viewName).c_str(), fault->c_str());
    return true;
}

}  // namespace

template <class Work>
void MapCameraManager::_move(const std::string& viewName, Work work) const {
    // The work may run after this call has returned, so it owns copies of the name and the work
    // and shares the module. The snapshot is fetched inside, at that later time.
    post<EngineCamera>(viewName, [module = getAppModule(), viewName, work = std::move(work)](
                                     EngineCamera& camera, const ViewContext& context) {
        // Without a snapshot or one of the needed managers there is no reader, and the work is
        // skipped without a log line.
        if (const auto reader = CameraReader::of(context, module->getAppShareBoard(viewName))) {
            work(camera, *reader);
        }
    });
}

template <class Work>
auto MapCameraManager::_read(const std::string& viewName, Work work) const {
    using Answer = std::invoke_result_t<Work, const CameraReader&>;
    // Capturing by reference is fine here because the answer is needed before this function
    // returns. `std::invoke` lets callers pass either a lambda or a pointer to a `CameraReader`
    // method.
    return query<EngineCamera>(viewName, [&](EngineCamera&, const ViewContext& context) {
        const auto reader = CameraReader::of(context, getAppModule()->getAppShareBoard(viewName));
        // Without a reader the caller gets an empty value: zero for a level or height, false for
        // `canShowArea`. It can't be told apart from a real answer of the same value.
        return reader ? std::invoke(work, *reader) : Answer{};
    });
}

void MapCameraManager::moveCameraWithCameraUpdate(const CameraUpdate& update,
                                                  const std::string& viewName, bool callback) {
    _move(viewName, [update, viewName, callback](EngineCamera& camera, const CameraReader& reader) {
        const auto& delta = update.cameraTransform();
        // The check comes before `resolve`, so an unsound target is never converted or sent. The
        // engine is still told of the refusal, with the host's callback flag, in place of a move.
        if (delta && refusesTransform("moveCamera", viewName, delta->deltaPos, reader.target())) {
            camera.refuse(callback);
            return;
        }
        const openapi::CameraPosition goal = reader.resolve(update);
        warnOfHeightOutOfRange("moveCamera", viewName, update, goal, reader);
        warnOfTiltOutOfRange("moveCamera", viewName, update, goal, reader);
        // A jump takes an absolute goal even for a transform, since `resolve` has already added
        // the offset to the present target.
        camera.jumpAt(ZVCoordConverter::toWorld(goal.targetPoint, goal.height),
                      engineOrientation(goal.tilt, goal.rotation), callback);
    });
}

void MapCameraManager::animateCameraWithCameraUpdate(const CameraUpdate& update,
                                                     const openapi::CameraAnimationOptions& options,
                                                     const std::string& viewName, bool callback) {
    app::api::CameraMoveOption option{
        .duration = openapi::amounts::Held<std::uint32_t>(options.durationMs),
        .autoElevation = options.autoElevation,
        .consecutive = options.queued,
        .notice = callback};
    if (const auto& delta = update.cameraTransform()) {
        // A queued transform starts where the moves before it end, which only the engine knows.
        option.accepts = [deltaPos = delta->deltaPos, viewName](const Vector3d& from) {
            return !refusesTransform("animateCamera", viewName, deltaPos, from);
        };
    }
    _move(viewName, [update, option, viewName](EngineCamera& camera, const CameraReader& reader) {
        const openapi::CameraPosition goal = reader.resolve(update);
        warnOfHeightOutOfRange("animateCamera", viewName, update, goal, reader);
        warnOfTiltOutOfRange("animateCamera", viewName, update, goal, reader);
        const Vector3d position = ZVCoordConverter::toWorld(goal.targetPoint, goal.height);
        const EulerAngled orientation = engineOrientation(goal.tilt, goal.rotation);

        if (const auto& delta = update.cameraTransform()) {
            // A degree's length depends on the latitude, so the offset is taken at the target.
            const Vector3d offset(position.xy() - reader.target().xy(), delta->deltaHeight);
            // The engine gets differences, not the resolved goal, so that a queued transform adds
            // to wherever the moves before it end.
            camera.moveBy(offset, engineOrientation(delta->deltaTilt, delta->deltaRotation),
                          option);
        } else if (update.type() == CameraUpdateType::orientation) {
            // Only the angles are sent; the resolved position serves the warnings alone in this
            // case.
            camera.rotateAt(orientation, option);
        } else {
            // Positions and fitted areas both arrive here as a complete goal.
            camera.moveAt(position, orientation, option);
        }
    });
}

void MapCameraManager::resetOrientation(const std::string& viewName, bool callback) {
    // This needs nothing from the snapshot, so it is posted directly and runs even where `_move`
    // would find no reader.
    post<EngineCamera>(viewName, [callback](auto& camera) { camera.getBackNorth(callback); });
}

void MapCameraManager::enableBackToNorthDuringAutoElevationAnimation(bool enable,
                                                                     const std::string& viewName) {
    post<EngineCamera>(viewName,
                       [enable](auto& camera) { camera.enableGetBackNorthAtViaPoint(enable); });
}

void MapCameraManager::setAnimationEnabled(bool enabled, const std::string& viewName) {
    post<EngineCamera>(viewName,
                       [enabled](auto& camera) { camera.setEnableCameraAnimation(enabled); });
}

Vector3 MapCameraManager::getCameraPosition(const std::string& viewName) const {
    return toRecord(_read(viewName, &CameraReader::position));
}

EulerAngle MapCameraManager::getCameraOrientation(const std::string& viewName) const {
    return _read(viewName, &CameraReader::orientation);
}

double MapCameraManager::getRotationAngle(const std::string& viewName) const {
    // The engine's angle is normalized here, while `getCameraOrientation` returns it as it is.
    // This and `getTiltAngle` each make a query of their own, so two calls in a row may see
    // different snapshots.
    return normalizeAngle(getCameraOrientation(viewName).rotation);
}

double MapCameraManager::getTiltAngle(const std::string& viewName) const {
    return normalizeAngle(getCameraOrientation(viewName).tilt);
}

bool MapCameraManager::canShowArea(const openapi::AreaRect& area, platform::CGRect viewRect,
                                   std::int64_t level, float weight,
                                   const std::string& viewName) const {
    return _read(viewName, [&](const CameraReader& reader) {
        // Only the rectangle's size counts; its origin plays no part.
        return reader.canShow(area, viewRect.size, level, weight);
    });
}

double MapCameraManager::getHeightAtLevel(std::int64_t level, const std::string& viewName) const {
    // A level out of range gets the height of the nearest one the camera takes, whereas
    // `canShowArea` answers false for a level outside the map's.
    return _read(viewName, [&](const CameraReader& reader) { return reader.heightAtLevel(level); });
}

int MapCameraManager::getZoomLevelofMapView(const std::string& viewName) const {
    return _read(viewName, &CameraReader::level);
}

Vector3 MapCameraManager::getTargetPoint(const std::string& viewName) const {
    // On a tilted camera this differs from `getCameraPosition` in x and y, but z is the camera's
    // height in both.
    return toRecord(_read(viewName, &CameraReader::target));
}

openapi::MapPoint MapCameraManager::getMapPoint(const std::string& viewName, int offsetX,
                                                int offsetY) const {
    // The offsets are in points, and the reader applies the screen scale. A point above the
    // horizon gives the ground below the camera, so the result is a place on the map even then.
    return _read(viewName,
                 [&](const CameraReader& reader) { return reader.mapPointAt(offsetX, offsetY); });
}

}  // namespace zarvo::bridge
