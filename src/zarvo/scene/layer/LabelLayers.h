#pragma once

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "zarvo/scene/ILabelCarrier.h"
#include "zarvo/scene/layer/ILabelRegistry.h"
#include "zarvo/scene/layer/ILabelSource.h"
#include "zarvo/scene/layer/XgmSubLayer.h"

// Labels do not go through the collector table: the label manager fetches them from these layers.

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::scene::layer {

/// The label system of the view's scene; null while there is none, or once the view is released.
[[nodiscard]] std::shared_ptr<ILabelRegistry> labelRegistryOf(const view::IRenderView& view);

/// A layer of label tiles, loaded by its own policy.
class LabelLayer final : public Layer<>, public ILabelSource {
public:
    explicit LabelLayer(const std::shared_ptr<ILabelRegistry>& labels) : _labels(labels) {}

    void addShape(const TileKey& key, const std::shared_ptr<IShape>& shape) override;
    /// The labels play their exit, unless the camera is two or more levels above their tile.
    void removeShape(const TileKey& key) override;

    using Layer::extractVisibleShape;
    void extractVisibleShape(CollectorTable& collectors) override;
    void extractLabels(const ILabelPolicies& policies) override;
    void updateTerrainHeight(const TileKey& key) override;

private:
    /// Weak, because the label system holds its layers.
    std::weak_ptr<ILabelRegistry> _labels;
    /// The label side of the shapes among the content tiles.
    std::unordered_map<const IShape*, ILabelCarrier*> _containers;
};

/// The labels within the tiles of an XgmLayer. It shows whatever its parent shows.
class LabelSubLayer final : public XgmSubLayer, public ILabelSource {
public:
    using XgmSubLayer::XgmSubLayer;

    XgmType getXgmType() const override { return XgmType::Label; }
    /// Ignores meshes that carry no labels.
    void addMesh(const TileKey& key, const IShape& shape,
                 const std::shared_ptr<mesh::IMesh>& mesh) override;
    void removeMesh(const TileKey& key, const IShape& shape) override;

    void extractVisibleShape(CollectorTable&) override {}
    void extractVisibleShape(traverser::IShapeCollector&) override {}
    void extractLabels(const ILabelPolicies& policies) override;
    void updateTerrainHeight(const TileKey& key) override;
    void release() override;

private:
    using Containers = std::vector<std::shared_ptr<ILabelCarrier>>;

    std::unordered_map<const IShape*, Containers> _containersByShape;
    std::map<TileKey, Containers> _containersByTile;
};

}  // namespace zarvo::scene::layer
