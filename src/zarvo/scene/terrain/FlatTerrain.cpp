/*
 * Runs a tiled ground plane for one view. Initialization picks a traverser and a tile system,
 * connects them to the camera and requests a first update. An update does work only when one was
 * requested: it recomputes the reference position, then hands the traverser to the tile system.
 * Release ends the camera subscription and gives up the traverser, which turns later updates into
 * no-ops.
 */
#include "zarvo/scene/terrain/FlatTerrain.h"

#include <cmath>
#include <utility>

#include "zarvo/math/Scalar.h"
#include "zarvo/math/intersection/Intersection.h"
#include "zarvo/math/intersection/Ray.h"
#include "zarvo/math/primitive/Plane.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/terrain/NdmTileSystem.h"
#include "zarvo/scene/terrain/ZarvoTileSystem.h"
#include "zarvo/scene/traverser/TileTraverser.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::scene::terrain {

namespace {

/// From this pitch on, the detail is centred a little below the middle of the screen.
constexpr double kSteepPitch = 45 * math::DegToRad;
constexpr double kSteepPitchShift = 0.1;

}  // namespace

FlatTerrain::FlatTerrain(std::shared_ptr<physics::bound::IBoundingVolume> area,
                         view::IRenderView& view)
    : TerrainBase(std::move(area)), _view(view) {}

void FlatTerrain::initialize() {
    const auto& camera = _view.getSceneManager()->getCamera();
    // The call is virtual, so a derived terrain with heights gets the 3D traverser from this same
    // code.
    if (hasHeight()) {
        _traverser = std::make_shared<traverser::Tile3dTraverser>();
    } else {
        _traverser = std::make_shared<traverser::TileTraverser>();
    }
    _traverser->setCamera(camera);

    // The option must be set before this point, since setting it later does not replace the tile
    // system.
    if (getOption().tileSystemType == "zarvo") {
        _tileSystem = std::make_shared<ZarvoTileSystem>(this, _view, getOption());
    } else {
        _tileSystem = std::make_shared<NdmTileSystem>(this, _view, getOption());
    }
    _tileSystem->initialize();

    // The callback captures this terrain and uses the tile system, so it is subscribed once that
    // exists and is the first thing release drops.
    _onProjectionChanged = camera->subscribe(node::camera::CameraEvent::ProjectionChanged,
                                             [this] { _tileSystem->calculateHeightPerLevel(); });
    needUpdate();
}

void FlatTerrain::release() {
    _onProjectionChanged.reset();
    TerrainBase::release();
    // The member is already null while the traverser resets, so an update from here on returns at
    // once.
    if (const auto traverser = std::exchange(_traverser, nullptr)) traverser->reset();
    if (_tileSystem) _tileSystem->release();
}

void FlatTerrain::update() {
    if (!_updateRequested || !_traverser) return;

    // Held, because a listener may release the terrain.
    const auto traverser = _traverser;
    traverser->reset();
    // Stored before the tile system runs, so that whatever asks for it during the update gets the
    // position for the present camera.
    _referencePosition = _findReferencePosition();
    _tileSystem->update(traverser);
    _updateRequested = false;
}

Vector3d FlatTerrain::getTerrainCoordinate(const Rayd& ray) const {
    double distance = 0.0;
    Intersectiond::Intersect(&distance, ray, Planed::ZUpPlane());
    return ray.pointAt(distance);
}

Vector3d FlatTerrain::_findReferencePosition() const {
    const double pitch = _view.getSceneManager()->getCamera()->getEulerOrientation().pitch;
    if (pitch < kSteepPitch) return _view.getViewCenterPosition();

    const auto& area = _view.getViewport().getRectangle();
    const Vector2d middle(area.width * 0.5, area.height * 0.5);
    // With a viewport 800 high and a pitch of 75 degrees, sin(30 degrees) * 400 * 0.1 moves the
    // point by 20. At 45 degrees the shift is 0, so it sets in gradually.
    const double shift = std::sin(pitch - kSteepPitch) * middle.y * kSteepPitchShift;
    return _view.getViewPosition({middle.x, middle.y + shift});
}

}  // namespace zarvo::scene::terrain
