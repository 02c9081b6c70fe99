#pragma once

#include <memory>
#include <string>

#include "zarvo/base/event/EventDispatcherBase.h"
#include "zarvo/math/primitive/AxisAlignedBox.h"
#include "zarvo/scene/terrain/ITileSystem.h"

namespace zarvo::scene::terrain {

/// Collects the changes that a tiling scheme's nodes report during an update, and announces them.
/// By itself it has no tiles and stays at level 0.
class TileSystemBase : public base::event::EventDispatcherBase<ITileSystem> {
public:
    explicit TileSystemBase(ITerrain* terrain) : _terrain(terrain) {}

    /// Forgets the terrain and the changes that were not announced yet.
    void release() override;
    ITerrain* getTerrain() const override { return _terrain; }

    std::shared_ptr<ITileNode> findNode(const TileKey&) const override { return nullptr; }
    std::shared_ptr<ITileNode> findNodeOrParent(const TileKey&) const override { return nullptr; }
    const Box3d& getNodeBound(const TileKey&) override { return _nodeBound; }
    Vector3d getTileCenter(const TileKey&) const override { return {}; }
    int getRow(int, double) const override { return 0; }
    int getColumn(int, double) const override { return 0; }
    using ITileSystem::toString;
    std::string toString(const TileKey& key) const override;
    std::shared_ptr<TileUriFunc> getTileUriFunc(
        const std::shared_ptr<TileUriFuncData>& data) const override;

    int getCurrentLevel() const override { return 0; }
    int getLevelAtHeight(double) const override { return 0; }
    void calculateHeightPerLevel() override {}
    void calculateViewSizePerLevel() override {}

    void addCreatedNode(const std::shared_ptr<ITileNode>& node) final { _created.push_back(node); }
    void addRemovedNode(const std::shared_ptr<ITileNode>& node) final { _removed.push_back(node); }
    void addCameraInNode(const std::shared_ptr<ITileNode>& node) final { _in.push_back(node); }
    void addCameraOutNode(const std::shared_ptr<ITileNode>& node) final { _out.push_back(node); }
    const NodeList& getCreatedNode() const final { return _created; }
    const NodeList& getRemovedNode() const final { return _removed; }
    const NodeList& getCameraInNode() const final { return _in; }
    const NodeList& getCameraOutNode() const final { return _out; }

protected:
    /// Ends an update: dispatches the TileSystemEvents that are due, then empties the lists.
    void _announceChanges(traverser::ITileTraverser& traverser);

    /// Empties the lists of changes without announcing them.
    void _forgetChanges();

    /// What `getNodeBound` fills and returns.
    Box3d _nodeBound;

private:
    ITerrain* _terrain;
    NodeList _created;
    NodeList _removed;
    NodeList _in;
    NodeList _out;
};

}  // namespace zarvo::scene::terrain
