/*
 * Stores model tiles, announces their coming and going, and passes the height of each model to its
 * tile node.
 */
#include "zarvo/scene/layer/WgmLayer.h"

#include "zarvo/physics/IPhysicsModel.h"
#include "zarvo/physics/bound/IBoundingVolume.h"
#include "zarvo/scene/mesh/IMesh.h"
#include "zarvo/scene/node/shape/IShape.h"
#include "zarvo/scene/terrain/ITileNode.h"
#include "zarvo/scene/terrain/ITileSystem.h"

namespace zarvo::scene::layer {

void WgmLayer::addShape(const TileKey& key, const std::shared_ptr<IShape>& shape) {
    // Clears the key first, because emplace would keep an old shape. A replaced tile thus sends
    // ShapeRemoved before ShapeAdded.
    removeShape(key);
    _raiseNode(key, *shape);
    getContentTiles().emplace(key, shape);
    _announce(LayerEventType::ShapeAdded);
}

void WgmLayer::removeShape(const TileKey& key) {
    if (getContentTiles().extract(key)) _announce(LayerEventType::ShapeRemoved);
}

// Takes the height from the first mesh alone. Without a terrain, node or physics model the tile is
// still added.
void WgmLayer::_raiseNode(const TileKey& key, const IShape& shape) const {
    const auto tiles = _getTileSystem();
    if (!tiles || shape.getMeshes().empty()) return;
    const auto node = tiles->findNode(key);
    const auto& model = shape.getMeshes().front()->getPhysicsModel();
    if (node && model) node->updateHeight(model->getBound()->getMax().z);
}

}  // namespace zarvo::scene::layer
