/*
 * Splits and merges the tiles of a quadtree in one walk from the root down. The system calls
 * update on a root, which gathers the values shared by the whole walk, and _update then recurses
 * through the children. Each tile reports a change of its frustum flag, decides in _shouldSplit
 * whether it needs children, and makes or removes them through its owner, which registers nodes
 * and collects the changes. A tile has either four children or none, and _leaf tells which while
 * it is in the tree.
 */
#include "zarvo/scene/terrain/TileTreeNode.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "zarvo/physics/bound/AxisAlignedBoundingBox.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/terrain/TerrainOption.h"
#include "zarvo/scene/terrain/TileTreeSystem.h"
#include "zarvo/scene/traverser/ITileTraverser.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::scene::terrain {

namespace {

using enum TileTreeNode::Quadrant;

// The owner lists new and removed siblings in this order, while the traverser receives tiles in
// the visiting order below.
constexpr std::array kCreationOrder{LowerLeft, LowerRight, UpperLeft, UpperRight};
constexpr std::array kVisitingOrder{UpperLeft, LowerLeft, UpperRight, LowerRight};

/// Off the screen, a tile may be this many times its resolution wide before it splits.
constexpr double kOffScreenTolerance = 2.0;
/// The zone of detail is at least this many tile resolutions wide, however small the view.
constexpr double kMinimumReach = 1.5;
/// Tiles above this level are so wide that no height matters for culling them.
constexpr int kCoarsestRaisedLevel = 8;

// Measures to a corner even when the point lies inside the tile: over the middle of a tile of side
// 4, at z 0, the result is about 2.83, not 0.
double distanceToNearestCorner(const TileBound& tile, const Vector3d& point) {
    const double dx = std::min(std::abs(point.x - tile.minX), std::abs(point.x - tile.maxX));
    const double dy = std::min(std::abs(point.y - tile.minY), std::abs(point.y - tile.maxY));
    return Vector3d(dx, dy, point.z).length();
}

/// The longer of the tile's top and right edges, in pixels.
double sizeOnScreen(const TileBound& tile, const view::IRenderView& view) {
    const Vector3d topLeft = view.project({tile.minX, tile.maxY, 0});
    const Vector3d topRight = view.project({tile.maxX, tile.maxY, 0});
    const Vector3d bottomRight = view.project({tile.maxX, tile.minY, 0});
    return std::max(topLeft.distance(topRight), topRight.distance(bottomRight));
}

}  // namespace

/// What stays the same throughout one update.
struct TileTreeNode::Walk {
    // These members are references, so a Walk must not outlive the call to update that filled it.
    traverser::ITileTraverser& traverser;
    const view::IRenderView& view;
    const TerrainOption& option;
    Vector3d reference;
    /// Tiles in the frustum go no deeper.
    int finestLevel;
    /// The width of the zone around the reference position in which tiles split, in pixels.
    double reach;
};

TileTreeNode::TileTreeNode(TileTreeSystem& owner)
    : TileNodeBase(std::make_shared<physics::bound::AxisAlignedBoundingBox>()), _owner(&owner) {}

void TileTreeNode::release() {
    for (auto& child : _children) {
        if (child) child->release();
        child.reset();
    }
    _leaf = false;
    _parent.reset();
    // update reads the owner at once, so a released node must not be updated again.
    _owner = nullptr;
}

void TileTreeNode::update(const std::shared_ptr<traverser::ITileTraverser>& traverser) {
    const ITerrain& terrain = *_owner->getTerrain();
    const TerrainOption& option = terrain.getOption();
    const view::IRenderView& view = _owner->getView();
    const double halfSide = view.getViewport().getRectangle().getMaxSideLength() * 0.5;
    // With a view 1000 pixels wide and a visible resolution of 256, reach is the larger of 384 and
    // 500, so 500. The node must already be held by a shared pointer, since its own is passed down
    // the walk.
    _update(sharedFrom(this),
            {.traverser = *traverser,
             .view = view,
             .option = option,
             .reference = terrain.getReferencePosition(),
             .finestLevel = std::min(_owner->getCurrentLevel(), option.maxLevel),
             .reach = std::max(kMinimumReach * option.visibleTileResolution, halfSide)});
}

void TileTreeNode::_update(const std::shared_ptr<ITileNode>& self, const Walk& walk) {
    if (const bool inFrustum = walk.traverser.enterNode(self); inFrustum != _inFrustum) {
        _inFrustum = inFrustum;
        inFrustum ? _owner->addCameraInNode(self) : _owner->addCameraOutNode(self);
    }
    if (_inFrustum) walk.traverser.addNode(self);

    if (!_shouldSplit(walk)) {
        _removeChildren();
        // _removeChildren leaves the flag false even on a tile that was a leaf already, so it has
        // to be set again here.
        _leaf = true;
        walk.traverser.addLeafNode(self);
        return;
    }
    // New children are visited in the same walk, so a tile can gain several levels in one update.
    if (_leaf) _makeChildren(self);
    for (const Quadrant quadrant : kVisitingOrder) {
        _child(quadrant)._update(_children[quadrant], walk);
    }
}

bool TileTreeNode::_shouldSplit(const Walk& walk) const {
    // Only tiles in the frustum stop at this level; those outside are held back by the coarser
    // resolution and by canSplit.
    if (_inFrustum && getLevel() >= walk.finestLevel) return false;

    const double resolution = _inFrustum
                                  ? walk.option.visibleTileResolution
                                  : walk.option.unvisibleTileResolution * kOffScreenTolerance;
    const double tilesAway = distanceToNearestCorner(getTileBound(), walk.reference) / getScale().x;
    // With a reach of 500 and a resolution of 250, a tile splits less than one of its own widths
    // away. Written as a negation, the test also keeps a tile whole when the distance is not a
    // number.
    if (!(tilesAway < walk.reach / (2 * resolution))) return false;

    const double size = sizeOnScreen(getTileBound(), walk.view);
    // Room is asked for only when a leaf would split. A tile that has children keeps them once the
    // tree is full; otherwise it would merge and split in turn.
    return std::isfinite(size) && size > resolution && (!_leaf || _owner->canSplit(getKey()));
}

void TileTreeNode::_makeChildren(const std::shared_ptr<ITileNode>& self) {
    const double side = getScale().x * 0.5;
    const double offset = side * 0.5;
    for (const Quadrant quadrant : kCreationOrder) {
        const bool right = quadrant == UpperRight || quadrant == LowerRight;
        const bool upper = quadrant == UpperRight || quadrant == UpperLeft;
        const Vector2d center =
            getPosition().xy() + Vector2d(right ? offset : -offset, upper ? offset : -offset);

        const auto child =
            _owner->addNode(center, side, _owner->getChildKey(getKey(), right, upper), quadrant);
        child->_parent = self;
        // A new box is flat, so it takes over the height known for the parent.
        child->getBound()->extendMaxZ(getBound()->getMax().z);
        _children[quadrant] = child;
    }
    _leaf = false;
}

void TileTreeNode::_removeChildren() {
    // Clearing the flag on the way down is what makes each removed node report that it is no leaf.
    // Grandchildren are removed before their parents.
    if (std::exchange(_leaf, false)) return;
    for (const Quadrant quadrant : kCreationOrder) {
        _child(quadrant)._removeChildren();
    }
    for (const Quadrant quadrant : kCreationOrder) {
        _owner->removeNode(std::exchange(_children[quadrant], nullptr));
    }
}

TileTreeNode& TileTreeNode::_child(Quadrant quadrant) const {
    return static_cast<TileTreeNode&>(*_children[quadrant]);
}

void TileTreeNode::updateHeight(double height) {
    getBound()->extendMaxZ(height);
    if (getLevel() <= kCoarsestRaisedLevel) return;
    // A tile at level 9 still raises its parent at level 8, which raises itself and stops there.
    if (const auto parent = getParent()) parent->updateHeight(height);
}

bool TileTreeNode::isInNode(const Vector3d& point) const {
    return getBound()->containPoint(point);
}

std::shared_ptr<ITileNode> TileTreeNode::findChild(const Vector3d& point) {
    const auto found = std::ranges::find_if(
        _children, [&](const auto& child) { return child && child->isInNode(point); });
    return found != _children.end() ? *found : nullptr;
}

void TileTreeNode::findChildren(std::vector<std::shared_ptr<ITileNode>>& found,
                                const Vector3d& point) {
    for (const auto& child : _children) {
        if (child && child->isInNode(point)) found.push_back(child);
    }
}

}  // namespace zarvo::scene::terrain
