#pragma once

#include <array>
#include <memory>
#include <vector>

#include "zarvo/scene/terrain/TileNodeBase.h"

namespace zarvo::scene::terrain {

class TileTreeSystem;

/// A tile that splits into four when it is large on the screen and near the terrain's reference
/// position, and merges again when it no longer is. A node that has left the tree keeps its frustum
/// flag and reports that it is no leaf, by which the policies know to drop it.
class TileTreeNode final : public TileNodeBase {
public:
    /// The index of a child; upper is the larger y.
    enum Quadrant { UpperRight = 0, LowerRight = 1, UpperLeft = 2, LowerLeft = 3 };

    explicit TileTreeNode(TileTreeSystem& owner);

    void release() override;
    void update(const std::shared_ptr<traverser::ITileTraverser>& traverser) override;
    void acceptTraverser(const std::shared_ptr<traverser::ITileTraverser>&) override {}
    void updateHeight(double height) override;

    bool isInNode(const Vector3d& point) const override;
    /// Four, even for a leaf, whose children are null.
    int getChildrenCount() const override { return static_cast<int>(_children.size()); }
    std::shared_ptr<ITileNode> getChildren(int index) const override { return _children.at(index); }
    std::shared_ptr<ITileNode> getParent() const override { return _parent.lock(); }
    std::shared_ptr<ITileNode> findChild(const Vector3d& point) override;
    void findChildren(std::vector<std::shared_ptr<ITileNode>>& found,
                      const Vector3d& point) override;

private:
    struct Walk;

    void _update(const std::shared_ptr<ITileNode>& self, const Walk& walk);
    [[nodiscard]] bool _shouldSplit(const Walk& walk) const;
    void _makeChildren(const std::shared_ptr<ITileNode>& self);
    void _removeChildren();
    [[nodiscard]] TileTreeNode& _child(Quadrant quadrant) const;

    TileTreeSystem* _owner;
    std::weak_ptr<ITileNode> _parent;
    std::array<std::shared_ptr<ITileNode>, 4> _children;
};

/// The two schemes differ only in how they number their tiles, which their systems know.
using ZarvoTileNode = TileTreeNode;
using NdmTileNode = TileTreeNode;

}  // namespace zarvo::scene::terrain
