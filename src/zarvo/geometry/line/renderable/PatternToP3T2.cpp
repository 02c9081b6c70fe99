/*
 * Turns route lines into textured quads that repeat a style's pattern image along the path, with
 * an optional symbol on a middle pattern. makeVertices groups touching lines into runs, then walks
 * a run segment by segment, and _makePatternRectangle carries the leftover distance over the
 * joints so that the spacing stays even. Quads go through _makeRoomForQuad, which splits the
 * output into pieces that 16-bit indices can address. The quad methods take their size and
 * direction from the shared members _along and _across, so these must be set first. After
 * makeVertices, fillVertices copies out one piece at a time.
 */
#include "zarvo/geometry/line/renderable/PatternToP3T2.h"

#include <cmath>
#include <stdexcept>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/geometry/line/RouteFrame.h"
#include "zarvo/geometry/line/renderable/RouteVertexLimits.h"
#include "zarvo/geometry/style/pattern/IPattern.h"
#include "zarvo/image/ImageData.h"

namespace zarvo::geometry::line::renderable {
namespace {

constexpr std::uint32_t kVerticesPerQuad = 4;
/// A pinned start pattern on a line of two points leaves this much of the line to the end pattern.
constexpr float kTwoPointStartMargin = 0.85f;

Vector2f perpendicular(const Vector2f& direction) {
    return direction.cross();
}

}  // namespace

// Converts the pattern's image sizes and distance into map units. Without a pattern image the
// quads have no area and the step is the gap alone.
void PatternDistance::initialize(const style::pattern::IPattern& pattern, float sizeScale,
                                 float spacingScale) {
    const auto& data = pattern.getPatternData();
    const float width = data.patternImage ? static_cast<float>(data.patternImage->getWidth()) : 0;
    const float height = data.patternImage ? static_cast<float>(data.patternImage->getHeight()) : 0;
    patternWidth = width * sizeScale;
    patternHeight = height * sizeScale;
    gap = data.distance * spacingScale;
    // The step uses spacingScale even for the image height, so it can differ from gap +
    // patternHeight, which follows sizeScale.
    step = gap + height * spacingScale;
    rightBottomUv = pattern.getRightBottomUv();
    leftTopUv = pattern.getLeftTopUv();
    if (data.symbolImage) {
        symbolWidth = static_cast<float>(data.symbolImage->getWidth()) * sizeScale;
        symbolHeight = static_cast<float>(data.symbolImage->getHeight()) * sizeScale;
        symbolRightBottomUv = pattern.getSymbolRightBottomUv();
        symbolLeftTopUv = pattern.getSymbolLeftTopUv();
    } else {
        // The same object serves run after run, so the sizes of an earlier symbol must be cleared.
        // The symbol UVs may stay, because makeVertices tests symbolImage before it draws one.
        symbolWidth = symbolHeight = 0;
    }
    // A run has to start from zero here, because a two-point line with a pinned start ends without
    // _makeLastPattern, which otherwise resets this.
    carried = 0;
}

const style::pattern::IPattern* PatternToP3T2::_patternOf(const Line& line, int level) {
    if (!line.style) return nullptr;
    return line.style->getData(level).pattern.get();
}

// Rebuilds all the output; a count of zero or less leaves it empty. indexBase applies to the first
// piece only, and later pieces count from 0.
void PatternToP3T2::makeVertices(const std::vector<Line>& lines, int count, std::uint16_t indexBase,
                                 const RouteFrame& frame, const Vector3d& origin) {
    _vertices.clear();
    _indices.clear();
    _pieces.clear();
    _runs.clear();
    if (count <= 0) return;
    if (static_cast<std::size_t>(count) > lines.size()) {
        throw std::out_of_range("more route lines than made");
    }
    _frame = &frame;
    _origin = origin;
    // _makeRoomForQuad and _closePiece use _pieces.back(), so a piece must be open before the
    // first quad.
    _openPiece(indexBase);

    const int level = frame.level;
    const auto sizeScale = static_cast<float>(frame.distancePerPixel * frame.displayScale);
    const auto spacingScale = static_cast<float>(frame.resolutionAt(level) * frame.displayScale);

    // Lines that touch and share a pattern and a width form one run, whose spacing carries on.
    bool open = false;
    for (int i = 0; i < count; ++i) {
        const Line& line = lines[static_cast<std::size_t>(i)];
        const auto* pattern = _patternOf(line, level);
        if (!pattern || line.points.empty()) {
            open = false;
            continue;
        }
        if (open) {
            const Line& previous = lines[static_cast<std::size_t>(_runs.back().last)];
            // Patterns are compared by address and the joint by exact position, so lines with a
            // tiny gap between them start separate runs.
            if (_patternOf(previous, level) == pattern &&
                previous.style->getSize().x == line.style->getSize().x &&
                previous.points.back().position == line.points.front().position) {
                _runs.back().last = i;
                continue;
            }
        }
        _runs.push_back({i, i});
        open = true;
    }

    for (const Run& run : _runs) {
        const Line& firstLine = lines[static_cast<std::size_t>(run.first)];
        const Line& lastLine = lines[static_cast<std::size_t>(run.last)];
        _pattern = _patternOf(firstLine, level);
        _patternInfos.clear();
        _distance.initialize(*_pattern, sizeScale, spacingScale);

        const bool started = _makeFirstPattern(firstLine);
        if (started && run.first == run.last && firstLine.points.size() == 2) {
            // The front of this pattern sits on the last point, whatever pinEnd says. It reuses
            // _along, _across and the heights left by _makeFirstPattern.
            _fillPatternVertices(firstLine.points.back().position);
        } else {
            for (int i = run.first; i < run.last; ++i) {
                const Line& line = lines[static_cast<std::size_t>(i)];
                // A pinned start has already covered the segment that ends at point 1, so the walk
                // goes on from point 2.
                _makePattern(line, started && i == run.first ? 2 : 1, line.points.size());
            }
            // The last segment is held back for _makeLastPattern, which may have to pin a pattern
            // to its end. Empty lines never enter a run, so size() - 1 cannot wrap.
            _makePattern(lastLine, started && run.first == run.last ? 2 : 1,
                         lastLine.points.size() - 1);
            _makeLastPattern(lastLine);
        }

        // The list holds only the patterns drawn in this run, not those skipped outside the
        // viewport. With five drawn, the symbol goes on index 2.
        if (_patternInfos.size() > 2 && _pattern->getPatternData().symbolImage) {
            _fillSymbolVertices(_patternInfos[_patternInfos.size() / 2]);
        }
    }
    _closePiece();
    // A piece opened by _makeRoomForQuad gets a quad at once, so an empty last piece means that
    // nothing was drawn at all.
    if (_pieces.back().vertexCount == 0) _pieces.pop_back();
}

float PatternToP3T2::_interpolateHeight(float) const {
    return 0;
}

// Centres a pattern on the first point when pinStart is set, then fills the rest of the first
// segment. Returns whether it did, so that the caller doesn't walk that segment again. A pinned
// start needs two points, or at() throws.
bool PatternToP3T2::_makeFirstPattern(const Line& line) {
    if (!_pattern->getPatternData().pinStart) return false;
    const auto& p0 = line.points.at(0);
    const auto& p1 = line.points.at(1);
    _along = p0.direction * _distance.patternHeight;
    _across = perpendicular(p0.direction) * _distance.patternWidth;
    _startHeight = _endHeight = _interpolateHeight(0);
    _fillPatternVertices(p0.position + _along * 0.5f);

    // The first segment goes on from the front of the pinned pattern.
    auto start = p0;
    start.position = p0.position + _along * 0.5f;
    auto end = p1;
    // The start moved forward by half a pattern, so the segment's length must shrink by the same
    // amount.
    end.distance = p1.distance - _distance.patternHeight * 0.5f;
    _previousInViewport = _isInViewport(start.position);
    const double margin =
        line.points.size() == 2 ? _distance.patternHeight * kTwoPointStartMargin : 0.0;
    _makePatternRectangle(start, end, margin);
    return true;
}

// Walks the segments that end at points first to end - 1. Even when that range is empty it sets
// _previousInViewport, which _makeLastPattern needs for its own segment.
void PatternToP3T2::_makePattern(const Line& line, std::size_t first, std::size_t end) {
    if (first < 1 || first > line.points.size()) return;
    _previousInViewport = _isInViewport(line.points[first - 1].position);
    for (std::size_t i = first; i < end; ++i) {
        _makePatternRectangle(line.points[i - 1], line.points[i], 0);
    }
}

void PatternToP3T2::_makeLastPattern(const Line& line) {
    const std::size_t n = line.points.size();
    if (n >= 2) {
        const auto& a = line.points[n - 2];
        const auto& b = line.points[n - 1];
        if (!_pattern->getPatternData().pinEnd) {
            _makePatternRectangle(a, b, 0);
        } else {
            // On a line of two points the pinned pattern is the only one drawn for this segment.
            if (n > 2) _makePatternRectangle(a, b, _distance.patternHeight * 0.5);
            _along = b.direction * _distance.patternHeight;
            _across = perpendicular(b.direction) * _distance.patternWidth;
            _startHeight = _endHeight = _interpolateHeight(1);
            _fillPatternVertices(b.position);
        }
    }
    _distance.carried = 0;
}

// Places pattern fronts one step apart along the segment from a to b. With step 10, carried 4 and
// length 27, total is 31 and n is 3.1: three fronts at 6, 16 and 26 from a, and 1 is carried on.
// The margin keeps fronts off the end of the segment.
bool PatternToP3T2::_makePatternRectangle(const TesselatedPointT<float>& a,
                                          const TesselatedPointT<float>& b, double margin) {
    const float step = _distance.step;
    // Without a positive step the patterns would never end.
    if (!(step > 0) || !std::isfinite(step)) return false;

    const float total = _distance.carried + static_cast<float>(b.distance - margin);
    const float n = total / step;
    const bool endInViewport = _isInViewport(b.position);
    if (!(n >= 1)) {
        // Too short for a front, so the length is only added up: with step 10, a carried 4 and a
        // segment of 3 give 7, and the next front comes 3 into the following segment.
        _distance.carried = total;
        return false;
    }

    const Vector2f& direction = b.direction;
    const float first = step - _distance.carried;
    const Vector2f front = a.position + direction * first;
    _along = direction * _distance.patternHeight;
    _across = perpendicular(direction) * _distance.patternWidth;

    _segmentEndHeight = b.height;
    _segmentStartHeight = a.height;
    const float length = b.distance;
    const float heightShare = _distance.patternHeight / length;
    const auto quads = static_cast<double>(std::trunc(n));
    const bool allVisible = endInViewport && _previousInViewport;
    for (double j = 0; j < quads; ++j) {
        const float fraction = first / length + static_cast<float>(j) * step / length;
        _endHeight = _interpolateHeight(fraction);
        // A pattern can reach back past the start of the segment, which would make this share
        // negative.
        _startHeight = _interpolateHeight(std::max(fraction - heightShare, 0.0f));
        // Worked out from j each time rather than added up, so rounding errors don't build up
        // along a long segment.
        const Vector2f quadFront = front + direction * (step * static_cast<float>(j));
        // With both flags set, the projection of each front is saved. A skipped pattern still uses
        // up its step, so the viewport never shifts the others.
        if (allVisible || _isInViewport(quadFront)) _fillPatternVertices(quadFront);
    }
    _previousInViewport = endInViewport;
    _distance.carried = static_cast<float>((static_cast<double>(n) - quads) * step);
    return true;
}

// Call before adding a quad; it may close the current piece and open one whose indices start at 0.
// With base 100 and 8 vertices in the piece, named is 108 and the quad would take 108 to 111.
void PatternToP3T2::_makeRoomForQuad() {
    // Every index must name a vertex of its piece's mesh.
    const std::size_t named = _pieceBase + (_vertices.size() - _pieces.back().firstVertex);
    if (named + kVerticesPerQuad <= kMaxIndexedVertices) return;
    _closePiece();
    _openPiece(0);
}

void PatternToP3T2::_openPiece(std::uint16_t indexBase) {
    _indexBase = _pieceBase = indexBase;
    _pieces.push_back({.firstVertex = static_cast<std::uint32_t>(_vertices.size()),
                       .firstIndex = static_cast<std::uint32_t>(_indices.size())});
}

void PatternToP3T2::_closePiece() {
    Piece& piece = _pieces.back();
    piece.vertexCount = static_cast<std::uint32_t>(_vertices.size()) - piece.firstVertex;
    piece.indexCount = static_cast<std::uint32_t>(_indices.size()) - piece.firstIndex;
}

// Adds four vertices, back edge first, and two triangles that share the edge between vertices 1
// and 2 and have the same winding. The caller must have made room, since the indices are cut to 16
// bits.
void PatternToP3T2::_addQuad(const Vector2f& backLeft, const Vector2f& across,
                             const Vector2f& along, float startHeight, float endHeight,
                             const Vector2f& leftTopUv, const Vector2f& rightBottomUv) {
    const Vector2f frontLeft = backLeft + along;
    _vertices.emplace_back(backLeft, startHeight, leftTopUv.x, leftTopUv.y);
    _vertices.emplace_back(backLeft + across, startHeight, rightBottomUv.x, leftTopUv.y);
    _vertices.emplace_back(frontLeft, endHeight, leftTopUv.x, rightBottomUv.y);
    _vertices.emplace_back(frontLeft + across, endHeight, rightBottomUv.x, rightBottomUv.y);
    const std::uint16_t b = _indexBase;
    for (const int offset : {0, 1, 2, 2, 1, 3}) {
        _indices.push_back(static_cast<std::uint16_t>(b + offset));
    }
    _indexBase = static_cast<std::uint16_t>(b + kVerticesPerQuad);
}

void PatternToP3T2::_fillPatternVertices(const Vector2f& front) {
    _makeRoomForQuad();
    // Recorded so that makeVertices can choose the pattern that carries the symbol.
    _patternInfos.push_back({front, _along, _startHeight, _endHeight});
    _addQuad(front - _along - _across * 0.5f, _across, _along, _startHeight, _endHeight,
             _distance.leftTopUv, _distance.rightBottomUv);
}

void PatternToP3T2::_fillSymbolVertices(const PatternInfo& info) {
    _makeRoomForQuad();
    Vector2f direction = info.along;
    const auto length = static_cast<float>(direction.normalize());
    // Centred on the pattern's centre.
    const Vector2f front = info.position + direction * ((_distance.symbolHeight - length) * 0.5f);
    const Vector2f along = direction * _distance.symbolHeight;
    const Vector2f across = perpendicular(direction) * _distance.symbolWidth;
    _addQuad(front - along - across * 0.5f, across, along, info.startHeight, info.endHeight,
             _distance.symbolLeftTopUv, _distance.symbolRightBottomUv);
}

// Without a projection everything counts as visible. Positions are relative to _origin, so it is
// added back before projecting, and the viewport's corner is added to the result before the test.
bool PatternToP3T2::_isInViewport(const Vector2f& position) const {
    if (!_frame->project2d) return true;
    const auto& rectangle = _frame->viewport;
    const Vector3d world{_origin.x + position.x, _origin.y + position.y, 0};
    const Vector2d screen = _frame->project2d(world) + Vector2d(rectangle.x, rectangle.y);
    return rectangle.containPoint(screen);
}

// Takes a piece from the latest makeVertices, as its offsets point into the current buffers. The
// indices already include the piece's base and are copied unchanged.
void PatternToP3T2::fillVertices(const Piece& piece, base::container::ByteArray& vertices,
                                 base::container::ByteArray& indices) const {
    vertices.writeBuffer(_vertices.data() + piece.firstVertex, piece.vertexCount * sizeof(Vertex));
    indices.writeBuffer(_indices.data() + piece.firstIndex,
                        piece.indexCount * sizeof(std::uint16_t));
}

}  // namespace zarvo::geometry::line::renderable
