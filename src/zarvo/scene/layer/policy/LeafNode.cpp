/*
 * Turns tile system events into three kinds of load: a plain one that adds its shape on arrival,
 * one under a shown ancestor that holds the ground, and one that replaces shown descendants.
 * `_createContent` and `_deleteContent` pick the kind, and the two completion methods swap the
 * shapes in the layer. A completion counts only while its load is still in the load maps.
 * `_holderOf`, `_holderPending` and `_holderReady` describe the same groups of children and have
 * to change together. Drawing reads these records as well as the layer's tiles.
 */
#include "zarvo/scene/layer/policy/LeafNode.h"

#include <utility>

#include "zarvo/scene/node/shape/IShape.h"
#include "zarvo/scene/traverser/IShapeCollector.h"
#include "zarvo/scene/traverser/ITileTraverser.h"

namespace zarvo::scene::layer::policy {

LeafNode::~LeafNode() {
    // The completions point at this policy.
    _cancelAll();
}

void LeafNode::_doEnable() {
    using enum terrain::TileSystemEvent;
    _listen(Changed, [this] { onChanged(); });
    _listen(Created, [this] { onCreated(); });
    _listen(Removed, [this] { onRemoved(); });
    _listen(Updated, [this] { onPartitionNodePostUpdate(); });

    std::vector<Node> offScreen;
    for (const auto& leaf : _getTraverser().getLeafNodes()) {
        if (leaf->isInFrustum()) {
            _createContent(leaf, std::nullopt);
        } else {
            offScreen.push_back(leaf);
        }
    }
    for (const auto& leaf : offScreen) {
        _createContent(leaf, Priority::Low);
    }
    _staleKeys.clear();
}

void LeafNode::_doDisable() {
    _cancelAll();
    _creatingKeys.clear();
    _replacingKeys.clear();
    _holderOf.clear();
    for (const TileKey& key : std::exchange(_heldKeys, {})) {
        _layer->removeShape(key);
    }
    _heldDescendants.clear();
    _holderPending.clear();
    _holderReady.clear();
    // Nodes left over from an update cut short belong to a tree that a later enable walks anew.
    _deferredCreated.clear();
    _deferredRemoved.clear();
}

// Each map is emptied before its commands are cancelled, so a completion that runs during `cancel`
// finds no entry and returns without touching the layer.
void LeafNode::_cancelAll() {
    for (Loads* loads : {&_creatingLoads, &_replacingLoads}) {
        for (const auto& [key, command] : std::exchange(*loads, {})) {
            command->cancel();
        }
    }
}

void LeafNode::onChanged() {
    const auto& tiles = _getTileSystem();
    const auto isLeaf = [&](const TileKey& key) {
        const auto node = tiles.findNode(key);
        return node && node->isLeaf();
    };

    // A tile that has split, or whose node is gone, gives up its load or parked shape. Its key is
    // only noted here, because erasing it from `_holderOf` inside the loop would invalidate the
    // iterator.
    for (const auto& [key, holder] : _holderOf) {
        if (isLeaf(key)) continue;
        _deleteCreatingContentProcessingContent(key, holder);
        _staleKeys.push_back(key);
    }
    for (const TileKey& key : _staleKeys) {
        _creatingKeys.erase(key);
        _holderOf.erase(key);
    }
    _staleKeys.clear();

    // A replacing load ends likewise when its tile is no leaf any more. The descendants' keys stay
    // in `_heldKeys`, so their shapes can still be drawn without the load.
    for (const auto& [key, descendants] : _heldDescendants) {
        if (isLeaf(key)) continue;
        _deleteRemovingNodeContentProcessingContent(key);
        _staleKeys.push_back(key);
    }
    for (const TileKey& key : _staleKeys) {
        _heldDescendants.erase(key);
        _replacingKeys.erase(key);
    }
    _staleKeys.clear();
}

void LeafNode::onCreated() {
    const auto& tiles = _getTileSystem();
    const int maxLevel = _layer->getMaxLevel();
    const int currentLevel = tiles.getCurrentLevel();
    for (const auto& node : tiles.getCreatedNode()) {
        // A split node of the layer's deepest level stands for its leaves.
        if (!node->isLeaf() && node->getLevel() != maxLevel) continue;
        // With current level 15, an off-screen leaf of level 14 waits for the end of the update,
        // while one of level 15 is loaded now with the layer's priority.
        if (!node->isInFrustum() && node->getLevel() != currentLevel) {
            _deferredCreated.push_back(node);
            continue;
        }
        _createContent(node, std::nullopt);
    }
}

void LeafNode::onRemoved() {
    const auto& tiles = _getTileSystem();
    const int maxLevel = _layer->getMaxLevel();
    const int currentLevel = tiles.getCurrentLevel();
    for (const auto& node : tiles.getRemovedNode()) {
        const auto parent = node->getParent();
        if (!parent) continue;
        if (!parent->isLeaf() && parent->getLevel() != maxLevel) continue;
        if (!parent->isInFrustum() && parent->getLevel() != currentLevel) {
            _deferredRemoved.push_back(node);
            continue;
        }
        // Siblings removed together lead to the same parent. Once the first call has started a
        // load for it, the later ones find that load recorded and start no second one.
        _deleteContent(node, std::nullopt);
    }
}

void LeafNode::onPartitionNodePostUpdate() {
    for (const auto& node : std::exchange(_deferredCreated, {})) {
        _createContent(node, Priority::Low);
    }
    for (const auto& node : std::exchange(_deferredRemoved, {})) {
        _deleteContent(node, Priority::Low);
    }
}

void LeafNode::_createContent(const Node& node, std::optional<Priority> priority) {
    const TileKey& key = node->getKey();
    // A shape left from an earlier visit is reused. The tile's own node now decides whether it is
    // drawn, so the hold ends.
    if (_isShown(key)) {
        _heldKeys.erase(key);
        return;
    }
    // A second load would leave the first one's completion to count for it.
    if (_creatingKeys.contains(key)) return;
    if (const auto holder = _findHoldingNodeForCreating(*node)) {
        return _doLoadingForCreatingNode(holder->getKey(), key, priority);
    }
    if (_doLoadingForRemovingNode(*node, priority)) return;
    _doPlainLoading(key, priority);
}

// Tries shown descendants before a shown ancestor, the reverse of `_createContent`. With neither,
// only a parent that is a leaf gets a plain load.
void LeafNode::_deleteContent(const Node& removed, std::optional<Priority> priority) {
    const auto parent = removed->getParent();
    if (!parent) return;
    const TileKey& key = parent->getKey();
    if (_isShown(key)) return;
    if (_doLoadingForRemovingNode(*parent, priority)) return;
    if (_holderOf.contains(key)) return;
    if (const auto holder = _findHoldingNodeForCreating(*parent)) {
        _doLoadingForCreatingNode(holder->getKey(), key, priority);
    } else if (parent->isLeaf()) {
        _doPlainLoading(key, priority);
    }
}

LeafNode::Node LeafNode::_findHoldingNodeForCreating(const ITileNode& node) {
    // The walk can go up to the root. If the tile of level 11 is not shown but that of level 10
    // is, a node of level 12 gets the level 10 tile as its holder.
    for (auto ancestor = node.getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (!_isShown(ancestor->getKey())) continue;
        _heldKeys.erase(ancestor->getKey());
        return ancestor;
    }
    return nullptr;
}

void LeafNode::_doLoadingForCreatingNode(const TileKey& holder, const TileKey& key,
                                         std::optional<Priority> priority) {
    _holderReady.try_emplace(holder);
    _holderPending.try_emplace(holder, 0);
    _holderOf.try_emplace(key, holder);
    _creatingKeys.insert(key);
    // Four children requested under one holder raise the count from 0 to 4. Each arrival or
    // cancellation lowers it by one, and an arrival that brings it to 0 makes the swap.
    ++_holderPending[holder];
    _creatingLoads[key] =
        _load(key, priority, std::bind_front(&LeafNode::onLoadingCompleteForCreating, this, key));
}

void LeafNode::_doPlainLoading(const TileKey& key, std::optional<Priority> priority) {
    // A tile that is its own holder marks a load with no siblings to wait for, so its completion
    // adds the shape at once.
    _holderOf[key] = key;
    _creatingKeys.insert(key);
    _creatingLoads[key] =
        _load(key, priority, std::bind_front(&LeafNode::onLoadingCompleteForCreating, this, key));
}

bool LeafNode::_doLoadingForRemovingNode(const ITileNode& node, std::optional<Priority> priority) {
    const TileKey& key = node.getKey();
    // A running replacement already has its set of descendants, so a second call leaves it alone.
    if (_heldDescendants.contains(key)) return true;

    std::unordered_set<Node> descendants;
    for (int slot = 0; slot < node.getChildrenCount(); ++slot) {
        _findHoldingNodeForRemovingNode(node.getChildren(slot), descendants);
    }
    if (descendants.empty()) {
        _heldKeys.erase(key);
        return false;
    }
    _replacingKeys.insert(key);
    _heldDescendants[key] = std::move(descendants);
    _replacingLoads[key] =
        _load(key, priority, std::bind_front(&LeafNode::onLoadingCompleteForRemoving, this, key));
    return true;
}

void LeafNode::_findHoldingNodeForRemovingNode(const Node& node,
                                               std::unordered_set<Node>& descendants) {
    if (!node) return;
    // The search stops at the first shown tile on each branch. If one child is shown and another
    // is not but has two shown children, the set gets three nodes.
    if (_isShown(node->getKey())) {
        descendants.insert(node);
        _heldKeys.insert(node->getKey());
        return;
    }
    if (node->isLeaf()) return;
    for (int slot = 0; slot < node->getChildrenCount(); ++slot) {
        _findHoldingNodeForRemovingNode(node->getChildren(slot), descendants);
    }
}

void LeafNode::onLoadingCompleteForCreating(const TileKey& key, const Object& result) {
    const auto shape = std::dynamic_pointer_cast<IShape>(result);
    const auto load = _creatingLoads.find(key);
    if (load == _creatingLoads.end()) return;
    const auto holder = _holderOf.find(key);
    if (!load->second->isCancelled() && holder != _holderOf.end()) {
        // The holder's key is copied because `_onCompleteCreatingChildren` erases the `_holderOf`
        // entries that a reference would point into.
        if (const TileKey holderKey = holder->second; holderKey == key) {
            _holderOf.erase(holder);
            _creatingKeys.erase(key);
            if (shape) _layer->addShape(key, shape);
        } else {
            // A null shape is parked as well, so that the swap clears this tile's records along
            // with those of its siblings.
            _holderReady[holderKey].try_emplace(key, shape);
            if (--_holderPending[holderKey] == 0) {
                _onCompleteCreatingChildren(holderKey, _holderReady[holderKey]);
                _holderReady.erase(holderKey);
                _holderPending.erase(holderKey);
            }
        }
    }
    _creatingLoads.erase(key);
}

void LeafNode::_onCompleteCreatingChildren(const TileKey& holder, const ContentTiles& ready) {
    _layer->removeShape(holder);
    for (const auto& [key, shape] : ready) {
        if (shape) _layer->addShape(key, shape);
        _holderOf.erase(key);
        _creatingKeys.erase(key);
    }
}

void LeafNode::onLoadingCompleteForRemoving(const TileKey& key, const Object& result) {
    const auto shape = std::dynamic_pointer_cast<IShape>(result);
    const auto load = _replacingLoads.find(key);
    if (load == _replacingLoads.end()) return;
    if (!load->second->isCancelled()) {
        // The descendants stayed in the layer until now; they leave in the same call that adds the
        // shape covering their ground.
        for (const auto& node : _heldDescendants[key]) {
            _heldKeys.erase(node->getKey());
            _layer->removeShape(node->getKey());
        }
        if (shape) _layer->addShape(key, shape);
        _heldDescendants.erase(key);
        _replacingKeys.erase(key);
    }
    _replacingLoads.erase(key);
}

void LeafNode::_deleteCreatingContentProcessingContent(const TileKey& key, const TileKey& holder) {
    const auto load = _creatingLoads.find(key);
    if (holder == key) {
        if (load == _creatingLoads.end()) return;
        load->second->cancel();
        _creatingLoads.erase(load);
    } else if (load != _creatingLoads.end()) {
        load->second->cancel();
        _creatingLoads.erase(load);
        // With 3 loads pending, dropping one leaves 2 and the holder keeps waiting. At 0 the count
        // goes, but siblings that have already arrived stay in `_holderReady` and are drawn from
        // there.
        if (--_holderPending[holder] > 0) return;
        _holderPending.erase(holder);
        if (const auto ready = _holderReady.find(holder);
            ready != _holderReady.end() && ready->second.empty()) {
            _holderReady.erase(ready);
        }
    } else if (const auto ready = _holderReady.find(holder); ready != _holderReady.end()) {
        // This child has no load left and its arrival already lowered the count, so only its
        // parked shape is dropped.
        ready->second.erase(key);
        if (ready->second.empty()) _holderReady.erase(ready);
    }
}

void LeafNode::_deleteRemovingNodeContentProcessingContent(const TileKey& key) {
    if (const auto load = _replacingLoads.find(key); load != _replacingLoads.end()) {
        load->second->cancel();
        _replacingLoads.erase(load);
    }
}

bool LeafNode::_isDrawnInView(const ITileNode& node) const {
    const TileKey& key = node.getKey();
    return node.isLeaf() || key.level == _layer->getMaxLevel() || _holderPending.contains(key) ||
           _holderReady.contains(key);
}

void LeafNode::extractVisibleShape(traverser::IShapeCollector& collector) {
    // This test also catches a missing terrain or traverser, which `_getTraverser` below would
    // dereference. Held shapes are removed here, while the other tiles stay in the layer undrawn.
    if (_isBelowMinLevel()) {
        for (const TileKey& key : std::exchange(_heldKeys, {})) {
            _layer->removeShape(key);
        }
        return;
    }

    // Children waiting for their siblings are offered from here, as the layer does not have them
    // before the swap.
    for (const auto& [holder, ready] : _holderReady) {
        for (const auto& [key, shape] : ready) {
            collector.checkFrustum(true);
            if (shape) _Offer(shape, collector);
        }
    }
    // A node found in this table counts as in view, so its shape is drawn with the frustum check
    // off. A held tile may have no node there, so it is offered with the check on.
    const auto& visible = _getTraverser().getVisibleNodeKeyTable();
    for (const auto& [key, shape] : _layer->getContentTiles()) {
        if (const auto node = visible.find(key);
            node != visible.end() && _isDrawnInView(*node->second)) {
            collector.checkFrustum(false);
            shape->extractScene(collector);
            collector.addShapes(shape);
        } else if (_heldKeys.contains(key)) {
            collector.checkFrustum(true);
            _Offer(shape, collector);
        }
    }
}

}  // namespace zarvo::scene::layer::policy
