/*
 * Answers height and ground-point queries from the meshes of the terrain layer. The layer's events
 * maintain a table of shapes by tile key: an added tile enters it and has the labels refresh their
 * heights, a removed one leaves it. A height query starts at the tile under the point, climbs to
 * the nearest ancestor in the table and samples its grid. Ground points are picked from the layer
 * instead, with the flat plane as the fallback.
 */
#include "zarvo/scene/terrain/FlatTerrain3d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "zarvo/geometry/label/ILabelManager.h"
#include "zarvo/math/intersection/Intersection.h"
#include "zarvo/math/intersection/Ray.h"
#include "zarvo/physics/chunk/IChunk.h"
#include "zarvo/physics/pick/Collision.h"
#include "zarvo/physics/pick/ICollisions.h"
#include "zarvo/physics/pick/NearestPicker.h"
#include "zarvo/scene/ViewPickScene.h"
#include "zarvo/scene/layer/LabelLayers.h"
#include "zarvo/scene/mesh/IMesh.h"
#include "zarvo/scene/node/shape/IShape.h"
#include "zarvo/scene/terrain/ITileNode.h"
#include "zarvo/scene/terrain/ITileSystem.h"

namespace zarvo::scene::terrain {

namespace {

using node::shape::IShape;
using physics::chunk::IChunk;

/// A mesh with fewer vertices is not a grid of heights.
constexpr std::size_t kMinimumGridVertices = 512;
constexpr std::uint32_t kIndicesPerCell = 6;
/// Keeps a point on the tile's far edge within the last cell.
constexpr double kAlmostOne = 0.99999;
constexpr double kProbeHeight = 100000;

// Considers only the first chunk of the first mesh. The returned pointer is borrowed from the
// shape, so it must not outlive it.
const IChunk* heightGridOf(const IShape& shape) {
    if (shape.getMeshes().empty()) return nullptr;
    const auto& chunks = shape.getMeshes().front()->getChunks();
    if (chunks.empty()) return nullptr;
    return chunks.front()->getVertices().size() >= kMinimumGridVertices ? chunks.front().get()
                                                                        : nullptr;
}

/// The height of the triangle that starts at index `first`, if it lies under the point.
std::optional<double> probeTriangle(const IChunk& grid, std::size_t first, const Vector2d& point) {
    const auto& indices = grid.getIndices();
    const auto& vertices = grid.getVertices();
    std::array<Vector3d, 3> corners;
    for (std::size_t at = first; auto& corner : corners) {
        // Covers a `first` beyond the index list too, so a cell that the mesh does not contain
        // yields no height rather than a read out of range.
        if (at >= indices.size() || indices[at] >= vertices.size()) return std::nullopt;
        corner = physics::chunk::toPoint(vertices[indices[at++]]);
    }

    // The ray falls from 100000, so a hit at distance 99880 means a height of 120. Ground above
    // the starting point is not found.
    const Rayd down({point, kProbeHeight}, Vector3d::NegativeUnitZ());
    double distance = 0.0;
    if (!Intersectiond::Intersect(&distance, down, corners[0], corners[1], corners[2])) {
        return std::nullopt;
    }
    return kProbeHeight - distance;
}

/// The shape is a square grid of cells, two triangles each, listed in rows from the lower left.
double sampleHeight(const IShape& shape, double tileSize, const Vector2d& point) {
    const IChunk* grid = heightGridOf(shape);
    if (!grid) return 0.0;

    const Vector2d offset = point - shape.getPosition().xy();
    // For example, 6144 indices make 6144 / 6 = 1024 cells, which is 32 along each side.
    const double cells = std::sqrt(grid->getIndexLength() / kIndicesPerCell);
    const auto cellAt = [&](double fromCenter) {
        // Adding half the tile size measures from the lower left edge instead of the centre. On a
        // tile of size 1000 with 32 cells a side, an offset of 250 gives 0.75 * 32, cell 24. An
        // offset of 500 would give 32, one too many, but the limit on the ratio keeps it at 31.
        return std::floor(std::min((tileSize * 0.5 + fromCenter) / tileSize, kAlmostOne) * cells);
    };
    const double column = cellAt(offset.x);
    const double row = cellAt(offset.y);
    // Points left of or below the tile have negative cells. The condition is negated so that NaN,
    // which fails both comparisons, also returns before the cast to an unsigned index.
    if (!(column >= 0 && row >= 0)) return 0.0;

    // Row 2, column 3 in a grid of 32 cells a side starts at index 6 * (3 + 32 * 2) = 402.
    const auto first = static_cast<std::size_t>(kIndicesPerCell * (column + cells * row));
    const Vector3d& scale = shape.getScale();
    // The vertices are in the shape's unscaled space, so the point is divided by the scale here,
    // and the height found is multiplied by it and raised by the shape's z at the end.
    const Vector2d local(offset.x / scale.x, offset.y / scale.y);
    auto height = probeTriangle(*grid, first, local);
    // The cell's second triangle starts three indices after the first. If neither lies under the
    // point, the height is 0.
    if (!height) height = probeTriangle(*grid, first + 3, local);
    return height ? *height * scale.z + shape.getPosition().z : 0.0;
}

/// An xgm layer draws nothing itself, so its first sub-layer is picked instead.
const std::string& pickNameOf(const layer::ILayer& layer) {
    const auto* xgmLayer = dynamic_cast<const layer::IXgmLayer*>(&layer);
    if (!xgmLayer || xgmLayer->getSubLayerTable().empty()) return layer.getId();
    return xgmLayer->getSubLayerTable().begin()->first;
}

const TileKey& tileOf(const base::event::Event& event) {
    // The cast is unchecked, so only layer events may be passed in; both handlers receive theirs
    // from subscriptions to the layer.
    return static_cast<const layer::LayerEvent&>(event).tileKey;
}

}  // namespace

FlatTerrain3d::FlatTerrain3d(std::shared_ptr<physics::bound::IBoundingVolume> area,
                             view::IRenderView& view)
    : FlatTerrain(std::move(area), view),
      _picker(std::make_shared<physics::pick::NearestPicker>(
          &view, std::make_shared<ViewPickScene>(view))) {
    _picker->setFireEvent(false);
}

void FlatTerrain3d::release() {
    // Subscriptions go first: an event arriving later would refill the table, and the add handler
    // dereferences the terrain layer, which the base class drops.
    _onAdded.reset();
    _onRemoved.reset();
    _heightShapes.clear();
    FlatTerrain::release();
}

void FlatTerrain3d::setTerrainLayer(const std::shared_ptr<layer::ILayer>& layer) {
    if (!layer) return;
    // The old layer will no longer tell when its tiles go.
    if (layer != getTerrainLayer()) _heightShapes.clear();

    using layer::LayerEventType;
    _onAdded = layer->subscribe(LayerEventType::ShapeAdded, this, &FlatTerrain3d::onAddContent);
    _onRemoved =
        layer->subscribe(LayerEventType::ShapeRemoved, this, &FlatTerrain3d::onRemoveContent);
    _pickLayerName = pickNameOf(*layer);
    FlatTerrain::setTerrainLayer(layer);
}

void FlatTerrain3d::onAddContent(const base::event::Event& event) {
    const auto& tiles = getTerrainLayer()->getContentTiles();
    const auto tile = tiles.find(tileOf(event));
    if (tile == tiles.end()) return;

    _heightShapes.insert(*tile);
    // Follows the insert, so that a height query made during this call already finds the new tile.
    if (const auto labels = layer::labelManagerOf(_view)) labels->updateTerrainHeight(tile->first);
}

void FlatTerrain3d::onRemoveContent(const base::event::Event& event) {
    _heightShapes.erase(tileOf(event));
}

double FlatTerrain3d::getHeightAt(double x, double y) const {
    const auto tiles = getTileSystem();
    if (!tiles) return 0.0;

    const int level = tiles->getCurrentLevel();
    auto node =
        tiles->findNodeOrParent({level, tiles->getRow(level, y), tiles->getColumn(level, x)});
    // If the current level is 12 but only a level 10 ancestor has heights, this climbs two nodes
    // and samples that coarser grid at the same point. Running past the root leaves the node null,
    // and the height is 0.
    while (node && !_heightShapes.contains(node->getKey())) {
        node = node->getParent();
    }
    return node ? getHeightAt(node->getKey(), x, y) : 0.0;
}

// Does not climb to ancestors: a key without its own entry gives 0. The tile size is that of the
// key's level, which may differ from the current one.
double FlatTerrain3d::getHeightAt(const TileKey& key, double x, double y) const {
    const auto tiles = getTileSystem();
    const auto tile = _heightShapes.find(key);
    if (!tiles || tile == _heightShapes.end()) return 0.0;
    return sampleHeight(*tile->second, tiles->getTileInfoPerLevel(key.level).tileSize, {x, y});
}

Vector3d FlatTerrain3d::getTerrainCoordinate(const Rayd& ray) const {
    const auto& hits = _picker->pickRay(ray, _pickLayerName, 0);
    if (hits->getCollisionCount() > 0) return hits->getCollision(0)->position;
    return FlatTerrain::getTerrainCoordinate(ray);
}

}  // namespace zarvo::scene::terrain
