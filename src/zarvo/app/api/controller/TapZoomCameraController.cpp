#include "zarvo/app/api/controller/TapZoomCameraController.h"

#include <algorithm>
#include <numeric>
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

/// The height in the middle of the level that lies `levels` finer than the one at `height`.
double targetHeight(const scene::terrain::ITerrain& terrain, double height, int levels) {
    const auto tiles = terrain.getTileSystem();
    const auto& option = terrain.getOption();
    const auto top = [&tiles](int level) { return tiles->getTileInfoPerLevel(level).height; };

    // The camera can get one level closer than the finest that has tiles.
    int level = 0;
    while (level <= option.maxLevel && height <= top(level + 1)) {
        ++level;
    }
    level = std::max(std::min(level + levels, option.maxLevel), option.minLevel);
    return std::midpoint(top(level), top(level + 1));
}

}  // namespace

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
    if (!terrain || eye.z <= 0) return std::nullopt;

    if (zoomsIn) {
        _gestureType = _zoomIn;
        _setCenterPoint(_gestures().tapPositions.front());
    } else {
        _gestureType = _zoomOut;
        _setCenterPoint(_viewportCenter());
    }
    const double climb = targetHeight(*terrain, eye.z, zoomsIn ? 1 : -1) - eye.z;
    _direction = eye - _basePosition;
    _remainingTravel = _direction.normalize() * climb / eye.z;
    return Fling{.startValue = _remainingTravel,
                 .duration = kDuration,
                 .method = math::interpolation::InterpolationMethod::CubicOut};
}

void TapZoomCameraController::_doUpdateAccelation(double remainingTravel, double) {
    const double step = std::exchange(_remainingTravel, remainingTravel) - remainingTravel;
    // A pan may be moving the map under the anchor.
    _setCenterPoint(_centerPoint);
    _moveCamera(getCorrectedPosition(_camera().getPosition() + _direction * step));
}

}  // namespace zarvo::app::api::controller
