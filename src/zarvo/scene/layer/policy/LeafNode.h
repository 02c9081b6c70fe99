#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_set>
#include <vector>

#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/layer/policy/TileLoadingPolicy.h"

namespace zarvo::scene::layer::policy {

/// Loads every leaf of the tree, those off the screen later and at low priority, and replaces
/// tiles without holes where it can: a tile that splits is the holder of its ground until all the
/// leaves below it have arrived, and shaped descendants that a tile covers stay until it arrives.
/// Tiles whose nodes leave the tree stay in the layer, undrawn, and are shown again without a
/// load when their nodes come back.
class LeafNode final : public TileLoadingPolicy {
public:
    using TileLoadingPolicy::TileLoadingPolicy;
    LeafNode(const LeafNode&) = delete;
    ~LeafNode() override;

    void extractVisibleShape(traverser::IShapeCollector& collector) override;

private:
    using Node = std::shared_ptr<ITileNode>;
    using Object = std::shared_ptr<base::object::IObject>;
    using Keys = std::set<TileKey>;

    void _doEnable() override;
    void _doDisable() override;
    [[nodiscard]] bool _usesAnimator() const override { return false; }

    void onChanged();
    void onCreated();
    void onRemoved();
    void onPartitionNodePostUpdate();

    void _createContent(const Node& node, std::optional<Priority> priority);
    /// The removed node's parent is what must be shown now.
    void _deleteContent(const Node& removed, std::optional<Priority> priority);
    /// The nearest ancestor that is in the layer; it is no longer held for a replacing load.
    Node _findHoldingNodeForCreating(const ITileNode& node);
    void _doLoadingForCreatingNode(const TileKey& holder, const TileKey& key,
                                   std::optional<Priority> priority);
    void _doPlainLoading(const TileKey& key, std::optional<Priority> priority);
    /// Returns whether a load that replaces the node's shaped descendants runs.
    bool _doLoadingForRemovingNode(const ITileNode& node, std::optional<Priority> priority);
    void _findHoldingNodeForRemovingNode(const Node& node, std::unordered_set<Node>& descendants);

    void onLoadingCompleteForCreating(const TileKey& key, const Object& result);
    void _onCompleteCreatingChildren(const TileKey& holder, const ContentTiles& ready);
    void onLoadingCompleteForRemoving(const TileKey& key, const Object& result);
    void _deleteCreatingContentProcessingContent(const TileKey& key, const TileKey& holder);
    void _deleteRemovingNodeContentProcessingContent(const TileKey& key);
    void _cancelAll();

    /// Whether a shape whose tile is in view is drawn: an ancestor kept from an earlier visit is
    /// not, unless it holds the ground for children on their way.
    [[nodiscard]] bool _isDrawnInView(const ITileNode& node) const;

    /// Loads that create a tile's shape, under a holder or not.
    Loads _creatingLoads;
    /// Loads of a tile whose shape replaces its held descendants.
    Loads _replacingLoads;
    /// Tiles whose creating load is in flight or whose shape is parked.
    Keys _creatingKeys;
    Keys _replacingKeys;
    /// The ancestor that stays shown until the tile and its siblings arrive; the tile itself for a
    /// load without holder.
    std::map<TileKey, TileKey> _holderOf;
    /// Per replacing load, the descendants whose shapes stay until it arrives.
    std::map<TileKey, std::unordered_set<Node>> _heldDescendants;
    /// Per holder, the creating loads of its children still outstanding.
    std::map<TileKey, std::int32_t> _holderPending;
    /// Per holder, the children that arrived and wait for their siblings; null where the load gave
    /// no shape.
    std::map<TileKey, ContentTiles> _holderReady;
    /// Tiles whose shapes stay in the layer for a replacing load.
    Keys _heldKeys;
    std::vector<TileKey> _staleKeys;
    /// Nodes off the screen and off the current level, handled at the end of the update.
    std::vector<Node> _deferredCreated;
    std::vector<Node> _deferredRemoved;
};

}  // namespace zarvo::scene::layer::policy
