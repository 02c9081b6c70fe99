#include "zarvo/scene/terrain/TerrainBase.h"

#include <utility>

#include "zarvo/physics/factory/BoundFactory.h"
#include "zarvo/scene/traverser/ITileTraverser.h"

namespace zarvo::scene::terrain {

TerrainBase::TerrainBase()
    : TerrainBase(
          physics::factory::BoundFactory::CreateBoundingVolume(physics::BoundType::Largest)) {}

// TODO(layer): start with LayerFactory::CreateDummyLayer("terrain") as the terrain layer.
TerrainBase::TerrainBase(std::shared_ptr<physics::bound::IBoundingVolume> area)
    : _area(std::move(area)) {}

double TerrainBase::getMaxHeight() const {
    return _traverser ? _traverser->getMaxHeight() : 0.0;
}

void TerrainBase::setOption(const TerrainOption& option) {
    _option = option;
    _option.resolutionRatio = option.visibleTileResolution / option.unvisibleTileResolution;
}

}  // namespace zarvo::scene::terrain
