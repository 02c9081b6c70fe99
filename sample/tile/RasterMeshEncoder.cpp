/*
 * Builds a raster-mesh tile from chunks: the constructor adds the placement, then each call of
 * addMesh or addTexture adds one chunk more. A chunk is put together in a ByteWriter of its own
 * and handed to the tile only when whole. A count or name too long for its field therefore throws
 * before that call has changed the tile.
 */
#include "sample/tile/RasterMeshEncoder.h"

namespace zarvo::sample {
namespace {

using std::uint16_t;
using std::uint8_t;

constexpr uint16_t kTransformRecord = 2001;
constexpr uint16_t kRasterMeshChunk = 2100;
constexpr uint16_t kTextureChunk = 2110;

constexpr uint8_t kTexturedLayout = 2;
// Must equal what putPosition and putTextureCoordinates write for one vertex: 8 + 4 bytes.
constexpr uint8_t kVertexSize = 12;
constexpr uint8_t kEmptyTag = 0;
constexpr uint8_t kNoParameters = 0;
constexpr std::size_t kTextureSpareBytes = 5;

// The number of texture ids has one byte, so 256 of them throw std::length_error.
void putDrawRange(ByteWriter& out, const RasterDrawRange& range) {
    out.put<uint8_t>(0);
    putRun(out, range.run);
    out.put<uint8_t>(kNoParameters)
        .putCount<uint8_t>(range.textureIds.size())
        .putBytes(range.textureIds);
}

}  // namespace

RasterMeshEncoder::RasterMeshEncoder(const MeshPlacement& placement, CoordinateWidth width)
    : _tile(XgmKind::RasterMesh, width) {
    ByteWriter out;
    putPlacement(out, placement);
    _tile.addChunk(kTransformRecord, out.put<uint8_t>(kTexturedLayout).bytes());
}

RasterMeshEncoder& RasterMeshEncoder::addMesh(std::string_view name, const RasterMesh& mesh) {
    ByteWriter out;
    out.putText(name)
        .put<uint8_t>(kVertexSize)
        .putCount<uint16_t>(mesh.vertices.size())
        .putCount<uint16_t>(mesh.indices.size());
    // The cast loses nothing, because putCount has already thrown for more than 65535 indices.
    putBounds(out, mesh.vertices, mesh.indices, {0, static_cast<uint16_t>(mesh.indices.size())});
    for (const MeshVertex& vertex : mesh.vertices) {
        putPosition(out, vertex);
        putTextureCoordinates(out, vertex);
    }
    for (const uint16_t index : mesh.indices) {
        out.put<uint16_t>(index);
    }

    out.put<uint8_t>(kEmptyTag).putCount<uint16_t>(mesh.entities.size());
    // The run is written as given, even where it reaches past the indices; only its box is cut to
    // those that exist.
    for (const IndexRun& entity : mesh.entities) {
        putRun(out, entity);
        putBounds(out, mesh.vertices, mesh.indices, entity);
        out.put<uint8_t>(kEmptyTag);
    }
    out.putCount<uint16_t>(mesh.ranges.size());
    for (const RasterDrawRange& range : mesh.ranges) {
        putDrawRange(out, range);
    }
    _tile.addChunk(kRasterMeshChunk, out.bytes());
    return *this;
}

RasterMeshEncoder& RasterMeshEncoder::addTexture(uint8_t id, std::span<const uint8_t> imageFile,
                                                 uint8_t kind) {
    // The parentheses in Bytes(kTextureSpareBytes) give five zero bytes; braces would give a
    // single byte of value 5.
    ByteWriter out;
    out.put<uint8_t>(id)
        .put<uint8_t>(kind)
        .putBytes(Bytes(kTextureSpareBytes))
        .putCount<std::uint32_t>(imageFile.size())
        .putBytes(imageFile);
    _tile.addChunk(kTextureChunk, out.bytes());
    return *this;
}

}  // namespace zarvo::sample
