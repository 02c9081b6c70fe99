#pragma once

#include <memory>
#include <set>

#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/layer/policy/TileLoadingPolicy.h"

namespace zarvo::scene::layer::policy {

/// Shows the visible leaves within the layer's levels, and leaves no hole when the level changes:
/// the old tiles stay until no load is in flight, and are then exchanged in one step. A tile over
/// empty ground appears at once, animated if it came over the network.
class KeepingVisibleNode : public TileLoadingPolicy {
public:
    using TileLoadingPolicy::TileLoadingPolicy;

    void extractVisibleShape(traverser::IShapeCollector& collector) override;

    /// A node has left the tree; its parent may be a visible leaf again.
    void onRemoved(const ITileNode& node);

protected:
    /// Whether a tile of the layer is in view, or stands in for tiles that are.
    [[nodiscard]] bool _isDrawn(const TileKey& key) const;
    void _removeScheduled();

private:
    void _doEnable() override;
    void _doDisable() override;
    void _onLoaded(const TileKey& key, const std::shared_ptr<IShape>& shape,
                   bool fromNetwork) override;

    void onCameraIn(const ITileNode& node);
    /// Shows the node if it counts as a leaf, and lets its parent go.
    void _createVisibleNode(const ITileNode& node, bool asLeaf);
    void _removeVisibleNode(const ITileNode& node);
    void _immediatleyRemoveVisibleNode(const TileKey& key);

    /// Whether a tile of the tree that the layer shows overlaps this one by more than an edge.
    [[nodiscard]] bool _isExistFamily(const TileKey& key) const;
    /// Shows a tile that arrived, or keeps it for the next merge if it would cover a shown one.
    void _addWatingContent(const TileKey& key, const std::shared_ptr<IShape>& shape, bool animate);
    void _mergeTile();

    /// Tiles that have arrived and join the layer at the next merge.
    ContentTiles _waiting;
    /// Tiles that leave the layer at the next merge.
    std::set<TileKey> _scheduled;
};

/// The keeping policy of a TerrainOverlayLayer.
class TerrainOverlayPolicy final : public KeepingVisibleNode {
public:
    using KeepingVisibleNode::KeepingVisibleNode;

    using KeepingVisibleNode::extractVisibleShape;
    /// Collects the first renderable of each drawn tile whose ground tile has been loaded.
    void extractVisibleShape(const std::shared_ptr<traverser::IShapeCollector>& collector);
};

}  // namespace zarvo::scene::layer::policy
