/*
 * Builds the shape data of a raster-mesh tile from meshes whose vertex and index arrays are
 * already in their final layout. Each mesh is wrapped in a buffer set, which then gets its
 * pickable entities and its draw ranges. Entities need a readable form of the geometry, so
 * positions and indices are read back out of the shared byte arrays, whose cursors are then set
 * back to the start.
 */
#include "zarvo/geometry/builder/RasterMeshDataBuilder.h"

#include <array>

#include "zarvo/geometry/serialization/xgm/ChunkFields.h"
#include "zarvo/graphics/buffer/VertexComponent.h"
#include "zarvo/graphics/buffer/VertexComponentPreset.h"

namespace zarvo::geometry::builder {
namespace {

namespace xgm = serialization::xgm;

std::shared_ptr<std::vector<Vector4f>> readPositions(const xgm::BufferSet& buffers) {
    auto positions = std::make_shared<std::vector<Vector4f>>();
    positions->reserve(buffers.vertexCount);
    for (std::uint32_t i = 0; i < buffers.vertexCount; ++i) {
        // The position is the first field of a vertex, so only the start of each record is read:
        // with a vertex size of 20 bytes, vertex 3 is read at byte 60.
        buffers.vertices->setPosition(i * buffers.vertexComponent->getVertexSize());
        const auto [x, y, z, w] = buffers.vertices->read<std::array<std::int16_t, 4>>();
        positions->emplace_back(x, y, z, w);
    }
    buffers.vertices->setPosition(0);
    return positions;
}

void addEntities(xgm::BufferSet& buffers, const std::vector<EntityData>& entities) {
    if (entities.empty()) return;

    // Read once for the mesh and shared by all its entities, whose indices count from the mesh's
    // first vertex.
    const auto positions = readPositions(buffers);
    for (const auto& [range, bounds] : entities) {
        buffers.entities.push_back({.indexOffset = range.offset,
                                    .indexLength = range.length,
                                    .boundsMin = bounds.min,
                                    .boundsMax = bounds.max,
                                    .positions = positions});
        // The offset counts indices, not bytes: 300 means byte 600.
        buffers.indices->setPosition(range.offset * sizeof(std::uint16_t));
        xgm::readList(*buffers.indices, range.length, buffers.entities.back().indices);
    }
    buffers.indices->setPosition(0);
}

void addRenderables(xgm::BufferSet& buffers, const std::vector<RenderableData>& renderables) {
    for (const auto& [range, textureIds] : renderables) {
        buffers.renderables.push_back({.indexOffset = range.offset, .indexLength = range.length});
        for (const std::uint8_t id : textureIds) {
            buffers.renderables.back().textureIndices.push_back({.id = id});
        }
    }
}

xgm::RasterMeshData buildMesh(const MeshVertexData& mesh) {
    xgm::BufferSet buffers(graphics::buffer::VertexComponentPreset::GetPs4Ts2Vertex(),
                           mesh.vertices, mesh.indices);
    addEntities(buffers, mesh.entities);
    addRenderables(buffers, mesh.renderables);
    return {std::move(buffers), mesh.bounds};
}

}  // namespace

std::shared_ptr<xgm::RasterMeshShapeData> RasterMeshDataBuilder::BuildRasterMeshData(
    const RasterMeshData& data) {
    auto shapeData = std::make_shared<xgm::RasterMeshShapeData>();
    shapeData->tileKey = data.tileKey;
    for (const auto& [name, meshes] : data.meshes) {
        for (const MeshVertexData& mesh : meshes) {
            // Looking the name up here means that a name without meshes gets no entry.
            shapeData->meshes[name].push_back(buildMesh(mesh));
        }
    }
    shapeData->textures = data.textures;
    shapeData->labels = data.labels;
    return shapeData;
}

}  // namespace zarvo::geometry::builder
