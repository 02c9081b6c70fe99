#pragma once

#include <memory>

#include "zarvo/base/event/EventListener.h"
#include "zarvo/scene/terrain/TerrainBase.h"

namespace zarvo::view {
class IRenderView;
}

namespace zarvo::scene::terrain {

/// The ground of a map: the plane z = 0, tiled by the scheme that its option names.
class FlatTerrain : public TerrainBase {
public:
    FlatTerrain(std::shared_ptr<physics::bound::IBoundingVolume> area, view::IRenderView& view);

    void initialize() override;
    /// The tile system stays, without nodes, for the layers that still hold the terrain.
    void release() override;
    void update() override;

    bool hasHeight() const override { return false; }
    /// Also behind the ray's origin; the origin itself for a level ray.
    Vector3d getTerrainCoordinate(const Rayd& ray) const override;
    std::shared_ptr<ITileSystem> getTileSystem() const override { return _tileSystem; }

protected:
    view::IRenderView& _view;

private:
    [[nodiscard]] Vector3d _findReferencePosition() const;

    std::shared_ptr<ITileSystem> _tileSystem;
    base::event::Subscription _onProjectionChanged;
};

}  // namespace zarvo::scene::terrain
