/*
 * Gathers the strokes and bodies of route lines in one vertex list and one index list, split into
 * pieces that 16-bit indices can address. makeVertices sends each line through _addStrip, which
 * fills the open piece and, when a line outgrows it, cuts the line and carries the remainder into
 * a new piece. fillVertices then copies out one piece at a time, so it must be given pieces of the
 * latest makeVertices call.
 */
#include "zarvo/geometry/line/renderable/PolylineToSDF.h"

#include <stdexcept>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/geometry/line/renderable/RouteVertexLimits.h"
#include "zarvo/geometry/style/IStyle.h"

namespace zarvo::geometry::line::renderable {
namespace {

/// A piece with less room than this starts a new one rather than take a sliver of a line.
constexpr std::size_t kMinCutVertices = 64;

/// Cuts `line` in the middle of the segment after its first `kept` points: `head` gets those and
/// the middle, `rest` the middle and the points after it. `rest` may be `line`.
void cut(const TesselatedLineT<float>& line, std::size_t kept, TesselatedLineT<float>& head,
         TesselatedLineT<float>& rest) {
    const auto& points = line.points;
    // With kept = 3 of five points p0 to p4, head becomes p0, p1, p2, m and rest becomes m, p3,
    // p4, where m lies between p2 and p3. So kept must be at least 1 and less than the number of
    // points.
    const auto middle = TesselatedPointT<float>::Halfway(points[kept - 1], points[kept]);
    const auto keptEnd = points.begin() + static_cast<std::ptrdiff_t>(kept);

    // Head takes all it needs before rest changes, because changing rest may change line.
    head.style = line.style;
    head.isStart = line.isStart;
    head.isEnd = false;
    head.points.assign(points.begin(), keptEnd);
    head.points.push_back(middle);

    if (&rest == &line) {
        // Drops only kept - 1 points: the one left at the front is the slot that the middle
        // overwrites below.
        rest.points.erase(rest.points.begin(),
                          rest.points.begin() + static_cast<std::ptrdiff_t>(kept - 1));
    } else {
        rest.style = line.style;
        rest.isEnd = line.isEnd;
        rest.points.assign(keptEnd - 1, points.end());
    }
    rest.points.front() = middle;
    rest.isStart = false;
}

}  // namespace

void PolylineToSDF::makeVertices(const std::vector<Line>& lines, int count) {
    _vertices.clear();
    _indices.clear();
    _pieces.clear();
    _vertexCount = _indexCount = 0;
    if (count <= 0) return;
    if (static_cast<std::size_t>(count) > lines.size()) {
        throw std::out_of_range("more route lines than made");
    }

    Buffering::Param param{.vertices = _vertices, .indices = _indices};
    _openPiece(param);
    param.lineType = processing::LineType::Stroke;
    for (int i = 0; i < count; ++i) {
        const Line& line = lines[static_cast<std::size_t>(i)];
        if (line.style && line.style->hasStroke()) _addStrip(param, line);
    }
    param.lineType = processing::LineType::Body;
    for (int i = 0; i < count; ++i) {
        const Line& line = lines[static_cast<std::size_t>(i)];
        if (line.style) _addStrip(param, line);
    }
    _closePiece();
    // The first piece is opened before any line is looked at, so it is still empty here when
    // nothing was drawn.
    if (_pieces.back().vertexCount == 0) _pieces.pop_back();
    _vertexCount = static_cast<std::uint32_t>(_vertices.size());
    _indexCount = static_cast<std::uint32_t>(_indices.size());
}

void PolylineToSDF::_addStrip(Buffering::Param& param, const Line& line) {
    const Line* rest = &line;
    while (true) {
        // Room counts from the piece's own first vertex: with 65,000 vertices in the piece, 536
        // are left.
        const std::size_t room = kMaxIndexedVertices - (_vertices.size() - param.firstVertex);
        if (Buffering::GetSize(*rest).vertexCount <= room) {
            Buffering::MakeVertices(param, *rest);
            return;
        }
        // Zero means that this piece takes nothing more, and the next pass tries the same points
        // in a new one.
        const std::size_t kept =
            room < kMinCutVertices ? 0 : Buffering::GetFittingPoints(*rest, room);
        if (kept > 0) {
            cut(*rest, kept, _head, _rest);
            Buffering::MakeVertices(param, _head);
            // A further cut then reads and shortens _rest in place.
            rest = &_rest;
        }
        // A fresh piece takes thousands of points of any line, so this ends.
        _closePiece();
        _openPiece(param);
    }
}

void PolylineToSDF::_closePiece() {
    Piece& piece = _pieces.back();
    // The counts are what the lists have grown by since _openPiece, so a piece must be closed
    // before the next one is opened.
    piece.vertexCount = static_cast<std::uint32_t>(_vertices.size()) - piece.firstVertex;
    piece.indexCount = static_cast<std::uint32_t>(_indices.size()) - piece.firstIndex;
}

void PolylineToSDF::_openPiece(Buffering::Param& param) {
    param.firstVertex = _vertices.size();
    _pieces.push_back({.firstVertex = static_cast<std::uint32_t>(_vertices.size()),
                       .firstIndex = static_cast<std::uint32_t>(_indices.size())});
}

void PolylineToSDF::fillVertices(const Piece& piece, base::container::ByteArray& vertices,
                                 base::container::ByteArray& indices) const {
    vertices.writeBuffer(_vertices.data() + piece.firstVertex,
                         piece.vertexCount * sizeof(_vertices.front()));
    indices.writeBuffer(_indices.data() + piece.firstIndex,
                        piece.indexCount * sizeof(_indices.front()));
}

}  // namespace zarvo::geometry::line::renderable
