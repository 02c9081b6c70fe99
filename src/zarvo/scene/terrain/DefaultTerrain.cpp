/*
 * Gives the placeholder terrain a tile traverser and a tile system without tiles, so that both
 * getters return objects after initialization.
 */
#include "zarvo/scene/terrain/DefaultTerrain.h"

#include "zarvo/scene/terrain/DefaultTileSystem.h"
#include "zarvo/scene/traverser/TileTraverser.h"

namespace zarvo::scene::terrain {

void DefaultTerrain::initialize() {
    _traverser = std::make_shared<traverser::TileTraverser>();
    _tileSystem = std::make_shared<DefaultTileSystem>(this);
    _tileSystem->initialize();
}

}  // namespace zarvo::scene::terrain
