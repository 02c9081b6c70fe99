/*
 * Sorts the nodes of one update into visible nodes and leaves. The visible ones go into a set for
 * quick membership tests and into a table by key, and the variant with heights also tracks the
 * highest leaf.
 */
#include "zarvo/scene/traverser/TileTraverser.h"

#include <algorithm>

#include "zarvo/physics/bound/IBoundingVolume.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/terrain/ITileNode.h"

namespace zarvo::scene::traverser {

using terrain::ITileNode;

bool TileTraverser::enterNode(const std::shared_ptr<ITileNode>& node) const {
    return node->getBound()->isInFrustum(_camera->getFrustum());
}

void TileTraverser::addNode(const std::shared_ptr<ITileNode>& node) {
    _visibleNodes.insert(node);
    // A second node with the same key still enters the set above, so the set can be larger than
    // the table.
    _visibleNodesByKey.try_emplace(node->getKey(), node);
}

void TileTraverser::addLeafNode(const std::shared_ptr<ITileNode>& node) {
    _leafNodes.insert(node);
}

bool TileTraverser::isVisibleNode(const std::shared_ptr<ITileNode>& node) const {
    return _visibleNodes.contains(node);
}

void TileTraverser::reset() {
    _visibleNodes.clear();
    _visibleNodesByKey.clear();
    _leafNodes.clear();
}

void Tile3dTraverser::addLeafNode(const std::shared_ptr<ITileNode>& node) {
    TileTraverser::addLeafNode(node);
    // The maximum starts at 0, so leaves wholly below 0 leave it there.
    _maxHeight = std::max(_maxHeight, static_cast<float>(node->getBound()->getMax().z));
}

void Tile3dTraverser::reset() {
    TileTraverser::reset();
    _maxHeight = 0.0f;
}

}  // namespace zarvo::scene::traverser
