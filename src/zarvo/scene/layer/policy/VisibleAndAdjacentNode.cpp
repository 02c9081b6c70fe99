#include "zarvo/scene/layer/policy/VisibleAndAdjacentNode.h"

#include <algorithm>

#include "zarvo/scene/TileFamily.h"
#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/traverser/IShapeCollector.h"
#include "zarvo/scene/traverser/ITileTraverser.h"

namespace zarvo::scene::layer::policy {

void VisibleAndAdjacentNode::_doEnable() {
    using enum terrain::TileSystemEvent;
    _listenToNodes(Removed, std::bind_front(&VisibleAndAdjacentNode::_removeVisibleNode, this));
    _listen(Updated, [this] { _collectCreatingNodes(); });
    _collectCreatingNodes();
}

void VisibleAndAdjacentNode::_onLoaded(const TileKey& key, const std::shared_ptr<IShape>& shape,
                                       bool) {
    if (shape) _layer->addShape(key, shape);
}

int VisibleAndAdjacentNode::_getBaseLevel() const {
    return std::min(_layer->getMaxLevel(), _getTileSystem().getCurrentLevel() - _depth);
}

void VisibleAndAdjacentNode::_collectCreatingNodes() {
    const int baseLevel = _getBaseLevel();
    const int maxLevel = _layer->getMaxLevel();
    for (const auto& leaf : _getTraverser().getLeafNodes()) {
        if (getOption().keepMaxLevel && leaf->getLevel() > maxLevel) {
            const auto ancestor = _getTileSystem().findNode(ancestorAt(leaf->getKey(), maxLevel));
            if (ancestor) _createVisibleNode(*ancestor);
        } else if (leaf->getLevel() >= baseLevel) {
            _createVisibleNode(*leaf);
        }
    }
}

void VisibleAndAdjacentNode::_createVisibleNode(const ITileNode& node) {
    const TileKey& key = node.getKey();
    _retained.erase(key);
    if (_isShown(key) || _getLoads().contains(key)) return;

    for (const auto& [shown, shape] : _layer->getContentTiles()) {
        if (overlaps(shown, key)) _retained.insert(shown);
    }
    if (node.isInFrustum()) return _request(key);
    const bool isCurrent = key.level == _getTileSystem().getCurrentLevel();
    _request(key, isCurrent ? Priority::Normal : Priority::Low);
}

void VisibleAndAdjacentNode::_removeVisibleNode(const ITileNode& node) {
    const TileKey& key = node.getKey();
    if (!_cancel(key) && _isShown(key)) _retained.insert(key);
}

bool VisibleAndAdjacentNode::_isBeingReplaced(const TileKey& key) const {
    return std::ranges::any_of(_getLoads(),
                               [&](const auto& load) { return overlaps(load.first, key); });
}

void VisibleAndAdjacentNode::_removeExpired() {
    for (auto key = _retained.begin(); key != _retained.end();) {
        if (_isBeingReplaced(*key)) {
            ++key;
        } else {
            _removeShape(*key);
            key = _retained.erase(key);
        }
    }
}

void VisibleAndAdjacentNode::_retainUnwanted() {
    const auto& tiles = _getTileSystem();
    const int baseLevel = _getBaseLevel();
    for (const auto& [key, shape] : _layer->getContentTiles()) {
        const auto node = tiles.findNode(key);
        const bool isFinest = key.level == _layer->getMaxLevel() || (node && node->isLeaf());
        if (key.level < baseLevel || !isFinest) _retained.insert(key);
    }
}

void VisibleAndAdjacentNode::extractVisibleShape(traverser::IShapeCollector& collector) {
    if (_isBelowMinLevel()) return _retained.clear();
    _removeExpired();
    _retainUnwanted();

    const auto& tiles = _layer->getContentTiles();
    const auto draw = [&](auto isNext) {
        for (const auto& [key, shape] : tiles) {
            const bool retained = _retained.contains(key);
            if (isNext(key, retained) && (!retained || _isBeingReplaced(key))) {
                _Offer(shape, collector);
            }
        }
    };
    const int current = _getTileSystem().getCurrentLevel();
    collector.checkFrustum(true);
    draw([&](const TileKey& key, bool retained) { return key.level < current && retained; });
    draw([&](const TileKey& key, bool retained) { return key.level < current && !retained; });
    draw([&](const TileKey& key, bool) { return key.level >= current; });
    collector.checkFrustum(false);
}

}  // namespace zarvo::scene::layer::policy
