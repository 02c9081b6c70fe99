#pragma once

#include <memory>

#include "zarvo/scene/layer/policy/TileLoadingPolicy.h"

namespace zarvo::scene::layer::policy {

/// Shows the visible leaves within the layer's levels and nothing else: an old tile goes as soon
/// as its replacement is requested.
class VisibleNode final : public TileLoadingPolicy {
public:
    using TileLoadingPolicy::TileLoadingPolicy;

    /// A node has left the tree; its parent may be a visible leaf again.
    void onRemoved(const ITileNode& node);

private:
    void _doEnable() override;
    [[nodiscard]] bool _usesAnimator() const override { return false; }
    void _onLoaded(const TileKey& key, const std::shared_ptr<IShape>& shape,
                   bool fromNetwork) override;

    void _createVisibleNode(const ITileNode& node);
    void _removeVisibleNode(const ITileNode& node);
};

}  // namespace zarvo::scene::layer::policy
