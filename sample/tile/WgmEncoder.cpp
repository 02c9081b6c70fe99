/*
 * Writes a model as one run of chunks, straight into `_out` in the order of the calls, so
 * finishing only hands over the bytes. Textures, materials and meshes are each numbered from 1 as
 * they are added. A material lists texture numbers and a draw range names a material number, so a
 * caller gets them by adding textures first, then materials, then meshes. Each mesh becomes a
 * geometry chunk, an entity chunk and one chunk per draw range, tied together by the mesh's
 * number.
 */
#include "sample/tile/WgmEncoder.h"

namespace zarvo::sample {
namespace {

using std::uint16_t;
using std::uint32_t;

constexpr uint16_t kMeshChunk = 1;
constexpr uint16_t kEntityChunk = 2;
constexpr uint16_t kMaterialChunk = 3;
constexpr uint16_t kTextureChunk = 4;
constexpr uint16_t kRenderableChunk = 5;

/// For the 16-bit fields that readers pass over.
constexpr uint16_t kSpare = 0;
constexpr uint16_t kNoParameters = 0;
constexpr uint16_t kNoEntityData = 0;
constexpr std::size_t kHeaderSpareBytes = 12;
constexpr std::size_t kMeshSpareBytes = 48;
constexpr std::size_t kTextureSpareBytes = 10;

// Must equal the bytes that `putVertex` writes for the layout, since the geometry chunk's vertex
// size is worked out from it.
uint16_t strideOf(WgmLayout layout) {
    return layout == WgmLayout::Plain ? 8 : 12;
}

void putVertex(ByteWriter& out, const MeshVertex& vertex, WgmLayout layout) {
    putPosition(out, vertex);
    if (layout == WgmLayout::Textured) putTextureCoordinates(out, vertex);
    if (layout == WgmLayout::Lit) {
        const auto [x, y, z] = vertex.normal;
        // The fourth byte fills the normal up to the four bytes by which a lit vertex is longer
        // than a plain one.
        out.put<std::int8_t>(x).put<std::int8_t>(y).put<std::int8_t>(z).put<std::int8_t>(0);
    }
}

}  // namespace

WgmEncoder::WgmEncoder(const MeshPlacement& placement) : _placement(placement) {
    _out.putBytes(Bytes{'w', 'g', 'm', 'h'}).putBytes(Bytes(kHeaderSpareBytes));
}

WgmEncoder& WgmEncoder::addMesh(const WgmMesh& mesh) {
    // Raised before anything is written, because the entity and draw range chunks carry this
    // number; the first mesh is 1.
    ++_meshCount;
    const IndexRun whole{0, static_cast<uint16_t>(mesh.indices.size())};
    _putGeometry(mesh);
    _putEntities(mesh, mesh.entities.empty() ? std::vector{whole} : mesh.entities);
    _putDrawRanges(mesh.ranges.empty() ? std::vector{WgmDrawRange{whole}} : mesh.ranges);
    return *this;
}

uint16_t WgmEncoder::addTexture(std::span<const std::uint8_t> imageFile) {
    _out.put<uint16_t>(kTextureChunk)
        .putBytes(Bytes(kTextureSpareBytes))
        .put<uint16_t>(++_textureCount)
        .putCount<uint32_t>(imageFile.size())
        .putBytes(imageFile);
    return _textureCount;
}

uint16_t WgmEncoder::addMaterial(const std::vector<uint16_t>& textures) {
    _out.put<uint16_t>(kMaterialChunk)
        .put<uint16_t>(kSpare)
        .put<uint16_t>(kNoParameters)
        .putCount<uint16_t>(textures.size());
    for (const uint16_t texture : textures) {
        _out.put<uint16_t>(kSpare).put<uint16_t>(texture);
    }
    // Unlike a texture chunk, the material chunk does not contain its number, which is just its
    // place among the materials.
    return ++_materialCount;
}

// Both sizes are in bytes, not elements: 4 textured vertices and 6 indices give 48 and 12. The
// vertices come before the indices.
void WgmEncoder::_putGeometry(const WgmMesh& mesh) {
    _out.put<uint16_t>(kMeshChunk)
        .put<uint16_t>(kSpare)
        .put<uint16_t>(static_cast<uint16_t>(mesh.layout))
        .put<uint16_t>(strideOf(mesh.layout))
        .putCount<uint32_t>(mesh.vertices.size() * strideOf(mesh.layout))
        .putCount<uint32_t>(mesh.indices.size() * sizeof(uint16_t))
        .putBytes(Bytes(kMeshSpareBytes));
    putPlacement(_out, _placement);
    for (const MeshVertex& vertex : mesh.vertices) {
        putVertex(_out, vertex, mesh.layout);
    }
    for (const uint16_t index : mesh.indices) {
        _out.put<uint16_t>(index);
    }
}

void WgmEncoder::_putEntities(const WgmMesh& mesh, const std::vector<IndexRun>& entities) {
    _out.put<uint16_t>(kEntityChunk)
        .put<uint16_t>(_meshCount)
        .put<uint16_t>(kSpare)
        .putCount<uint16_t>(entities.size());
    for (const IndexRun& entity : entities) {
        putRun(_out, entity);
        putBounds(_out, mesh.vertices, mesh.indices, entity);
        _out.put<uint16_t>(kNoEntityData);
    }
}

// There is no count or list: three ranges make three chunks, each repeating the mesh's number.
void WgmEncoder::_putDrawRanges(const std::vector<WgmDrawRange>& ranges) {
    for (const WgmDrawRange& range : ranges) {
        _out.put<uint16_t>(kRenderableChunk)
            .put<uint16_t>(_meshCount)
            .put<uint16_t>(range.material)
            .put<uint16_t>(static_cast<uint16_t>(range.mode));
        putRun(_out, range.run);
    }
}

}  // namespace zarvo::sample
