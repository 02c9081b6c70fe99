#pragma once

#include <memory>
#include <string>

#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/terrain/FlatTerrain.h"

namespace zarvo::physics::pick {
class IPicker;
}

namespace zarvo::scene::terrain {

/// A flat terrain that takes its heights from the grid meshes in its terrain layer, and has the
/// view's labels follow them as they arrive.
class FlatTerrain3d final : public FlatTerrain {
public:
    FlatTerrain3d(std::shared_ptr<physics::bound::IBoundingVolume> area, view::IRenderView& view);

    void release() override;
    /// Null changes nothing.
    void setTerrainLayer(const std::shared_ptr<layer::ILayer>& layer) override;

    bool hasHeight() const override { return true; }
    /// From the tile of the current level, or else from its nearest ancestor that has heights.
    double getHeightAt(double x, double y) const override;
    double getHeightAt(const TileKey& key, double x, double y) const override;
    /// Picks what the terrain layer drew in the last frame; without a hit, the plane.
    Vector3d getTerrainCoordinate(const Rayd& ray) const override;

    /// Listen to the terrain layer: its tiles that carry heights.
    void onAddContent(const base::event::Event& event);
    void onRemoveContent(const base::event::Event& event);

private:
    layer::ContentTiles _heightShapes;
    std::shared_ptr<physics::pick::IPicker> _picker;
    std::string _pickLayerName;
    base::event::Subscription _onAdded;
    base::event::Subscription _onRemoved;
};

}  // namespace zarvo::scene::terrain
