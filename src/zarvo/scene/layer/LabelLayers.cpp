/*
 * Finds the label carriers among tile shapes and meshes as they arrive, and passes visible ones to
 * the label policies when asked. One layer type loads its own tiles and picks the visible ones
 * through its policy; the other is fed meshes by a parent layer and follows what the parent
 * collected. Both set new labels on the terrain at once and update them again when a tile's
 * heights change.
 */
#include "zarvo/scene/layer/LabelLayers.h"

#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/mesh/IMesh.h"
#include "zarvo/scene/node/shape/IShape.h"
#include "zarvo/scene/terrain/ITileSystem.h"
#include "zarvo/scene/traverser/IShapeCollector.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::scene::layer {

namespace {

// A null shape and a shape without labels both give null.
ILabelCarrier* labelsIn(const std::shared_ptr<node::shape::IShape>& shape) {
    return dynamic_cast<ILabelCarrier*>(shape.get());
}

void setOnTerrain(const ILabelCarrier& container) {
    if (const auto& labels = container.getLabels()) labels->updateTerrainHeight();
}

}  // namespace

std::shared_ptr<ILabelRegistry> labelRegistryOf(const view::IRenderView& view) {
    const auto& scene = view.getSceneManager();
    return scene ? scene->getLabelRegistry() : nullptr;
}

void LabelLayer::addShape(const TileKey& key, const std::shared_ptr<IShape>& shape) {
    // Both pointers are taken before the base call, because `shape` may refer to the very entry
    // which that call removes.
    const IShape* added = shape.get();
    auto* container = labelsIn(shape);
    Layer::addShape(key, shape);
    if (!container) return;
    // Entered only after the base call, which runs `removeShape` for the key and would erase this
    // entry again if the same shape were added twice.
    _containers.try_emplace(added, container);
    setOnTerrain(*container);
}

void LabelLayer::removeShape(const TileKey& key) {
    // Extracting keeps the shape alive until the function ends, so its labels can still be handed
    // over for their exit.
    const auto tile = getContentTiles().extract(key);
    if (!tile) return;

    const auto container = _containers.extract(tile.mapped().get());
    const auto labels = _labels.lock();
    const auto tiles = _getTileSystem();
    // For a tile of level 10 the exit plays while the current level is 9 or more; at 8 the test is
    // 9 <= 8 and the labels just go.
    if (container && labels && tiles && tile.key().level - 1 <= tiles->getCurrentLevel()) {
        labels->exitShapeLabels(*tile.mapped());
    }
}

// Leaves the collector empty and out of the table. As this bypasses the base class's refill, the
// reload clock has to be checked here.
void LabelLayer::extractVisibleShape(CollectorTable&) {
    getShapeCollector()->reset();
    if (getVisible()) _checkResetTime();
}

void LabelLayer::extractLabels(const ILabelPolicies& policies) {
    auto& collector = *getShapeCollector();
    collector.reset();
    extractVisibleShape(collector);
    for (const auto& shape : collector.getShapes()) {
        // A shape that is still waiting to join the layer keeps its labels to itself.
        const auto container = _containers.find(shape.get());
        if (container != _containers.end()) container->second->extractVisibleLables(policies);
    }
}

void LabelLayer::updateTerrainHeight(const TileKey& key) {
    const auto tile = getContentTiles().find(key);
    if (tile == getContentTiles().end()) return;
    if (auto* container = labelsIn(tile->second)) container->updateTerrainHeight(key);
}

void LabelSubLayer::addMesh(const TileKey& key, const IShape& shape,
                            const std::shared_ptr<mesh::IMesh>& mesh) {
    const auto container = std::dynamic_pointer_cast<ILabelCarrier>(mesh);
    if (!container) return;
    // Indexed twice: by shape to find the labels of what the parent shows, and by tile to reach
    // them when heights change.
    _containersByShape[&shape].push_back(container);
    _containersByTile[key].push_back(container);
    setOnTerrain(*container);
}

void LabelSubLayer::removeMesh(const TileKey& key, const IShape& shape) {
    _containersByShape.erase(&shape);
    _containersByTile.erase(key);
}

void LabelSubLayer::extractLabels(const ILabelPolicies& policies) {
    const auto parent = getXgmLayer();
    if (!parent) return;
    // Reads the parent's collector as the parent last filled it, so the parent has to be extracted
    // first for the labels to match the current frame.
    for (const auto& shape : parent->getShapeCollector()->getShapes()) {
        const auto containers = _containersByShape.find(shape.get());
        if (containers == _containersByShape.end()) continue;
        for (const auto& container : containers->second) {
            container->extractVisibleLables(policies);
        }
    }
}

void LabelSubLayer::updateTerrainHeight(const TileKey& key) {
    const auto containers = _containersByTile.find(key);
    if (containers == _containersByTile.end()) return;
    for (const auto& container : containers->second) {
        container->updateTerrainHeight(key);
    }
}

// The two maps share ownership of the label meshes, which would otherwise live on for as long as
// this layer does.
void LabelSubLayer::release() {
    XgmSubLayer::release();
    _containersByShape.clear();
    _containersByTile.clear();
}

}  // namespace zarvo::scene::layer
