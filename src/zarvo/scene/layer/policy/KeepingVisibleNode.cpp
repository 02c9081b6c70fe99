#include "zarvo/scene/layer/policy/KeepingVisibleNode.h"

#include <algorithm>
#include <utility>

#include "zarvo/graphics/renderable/IRenderable.h"
#include "zarvo/scene/TileFamily.h"
#include "zarvo/scene/layer/policy/animation/IShapeAnimator.h"
#include "zarvo/scene/mesh/IMesh.h"
#include "zarvo/scene/node/shape/IShape.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/traverser/IShapeCollector.h"
#include "zarvo/scene/traverser/ITileTraverser.h"

namespace zarvo::scene::layer::policy {

void KeepingVisibleNode::_doEnable() {
    using enum terrain::TileSystemEvent;
    _listenToNodes(CameraIn, std::bind_front(&KeepingVisibleNode::_createVisibleNode, this));
    _listenToNodes(CameraOut, std::bind_front(&KeepingVisibleNode::_removeVisibleNode, this));
    _listenToNodes(Removed, std::bind_front(&KeepingVisibleNode::onRemoved, this));
    // Not as soon as the last load is cancelled: the rest of the update may need the old tiles.
    _listen(Updated, [this] { _mergeTile(); });

    for (const auto& [key, node] : _getTraverser().getVisibleNodeKeyTable()) {
        if (_countsAsLeaf(*node) && _isInLevelRange(*node)) _createVisibleNode(*node);
    }
}

void KeepingVisibleNode::_doDisable() {
    _waiting.clear();
    _scheduled.clear();
}

bool KeepingVisibleNode::_countsAsLeaf(const ITileNode& node) const {
    return node.isLeaf() || (getOption().keepMaxLevel && node.getLevel() == _layer->getMaxLevel());
}

void KeepingVisibleNode::_createVisibleNode(const ITileNode& node) {
    const TileKey& key = node.getKey();
    if (_countsAsLeaf(node) && _isInLevelRange(node)) {
        _scheduled.erase(key);
        if (!_waiting.contains(key)) _request(key);
    } else {
        _removeVisibleNode(node);
    }

    const auto parent = node.getParent();
    if (!parent) return;
    if (key.level <= _layer->getMaxLevel()) {
        _removeVisibleNode(*parent);
    } else {
        _immediatleyRemoveVisibleNode(parent->getKey());
    }
}

void KeepingVisibleNode::_removeVisibleNode(const ITileNode& node) {
    const TileKey& key = node.getKey();
    const int currentLevel = _getTileSystem().getCurrentLevel();
    const bool mayStandIn = node.isInFrustum() && currentLevel >= _layer->getMinLevel() &&
                            (getOption().zoomInOut || key.level <= currentLevel);
    if (mayStandIn && _isShown(key)) {
        _scheduled.insert(key);
    } else {
        _immediatleyRemoveVisibleNode(key);
    }
}

void KeepingVisibleNode::_immediatleyRemoveVisibleNode(const TileKey& key) {
    _cancel(key);
    _waiting.erase(key);
    _scheduled.erase(key);
    _removeShape(key);
}

void KeepingVisibleNode::onRemoved(const ITileNode& node) {
    _removeVisibleNode(node);
    const auto parent = node.getParent();
    if (parent && _IsVisibleLeaf(*parent)) _createVisibleNode(*parent);
}

void KeepingVisibleNode::_onLoaded(const TileKey& key, const std::shared_ptr<IShape>& shape,
                                   bool fromNetwork) {
    if (shape && _isExistFamily(key)) {
        _waiting.try_emplace(key, shape);
    } else if (shape) {
        _layer->addShape(key, shape);
        if (fromNetwork) getOption().animator->addShape(shape);
    }
    _mergeTile();
}

bool KeepingVisibleNode::_isExistFamily(const TileKey& key) const {
    // Tiles that have left the tree do not count, so zooming out shows each parent as it arrives.
    return std::ranges::any_of(_layer->getContentTiles(), [&](const auto& tile) {
        return overlaps(tile.first, key) && _getTileSystem().findNode(tile.first);
    });
}

void KeepingVisibleNode::_mergeTile() {
    if (!_getLoads().empty()) return;
    _removeScheduled();
    for (const auto& [key, shape] : std::exchange(_waiting, {})) {
        _layer->addShape(key, shape);
    }
}

void KeepingVisibleNode::_removeScheduled() {
    for (const TileKey& key : std::exchange(_scheduled, {})) {
        _removeShape(key);
    }
}

bool KeepingVisibleNode::_isDrawn(const TileKey& key) const {
    return _getTraverser().getVisibleNodeKeyTable().contains(key) || _scheduled.contains(key);
}

void KeepingVisibleNode::extractVisibleShape(traverser::IShapeCollector& collector) {
    if (_isBelowMinLevel()) return _removeScheduled();

    if (getOption().drawWaitingContent) {
        for (const auto& [key, shape] : _waiting) {
            shape->extractScene(collector);
            // Passing through the layer is what lays a raster tile on its place.
            _layer->addShape(key, shape);
            collector.addShapes(shape);
            _layer->removeShape(key);
        }
    }
    for (const auto& [key, shape] : _layer->getContentTiles()) {
        if (!_isDrawn(key)) continue;
        shape->extractScene(collector);
        collector.addShapes(shape);
    }
}

void TerrainOverlayPolicy::extractVisibleShape(
    const std::shared_ptr<traverser::IShapeCollector>& collector) {
    if (_isBelowMinLevel()) return _removeScheduled();

    const auto& ground = _layer->getTerrain()->getTerrainLayer();
    if (!ground) return;
    for (const auto& [key, shape] : _layer->getContentTiles()) {
        if (!_isDrawn(key) || !ground->getContentTiles().contains(key)) continue;
        if (shape->getMeshes().empty()) continue;
        const auto& mesh = shape->getMeshes().front();
        if (mesh->getRenderables().empty()) continue;

        const auto& renderable = mesh->getRenderables().front();
        renderable->setMesh(mesh.get());
        renderable->setIndexOffset(0);
        collector->addRenderable(renderable);
    }
}

}  // namespace zarvo::scene::layer::policy
