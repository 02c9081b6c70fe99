#pragma once

#include <memory>
#include <optional>

#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/layer/policy/TileLoadingPolicy.h"

namespace zarvo::scene::layer::policy {

/// Loads every leaf of the tree, those off the screen last, and replaces tiles family by family.
/// A tile that splits is the holder of its ground until all the leaves below it have arrived;
/// tiles that merge are held until their ancestor has.
class LeafNode final : public TileLoadingPolicy {
public:
    using TileLoadingPolicy::TileLoadingPolicy;

    void extractVisibleShape(traverser::IShapeCollector& collector) override;

private:
    void _doEnable() override;
    void _doDisable() override { _parked.clear(); }
    void _onLoaded(const TileKey& key, const std::shared_ptr<IShape>& shape,
                   bool fromNetwork) override;

    void _onChanged();
    void _dropStaleLoads();
    /// Requests either the new leaves that are needed now, or those that can wait.
    void _requestNewLeaves(bool urgent);

    [[nodiscard]] bool _isLeaf(const TileKey& key) const;
    /// The nearest ancestor that is in the layer.
    [[nodiscard]] std::optional<TileKey> _findHolder(const TileKey& key) const;
    /// Whether an ancestor of the tile is on its way into the layer.
    [[nodiscard]] bool _isHeld(const TileKey& key) const;
    /// Moves the parked tiles whose holder has nothing left to wait for into the layer.
    void _placeCompleteFamilies();
    void _place(const TileKey& key, const std::shared_ptr<IShape>& shape);
    void _removeShapesIf(const std::function<bool(const TileKey&)>& condition);

    /// Tiles that have arrived and wait for their siblings; null where the load gave no shape.
    ContentTiles _parked;
};

}  // namespace zarvo::scene::layer::policy
