/*
 * Turns the bytes of raster-mesh and texture chunks into entries of one RasterMeshData. A mesh is
 * read strictly in stream order: name, vertex size, counts, bounds, vertex and index blocks, a
 * tag, entities, then renderables. Renderables name their textures only by id, so a mesh can be
 * read before or after its images. Bytes that have no use are still read, as each field starts
 * where the last one ended.
 */
#include "zarvo/geometry/serialization/xgm/RasterMeshChunks.h"

#include "zarvo/geometry/serialization/xgm/ChunkFields.h"

namespace zarvo::geometry::serialization::xgm {
namespace {

using base::container::ByteArray;

/// Four 16-bit coordinates and two 16-bit texture coordinates.
constexpr std::size_t kVertexSize = 12;
constexpr std::size_t kIndexSize = sizeof(std::uint16_t);

// Fields that mean nothing to this version.
constexpr std::size_t kRangeTypeSize = 1;
constexpr std::size_t kRangeParameterSize = 1 + 4 * sizeof(float);
constexpr std::size_t kTextureExtraSize = 5;

builder::EntityData readEntity(ByteArray& bytes, std::uint32_t indexCount) {
    // The braces fix the order of the two reads, range first, which plain call arguments would
    // not. The tag below is read only to move past it.
    const builder::EntityData entity{IndexRange::Read(bytes), Corners::Read(bytes)};
    entity.range.requireWithin(indexCount);
    RasterMeshTag{}.fromByteArray(bytes);
    return entity;
}

builder::RenderableData readRenderable(ByteArray& bytes, std::uint32_t indexCount) {
    bytes.readBytes(kRangeTypeSize);
    builder::RenderableData renderable{IndexRange::Read(bytes)};
    renderable.range.requireWithin(indexCount);
    // Skips the parameters: a count of 3 means 3 * 17 = 51 bytes.
    bytes.readBytes(bytes.readUint8() * kRangeParameterSize);
    readList(bytes, bytes.readUint8(), renderable.textureIds);
    return renderable;
}

}  // namespace

void RasterMeshChunk::fromByteArray(ByteArray& bytes, const style::IStylesSet&) {
    const std::string name = readChunkName(bytes, _option);
    const std::uint8_t vertexSize = bytes.readUint8();
    const std::uint16_t vertexCount = bytes.readUint16();
    const std::uint16_t indexCount = bytes.readUint16();
    // A mesh without vertices may state any vertex size, as no vertex bytes follow.
    if (vertexCount != 0 && vertexSize != kVertexSize) {
        throw std::runtime_error("the vertices do not have the tile's layout");
    }

    builder::MeshVertexData mesh{
        .bounds = Corners::Read(bytes),
        .vertices = readBlock(bytes, vertexCount * kVertexSize, _budget),
        .indices = readIndexBlock(bytes, indexCount * kIndexSize, vertexCount, _budget)};
    RasterMeshTag{}.fromByteArray(bytes);

    for (int remaining = bytes.readUint16(); remaining > 0; --remaining) {
        mesh.entities.push_back(readEntity(bytes, indexCount));
        // Entities may overlap, and each gets a copy of its indices.
        _budget.spend(mesh.entities.back().range.length * kIndexSize);
    }
    for (int remaining = bytes.readUint16(); remaining > 0; --remaining) {
        mesh.renderables.push_back(readRenderable(bytes, indexCount));
    }
    // Stored last, so a read that throws leaves no partial mesh behind. Meshes of one name gather
    // in a list.
    _data.meshes[name].push_back(std::move(mesh));
}

void TextureChunk::fromByteArray(ByteArray& bytes, const style::IStylesSet&) {
    const std::uint8_t id = bytes.readUint8();
    const std::uint8_t kind = bytes.readUint8();
    bytes.readBytes(kTextureExtraSize);
    _data.textures[id] = {.image = readImage(bytes, bytes.readUint32(), _budget), .kind = kind};
}

}  // namespace zarvo::geometry::serialization::xgm
