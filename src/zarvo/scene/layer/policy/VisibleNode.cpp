/*
 * Ties each tile directly to the visibility of its node. A leaf that comes into view is requested
 * and its parent's tile dropped; a node that leaves the view or the tree loses its load or its
 * shape. Both paths meet in _removeVisibleNode, which spares visible leaves, so it can be called
 * for a node without checking first.
 */
#include "zarvo/scene/layer/policy/VisibleNode.h"

#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/traverser/ITileTraverser.h"

namespace zarvo::scene::layer::policy {

void VisibleNode::_doEnable() {
    using enum terrain::TileSystemEvent;
    _listenToNodes(CameraIn, std::bind_front(&VisibleNode::_createVisibleNode, this));
    _listenToNodes(CameraOut, std::bind_front(&VisibleNode::_removeVisibleNode, this));
    _listenToNodes(Removed, std::bind_front(&VisibleNode::onRemoved, this));

    for (const auto& [key, node] : _getTraverser().getVisibleNodeKeyTable()) {
        if (_IsVisibleLeaf(*node)) _createVisibleNode(*node);
    }
}

void VisibleNode::_onLoaded(const TileKey& key, const std::shared_ptr<IShape>& shape, bool) {
    if (shape) _layer->addShape(key, shape);
}

void VisibleNode::_createVisibleNode(const ITileNode& node) {
    if (node.isLeaf() && _isInLevelRange(node)) {
        _request(node.getKey());
    } else {
        // A node that has split or lies outside the level range gives up what it had.
        _removeVisibleNode(node);
    }
    if (const auto parent = node.getParent()) _removeVisibleNode(*parent);
}

void VisibleNode::_removeVisibleNode(const ITileNode& node) {
    if (_IsVisibleLeaf(node)) return;
    // A pending load is cancelled; if there was none, the shape is removed instead.
    if (!_cancel(node.getKey())) _removeShape(node.getKey());
}

void VisibleNode::onRemoved(const ITileNode& node) {
    _removeVisibleNode(node);
    const auto parent = node.getParent();
    // While the parent still has other children it is no leaf, and nothing is requested.
    if (parent && _IsVisibleLeaf(*parent)) _createVisibleNode(*parent);
}

}  // namespace zarvo::scene::layer::policy
