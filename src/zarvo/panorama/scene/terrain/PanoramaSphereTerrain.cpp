/*
 * Drives the panorama view's tiles and decides when a requested panorama becomes the current one.
 * initialize creates the sphere first, because the tile system is built on it, and must run before
 * update can do anything. requestPanoramaUpdate only stores the panorama; the next update swaps it
 * in, tells the listeners, resets the tile system and then lets it traverse the tiles. After
 * release, update returns at once.
 */
#include "zarvo/panorama/scene/terrain/PanoramaSphereTerrain.h"

#include <utility>

#include "zarvo/math/intersection/Intersection.h"
#include "zarvo/math/intersection/Ray.h"
#include "zarvo/math/primitive/Plane.h"
#include "zarvo/panorama/scene/terrain/PanoramaSphere.h"
#include "zarvo/panorama/scene/terrain/PanoramaSphereTileSystem.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/traverser/TileTraverser.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::scene::terrain {

std::shared_ptr<PanoramaSphereTerrain> PanoramaSphereTerrain::Of(const view::IRenderView& view) {
    const auto& scene = view.getSceneManager();
    return scene ? std::dynamic_pointer_cast<PanoramaSphereTerrain>(scene->getTerrain()) : nullptr;
}

PanoramaSphereTerrain::PanoramaSphereTerrain(std::shared_ptr<physics::bound::IBoundingVolume> area,
                                             view::IRenderView& view)
    : TerrainBase(std::move(area)), _view(view) {}

void PanoramaSphereTerrain::initialize() {
    const auto& camera = _view.getSceneManager()->getCamera();
    _sphere = std::make_shared<PanoramaSphere>(*_view.getGraphicsDevice());
    _traverser = std::make_shared<traverser::TileTraverser>();
    _traverser->setCamera(camera);
    _tileSystem = std::make_shared<PanoramaSphereTileSystem>(this, _view, _sphere);
    _tileSystem->initialize();
    _onProjectionChanged = camera->subscribe(node::camera::CameraEvent::ProjectionChanged,
                                             [this] { _tileSystem->calculateHeightPerLevel(); });
    needUpdate();
}

void PanoramaSphereTerrain::release() {
    // Goes first, so that a projection change can no longer reach the tile system during its
    // release.
    _onProjectionChanged.reset();
    TerrainBase::release();
    // A null _traverser is also the sign by which update knows that the terrain is released.
    if (const auto traverser = std::exchange(_traverser, nullptr)) traverser->reset();
    if (_tileSystem) _tileSystem->release();
}

void PanoramaSphereTerrain::update() {
    if (!_updateRequested || !_traverser) return;
    // Cleared first, so that a listener can ask for the next update.
    _updateRequested = false;

    if (_requestedInfo) {
        // The inner exchange runs first. With A current and B requested, this leaves A as
        // previous, B as current and no request, so a listener can already place a new one.
        _prevInfo = std::exchange(_currentInfo, std::exchange(_requestedInfo, nullptr));
        dispatch({this, PanoramaTerrainEvent::PanoramaChanged});
        // A listener may have released the terrain.
        if (!_traverser) return;
        _tileSystem->reset(_currentInfo);
    }
    // A copy of its own keeps the traverser alive if the terrain is released while the tile system
    // updates.
    const auto traverser = _traverser;
    traverser->reset();
    _tileSystem->update(traverser);
}

Vector3d PanoramaSphereTerrain::getTerrainCoordinate(const Rayd& ray) const {
    double distance = 0.0;
    Intersectiond::Intersect(&distance, ray, Planed::ZUpPlane());
    return ray.pointAt(distance);
}

std::shared_ptr<ITileSystem> PanoramaSphereTerrain::getTileSystem() const {
    return _tileSystem;
}

void PanoramaSphereTerrain::requestPanoramaUpdate(Info info) {
    // A request still waiting is replaced and never becomes current; a null one withdraws it.
    _requestedInfo = std::move(info);
    needUpdate();
}

void PanoramaSphereTerrain::correctTreePosition() {
    _tileSystem->correctNodePositions();
}

const std::string& PanoramaSphereTerrain::getPanoramaId() const {
    return _currentInfo ? _currentInfo->getPanoId() : INVALID_PANOID;
}

const std::string& PanoramaSphereTerrain::getPrevPanoramaId() const {
    return _prevInfo ? _prevInfo->getPanoId() : INVALID_PANOID;
}

}  // namespace zarvo::scene::terrain
