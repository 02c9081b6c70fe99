/*
 * Lays loaded images on patches of the panorama sphere for three layers: preview, tiles and masks.
 * Each `addShape` first decides whether the shape still fits what the terrain shows, and
 * `_placeShape` then registers it, gives it the sphere's buffers and a physics model, and turns
 * and positions it. The base class holds the current shapes by tile key; beside them the preview
 * layer keeps a record by panorama and node, and the tile layer keeps the tiles of the panorama
 * before. In a move, `moveSpot` has to run before the next panorama's tiles are added, or old and
 * new ones would share one map.
 */
#include "zarvo/panorama/scene/layer/PanoramaLayers.h"

#include <utility>

#include "zarvo/graphics/buffer/IIndexBuffer.h"
#include "zarvo/graphics/material/IMaterial.h"
#include "zarvo/panorama/scene/terrain/PanoramaSphere.h"
#include "zarvo/panorama/scene/terrain/PanoramaSphereTerrain.h"
#include "zarvo/panorama/scene/terrain/PanoramaSphereTileSystem.h"
#include "zarvo/physics/IPhysicsModel.h"
#include "zarvo/physics/bound/IBoundingVolume.h"
#include "zarvo/physics/factory/PhysicsFactory.h"
#include "zarvo/scene/factory/ShapeFactory.h"
#include "zarvo/scene/terrain/ITileNode.h"

namespace zarvo::scene::layer {
namespace {

using physics::BoundType;
using physics::factory::PhysicsFactory;
using terrain::PanoramaSphere;
using terrain::sphere::kPreviewLevel;

constexpr std::int32_t kPreviewZOrder = 1000;
constexpr std::int32_t kTileZOrder = 2000;
constexpr std::int32_t kMaskZOrder = 3000;

/// Of the diffuse colour, the sphere's shader uses the alpha only.
constexpr Vector4f kOpaque{0, 0, 0, 1};
// Half the size of the box, which so measures 1 by 1 by 0.1 around the origin.
constexpr Vector3d kPreviewChunkExtent{0.5, 0.5, 0.05};

// The mesh must have its index buffer already, because the chunk takes its length from it.
void makePhysicsModel(mesh::IMesh& mesh, const PanoramaSphere& sphere, const TileKey& key,
                      const Quaterniond& north) {
    const auto chunk = factory::ShapeFactory::CreateChunk(BoundType::AxisAlignedBox);
    chunk->setIndexLength(mesh.getIndices()->getCount());
    auto& bound = *chunk->getBound();
    const bool isPreview = key.level == kPreviewLevel;
    if (isPreview) {
        bound.fromExtremes(-kPreviewChunkExtent, kPreviewChunkExtent);
    } else {
        // A physics model follows its shape's position and scale, but not its orientation.
        Matrix4d turn;
        // No translation and unit scale, so the matrix holds the turn to north and nothing else.
        Matrix4d::BuildTransform(&turn, {}, north, Vector3d::UnitScale());
        bound.fromExtremes(sphere.getBox(key).min, sphere.getBox(key).max);
        bound.transform(turn);
    }
    // A shape from the memory cache has a chunk already.
    mesh.setChunks({chunk});

    const BoundType boundType = isPreview ? BoundType::Largest : BoundType::AxisAlignedBox;
    const auto model = PhysicsFactory::CreateTrianglesModel(boundType);
    model->setRoot(PhysicsFactory::CreateDefaultBVH(boundType));
    mesh.setPhysicsModel(model);
}

// The result is a snapshot that later additions and removals don't change. `at` throws for a level
// outside the array instead of writing past its end.
PanoramaSphereTileLayer::ShapesByLevel splitByLevel(const ContentTiles& tiles) {
    PanoramaSphereTileLayer::ShapesByLevel levels;
    for (const auto& tile : tiles) {
        levels.at(tile.first.level).insert(tile);
    }
    return levels;
}

}  // namespace

terrain::PanoramaSphereTerrain* PanoramaLayer::getSphereTerrain() const {
    return dynamic_cast<terrain::PanoramaSphereTerrain*>(getTerrain().get());
}

// The terrain and its tile tree each have a panorama id, and the two can differ while a change is
// under way. An image that arrives then finds no node and is dropped. An empty id counts as no
// panorama, even if both are empty.
std::shared_ptr<terrain::ITileNode> PanoramaLayer::_findShownNode(const TileKey& key) const {
    const auto* ground = getSphereTerrain();
    if (!ground || !ground->getSphereTileSystem()) return nullptr;

    const auto& tiles = *ground->getSphereTileSystem();
    const std::string& id = tiles.getPanoramaId();
    return !id.empty() && id == ground->getPanoramaId() ? tiles.findNode(key) : nullptr;
}

// Callers must have checked that the layer is on a sphere terrain. The shape needs a mesh that has
// a renderable.
void PanoramaLayer::_placeShape(const TileKey& key, const std::shared_ptr<IShape>& shape,
                                const Vector3d& center) {
    // The qualified name matters: a plain `addShape` would dispatch to the derived layer, which
    // calls this method again without end.
    Layer::addShape(key, shape);

    const auto& ground = *getSphereTerrain();
    const PanoramaSphere& sphere = *ground.getPanoramaSphere();
    const Quaterniond north = sphere.getNorthRotation(ground.getPanoramaId());

    auto& mesh = *shape->getMeshes().front();
    mesh.setVertices(sphere.getVertexBuffer(key));
    mesh.setIndices(sphere.getIndexBuffer(key));
    // Has to follow `setIndices`, whose count it reads.
    makePhysicsModel(mesh, sphere, key, north);

    auto& renderable = *mesh.getRenderables().front();
    renderable.setIndexLength(mesh.getIndices()->getCount());
    renderable.getMaterial()->setParameter(graphics::material::MaterialType::DiffuseColor, kOpaque);

    shape->setPosition(center);
    shape->setOrientation(north);
    shape->updateTransform();
}

PanoramaSpherePreviewLayer::PanoramaSpherePreviewLayer() : PanoramaLayer(kPreviewZOrder) {}

void PanoramaSpherePreviewLayer::addShape(const TileKey& key,
                                          const std::shared_ptr<IShape>& shape) {
    const auto node = _findShownNode(key);
    if (!node) return;

    // Not only the previous panorama's: a move may have ended before its preview came.
    _shapesByPanorama.clear();
    const std::string& id = getSphereTerrain()->getPanoramaId();
    _shapesByPanorama[id][node] = shape;
    // Previews of different panoramas share one tile key, so the name is what tells them apart,
    // here in `removeShapeForPanoId` and in the preview's policy.
    shape->setName(id);
    _placeShape(key, shape, node->getAbsolutePosition());
}

const PanoramaSpherePreviewLayer::Shapes& PanoramaSpherePreviewLayer::getShapes(
    const std::string& panoramaId) const {
    // Static, so that the returned reference stays valid. A lookup with `find` also adds no empty
    // entry for an unknown panorama.
    static const Shapes kNone;
    const auto found = _shapesByPanorama.find(panoramaId);
    return found != _shapesByPanorama.end() ? found->second : kNone;
}

void PanoramaSpherePreviewLayer::removeShapes(const std::string& panoramaId) {
    for (const auto& [node, shape] : getShapes(panoramaId)) {
        removeShapeForPanoId(node->getKey(), panoramaId);
    }
    // Only after the loop, which walks the very map that this erases.
    _shapesByPanorama.erase(panoramaId);
}

// If the key now holds the preview of "B", a call for "A" leaves it alone. A missing key is
// ignored.
void PanoramaSpherePreviewLayer::removeShapeForPanoId(const TileKey& key,
                                                      const std::string& panoramaId) {
    const auto tile = getContentTiles().find(key);
    if (tile != getContentTiles().end() && tile->second->getName() == panoramaId) removeShape(key);
}

void PanoramaSpherePreviewLayer::_doDisable() {
    PanoramaLayer::_doDisable();
    // Both records own the shapes, so clearing just one would keep them alive.
    getContentTiles().clear();
    _shapesByPanorama.clear();
}

PanoramaSphereTileLayer::PanoramaSphereTileLayer() : PanoramaLayer(kTileZOrder) {}

void PanoramaSphereTileLayer::addShape(const TileKey& key, const std::shared_ptr<IShape>& shape) {
    const auto node = _findShownNode(key);
    if (!node || key.level == kPreviewLevel) return;

    shape->setName(getSphereTerrain()->getPanoramaId());
    _placeShape(key, shape, node->getAbsolutePosition());
}

void PanoramaSphereTileLayer::moveSpot() {
    // The current map is empty afterwards, ready for the next panorama. Tiles that were still held
    // as previous ones are let go, so a second call before new tiles arrive leaves both maps
    // empty.
    _prevContentTiles = std::exchange(getContentTiles(), {});
}

PanoramaSphereTileLayer::ShapesByLevel PanoramaSphereTileLayer::getCurrentShapes() const {
    return splitByLevel(getContentTiles());
}

PanoramaSphereTileLayer::ShapesByLevel PanoramaSphereTileLayer::getPrevShapes() const {
    return splitByLevel(_prevContentTiles);
}

void PanoramaSphereTileLayer::_doDisable() {
    PanoramaLayer::_doDisable();
    removePrevShapes();
    getContentTiles().clear();
}

PanoramaSphereMaskingLayer::PanoramaSphereMaskingLayer() : PanoramaLayer(kMaskZOrder) {}

// Needs the panorama's information but no tile node, so a mask is accepted even while the tree
// still belongs to another panorama.
void PanoramaSphereMaskingLayer::addShape(const TileKey& key,
                                          const std::shared_ptr<IShape>& shape) {
    const auto* ground = getSphereTerrain();
    if (!ground || !ground->getCurrentPanoramaInfo() || getContentTiles().contains(key)) return;
    _placeShape(key, shape, ground->getCurrentPanoramaInfo()->getPanoCoord());
}

void PanoramaSphereMaskingLayer::_doDisable() {
    PanoramaLayer::_doDisable();
    removeShapes();
}

}  // namespace zarvo::scene::layer
