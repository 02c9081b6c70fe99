#include "zarvo/geometry/serialization/xgm/VectorChunks.h"

#include "zarvo/geometry/serialization/xgm/ChunkFields.h"
#include "zarvo/geometry/style/IStylesSet.h"

namespace zarvo::geometry::serialization::xgm {
namespace {

using base::container::ByteArray;
using Builder = builder::VectorDataBuilder<float>;

template <class Coordinate>
void readPolyline(ByteArray& bytes, const style::IStyles* styles,
                  builder::PolylineDataT<float>& polyline) {
    polyline.style = readStyle(bytes, styles);
    polyline.capEnds = builder::CapEnds{bytes.readUint8()};
    polyline.startDistance = bytes.readFloat64();
    requireFinite(static_cast<float>(polyline.startDistance));
    readPoints<Coordinate>(bytes, bytes.readUint16(), polyline.points);

    VectorTag tag;
    tag.fromByteArray(bytes);
    polyline.width = tag.width;
}

}  // namespace

template <class Coordinate>
void PolylineChunkT<Coordinate>::fromByteArray(ByteArray& bytes,
                                               const style::IStylesSet& stylesSet) {
    const auto header = PlanarChunkHeader::Read(bytes);
    const auto styles = stylesSet.getStyles(header.name);
    Builder::Buffers& strokes = _data.buffers[header.name];
    Builder::Buffers bodies;

    builder::PolylineDataT<float> polyline{.distanceScale = static_cast<float>(_option.scale.x)};
    for (int i = 0; i < header.featureCount; ++i) {
        readPolyline<Coordinate>(bytes, styles.get(), polyline);
        if (!polyline.style) continue;

        const std::size_t firstStroke = strokes.size();
        const std::size_t firstBody = bodies.size();
        Builder::FillPolyline(strokes, bodies, polyline);
        _chargeFor(strokes, firstStroke);
        _chargeFor(bodies, firstBody);
    }
    Builder::AppendBodies(strokes, std::move(bodies));
}

template <class Coordinate>
void PolygonChunkT<Coordinate>::fromByteArray(ByteArray& bytes,
                                              const style::IStylesSet& stylesSet) {
    const auto header = PlanarChunkHeader::Read(bytes);
    const auto styles = stylesSet.getStyles(header.name);
    Builder::Buffers& buffers = _data.buffers[header.name];

    builder::PolygonDataT<float> polygon{.distanceScale = static_cast<float>(_option.scale.x)};
    for (int i = 0; i < header.featureCount; ++i) {
        polygon.style = readStyle(bytes, styles.get());
        readRings<Coordinate>(bytes, polygon);
        VectorTag{}.fromByteArray(bytes);
        if (!polygon.style) continue;

        _budget.require(Builder::GetMaxOutlineBytes(polygon));
        const std::size_t first = buffers.size();
        Builder::FillPolygon(buffers, polygon);
        _chargeFor(buffers, first);
    }
}

template class PolylineChunkT<char>;
template class PolylineChunkT<short>;
template class PolylineChunkT<float>;
template class PolygonChunkT<char>;
template class PolygonChunkT<short>;
template class PolygonChunkT<float>;

}  // namespace zarvo::geometry::serialization::xgm
