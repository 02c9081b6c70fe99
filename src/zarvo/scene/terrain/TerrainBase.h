#pragma once

#include <memory>

#include "zarvo/base/event/EventDispatcherBase.h"
#include "zarvo/math/algebra/Vector.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/terrain/TerrainOption.h"

namespace zarvo::scene::terrain {

/// What every terrain holds. By itself it is unbounded, has no heights, and puts every ground point
/// at the origin.
class TerrainBase : public base::event::EventDispatcherBase<ITerrain> {
public:
    /// Drops the terrain layer, which may hold the terrain in turn.
    void release() override { _terrainLayer.reset(); }

    void needUpdate() override { _updateRequested = true; }
    bool isUpdate() const override { return _updateRequested; }
    void setEnable(bool enable) override { _enabled = enable; }

    double getHeightAt(double, double) const override { return 0.0; }
    double getHeightAt(const TileKey&, double, double) const override { return 0.0; }
    double getMaxHeight() const override;
    Vector3d getTerrainCoordinate(const Rayd&) const override { return {}; }
    const Vector3d& getReferencePosition() const override { return _referencePosition; }

    const std::shared_ptr<traverser::ITileTraverser>& getTraverser() const override {
        return _traverser;
    }
    std::shared_ptr<physics::bound::IBoundingVolume> getArea() const override { return _area; }
    const TerrainOption& getOption() const override { return _option; }
    /// Brings levels into range, and replaces a resolution that is not positive by the default.
    void setOption(const TerrainOption& option) override;
    const std::shared_ptr<layer::ILayer>& getTerrainLayer() const override { return _terrainLayer; }
    void setTerrainLayer(const std::shared_ptr<layer::ILayer>& layer) override {
        _terrainLayer = layer;
    }

protected:
    TerrainBase();
    explicit TerrainBase(std::shared_ptr<physics::bound::IBoundingVolume> area);

    /// Null until `initialize`.
    std::shared_ptr<traverser::ITileTraverser> _traverser;
    Vector3d _referencePosition;
    bool _updateRequested = false;
    bool _enabled = false;

private:
    std::shared_ptr<physics::bound::IBoundingVolume> _area;
    TerrainOption _option;
    std::shared_ptr<layer::ILayer> _terrainLayer;
};

}  // namespace zarvo::scene::terrain
