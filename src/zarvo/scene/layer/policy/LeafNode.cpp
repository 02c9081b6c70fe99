#include "zarvo/scene/layer/policy/LeafNode.h"

#include <algorithm>

#include "zarvo/scene/TileFamily.h"
#include "zarvo/scene/node/shape/IShape.h"
#include "zarvo/scene/traverser/IShapeCollector.h"
#include "zarvo/scene/traverser/ITileTraverser.h"

namespace zarvo::scene::layer::policy {

void LeafNode::_doEnable() {
    _listen(terrain::TileSystemEvent::Changed, [this] { _onChanged(); });

    const auto& leaves = _getTraverser().getLeafNodes();
    for (const auto& leaf : leaves) {
        if (leaf->isInFrustum()) _request(leaf->getKey());
    }
    for (const auto& leaf : leaves) {
        if (!leaf->isInFrustum()) _request(leaf->getKey(), Priority::Low);
    }
}

void LeafNode::_onChanged() {
    _dropStaleLoads();
    _requestNewLeaves(true);
    _requestNewLeaves(false);
    _placeCompleteFamilies();
}

void LeafNode::_dropStaleLoads() {
    for (auto load = _getLoads().begin(); load != _getLoads().end();) {
        const TileKey key = load++->first;
        if (!_isLeaf(key)) _cancel(key);
    }
    std::erase_if(_parked, [this](const auto& tile) { return !_isLeaf(tile.first); });
}

void LeafNode::_requestNewLeaves(bool urgent) {
    const auto& tiles = _getTileSystem();
    const auto request = [&](const ITileNode& node) {
        const TileKey& key = node.getKey();
        if (!node.isLeaf() && key.level != _layer->getMaxLevel()) return;
        if (urgent != (node.isInFrustum() || key.level == tiles.getCurrentLevel())) return;
        if (_parked.contains(key)) return;
        _request(key, urgent ? std::nullopt : std::optional(Priority::Low));
    };

    for (const auto& node : tiles.getCreatedNode()) {
        request(*node);
    }
    for (const auto& node : tiles.getRemovedNode()) {
        if (const auto parent = tiles.findNode(parentOf(node->getKey()))) request(*parent);
    }
}

void LeafNode::_onLoaded(const TileKey& key, const std::shared_ptr<IShape>& shape, bool) {
    _parked.try_emplace(key, shape);
    _placeCompleteFamilies();
}

void LeafNode::_placeCompleteFamilies() {
    const auto isWaiting = [this](const TileKey& holder) {
        return std::ranges::any_of(
            _getLoads(), [&](const auto& load) { return isDescendant(load.first, holder); });
    };

    // The first of a family takes its holder away, so its siblings follow in the same pass.
    for (auto next = _parked.begin(); next != _parked.end();) {
        const auto tile = next++;
        const auto holder = _findHolder(tile->first);
        if (holder && isWaiting(*holder)) continue;
        if (holder) _removeShape(*holder);
        const auto arrived = _parked.extract(tile);
        _place(arrived.key(), arrived.mapped());
    }
}

void LeafNode::_place(const TileKey& key, const std::shared_ptr<IShape>& shape) {
    if (_isLeaf(key)) _removeShapesIf([&](const TileKey& held) { return isDescendant(held, key); });
    if (shape) _layer->addShape(key, shape);
}

void LeafNode::_removeShapesIf(const std::function<bool(const TileKey&)>& condition) {
    const auto& tiles = _layer->getContentTiles();
    for (auto tile = tiles.begin(); tile != tiles.end();) {
        const TileKey key = tile++->first;
        if (condition(key)) _removeShape(key);
    }
}

bool LeafNode::_isLeaf(const TileKey& key) const {
    const auto node = _getTileSystem().findNode(key);
    return node && node->isLeaf();
}

std::optional<TileKey> LeafNode::_findHolder(const TileKey& key) const {
    for (int level = key.level - 1; level >= 0; --level) {
        if (const TileKey ancestor = ancestorAt(key, level); _isShown(ancestor)) return ancestor;
    }
    return std::nullopt;
}

bool LeafNode::_isHeld(const TileKey& key) const {
    const auto isAncestor = [&](const auto& entry) { return isDescendant(key, entry.first); };
    return std::ranges::any_of(_getLoads(), isAncestor) || std::ranges::any_of(_parked, isAncestor);
}

void LeafNode::extractVisibleShape(traverser::IShapeCollector& collector) {
    if (_isBelowMinLevel()) return _removeShapesIf(std::bind_front(&LeafNode::_isHeld, this));

    for (const auto& [key, shape] : _parked) {
        collector.checkFrustum(true);
        if (shape) _Offer(shape, collector);
    }
    const auto& visible = _getTraverser().getVisibleNodeKeyTable();
    for (const auto& [key, shape] : _layer->getContentTiles()) {
        if (visible.contains(key)) {
            collector.checkFrustum(false);
            shape->extractScene(collector);
            collector.addShapes(shape);
        } else if (_isHeld(key)) {
            collector.checkFrustum(true);
            _Offer(shape, collector);
        }
    }
}

}  // namespace zarvo::scene::layer::policy
