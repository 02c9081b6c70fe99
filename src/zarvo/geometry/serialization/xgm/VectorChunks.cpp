/*
 * Reads the lines and areas of vector tiles and packs their geometry as it goes. A chunk reads its
 * header and finds the styles and the packer for the header's name. For each feature it then reads
 * the whole record, checks the points against the tile's half extent, builds the geometry and
 * charges it to the budget.
 */
#include "zarvo/geometry/serialization/xgm/VectorChunks.h"

#include "zarvo/common/Log.h"
#include "zarvo/common/LogText.h"
#include "zarvo/geometry/serialization/xgm/ChunkFields.h"
#include "zarvo/geometry/style/IStylesSet.h"

namespace zarvo::geometry::serialization::xgm {
namespace {

using base::container::ByteArray;
using Builder = builder::VectorDataBuilder<float>;

/// A tile's lines and areas are packed as they are read, so that they are written once.
Builder::Packer& packerFor(builder::VectorDataT<float>& data, const std::string& name) {
    // Only the first chunk of a name makes a packer; later ones, lines or areas alike, add to the
    // existing one.
    return data.packed.try_emplace(name, data.vertexComponent).first->second;
}

template <class Coordinate>
void readPolyline(ByteArray& bytes, const style::IStyles* styles, double halfExtent,
                  builder::PolylineDataT<float>& polyline) {
    polyline.style = readStyle(bytes, styles);
    polyline.capEnds = builder::CapEnds{bytes.readUint8()};
    polyline.startDistance = bytes.readFloat64();
    // Tested as a float because the geometry is float: 1e300 is a finite double but lies beyond a
    // float's range of about 3.4e38.
    requireFinite(static_cast<float>(polyline.startDistance));
    readPoints<Coordinate>(bytes, bytes.readUint16(), polyline.points);
    requireWithinReach(polyline.points, halfExtent);

    // A new tag for each line, so that one without a width entry gets 0 and not the width of the
    // line before.
    VectorTag tag;
    tag.fromByteArray(bytes);
    polyline.width = tag.width;
}

}  // namespace

template <class Coordinate>
void PolylineChunkT<Coordinate>::fromByteArray(ByteArray& bytes,
                                               const style::IStylesSet& stylesSet) {
    const auto header = PlanarChunkHeader::Read(bytes, this->_option);
    const auto styles = stylesSet.getStyles(header.name);
    Builder::Packer& packer = packerFor(_data, header.name);
    packer.expect(expectedGeometry<Coordinate>(bytes));
    Builder::PendingBodies bodies;
    buffer::DFBufferT<float> piece;

    builder::PolylineDataT<float> polyline{.distanceScale = static_cast<float>(_option.scale.x)};
    for (int i = 0; i < header.featureCount; ++i) {
        readPolyline<Coordinate>(bytes, styles.get(), _option.halfExtent, polyline);
        // The record has been read to its end by now, so skipping a line without a style leaves
        // the stream at the next one.
        if (!polyline.style) continue;

        _budget.spend(Builder::FillPolyline(packer, bodies, piece, polyline));
    }
    // Adds the bodies held back during the loop, which puts them after all the casings of this
    // chunk.
    Builder::AppendBodies(packer, bodies);
}

template <class Coordinate>
void PolygonChunkT<Coordinate>::fromByteArray(ByteArray& bytes,
                                              const style::IStylesSet& stylesSet) {
    const auto header = PlanarChunkHeader::Read(bytes, this->_option);
    const auto styles = stylesSet.getStyles(header.name);
    Builder::Packer& packer = packerFor(_data, header.name);
    packer.expect(expectedGeometry<Coordinate>(bytes));
    Builder::Buffers buffers;

    builder::PolygonDataT<float> polygon{.distanceScale = static_cast<float>(_option.scale.x)};
    for (int i = 0; i < header.featureCount; ++i) {
        polygon.style = readStyle(bytes, styles.get());
        readRings<Coordinate>(bytes, polygon);
        requireWithinReach(polygon.points, _option.halfExtent);
        RasterMeshTag{}.fromByteArray(bytes);  // An area has no use for its tag's values.
        if (!polygon.style) continue;

        // The upper limit is checked before any triangulation, and the real buffers are charged
        // once they are filled.
        _budget.require(Builder::GetMaxOutlineBytes(polygon));
        // The buffers are reused; left uncleared, they would add the previous area again.
        buffers.clear();
        if (Builder::FillPolygon(buffers, polygon) == builder::FillResult::TooTangled) {
            common::log2Warn(common::kCoreTag,
                             "%s: area %d of \"%s\", of %zu points in %zu rings, is too tangled "
                             "to triangulate and is left out",
                             common::LogText(_option.tileName).c_str(), i,
                             common::LogText(header.name).c_str(), polygon.points.size(),
                             polygon.ringSizes.size());
        }
        _chargeFor(buffers, 0);
        for (const auto& buffer : buffers) {
            packer.append(buffer);
        }
    }
}

// The member functions are defined here and not in the header, so other code can link only against
// these coordinate types.
template class PolylineChunkT<char>;
template class PolylineChunkT<short>;
template class PolylineChunkT<float>;
template class PolygonChunkT<char>;
template class PolygonChunkT<short>;
template class PolygonChunkT<float>;

}  // namespace zarvo::geometry::serialization::xgm
