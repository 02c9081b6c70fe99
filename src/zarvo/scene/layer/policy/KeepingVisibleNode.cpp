/*
 * Follows the visible leaf nodes of the tile tree and swaps tiles without baring the ground. A
 * wanted tile is requested; once loaded it joins the layer at once, or goes to _waiting if it
 * overlaps a tile there. A tile no longer wanted but still in view goes to _scheduled, stays in
 * the layer and is still drawn. When no load is in flight, _mergeTile removes the scheduled tiles
 * and adds the waiting ones in one go.
 */
#include "zarvo/scene/layer/policy/KeepingVisibleNode.h"

#include <algorithm>
#include <utility>

#include "zarvo/graphics/renderable/IRenderable.h"
#include "zarvo/math/primitive/AxisAlignedBox.h"
#include "zarvo/scene/layer/policy/animation/IShapeAnimator.h"
#include "zarvo/scene/mesh/IMesh.h"
#include "zarvo/scene/node/shape/IShape.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/traverser/IShapeCollector.h"
#include "zarvo/scene/traverser/ITileTraverser.h"

namespace zarvo::scene::layer::policy {

void KeepingVisibleNode::_doEnable() {
    using enum terrain::TileSystemEvent;
    _listenToNodes(CameraIn, std::bind_front(&KeepingVisibleNode::onCameraIn, this));
    _listenToNodes(CameraOut, std::bind_front(&KeepingVisibleNode::_removeVisibleNode, this));
    _listenToNodes(Removed, std::bind_front(&KeepingVisibleNode::onRemoved, this));
    // Not as soon as the last load is cancelled: later handlers of the same update may want the
    // old tiles again, or request their replacements, and the ground must not be bare meanwhile.
    // And at the end of every update, so that no tile stays scheduled while nothing is in flight.
    _listen(Updated, [this] { _mergeTile(); });

    // Takes up the nodes that were visible before the listeners were set. With keepMaxLevel and a
    // maximum of 15, a node of level 15 counts as a leaf even if it has children, and a leaf of
    // level 16 does not count.
    const bool keepMaxLevel = getOption().keepMaxLevel;
    const int maxLevel = _layer->getMaxLevel();
    // The visible nodes in key order, so that the requests go out in an order that repeats.
    for (const auto& [key, node] : _getTraverser().getVisibleNodeKeyTable()) {
        const bool asLeaf = keepMaxLevel ? node->getLevel() <= maxLevel &&
                                               (node->isLeaf() || node->getLevel() == maxLevel)
                                         : node->isLeaf();
        if (asLeaf && node->isInFrustum()) _createVisibleNode(*node, true);
    }
}

void KeepingVisibleNode::_doDisable() {
    // Waiting shapes are not in the layer's table, so forgetting them here is enough to drop them.
    _waiting.clear();
    _scheduled.clear();
}

void KeepingVisibleNode::onCameraIn(const ITileNode& node) {
    // Deeper nodes are left out by the listener when the maximum level stands in for them.
    if (!getOption().keepMaxLevel || node.isLeaf()) return _createVisibleNode(node, node.isLeaf());
    const int maxLevel = _layer->getMaxLevel();
    // Here the node has children. With a maximum of 15 and the camera at level 17, a node of level
    // 15 stands in for them; one of level 14 does not, nor does the node of level 15 while the
    // camera is at 15.
    _createVisibleNode(
        node, maxLevel < _getTileSystem().getCurrentLevel() && node.getLevel() == maxLevel);
}

// Wants the node's tile if it is a leaf within the level range, and otherwise gives it up. The
// parent's tile is given up in both cases, since the children now cover its ground.
void KeepingVisibleNode::_createVisibleNode(const ITileNode& node, bool asLeaf) {
    const TileKey& key = node.getKey();
    const auto parent = node.getParent();
    if (!asLeaf || !_isInLevelRange(node)) {
        _removeVisibleNode(node);
        if (!parent) return;
        // With a maximum of 15, a node of level 16 has its parent's tile taken away at once, while
        // a node of level 15 leaves its parent to the gentler way.
        if (key.level <= _layer->getMaxLevel()) return _removeVisibleNode(*parent);
        return _immediatleyRemoveVisibleNode(parent->getKey());
    }

    // A scheduled tile is still in the layer, so taking it off the schedule brings it back without
    // a load. A waiting one is loaded already. Only otherwise is it requested.
    if (_scheduled.erase(key) == 0 && !_waiting.contains(key)) _request(key);
    if (parent) _removeVisibleNode(*parent);
}

// Gives up a tile in whatever state it is: loading, waiting or shown. A shown tile in view is only
// scheduled, so that it covers the ground until its replacements are in.
void KeepingVisibleNode::_removeVisibleNode(const ITileNode& node) {
    const TileKey& key = node.getKey();
    const int currentLevel = _getTileSystem().getCurrentLevel();
    // With zoomInOut off and the camera at level 12, a tile of level 13 goes at once, in view or
    // not.
    if ((!getOption().zoomInOut && key.level > currentLevel) ||
        _layer->getMinLevel() > currentLevel) {
        return _immediatleyRemoveVisibleNode(key);
    }
    if (_cancel(key)) return;
    if (node.isInFrustum()) {
        // The erase runs first: a tile that was still waiting is dropped and nothing is scheduled
        // for it.
        if (_waiting.erase(key) == 0 && _isShown(key)) _scheduled.insert(key);
    } else if (!_isShown(key)) {
        _waiting.erase(key);
    } else {
        // Out of view no gap can be seen, so the tile need not wait for its replacement.
        _removeShape(key);
        _scheduled.erase(key);
    }
}

// Leaves the tile in none of the states, neither loading, waiting, shown nor scheduled.
void KeepingVisibleNode::_immediatleyRemoveVisibleNode(const TileKey& key) {
    if (_cancel(key)) return;
    if (!_isShown(key)) {
        _waiting.erase(key);
    } else {
        _removeShape(key);
        _scheduled.erase(key);
    }
}

void KeepingVisibleNode::onRemoved(const ITileNode& node) {
    _removeVisibleNode(node);
    const auto parent = node.getParent();
    // When the children go, the parent may be the visible leaf again. The child was dealt with
    // first, so if its tile is shown and in view it can stay until the parent's is loaded.
    if (parent && _IsVisibleLeaf(*parent)) _createVisibleNode(*parent, true);
}

void KeepingVisibleNode::_onLoaded(const TileKey& key, const std::shared_ptr<IShape>& shape,
                                   bool fromNetwork) {
    _addWatingContent(key, shape, fromNetwork);
    // Runs even if the load brought no shape, so that an empty result does not hold up the swap.
    _mergeTile();
}

void KeepingVisibleNode::_addWatingContent(const TileKey& key, const std::shared_ptr<IShape>& shape,
                                           bool animate) {
    if (!shape) return;
    // An overlapping tile is still in the layer, and adding this one now would show both. If
    // nothing overlaps, the ground is bare and the shape goes in at once.
    if (_isExistFamily(key)) {
        _waiting.try_emplace(key, shape);
        return;
    }
    _layer->addShape(key, shape);
    if (animate) getOption().animator->addShape(shape);
}

bool KeepingVisibleNode::_isExistFamily(const TileKey& key) const {
    auto& tiles = _getTileSystem();
    const Box3d box = tiles.getNodeBound(key);
    const terrain::TileBound bound{
        .maxX = box.max.x, .minX = box.min.x, .minY = box.min.y, .maxY = box.max.y};
    return std::ranges::any_of(_layer->getContentTiles(), [&](const auto& tile) {
        const auto node = tiles.findNode(tile.first);
        // A tile whose node is gone from the tree does not count as overlapping.
        return node && node->isFamily(bound);
    });
}

void KeepingVisibleNode::_mergeTile() {
    if (!_getLoads().empty()) return;
    // Old tiles go and new ones come within one call, so no frame is drawn between the two.
    _removeScheduled();
    // The table is emptied before the loop, so whatever addShape sets off cannot disturb the
    // entries being walked.
    for (const auto& [key, shape] : std::exchange(_waiting, {})) {
        _layer->addShape(key, shape);
    }
}

void KeepingVisibleNode::_removeScheduled() {
    for (const TileKey& key : std::exchange(_scheduled, {})) {
        _removeShape(key);
    }
}

// The layer may hold tiles whose nodes are not visible now; those are kept but not drawn. A
// scheduled tile is drawn although its node may have left the visible table.
bool KeepingVisibleNode::_isDrawn(const TileKey& key) const {
    return _getTraverser().getVisibleNodeKeyTable().contains(key) || _scheduled.contains(key);
}

void KeepingVisibleNode::extractVisibleShape(traverser::IShapeCollector& collector) {
    // Below the minimum level nothing is drawn, so the scheduled tiles have no ground left to
    // cover and can go at once.
    if (_isBelowMinLevel()) return _removeScheduled();

    if (getOption().drawWaitingContent) {
        for (const auto& [key, shape] : _waiting) {
            shape->extractScene(collector);
            // Passing through the layer is what lays a raster tile on its place.
            _layer->addShape(key, shape);
            collector.addShapes(shape);
            // The shape is taken out again because it still counts as waiting; _mergeTile adds it
            // for good.
            _layer->removeShape(key);
        }
    }
    for (const auto& [key, shape] : _layer->getContentTiles()) {
        if (!_isDrawn(key)) continue;
        shape->extractScene(collector);
        collector.addShapes(shape);
    }
}

// Draws an overlay tile only where the terrain's own layer holds a tile of the same key. The layer
// must have a terrain by then. Just the first renderable of the first mesh is collected.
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
        // The renderable reaches the collector without its shape, so it is tied to its mesh here.
        renderable->setMesh(mesh.get());
        renderable->setIndexOffset(0);
        collector->addRenderable(renderable);
    }
}

}  // namespace zarvo::scene::layer::policy
