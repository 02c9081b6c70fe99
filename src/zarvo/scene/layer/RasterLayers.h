#pragma once

#include <memory>

#include "zarvo/scene/layer/Layer.h"

namespace zarvo::scene::layer {

/// The raster ground of a flat map. Its shapes are unit squares, which it lays on their tiles.
class WtmTerrain2dLayer final : public Layer<> {
public:
    WtmTerrain2dLayer() { setCheckFrustum(false); }

    /// A key that is held already keeps its shape.
    void addShape(const TileKey& key, const std::shared_ptr<IShape>& shape) override;
};

/// A layer drawn over the terrain. Its policy is always a TerrainOverlayPolicy.
class TerrainOverlayLayer final : public Layer<> {
public:
    TerrainOverlayLayer();

    void setLayerPolicy(const std::shared_ptr<policy::ILayerPolicy>&) override {}
};

}  // namespace zarvo::scene::layer
