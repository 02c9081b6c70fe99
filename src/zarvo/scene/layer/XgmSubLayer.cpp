/*
 * Files the meshes that the parent hands over under the address of their tile's shape. At drawing
 * time it walks the shapes in the parent's collector and extracts its own meshes of each. The
 * parent therefore has to refill its collector first in each frame.
 */
#include "zarvo/scene/layer/XgmSubLayer.h"

#include "zarvo/physics/IPhysicsModel.h"
#include "zarvo/physics/bound/IBoundingVolume.h"
#include "zarvo/scene/mesh/IMesh.h"
#include "zarvo/scene/terrain/ITileNode.h"
#include "zarvo/scene/terrain/ITileSystem.h"
#include "zarvo/scene/traverser/IShapeCollector.h"

namespace zarvo::scene::layer {

XgmSubLayer::XgmSubLayer(const std::shared_ptr<IXgmLayer>& parent) : _parent(parent) {
    setVisible(true);
    setCheckFrustum(false);
}

XgmSubLayer::~XgmSubLayer() {
    const auto parent = getXgmLayer();
    if (!parent) return;
    const auto& siblings = parent->getSubLayerTable();
    const auto entry = siblings.find(getId());
    // Another sub-layer may hold the same id in the parent's table, because the first one added
    // keeps it. Comparing the address makes sure that this one removes only itself.
    if (entry != siblings.end() && entry->second == this) parent->removeSubLayer(getId());
}

void XgmSubLayer::addMesh(const TileKey&, const IShape& shape,
                          const std::shared_ptr<mesh::IMesh>& mesh) {
    // The parent's collector yields shapes, not tile keys, so the shape's address is the key. It
    // serves only for lookup, and the parent reports a shape's removal while the shape is still
    // alive.
    _meshes[&shape].push_back(mesh);
}

void XgmSubLayer::removeMesh(const TileKey&, const IShape& shape) {
    _meshes.erase(&shape);
}

void XgmSubLayer::extractVisibleShape(CollectorTable& collectors) {
    auto& collector = *getShapeCollector();
    // Comes before the early returns, so that a hidden sub-layer does not keep the meshes of an
    // earlier frame.
    collector.reset();

    const auto parent = getXgmLayer();
    const auto tiles = _getTileSystem();
    if (!getVisible() || !parent || !tiles) return;
    if (tiles->getCurrentLevel() < parent->getMinLevel()) return;
    extractVisibleShape(collector);
    _offerCollector(collectors);
}

void XgmSubLayer::extractVisibleShape(traverser::IShapeCollector& collector) {
    const auto parent = getXgmLayer();
    if (!parent) return;
    for (const auto& shape : parent->getShapeCollector()->getShapes()) {
        if (const auto own = _meshes.find(shape.get()); own != _meshes.end()) {
            for (const auto& mesh : own->second) {
                mesh->extractRenderable(collector);
            }
        }
        // The shape is passed on even if this sub-layer has no mesh of it.
        collector.addShapes(shape);
    }
}

void XgmSubLayer::release() {
    Layer::release();
    _meshes.clear();
}

void RasterMeshSubLayer::addMesh(const TileKey& key, const IShape& shape,
                                 const std::shared_ptr<mesh::IMesh>& mesh) {
    XgmSubLayer::addMesh(key, shape, mesh);

    const auto tiles = _getTileSystem();
    // Unlike WgmLayer, this settles for a parent's node where the tile has none.
    const auto node = tiles ? tiles->findNodeOrParent(key) : nullptr;
    const auto& model = mesh->getPhysicsModel();
    if (node && model) node->updateHeight(model->getBound()->getMax().z);
}

}  // namespace zarvo::scene::layer
