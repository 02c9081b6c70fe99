/*
 * Carries out a whole tap zoom as one fling, with no gesture updates in between.
 * `_doStartAccelation` chooses the anchor and the target height and stores the direction and the
 * travel that is left. Each later frame moves the camera only by the difference in that travel, so
 * a pan running at the same time keeps its own share of the movement.
 */
#include "zarvo/app/api/controller/TapZoomCameraController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "zarvo/app/input/touch/ITouchEventManager.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/terrain/ITileSystem.h"
#include "zarvo/scene/terrain/TerrainOption.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api::controller {
namespace {

constexpr double kDuration = 250;
/// A tap zoom ends half way between the heights of two levels.
constexpr double kTargetWeight = 0.5;

double heightOf(const scene::terrain::ITerrain& terrain, int level) {
    return terrain.getTileSystem()->getTileInfoPerLevel(level).height;
}

}  // namespace

// Counts up while the next level's height still reaches the camera, which relies on heights
// falling as levels rise. With 800, 400 and 200 for levels 1 to 3, a camera at 300 is at level 2.
// The terrain must exist, which the caller checks.
int TapZoomCameraController::_getTerrainLevel(double height) const {
    const auto& terrain = *_view->getSceneManager()->getTerrain();
    // The camera can get one level closer than the finest that has tiles, whose height is the last
    // the table holds.
    int level = 0;
    while (level <= terrain.getOption().maxLevel && height <= heightOf(terrain, level + 1)) {
        ++level;
    }
    return level;
}

// With heights of 400 and 200 for the level and the next, a weight of 0.5 gives 300. The level
// must not exceed the option's finest, since the one after it is read too.
double TapZoomCameraController::_getTargetHeight(int level, double weight) const {
    const auto& terrain = *_view->getSceneManager()->getTerrain();
    const double top = heightOf(terrain, level);
    return top - std::abs(top - heightOf(terrain, level + 1)) * weight;
}

TapZoomCameraController::TapZoomCameraController(IAppEngine* engine, view::IRenderView* view,
                                                 GestureType zoomIn, GestureType zoomOut)
    : SmoothNodeControllerBase(engine, view, GestureType::None, "TapZoomCameraController"),
      _zoomIn(zoomIn),
      _zoomOut(zoomOut) {}

std::optional<Fling> TapZoomCameraController::_doStartAccelation() {
    const bool zoomsIn = _board->isProcessing(_zoomIn);
    if (!zoomsIn && !_board->isProcessing(_zoomOut)) return std::nullopt;
    const auto& terrain = _view->getSceneManager()->getTerrain();
    const Vector3d eye = _camera().getPosition();
    // The height is a divisor below, so a camera at or under the ground cannot zoom this way.
    if (!terrain || eye.z <= 0) return std::nullopt;

    if (zoomsIn) {
        _gestureType = _zoomIn;
        _setCenterPoint(_gestures().tapPositions.front());
    } else {
        _gestureType = _zoomOut;
        _setCenterPoint(_viewportCenter());
    }
    const auto& option = terrain->getOption();
    // A configuration may cross its levels, and then the coarsest wins.
    const int level = std::max(
        std::min(_getTerrainLevel(eye.z) + (zoomsIn ? 1 : -1), option.maxLevel), option.minLevel);
    const double climb = _getTargetHeight(level, kTargetWeight) - eye.z;
    _direction = eye - _basePosition;
    // The height changes in proportion to the way along the slanted line, taking the anchor at
    // height 0. From a height of 600 and a distance of 1000, a climb of -300 gives a travel of
    // -500. `normalize` also leaves `_direction` at unit length, as the update needs it.
    _remainingTravel = _direction.normalize() * climb / eye.z;
    return Fling{.startValue = _remainingTravel,
                 .duration = kDuration,
                 .method = math::interpolation::InterpolationMethod::CubicOut};
}

void TapZoomCameraController::_doUpdateAccelation(double remainingTravel, double) {
    // When the travel left goes from -500 to -400 the step is -100, which brings the camera 100
    // closer.
    const double step = std::exchange(_remainingTravel, remainingTravel) - remainingTravel;
    // A pan may be moving the map under the anchor.
    _setCenterPoint(_centerPoint);
    _correctPosition(_camera().getPosition() + _direction * step);
}

}  // namespace zarvo::app::api::controller
