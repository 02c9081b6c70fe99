#pragma once

#include <memory>
#include <string>
#include <utility>

#include "zarvo/scene/TileKey.h"
#include "zarvo/scene/node/NodeBase.h"
#include "zarvo/scene/terrain/ITileNode.h"

namespace zarvo::scene::terrain {

/// The place and the bounds of a tile. A tiling scheme adds the tree.
class TileNodeBase : public node::NodeBase<ITileNode> {
public:
    explicit TileNodeBase(std::shared_ptr<physics::bound::IBoundingVolume> bound)
        : _bound(std::move(bound)) {}

    void initialize(const Vector3d& center, const Vector3d& size, int level, int row, int column,
                    int quadrant) override;
    void release() override {}
    void updateHeight(double) override {}

    const TileKey& getKey() const override { return _key; }
    void setKey(const TileKey& key) override { _key = key; }
    int getLevel() const override { return _place.level; }
    int getRow() const override { return _place.row; }
    int getColumn() const override { return _place.column; }

    const std::shared_ptr<physics::bound::IBoundingVolume>& getBound() const override {
        return _bound;
    }
    const TileBound& getTileBound() const override { return _tileBound; }
    bool isFamily(const TileBound& other) const override;
    bool isInFrustum() const override { return _inFrustum; }
    bool isLeaf() const override { return _leaf; }

    /// Such as "l3r5c7".
    std::string toString() const override;

protected:
    int _quadrant = 0;
    bool _leaf = false;
    bool _inFrustum = false;

private:
    std::shared_ptr<physics::bound::IBoundingVolume> _bound;
    TileBound _tileBound;
    /// Where the node lies in its scheme, which `setKey` does not change.
    TileKey _place;
    TileKey _key;
};

}  // namespace zarvo::scene::terrain
