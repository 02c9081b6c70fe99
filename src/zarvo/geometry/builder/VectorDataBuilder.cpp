/*
 * Turns polylines and polygons into vertex and index buffers, and packs those into the batches
 * that a tile draws. Lines can take two paths: `FillPolyline` either collects separate buffers for
 * casings and bodies, or writes casings straight to a packer and leaves the bodies pending. On
 * both paths `AppendBodies` then puts the bodies after the casings. A polygon becomes a fill
 * followed by its outlines. `BuildVectorData` empties what was collected and pairs each batch with
 * the styles of its collection.
 */
#include "zarvo/geometry/builder/VectorDataBuilder.h"

#include <algorithm>
#include <iterator>

#include "zarvo/geometry/builder/Batching.h"
#include "zarvo/geometry/line/processing/DfPolylineBuffering.h"
#include "zarvo/geometry/polygon/processing/Triangulator.h"
#include "zarvo/geometry/style/IStyle.h"
#include "zarvo/geometry/style/IStyles.h"
#include "zarvo/geometry/style/IStylesSet.h"

namespace zarvo::geometry::builder {
namespace {

using buffer::DFBufferT;
using buffer::DFVertexT;
using line::TesselatedLineT;
using line::TesselatedPointT;
using line::processing::DfPolylineBufferingT;
using line::processing::LineType;
using serialization::xgm::VectorData;
using serialization::xgm::VectorShapeData;

/// The longest line that is sure to fit one batch.
constexpr std::size_t kMaxPiecePoints = 3999;
// The check is made for float, the one type instantiated at the end; raising the constant too far
// stops the build.
static_assert(DfPolylineBufferingT<float>::GetMaxSize(kMaxPiecePoints).indexCount <=
              buffer::kMaxBatchIndices);

/// An area's outline is half as wide as a line of the same style.
constexpr float kOutlineScale = 0.5f;

/// Hands `line` over in pieces that each fit one batch. It is cut in the middle of a segment, where
/// the pieces meet exactly and need neither cap nor join.
template <class T, class Consumer>
void forEachPiece(const TesselatedLineT<T>& line, Consumer consume) {
    const auto& points = line.points;
    if (points.size() <= kMaxPiecePoints) return consume(line);

    // Two places are held back for the halfway points at the ends. A line of 8000 points gives
    // pieces of 3998, 3999 and 7 points: the first and the last have one cut end, the middle one
    // has two.
    constexpr std::size_t kStride = kMaxPiecePoints - 2;
    TesselatedLineT<T> piece{.style = line.style};
    for (std::size_t first = 0; first < points.size(); first += kStride) {
        const std::size_t end = std::min(first + kStride, points.size());
        // Only the outer ends of the line can have caps; a cut end counts as neither start nor
        // end.
        piece.isStart = line.isStart && first == 0;
        piece.isEnd = line.isEnd && end == points.size();

        piece.points.clear();
        if (first > 0)
            piece.points.push_back(TesselatedPointT<T>::Halfway(points[first - 1], points[first]));
        piece.points.insert(piece.points.end(), points.begin() + first, points.begin() + end);
        if (end < points.size()) {
            piece.points.push_back(TesselatedPointT<T>::Halfway(points[end - 1], points[end]));
        }
        consume(piece);
    }
}

// The returned reference lasts until the next buffer is added to the same list, which may move the
// elements.
template <class T>
DFBufferT<T>& addBuffer(std::vector<DFBufferT<T>>& buffers, buffer::GeometrySize capacity) {
    DFBufferT<T>& added = buffers.emplace_back();
    added.vertices.reserve(capacity.vertexCount);
    added.indices.reserve(capacity.indexCount);
    return added;
}

template <class T>
void appendFill(std::vector<DFBufferT<T>>& buffers, const PolygonDataT<T>& polygon,
                const std::vector<std::uint16_t>& triangles) {
    DFVertexT<T> vertex;
    vertex.a_uv = buffer::toFixedPoint(polygon.style->getLeftTopUv());
    vertex.a_line.z = 1;
    vertex.a_flag.lineType = LineType::Body;

    DFBufferT<T> fill{.indices = std::move(triangles)};
    fill.vertices.reserve(polygon.points.size());
    // There is one vertex for each point, in the same order, because the triangles name points by
    // their position in the polygon.
    for (const auto& point : polygon.points) {
        vertex.a_position = {point.x, point.y, 0, 0};
        fill.vertices.push_back(vertex);
    }

    if (fill.size().fitsOneBatch()) {
        buffers.push_back(std::move(fill));
    } else {
        std::ranges::move(buffer::splitIntoBatches(fill), std::back_inserter(buffers));
    }
}

template <class T>
void appendOutlines(std::vector<DFBufferT<T>>& buffers, const PolygonDataT<T>& polygon) {
    using Buffering = DfPolylineBufferingT<T>;

    // Null at first, so that outlines never go into the fill's buffer. Later pieces continue in
    // the current outline buffer as long as its size plus the most that the piece can need fits
    // one batch.
    DFBufferT<T>* outline = nullptr;
    const auto appendPiece = [&](const TesselatedLineT<T>& piece) {
        const buffer::GeometrySize needed = Buffering::GetMaxSize(piece.points.size());
        if (!outline || !(outline->size() + needed).fitsOneBatch()) {
            outline = &addBuffer(buffers, needed);
        }
        typename Buffering::Param param{outline->vertices, outline->indices, LineType::Stroke};
        param.sideScale *= kOutlineScale;
        param.cornerScale *= kOutlineScale;
        Buffering::MakeVertices(param, piece);
    };

    TesselatedLineT<T> line{.style = polygon.style.get(), .isStart = true, .isEnd = true};
    for (const OutlineRange& range : polygon.outlineRanges) {
        const auto points = range.of(polygon.points);
        if (points.size() < 2) continue;
        TesselatedLineT<T>::MakeTesselatedLine(line, 0, polygon.distanceScale, 0, points);
        forEachPiece(line, appendPiece);
    }
}

template <class T>
TesselatedLineT<T> tesselate(const PolylineDataT<T>& polyline) {
    // The line only borrows the style, so the polyline must outlive it. An end that `capEnds` does
    // not name stays false.
    const CapEnds ends = polyline.capEnds;
    TesselatedLineT<T> line{.style = polyline.style.get(),
                            .isStart = ends == CapEnds::Start || ends == CapEnds::Both,
                            .isEnd = ends == CapEnds::End || ends == CapEnds::Both};
    TesselatedLineT<T>::MakeTesselatedLine(line, polyline.startDistance, polyline.distanceScale,
                                           polyline.width, polyline.points);
    return line;
}

}  // namespace

template <class T>
bool VectorDataBuilder<T>::FillPolyline(Buffers& strokeBuffers, Buffers& bodyBuffers,
                                        const PolylineDataT<T>& polyline) {
    using Buffering = DfPolylineBufferingT<T>;
    if (polyline.points.size() < 2) return false;

    const TesselatedLineT<T> line = tesselate(polyline);

    forEachPiece(line, [&](const TesselatedLineT<T>& piece) {
        // Each piece gets a buffer of its own, reserved at the largest size it can need.
        DFBufferT<T>& body = addBuffer(bodyBuffers, Buffering::GetMaxSize(piece.points.size()));
        Buffering::MakeVertices({body.vertices, body.indices, LineType::Body}, piece);
        if (!polyline.style->hasStroke()) return;

        // The casing is the same geometry, which the shader pushes out further.
        for (DFVertexT<T>& vertex : strokeBuffers.emplace_back(body).vertices) {
            // Only the copy in `strokeBuffers` changes; `body` remains a body.
            vertex.a_flag.lineType = LineType::Stroke;
        }
    });
    return true;
}

// With the bodies last, no casing covers the body of a crossing line when the buffers are drawn in
// order. The list is taken by value, so a caller that moves it in avoids a copy.
template <class T>
void VectorDataBuilder<T>::AppendBodies(Buffers& strokeBuffers, Buffers bodyBuffers) {
    std::ranges::move(bodyBuffers, std::back_inserter(strokeBuffers));
}

template <class T>
std::size_t VectorDataBuilder<T>::FillPolyline(Packer& packer, PendingBodies& bodies,
                                               DFBufferT<T>& piece,
                                               const PolylineDataT<T>& polyline) {
    using Buffering = DfPolylineBufferingT<T>;
    if (polyline.points.size() < 2) return 0;

    const TesselatedLineT<T> line = tesselate(polyline);

    // The casing is the same geometry, which the shader pushes out further; the body is packed
    // from it later.
    const bool cased = polyline.style->hasStroke();
    std::size_t bytes = 0;
    forEachPiece(line, [&](const TesselatedLineT<T>& part) {
        // `piece` is a scratch buffer lent by the caller; clearing it keeps its memory for the
        // next part.
        piece.vertices.clear();
        piece.indices.clear();
        Buffering::MakeVertices(
            {piece.vertices, piece.indices, cased ? LineType::Stroke : LineType::Body}, part);
        if (!cased) {
            bytes += piece.byteSize();
            // The body is copied, since the next part overwrites `piece`, and it reaches the
            // packer only in `AppendBodies`.
            bodies.push_back({.body = piece});
            return;
        }
        // Counted twice because `AppendBodies` packs the same geometry again as the body: a part
        // of 1000 bytes adds 2000 here, but 1000 without a casing.
        bytes += 2 * piece.byteSize();
        bodies.push_back({.casing = packer.append(piece)});
    });
    return bytes;
}

// This needs the packer that took the casings, as the pending entries refer to what it holds. The
// list is emptied at the end, so a second call adds nothing.
template <class T>
void VectorDataBuilder<T>::AppendBodies(Packer& packer, PendingBodies& bodies) {
    for (const PendingBody& pending : bodies) {
        if (pending.casing) {
            packer.appendAgain(*pending.casing, LineType::Body);
        } else {
            packer.append(pending.body);
        }
    }
    bodies.clear();
}

template <class T>
FillResult VectorDataBuilder<T>::FillPolygon(Buffers& buffers, const PolygonDataT<T>& polygon) {
    std::vector<std::uint16_t> triangles;
    // Both early results leave `buffers` untouched, since nothing is appended until the triangles
    // are known.
    if (!polygon::processing::TriangulatorT<T>::EarCut(triangles, polygon.points,
                                                       polygon.ringSizes)) {
        return FillResult::TooTangled;
    }
    if (triangles.empty()) return FillResult::NoArea;

    appendFill(buffers, polygon, triangles);
    appendOutlines(buffers, polygon);
    return FillResult::Filled;
}

template <class T>
std::shared_ptr<VectorShapeData> VectorDataBuilder<T>::BuildVectorData(VectorDataT<T>& data) {
    auto shapeData = std::make_shared<VectorShapeData>();
    shapeData->tileKey = data.tileKey;
    shapeData->labels = data.labels;

    // The exchange takes the geometry out of `data`, so a second call does not build it again. A
    // collection without styles in the set is dropped here for good.
    for (auto& [name, packer] : std::exchange(data.packed, {})) {
        const auto styles = data.stylesSet->getStyles(name);
        if (!styles) continue;

        for (serialization::xgm::BufferSet& batch : packer.finish()) {
            auto packed = std::make_shared<VectorData>(std::move(batch));
            packed->styles = styles;
            packed->bufferSet.drawLinesWithPalette(*styles);
            shapeData->vectorData[name].push_back(std::move(packed));
        }
    }
    for (auto& [name, buffers] : std::exchange(data.buffers, {})) {
        const auto styles = data.stylesSet->getStyles(name);
        if (!styles) continue;

        for (const auto& batch : groupIntoBatches(buffers)) {
            if (batch.size.vertexCount == 0) continue;
            auto packed = std::make_shared<VectorData>(data.vertexComponent, batch.size.vertexCount,
                                                       batch.size.indexCount);
            for (DFBufferT<T>& buffer : batch.buffers) {
                packInto(packed->bufferSet, std::move(buffer));
            }
            packed->styles = styles;
            packed->bufferSet.drawLinesWithPalette(*styles);
            shapeData->vectorData[name].push_back(std::move(packed));
        }
    }
    return shapeData;
}

// Sizes the outlines without building them. Each range counts one point beyond its own, so ranges
// of 10 and 6 points are sized as a line of 18.
template <class T>
std::size_t VectorDataBuilder<T>::GetMaxOutlineBytes(const PolygonDataT<T>& polygon) {
    const auto size = DfPolylineBufferingT<T>::GetMaxSize(countPoints(polygon.outlineRanges) +
                                                          polygon.outlineRanges.size());
    return size.vertexCount * sizeof(DFVertexT<T>) + size.indexCount * sizeof(std::uint16_t);
}

// The member templates are defined here and not in the header, so another coordinate type needs
// its own line before other code can link to it.
template class VectorDataBuilder<float>;

}  // namespace zarvo::geometry::builder
