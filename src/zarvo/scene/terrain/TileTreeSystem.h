#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "zarvo/scene/terrain/TileSystemBase.h"

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::scene::terrain {

struct TerrainOption;
class TileTreeNode;

/// Quadtrees of TileTreeNodes that follow the camera. A tiling scheme adds the roots and says how
/// its tiles are numbered. The option is the terrain's own, so it must not outlive the terrain.
class TileTreeSystem : public TileSystemBase {
public:
    TileTreeSystem(ITerrain* terrain, const view::IRenderView& view, const TerrainOption& option)
        : TileSystemBase(terrain), _option(option), _view(view) {}

    void initialize() override;
    void release() override;
    void update(const std::shared_ptr<traverser::ITileTraverser>& traverser) override;
    void traverse(const std::shared_ptr<traverser::ITileTraverser>& traverser) override;

    std::shared_ptr<ITileNode> findNode(const TileKey& key) const override;
    std::shared_ptr<ITileNode> findNodeOrParent(const TileKey& key) const override;
    const Box3d& getNodeBound(const TileKey& key) override;
    [[nodiscard]] std::size_t getNodeCount() const { return _nodes.size(); }

    std::shared_ptr<TileUriFunc> getTileUriFunc(
        const std::shared_ptr<TileUriFuncData>& data) const override;

    /// The table reaches two levels beyond the maximum; other levels give its nearest entry.
    const TileInfoPerLevel& getTileInfoPerLevel(int level) const override;
    int getCurrentLevel() const override { return _currentLevel; }
    int getLevelAtHeight(double height) const override;
    void calculateHeightPerLevel() override;
    void calculateViewSizePerLevel() override;

    // For the nodes.

    [[nodiscard]] const view::IRenderView& getView() const { return _view; }
    [[nodiscard]] virtual TileKey getChildKey(const TileKey& parent, bool right,
                                              bool upper) const = 0;
    /// Whether the tree has room for the tile's children.
    [[nodiscard]] bool canSplit(const TileKey& key) const;
    /// Makes and registers a leaf, which the end of the update announces as created.
    std::shared_ptr<TileTreeNode> addNode(const Vector2d& center, double side, const TileKey& key,
                                          int quadrant);
    void removeNode(const std::shared_ptr<ITileNode>& node);

protected:
    /// Calls `_addRoot` for each of the scheme's topmost tiles.
    virtual void _makeRoots() = 0;
    void _addRoot(const Vector2d& center, double side, const TileKey& key);
    /// The side of a tile of the nearest level that can be current.
    [[nodiscard]] double _clampedTileSize(int level) const;

    const TerrainOption& _option;

private:
    const view::IRenderView& _view;
    NodeList _roots;
    std::map<TileKey, std::shared_ptr<ITileNode>> _nodes;
    /// Never empty.
    std::vector<TileInfoPerLevel> _levels{TileInfoPerLevel()};
    int _currentLevel = 0;
};

}  // namespace zarvo::scene::terrain
