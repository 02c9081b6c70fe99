/*
 * Sets up and normalizes the state that terrains share. A terrain built without an area gets the
 * largest bound, and the terrain layer starts as a dummy rather than null.
 */
#include "zarvo/scene/terrain/TerrainBase.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "zarvo/physics/factory/BoundFactory.h"
#include "zarvo/scene/factory/LayerFactory.h"
#include "zarvo/scene/terrain/TileLimits.h"
#include "zarvo/scene/traverser/ITileTraverser.h"

namespace zarvo::scene::terrain {

namespace {

double usableResolution(double pixels) {
    // Infinity and NaN are replaced by the default as well, because `setOption` divides by one of
    // these values.
    return std::isfinite(pixels) && pixels > 0 ? pixels : TerrainOption().visibleTileResolution;
}

}  // namespace

TerrainBase::TerrainBase()
    : TerrainBase(
          physics::factory::BoundFactory::CreateBoundingVolume(physics::BoundType::Largest)) {}

TerrainBase::TerrainBase(std::shared_ptr<physics::bound::IBoundingVolume> area)
    : _area(std::move(area)), _terrainLayer(factory::LayerFactory::CreateDummyLayer("terrain")) {}

double TerrainBase::getMaxHeight() const {
    // There is no traverser before initialization, hence the check.
    return _traverser ? _traverser->getMaxHeight() : 0.0;
}

void TerrainBase::setOption(const TerrainOption& option) {
    _option = option;
    _option.minLevel = std::clamp(option.minLevel, 0, kMaxTileLevel);
    _option.maxLevel = std::clamp(option.maxLevel, 0, kMaxTileLevel);
    _option.visibleTileResolution = usableResolution(option.visibleTileResolution);
    _option.unvisibleTileResolution = usableResolution(option.unvisibleTileResolution);
    // Uses the values checked above, so the divisor is positive: 512 over 1024 gives 0.5. A ratio
    // set by the caller is overwritten.
    _option.resolutionRatio = _option.visibleTileResolution / _option.unvisibleTileResolution;
}

}  // namespace zarvo::scene::terrain
