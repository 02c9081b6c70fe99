/*
 * Places raster tiles on a flat map as they are added, and gives the overlay layer its fixed
 * policy.
 */
#include "zarvo/scene/layer/RasterLayers.h"

#include <cmath>

#include "zarvo/scene/factory/LayerFactory.h"
#include "zarvo/scene/node/shape/IShape.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/terrain/ITileSystem.h"
#include "zarvo/scene/terrain/TerrainOption.h"

namespace zarvo::scene::layer {

void WtmTerrain2dLayer::addShape(const TileKey& key, const std::shared_ptr<IShape>& shape) {
    getContentTiles().try_emplace(key, shape);

    const auto tiles = _getTileSystem();
    if (!tiles) return;
    // The side halves with each level: a root of 1024 gives 128 at level 3.
    const double side = std::ldexp(getTerrain()->getOption().rootSize, -key.level);
    shape->setPosition(tiles->getTileCenter(key));
    shape->setScale({side, side, 1});
    shape->setOrientation(Quaterniond::Identity());
    shape->updateTransform();
}

TerrainOverlayLayer::TerrainOverlayLayer() {
    setCheckFrustum(false);
    // Named with its class because this layer's own override ignores whatever policy it is given.
    Layer::setLayerPolicy(factory::LayerFactory::CreateTerrainOverlayLayer());
}

}  // namespace zarvo::scene::layer
