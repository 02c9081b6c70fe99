/*
 * Keeps layers in two collections: a map by id for lookup and for calls to all layers, and a draw
 * list in order of addition. Both must be kept in step when layers come and go. The terrain may be
 * null after a release, so its users check it first.
 */
#include "zarvo/scene/SceneManagerBase.h"

#include <algorithm>

#include "zarvo/scene/factory/CameraFactory.h"
#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/terrain/DefaultTerrain.h"
#include "zarvo/scene/traverser/ITileTraverser.h"

namespace zarvo::scene {

using layer::ILayer;

// The terrain is made first so that setCamera() can reach its traverser. setCamera() is final, so
// calling it during construction cannot miss an override.
SceneManagerBase::SceneManagerBase(view::IRenderView* view)
    : _view(view), _terrain(std::make_shared<terrain::DefaultTerrain>()) {
    _terrain->initialize();
    setCamera(factory::CameraFactory::CreateCamera());
}

void SceneManagerBase::release() {
    _onCameraUpdated.reset();
    for (const auto& layer : _namedLayers()) {
        layer->release();
    }
    _layersById.clear();
    _releaseTerrain();
    // The draw list keeps its layers, released, until the manager goes.
}

void SceneManagerBase::addLayer(const std::shared_ptr<ILayer>& layer, bool isTerrainLayer) {
    // A second layer with the same id replaces the first here but not in the draw list: after
    // adding A and B, both "roads", the map holds B and the draw list A, B.
    _layersById[layer->getId()] = layer;
    // After removeAllLayer() there is no terrain until setTerrain().
    if (isTerrainLayer && _terrain) _terrain->setTerrainLayer(layer);
    layer->registTerrain(_terrain);
    // The manager's loader is only a default; a layer that brings its own keeps it.
    if (!layer->getContentManager()) layer->setContentManager(_contentManager);
    _drawList.push_back(layer);
    layer->setCamera(_camera);
}

void SceneManagerBase::removeLayer(const std::shared_ptr<ILayer>& layer) {
    // The argument is often what getLayer() returned: the very entry that is about to go.
    const auto held = layer;  // NOLINT(performance-unnecessary-copy-initialization)
    if (!held) return;

    if (const auto drawn = std::ranges::find(_drawList, held); drawn != _drawList.end()) {
        _drawList.erase(drawn);
    }
    // Another layer may have taken the id since; its entry stays.
    if (const auto named = _layersById.find(held->getId());
        named != _layersById.end() && named->second == held) {
        _layersById.erase(named);
    }
    if (_terrain && _terrain->getTerrainLayer() == held) _terrain->setTerrainLayer(nullptr);
}

// An unknown id yields an empty pointer, which the other overload ignores.
void SceneManagerBase::removeLayer(const std::string& id) {
    removeLayer(getLayer(id));
}

void SceneManagerBase::removeAllLayer() {
    for (const auto& layer : _namedLayers()) {
        removeLayer(layer);
    }
    _releaseTerrain();
    // Drops the layers whose id was taken by another, which _namedLayers() does not list.
    _drawList.clear();
}

const std::shared_ptr<ILayer>& SceneManagerBase::getLayer(const std::string& id) const {
    // Gives the returned reference something lasting to refer to when the id is unknown.
    static const std::shared_ptr<ILayer> kNone;
    const auto found = _layersById.find(id);
    return found != _layersById.end() ? found->second : kNone;
}

// Disabled layers are skipped.
void SceneManagerBase::resetAllLayer() {
    for (const auto& layer : _namedLayers()) {
        if (layer->getEnable()) layer->reset();
    }
}

void SceneManagerBase::setCamera(const std::shared_ptr<node::camera::ICamera>& camera) {
    _camera = camera;
    for (const auto& layer : _drawList) {
        layer->setCamera(_camera);
    }
    if (_terrain && _terrain->getTraverser()) _terrain->getTraverser()->setCamera(_camera);

    // The old camera's subscription goes before the null check, so a null camera leaves none
    // behind.
    _onCameraUpdated.reset();
    if (!_camera) return;
    _onCameraUpdated = _camera->subscribe(node::camera::CameraEvent::TransformUpdated,
                                          [this] { onCameraUpdated(); });
}

void SceneManagerBase::onCameraUpdated() {
    if (_terrain) _terrain->needUpdate();
}

SceneManagerBase::Layers SceneManagerBase::_namedLayers() const {
    Layers layers;
    layers.reserve(_layersById.size());
    for (const auto& [id, layer] : _layersById) {
        layers.push_back(layer);
    }
    return layers;
}

void SceneManagerBase::_enableLayers(bool enable) {
    for (const auto& layer : _namedLayers()) {
        layer->setEnable(enable);
    }
}

void SceneManagerBase::_releaseTerrain() {
    if (_terrain) _terrain->release();
    _terrain.reset();
}

}  // namespace zarvo::scene
