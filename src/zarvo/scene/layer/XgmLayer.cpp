/*
 * Stores whole tiles, splits their meshes among the sub-layers by name, and tells the sub-layers
 * when a tile goes. In a frame it fills its own collector for them to read, while the scene's
 * table receives a ground plane that is built once in the constructor.
 */
#include "zarvo/scene/layer/XgmLayer.h"

#include "zarvo/physics/PhysicsModels.h"
#include "zarvo/scene/factory/ShapeFactory.h"
#include "zarvo/scene/traverser/ShapeCollector.h"

namespace zarvo::scene::layer {

namespace {

// The plane's mesh is extracted here, once, so the same filled collector can be offered in each
// frame.
std::shared_ptr<traverser::IShapeCollector> collectGroundPlane() {
    using factory::ShapeFactory;

    const auto mesh = ShapeFactory::CreateMesh();
    mesh->addRenderable(ShapeFactory::CreateRenderable());
    mesh->addChunk(ShapeFactory::CreateChunk(physics::BoundType::Largest));
    mesh->setPhysicsModel(std::make_shared<physics::XYPlanePhysicsModel>());
    const auto shape = ShapeFactory::CreateShape();
    shape->addMesh(mesh);

    auto collector = std::make_shared<traverser::ShapeCollector>(1);
    collector->addShapes(shape);
    mesh->extractRenderable(*collector);
    return collector;
}

}  // namespace

XgmLayer::XgmLayer() : _ground(collectGroundPlane()) {
    setVisible(true);
    setCheckFrustum(false);
}

// Stores a plain pointer, which the sub-layer's destructor takes out again. An id that is taken
// keeps its first sub-layer. Tiles that are already held are not handed over, so sub-layers belong
// here before the tiles. The level limits are copied as they are now.
void XgmLayer::addSubLayer(IXgmSubLayer& subLayer) {
    _subLayers.try_emplace(subLayer.getId(), &subLayer);
    subLayer.setMinLevel(getMinLevel());
    subLayer.setMaxLevel(getMaxLevel());
    if (subLayer.getXgmType() == XgmType::Geometry) _lastVectorSubLayerId = subLayer.getId();
}

void XgmLayer::removeSubLayer(const std::string& id) {
    if (const auto found = _subLayers.find(id); found != _subLayers.end()) _subLayers.erase(found);
}

void XgmLayer::addShape(const TileKey& key, const std::shared_ptr<IShape>& shape) {
    // Both arguments may refer into the table that the base call changes, so the rest works on
    // copies.
    const auto [tileKey, tile] = ContentTiles::value_type(key, shape);
    Layer::addShape(tileKey, tile);
    for (const auto& mesh : tile->getMeshes()) {
        const auto subLayer = _subLayers.find(mesh->getName());
        if (subLayer != _subLayers.end()) subLayer->second->addMesh(tileKey, *tile, mesh);
    }
    _announce(LayerEventType::ShapeAdded, tileKey);
}

void XgmLayer::removeShape(const TileKey& key) {
    // The extracted entry keeps key and shape valid until the sub-layers have let go of the tile
    // and the event is out.
    const auto tile = getContentTiles().extract(key);
    if (!tile) return;
    for (const auto& [id, subLayer] : _subLayers) {
        subLayer->removeMesh(tile.key(), *tile.mapped());
    }
    _announce(LayerEventType::ShapeRemoved, tile.key());
}

// The refill matters even though its result is not offered: the sub-layers draw from that
// collector later in the frame.
void XgmLayer::extractVisibleShape(CollectorTable& collectors) {
    if (_refillCollector()) collectors.try_emplace(getId(), _ground);
}

void XgmLayer::setCollisionable(bool collisionable) {
    Layer::setCollisionable(collisionable);
    for (const auto& [id, subLayer] : _subLayers) {
        subLayer->setCollisionable(collisionable);
    }
}

}  // namespace zarvo::scene::layer
