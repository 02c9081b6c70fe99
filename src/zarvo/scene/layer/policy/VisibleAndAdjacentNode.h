#pragma once

#include <memory>
#include <set>

#include "zarvo/scene/layer/policy/TileLoadingPolicy.h"

namespace zarvo::scene::layer::policy {

/// Loads every leaf, on the screen or not, that is at most `depth` levels coarser than the current
/// level, so that panning finds its tiles ready. A tile that is no longer wanted is drawn for as
/// long as a load for the same ground is in flight.
class VisibleAndAdjacentNode final : public TileLoadingPolicy {
public:
    VisibleAndAdjacentNode(const LayerPolicyOption& option, int depth)
        : TileLoadingPolicy(option), _depth(depth) {}

    /// Draws the levels above the current one first, so that finer tiles cover them.
    void extractVisibleShape(traverser::IShapeCollector& collector) override;

private:
    void _doEnable() override;
    void _doDisable() override { _retained.clear(); }
    void _onLoaded(const TileKey& key, const std::shared_ptr<IShape>& shape,
                   bool fromNetwork) override;

    /// The coarsest level that is loaded.
    [[nodiscard]] int _getBaseLevel() const;
    void _collectCreatingNodes();
    void _createVisibleNode(const ITileNode& node);
    void _removeVisibleNode(const ITileNode& node);

    [[nodiscard]] bool _isBeingReplaced(const TileKey& key) const;
    void _removeExpired();
    void _retainUnwanted();

    int _depth;
    /// The tiles of the layer that are no longer wanted.
    std::set<TileKey> _retained;
};

}  // namespace zarvo::scene::layer::policy
