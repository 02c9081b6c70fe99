#pragma once

#include <memory>
#include <vector>

#include "zarvo/physics/Forward.h"
#include "zarvo/scene/Forward.h"
#include "zarvo/scene/TileKey.h"
#include "zarvo/scene/node/INode.h"

namespace zarvo::scene::terrain {

/// A tile's square in the ground plane.
struct TileBound {
    double maxX = 0.0;
    double minX = 0.0;
    double minY = 0.0;
    double maxY = 0.0;
};

/// One tile in the tree of a tile system. Engine thread only.
class ITileNode : public node::INode {
public:
    /// Makes the node a leaf for the given tile, whatever it was before. The quadrant is its place
    /// among its parent's four children.
    virtual void initialize(const Vector3d& center, const Vector3d& size, int level, int row,
                            int column, int quadrant) = 0;
    virtual void release() = 0;

    /// Splits or merges the subtree for the traverser's camera, and reports what is visible.
    virtual void update(const std::shared_ptr<traverser::ITileTraverser>& traverser) = 0;
    virtual void acceptTraverser(const std::shared_ptr<traverser::ITileTraverser>& traverser) = 0;

    /// Tells the node how high its content reaches, for culling.
    virtual void updateHeight(double height) = 0;

    [[nodiscard]] virtual const TileKey& getKey() const = 0;

    /// Leaves level, row and column as they are.
    virtual void setKey(const TileKey& key) = 0;
    [[nodiscard]] virtual int getLevel() const = 0;
    [[nodiscard]] virtual int getRow() const = 0;
    [[nodiscard]] virtual int getColumn() const = 0;

    [[nodiscard]] virtual const std::shared_ptr<physics::bound::IBoundingVolume>& getBound()
        const = 0;
    [[nodiscard]] virtual const TileBound& getTileBound() const = 0;
    [[nodiscard]] virtual bool isInNode(const Vector3d& point) const = 0;
    [[nodiscard]] virtual bool isInFrustum() const = 0;

    /// Whether the two squares overlap by more than an edge.
    [[nodiscard]] virtual bool isFamily(const TileBound& other) const = 0;

    [[nodiscard]] virtual bool isLeaf() const = 0;
    [[nodiscard]] virtual int getChildrenCount() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ITileNode> getChildren(int index) const = 0;
    [[nodiscard]] virtual std::shared_ptr<ITileNode> getParent() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ITileNode> findChild(const Vector3d& point) = 0;
    virtual void findChildren(std::vector<std::shared_ptr<ITileNode>>& found,
                              const Vector3d& point) = 0;
};

}  // namespace zarvo::scene::terrain
