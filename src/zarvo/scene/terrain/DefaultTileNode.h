/*
 * A tile node with fixed answers: it has no parent or children and ignores updates and traversers,
 * so its bound alone decides the point test.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "zarvo/physics/bound/IBoundingVolume.h"
#include "zarvo/scene/terrain/TileNodeBase.h"

namespace zarvo::scene::terrain {

/// A leaf that belongs to no tree.
class DefaultTileNode final : public TileNodeBase {
public:
    explicit DefaultTileNode(std::shared_ptr<physics::bound::IBoundingVolume> bound)
        : TileNodeBase(std::move(bound)) {
        // Matches the child count of zero below, so code that descends until it meets a leaf stops
        // here.
        _leaf = true;
    }

    void update(const std::shared_ptr<traverser::ITileTraverser>&) override {}
    void acceptTraverser(const std::shared_ptr<traverser::ITileTraverser>&) override {}
    // Needs the bound given to the constructor to be non-null.
    bool isInNode(const Vector3d& point) const override { return getBound()->containPoint(point); }

    int getChildrenCount() const override { return 0; }
    std::shared_ptr<ITileNode> getChildren(int) const override { return nullptr; }
    std::shared_ptr<ITileNode> getParent() const override { return nullptr; }
    std::shared_ptr<ITileNode> findChild(const Vector3d&) override { return nullptr; }
    void findChildren(std::vector<std::shared_ptr<ITileNode>>&, const Vector3d&) override {}
};

}  // namespace zarvo::scene::terrain
