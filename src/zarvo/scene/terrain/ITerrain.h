#pragma once

#include <memory>

#include "zarvo/base/event/IEventDispatcher.h"
#include "zarvo/math/Forward.h"
#include "zarvo/physics/Forward.h"
#include "zarvo/scene/Forward.h"
#include "zarvo/scene/TileKey.h"

namespace zarvo::scene::terrain {

struct TerrainOption;

/// The ground of a scene: owns the tile system and its traverser, and answers height and
/// ground-point queries. Owned by the scene manager; engine thread only.
class ITerrain : public virtual base::event::IEventDispatcher {
public:
    virtual void initialize() = 0;
    virtual void release() = 0;

    /// Brings the tiles up to date if that was asked for since the last time.
    virtual void update() = 0;
    virtual void needUpdate() = 0;
    [[nodiscard]] virtual bool isUpdate() const = 0;
    virtual void setEnable(bool enable) = 0;

    /// The ground's height, 0 where it is not known.
    [[nodiscard]] virtual double getHeightAt(double x, double y) const = 0;
    [[nodiscard]] virtual double getHeightAt(const TileKey& key, double x, double y) const = 0;
    [[nodiscard]] virtual double getMaxHeight() const = 0;
    [[nodiscard]] virtual bool hasHeight() const = 0;

    /// Where the ray meets the ground.
    [[nodiscard]] virtual Vector3d getTerrainCoordinate(const Rayd& ray) const = 0;

    /// The ground point from which tile distances are measured.
    [[nodiscard]] virtual const Vector3d& getReferencePosition() const = 0;

    [[nodiscard]] virtual const std::shared_ptr<traverser::ITileTraverser>& getTraverser()
        const = 0;
    [[nodiscard]] virtual std::shared_ptr<ITileSystem> getTileSystem() const = 0;
    [[nodiscard]] virtual std::shared_ptr<physics::bound::IBoundingVolume> getArea() const = 0;

    [[nodiscard]] virtual const TerrainOption& getOption() const = 0;
    virtual void setOption(const TerrainOption& option) = 0;

    /// The layer whose shapes carry the heights.
    [[nodiscard]] virtual const std::shared_ptr<layer::ILayer>& getTerrainLayer() const = 0;
    virtual void setTerrainLayer(const std::shared_ptr<layer::ILayer>& layer) = 0;
};

}  // namespace zarvo::scene::terrain
