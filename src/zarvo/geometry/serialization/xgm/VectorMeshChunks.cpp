/*
 * Turns the two kinds of building chunks into packed mesh and outline buffers. Both readers take
 * the same path: they read the chunk's header, look up its styles, get the tile's packer for that
 * name and tell it what size to expect. Then they read one feature at a time into a reused object,
 * fill buffers from it, charge for them and append them to the packer. A feature without a style
 * is still read to its end, because the next one starts at the byte after it.
 */
#include "zarvo/geometry/serialization/xgm/VectorMeshChunks.h"

#include "zarvo/common/Log.h"
#include "zarvo/common/LogText.h"
#include "zarvo/geometry/serialization/xgm/ChunkFields.h"
#include "zarvo/geometry/style/IStylesSet.h"

namespace zarvo::geometry::serialization::xgm {
namespace {

using base::container::ByteArray;
using Builder = builder::VectorMeshDataBuilder<float>;

/// A tile's buildings are packed as they are read, so that they are written once.
Builder::Packer& packerFor(builder::VectorMeshDataT<float>& data, const std::string& name) {
    // A packer is made only for a name that is new to the tile; a later chunk of the same name
    // goes on filling the first one's.
    return data.packed.try_emplace(name, data.meshComponent, data.outlineComponent).first->second;
}

template <class Coordinate>
void readFootprint(ByteArray& bytes, const style::IStyles* styles, double halfExtent,
                   builder::ExtrudedPolygonDataT<float>& footprint) {
    footprint.style = readStyle(bytes, styles);
    footprint.base = requireFinite(bytes.readFloat32());
    footprint.height = requireFinite(bytes.readFloat32());
    readRings<Coordinate>(bytes, footprint);
    requireWithinReach(footprint.points, halfExtent);
    RasterMeshTag{}.fromByteArray(bytes);

    // A footprint that lists no outline ranges gets a single one over all its points: 8 points
    // give {0, 8}.
    if (footprint.outlineRanges.empty()) {
        footprint.outlineRanges.push_back({0, static_cast<std::uint16_t>(footprint.points.size())});
    }
}

/// What the rest of the tile may come to as buildings: as much as it would as lines, in their faces
/// and in their outlines alike.
template <class Coordinate>
buffer::VectorMeshSize expectedMeshes(const ByteArray& bytes) {
    const buffer::GeometrySize geometry = expectedGeometry<Coordinate>(bytes);
    return {.faces = geometry, .edges = geometry};
}

/// How a mesh chunk stores its vertices: x and y, then up to two heights.
struct VertexFormat {
    static VertexFormat Read(ByteArray& bytes) {
        const int componentCount = bytes.readUint8();
        // `readVertices` takes as many numbers per vertex as this count says, so a wrong count
        // would shift each read after it. Two means no heights, three means one and four means
        // both.
        if (componentCount < 2 || componentCount > 4) {
            throw std::runtime_error("mesh vertices must have two to four coordinates");
        }
        return {componentCount, requireFinite(bytes.readFloat32())};
    }

    int componentCount = 0;
    float heightScale = 1;
};

template <class Coordinate>
void readVertices(ByteArray& bytes, const VertexFormat& format, std::size_t count,
                  std::vector<Vector4f>& vertices) {
    // A height that the format lacks is 0 and takes no bytes: with three components, component 2
    // is read and component 3 is 0. The scale applies to heights alone, so a stored 20 at scale
    // 0.5 becomes 10, while x and y stay as stored.
    const auto readHeight = [&](int component) {
        if (component >= format.componentCount) return 0.0f;
        return requireFinite(readCoordinate<Coordinate>(bytes) * format.heightScale);
    };
    vertices.clear();
    for (std::size_t i = 0; i < count; ++i) {
        // A braced list evaluates its reads from left to right, which keeps x, y and the heights
        // in stored order. Ordinary function arguments would not promise that.
        vertices.push_back({readCoordinate<Coordinate>(bytes), readCoordinate<Coordinate>(bytes),
                            readHeight(2), readHeight(3)});
    }
}

/// The chunk and each of its meshes carry two vectors that drawing has no use for.
void skipVectorPair(ByteArray& bytes) {
    bytes.readBytes(2 * sizeof(Vector3f));
}

template <class Coordinate>
void readMesh(ByteArray& bytes, const VertexFormat& format, const style::IStyles* styles,
              builder::PolygonMeshDataT<float>& mesh) {
    mesh.style = readStyle(bytes, styles);
    skipVectorPair(bytes);
    // All four counts are stored ahead of the lists. Normals have no count of their own, as there
    // is one for each vertex, and outline vertices have none at all.
    const std::uint16_t vertexCount = bytes.readUint16();
    const std::uint16_t indexCount = bytes.readUint16();
    const std::uint16_t outlineVertexCount = bytes.readUint16();
    const std::uint16_t outlineIndexCount = bytes.readUint16();

    readVertices<Coordinate>(bytes, format, vertexCount, mesh.vertices);
    readList(bytes, vertexCount, mesh.normals);
    readList(bytes, indexCount, mesh.indices);
    readVertices<Coordinate>(bytes, format, outlineVertexCount, mesh.outlineVertices);
    readList(bytes, outlineIndexCount, mesh.outlineIndices);
    RasterMeshTag{}.fromByteArray(bytes);
}

}  // namespace

template <class Coordinate>
void ExtrudedPolygonChunkT<Coordinate>::fromByteArray(ByteArray& bytes,
                                                      const style::IStylesSet& stylesSet) {
    const auto header = PlanarChunkHeader::Read(bytes, this->_option);
    const auto styles = stylesSet.getStyles(header.name);
    Builder::Packer& packer = packerFor(_data, header.name);
    // The estimate is taken from the bytes that are left, so it belongs after the header and
    // before the first feature.
    packer.expect(expectedMeshes<Coordinate>(bytes));
    Builder::Buffers buffers;

    builder::ExtrudedPolygonDataT<float> footprint;
    for (int i = 0; i < header.featureCount; ++i) {
        readFootprint<Coordinate>(bytes, styles.get(), this->_option.halfExtent, footprint);
        // This comes after the whole footprint is read, so skipping it leaves the bytes at the
        // next one.
        if (!footprint.style) continue;

        // Asked before the fill, so that the budget can refuse an outline by its upper bound
        // before any buffer is made for it.
        _budget.require(Builder::GetMaxOutlineBytes(footprint));
        buffers.clear();
        if (Builder::FillExtrudedPolygon(buffers, footprint) == builder::FillResult::TooTangled) {
            common::log2Warn(common::kCoreTag,
                             "%s: footprint %d of \"%s\", of %zu points in %zu rings, is too "
                             "tangled to triangulate and is left out",
                             common::LogText(this->_option.tileName).c_str(), i,
                             common::LogText(header.name).c_str(), footprint.points.size(),
                             footprint.ringSizes.size());
        }
        // The warning does not end the round: whatever buffers the fill left, perhaps none, are
        // charged and packed as for any other footprint.
        _chargeFor(buffers, 0);
        for (const auto& buffer : buffers) {
            packer.append(buffer);
        }
    }
}

template <class Coordinate>
void PolygonMeshChunkT<Coordinate>::fromByteArray(ByteArray& bytes,
                                                  const style::IStylesSet& stylesSet) {
    const std::string name = readChunkName(bytes, this->_option);
    const auto format = VertexFormat::Read(bytes);
    skipVectorPair(bytes);
    RasterMeshTag{}.fromByteArray(bytes);
    const auto styles = stylesSet.getStyles(name);
    // The look-up may answer with a collection of another name, so the names are compared as well
    // as tested for null. This must stay ahead of `packerFor`, which adds the name to `packed` and
    // would silence the warning for good.
    if (!_data.packed.contains(name) && (!styles || styles->getName() != name)) {
        // Once for each name in a tile, though several chunks may bear it.
        common::log2Warn(common::kCoreTag,
                         "%s: the style file has no styles named \"%s\"; its building meshes are "
                         "drawn in the default colour",
                         common::LogText(this->_option.tileName).c_str(),
                         common::LogText(name).c_str());
    }
    Builder::Packer& packer = packerFor(_data, name);
    packer.expect(expectedMeshes<Coordinate>(bytes));
    Builder::Buffers buffers;

    builder::PolygonMeshDataT<float> mesh;
    // With a count of 0 nothing more is read, though the packer for the name exists by then.
    for (int remaining = bytes.readUint16(); remaining > 0; --remaining) {
        readMesh<Coordinate>(bytes, format, styles.get(), mesh);
        if (!mesh.style) continue;

        buffers.clear();
        // No triangulation happens here, so there is no result to check: faces and outlines come
        // from the tile with their own indices.
        Builder::FillPolygonMesh(buffers, mesh);
        _chargeFor(buffers, 0);
        for (const auto& buffer : buffers) {
            packer.append(buffer);
        }
    }
}

// The members are defined in this source file, so they exist only for the types listed here. A
// further coordinate type needs its own lines, or its use fails to link.
template class ExtrudedPolygonChunkT<char>;
template class ExtrudedPolygonChunkT<short>;
template class ExtrudedPolygonChunkT<float>;
template class PolygonMeshChunkT<char>;
template class PolygonMeshChunkT<short>;
template class PolygonMeshChunkT<float>;

}  // namespace zarvo::geometry::serialization::xgm
