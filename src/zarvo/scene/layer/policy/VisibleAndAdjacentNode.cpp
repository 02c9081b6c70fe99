/*
 * Requests the leaves near the current level and holds old tiles back until the loads over their
 * ground have ended. The collecting methods walk the leaves on each Updated event and hand them to
 * _createVisibleNode, which notes in `_families` the shown tiles that the new load overlaps and
 * raises their counts in `_retained`. The counts fall again when the load ends or is cancelled.
 * Removal is left to extractVisibleShape, which drops the retained tiles whose count is zero and
 * offers the others, so the layer sheds tiles while it is being drawn.
 */
#include "zarvo/scene/layer/policy/VisibleAndAdjacentNode.h"

#include <algorithm>

#include "zarvo/math/primitive/AxisAlignedBox.h"
#include "zarvo/physics/bound/IBoundingVolume.h"
#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/node/shape/IShape.h"
#include "zarvo/scene/traverser/IShapeCollector.h"
#include "zarvo/scene/traverser/ITileTraverser.h"

namespace zarvo::scene::layer::policy {

namespace {

/// Strictly inside, in x and y.
bool isInside(const Vector3d& point, const Vector3d& min, const Vector3d& max) {
    return min.x < point.x && point.x < max.x && min.y < point.y && point.y < max.y;
}

}  // namespace

void VisibleAndAdjacentNode::_doEnable() {
    using enum terrain::TileSystemEvent;
    _listenToNodes(Removed, std::bind_front(&VisibleAndAdjacentNode::_removeVisibleNode, this));
    if (getOption().keepMaxLevel) {
        _listen(Updated, [this] { _collectCreatingNodesKeepMaxLevel(); });
        // Leaves that exist already are taken now instead of at the next Updated event.
        _collectCreatingNodesKeepMaxLevel();
    } else {
        _listen(Updated, [this] { _collectCreatingNodes(); });
        _collectCreatingNodes();
    }
}

void VisibleAndAdjacentNode::_doDisable() {
    _families.clear();
    _retained.clear();
}

// With a current level of 15, a depth of 2 and a maximum of 18 this gives 13. At level 22 it gives
// 18 instead of 20: uncapped, tiles of the maximum level would count as too coarse.
int VisibleAndAdjacentNode::_getBaseLevel() const {
    return std::min(_layer->getMaxLevel(), _getTileSystem().getCurrentLevel() - _depth);
}

void VisibleAndAdjacentNode::_collectCreatingNodes() {
    const int baseLevel = _getBaseLevel();
    for (const auto& leaf : _getTraverser().getLeafNodes()) {
        if (leaf->isLeaf() && leaf->getLevel() >= baseLevel) _createVisibleNode(*leaf);
    }
}

void VisibleAndAdjacentNode::_collectCreatingNodesKeepMaxLevel() {
    const int baseLevel = _getBaseLevel();
    const int maxLevel = _layer->getMaxLevel();
    for (const auto& leaf : _getTraverser().getLeafNodes()) {
        if (leaf->getLevel() <= maxLevel) {
            if (leaf->getLevel() >= baseLevel) _createVisibleNode(*leaf);
            continue;
        }
        auto ancestor = leaf->getParent();
        // With a maximum of 18, a leaf of level 20 climbs to its ancestor of level 18. Several
        // leaves can share that ancestor; _createVisibleNode turns away a key that is loading or
        // shown.
        while (ancestor && ancestor->getLevel() > maxLevel) {
            ancestor = ancestor->getParent();
        }
        if (ancestor) _createVisibleNode(*ancestor);
    }
}

void VisibleAndAdjacentNode::_createVisibleNode(const ITileNode& node) {
    const TileKey& key = node.getKey();
    // Wanted again, so the shape stays.
    if (_retained.erase(key) > 0) return;
    if (_getLoads().contains(key) || _isShown(key)) return;

    std::vector<TileKey> family;
    for (const auto& [shown, shape] : _layer->getContentTiles()) {
        const Box3d box = _getTileSystem().getNodeBound(shown);
        if (!_isFamily(node, shown, box)) continue;
        // An entry made by another load is kept and counted on: a shown parent whose four children
        // are requested reaches 4.
        auto& held = _retained.try_emplace(shown, TimeLimitNode{shown, shape, 0}).first->second;
        ++held.count;
        family.push_back(shown);
    }

    // A node in the frustum takes the default priority of _request; off the screen, the current
    // level goes before the others.
    if (node.isInFrustum()) {
        _request(key);
    } else if (key.level == _getTileSystem().getCurrentLevel()) {
        _request(key, Priority::Normal);
    } else {
        _request(key, Priority::Low);
    }
    _families[key] = std::move(family);
}

bool VisibleAndAdjacentNode::_isFamily(const ITileNode& node, const TileKey& key,
                                       const Box3d& box) {
    const auto& bound = *node.getBound();
    // The centre of the finer tile is tested against the box of the coarser one, as touching
    // neighbours share edges but not centres. For a node spanning 0 to 4, a finer tile from 3 to 4
    // has its centre at 3.5 and matches, while one from 4 to 5 does not.
    if (key.level > node.getLevel()) {
        return isInside((box.min + box.max) * 0.5, bound.getMin(), bound.getMax());
    }
    return isInside(bound.getCenter(), box.min, box.max);
}

void VisibleAndAdjacentNode::_releaseFamily(const TileKey& key) {
    // Extracting the entry makes a second release of the same load do nothing.
    const auto family = _families.extract(key);
    if (!family) return;
    for (const TileKey& member : family.mapped()) {
        // The member may have left `_retained` meanwhile, because it was wanted again or the map
        // was cleared.
        if (const auto held = _retained.find(member); held != _retained.end()) --held->second.count;
    }
}

void VisibleAndAdjacentNode::_onLoaded(const TileKey& key, const std::shared_ptr<IShape>& shape,
                                       bool) {
    // Comes before the null check, so a load that brought no shape lets go of its family too. The
    // old tiles stay until the next extraction, when the new shape is already in the layer.
    _releaseFamily(key);
    if (shape) _layer->addShape(key, shape);
}

void VisibleAndAdjacentNode::_removeVisibleNode(const ITileNode& node) {
    const TileKey& key = node.getKey();
    // A load that could be cancelled has no shape to retain, only a family to let go.
    if (_cancel(key)) return _releaseFamily(key);
    const auto& tiles = _layer->getContentTiles();
    if (const auto tile = tiles.find(key); tile != tiles.end()) {
        // The next extraction removes it, unless a load holds it by then.
        _retained.try_emplace(key, TimeLimitNode{key, tile->second, 0});
    }
}

void VisibleAndAdjacentNode::extractVisibleShape(traverser::IShapeCollector& collector) {
    if (_isBelowMinLevel()) return _retained.clear();
    const auto& tiles = _getTileSystem();
    const int currentLevel = tiles.getCurrentLevel();

    // The layer holds tiles off the screen too, so the check is on while they are offered and off
    // again afterwards.
    collector.checkFrustum(true);
    std::map<TileKey, std::shared_ptr<IShape>> drawLater;
    for (const auto& [key, held] : _retained) {
        if (held.count == 0) {
            _expiredKeys.push_back(key);
        } else if (key.level < currentLevel) {
            _Offer(held.shape, collector);
        } else {
            drawLater.emplace(key, held.shape);
        }
    }
    // Erasing inside the loop above would invalidate its iterator. It has to happen before the
    // layer's tiles are walked, or these would be met there again.
    for (const TileKey& key : _expiredKeys) {
        _retained.erase(key);
        _removeShape(key);
    }
    _expiredKeys.clear();

    const int baseLevel = _getBaseLevel();
    const int maxLevel = _layer->getMaxLevel();
    for (const auto& [key, shape] : _layer->getContentTiles()) {
        if (_retained.contains(key)) continue;
        const auto node = tiles.findNode(key);
        const bool isLeaf = node && node->isLeaf();
        // With levels 13 to 18 wanted, a tile of level 12 fails, and so does one of level 15 whose
        // node has split or is gone. Level 18 passes without being a leaf, since it may stand in
        // for finer leaves.
        if (key.level < baseLevel || (key.level != maxLevel && !isLeaf)) {
            // No longer wanted: it goes at the next extraction unless a load holds it by then.
            _retained.emplace(key, TimeLimitNode{key, shape, 0});
        } else if (key.level < currentLevel) {
            _Offer(shape, collector);
        } else {
            drawLater.emplace(key, shape);
        }
    }
    for (const auto& [key, shape] : drawLater) {
        _Offer(shape, collector);
    }
    collector.checkFrustum(false);
}

}  // namespace zarvo::scene::layer::policy
