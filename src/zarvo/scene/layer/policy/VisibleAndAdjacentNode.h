#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "zarvo/scene/layer/policy/TileLoadingPolicy.h"

namespace zarvo::scene::layer::policy {

/// Loads every leaf, on the screen or not, that is at most `depth` levels coarser than the current
/// level, so that panning finds its tiles ready. A tile that is no longer wanted stays in the
/// layer, and is drawn, for as long as a load that started over its ground is in flight.
class VisibleAndAdjacentNode final : public TileLoadingPolicy {
public:
    VisibleAndAdjacentNode(const LayerPolicyOption& option, int depth)
        : TileLoadingPolicy(option), _depth(depth) {}

    /// Draws the levels above the current one first, so that finer tiles cover them.
    void extractVisibleShape(traverser::IShapeCollector& collector) override;

private:
    /// A shape that is no longer wanted, and the number of loads in flight that it stands in for.
    struct TimeLimitNode {
        TileKey key{};
        std::shared_ptr<IShape> shape{};
        std::int32_t count = 0;
    };

    void _doEnable() override;
    void _doDisable() override;
    void _onLoaded(const TileKey& key, const std::shared_ptr<IShape>& shape,
                   bool fromNetwork) override;

    /// The coarsest level that is loaded.
    [[nodiscard]] int _getBaseLevel() const;
    void _collectCreatingNodes();
    void _collectCreatingNodesKeepMaxLevel();
    void _createVisibleNode(const ITileNode& node);
    void _removeVisibleNode(const ITileNode& node);
    /// Whether the shown tile `key`, whose box is given, covers or is covered by the node.
    [[nodiscard]] static bool _isFamily(const ITileNode& node, const TileKey& key,
                                        const Box3d& box);
    /// The load of `key` no longer holds its family.
    void _releaseFamily(const TileKey& key);

    int _depth;
    /// Per load in flight, the tiles of the layer that it holds.
    std::map<TileKey, std::vector<TileKey>> _families;
    std::map<TileKey, TimeLimitNode> _retained;
    std::vector<TileKey> _expiredKeys;
};

}  // namespace zarvo::scene::layer::policy
