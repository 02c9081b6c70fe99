/*
 * Keeps a quadtree of panorama tiles in step with the camera. In each update a node asks the
 * traverser whether it is in view, then splits and descends or merges, depending on the tile
 * system's current level. Nodes come from the tile system, which is told of those created,
 * removed, entering view or leaving it. After release, update does nothing.
 */
#include "zarvo/panorama/scene/terrain/PanoramaSphereTileNode.h"

#include <utility>

#include "zarvo/panorama/scene/terrain/PanoramaSphereTileSystem.h"
#include "zarvo/physics/bound/IBoundingVolume.h"
#include "zarvo/scene/traverser/ITileTraverser.h"

namespace zarvo::scene::terrain {

void PanoramaSphereTileNode::initialize(const Vector3d& center, const std::string& panoramaId,
                                        const TileKey& key, int slot) {
    _panoramaId = panoramaId;
    initialize(center, Vector3d::UnitScale(), key.level, key.row, key.column, slot);
}

void PanoramaSphereTileNode::release() {
    // The array is emptied before the children are released. Its entries are null until the first
    // split.
    for (const auto& child : std::exchange(_children, {})) {
        if (child) child->release();
    }
    _parent.reset();
    _tileSystem = nullptr;
}

void PanoramaSphereTileNode::update(const std::shared_ptr<traverser::ITileTraverser>& traverser) {
    if (!_tileSystem) return;

    const std::shared_ptr<ITileNode> self = sharedFrom(this);
    _followCamera(self, traverser->enterNode(self));
    // Out of view, the subtree stays as it is: it is neither split nor merged, and its nodes are
    // not visited.
    if (_inFrustum) {
        traverser->addNode(self);
        if (getLevel() < _tileSystem->getCurrentLevel()) {
            if (_leaf) _makeChildren();
            for (const auto& child : _children) {
                child->update(traverser);
            }
        } else {
            _removeChildren();
        }
    }
    // Checked last, since the split or merge above may have changed it. A leaf is added even when
    // out of view.
    if (_leaf) traverser->addLeafNode(self);
}

void PanoramaSphereTileNode::_followCamera(const std::shared_ptr<ITileNode>& self, bool inView) {
    // Only a change is reported, not every frame in view.
    if (std::exchange(_inFrustum, inView) == inView) return;
    if (inView) {
        _tileSystem->addCameraInNode(self);
    } else {
        _tileSystem->addCameraOutNode(self);
    }
}

void PanoramaSphereTileNode::_makeChildren() {
    for (int slot = 0; auto& child : _children) {
        // The slot's half picks the row, its remainder the column: slot 3 of row 1, column 2 is
        // row 3, column 5 one level down.
        const TileKey key{getLevel() + 1, 2 * getRow() + slot / 2, 2 * getColumn() + slot % 2};
        child = _tileSystem->getNode(key, slot++);
        child->_parent = weakFrom(this);
        _tileSystem->addCreatedNode(child);
    }
    _leaf = false;
}

void PanoramaSphereTileNode::_removeChildren() {
    // A leaf ends the recursion, so null entries are never reached. Deeper nodes are reported
    // before their parents, and the pointers are kept.
    if (std::exchange(_leaf, true)) return;
    for (const auto& child : _children) {
        child->_removeChildren();
        _tileSystem->addRemovedNode(child);
    }
}

bool PanoramaSphereTileNode::isInNode(const Vector3d& point) const {
    return getBound()->containPoint(point);
}

std::shared_ptr<ITileNode> PanoramaSphereTileNode::findChild(const Vector3d& point) {
    for (const auto& child : _children) {
        // Boxes overlap at their margins, so a point near an edge may lie in several children; the
        // first by slot wins. Children kept from a merge are searched too.
        if (child && child->isInNode(point)) return child;
    }
    return nullptr;
}

void PanoramaSphereTileNode::findChildren(std::vector<std::shared_ptr<ITileNode>>& found,
                                          const Vector3d& point) {
    for (const auto& child : _children) {
        if (child && child->isInNode(point)) found.push_back(child);
    }
}

void PanoramaSphereTileNode::correctPosition(const Vector3d& position) {
    for (const auto& child : _children) {
        if (child) child->correctPosition(position);
    }
    // Taken before the position changes. Each node works out its own offset, so the bound keeps
    // its place relative to the node even if a child stood elsewhere than its parent.
    const Vector3d offset = position - getPosition();
    setPosition(position);
    updateTransform();
    auto& bound = *getBound();
    bound.fromExtremes(bound.getMin() + offset, bound.getMax() + offset);
}

}  // namespace zarvo::scene::terrain
