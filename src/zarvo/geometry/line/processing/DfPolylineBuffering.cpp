#include "zarvo/geometry/line/processing/DfPolylineBuffering.h"

#include <array>

#include "zarvo/geometry/style/IStyle.h"
#include "zarvo/geometry/style/StyleData.h"

namespace zarvo::geometry::line::processing {
namespace {

/// The values of a style's "cap" key. Any other starts square and ends without a cap.
enum class CapStyle : std::uint8_t { Round = 0, Square = 1, None = 2, Arrow = 3, RoundArrow = 4 };

/// Bends under about 2.56 degrees leave no visible gap and get no join.
constexpr double kStraightCosine = 0.999;

/// Joins the last pair of vertices but one to the last.
constexpr std::array<std::uint16_t, 6> kQuad{0, 3, 1, 0, 2, 3};

/// Six triangles of the head, then two that carry the shaft into it.
constexpr std::array<std::uint16_t, 24> kArrow{0, 2, 1, 1, 3, 4, 1, 4,  5, 2, 7,  6,
                                               4, 3, 6, 4, 6, 5, 8, 11, 9, 8, 10, 11};
constexpr std::size_t kArrowVertices = 12;

/// What the parts of a strip add, as `StripWriter` makes them.
constexpr buffer::GeometrySize kPair{.vertexCount = 2};
constexpr buffer::GeometrySize kJoinedPair{.vertexCount = 2, .indexCount = kQuad.size()};
/// A round or square start: corners behind the point, joined to its pair.
constexpr buffer::GeometrySize kCappedStart{.vertexCount = 4, .indexCount = kQuad.size()};
/// A round extension of the arriving segment, or corners behind the leaving one, and the pair that
/// the leaving segment starts from.
constexpr buffer::GeometrySize kJoin{.vertexCount = 4, .indexCount = kQuad.size()};

/// Whether the line turns at point `i`, which must have points on both sides.
template <class T>
bool bendsAt(const std::vector<TesselatedPointT<T>>& points, std::size_t i) {
    return points[i].direction.dot(points[i + 1].direction) < kStraightCosine;
}

/// How a style ends its lines.
struct StripEnds {
    explicit StripEnds(const style::IStyle& style)
        : cap(static_cast<CapStyle>(style.getData().cap)),
          dashType(style.hasDash() ? DashType::Dashed : DashType::Solid) {}

    [[nodiscard]] bool isSolid() const { return dashType == DashType::Solid; }
    [[nodiscard]] bool capsStart(bool isStart) const {
        return isSolid() && isStart && cap != CapStyle::None;
    }

    [[nodiscard]] buffer::GeometrySize startSize(bool isStart) const {
        return capsStart(isStart) ? kCappedStart : kPair;
    }

    [[nodiscard]] buffer::GeometrySize endSize(bool isEnd) const {
        if (!isSolid() || !isEnd) return {};
        switch (cap) {
            case CapStyle::Round: return kJoinedPair;
            case CapStyle::Square: return kPair + kJoinedPair;
            case CapStyle::Arrow:
            case CapStyle::RoundArrow:
                return {.vertexCount = kArrowVertices, .indexCount = kArrow.size()};
            case CapStyle::None: return {};
        }
        return {};
    }

    const CapStyle cap;
    const DashType dashType;
};

/// Writes the strip of one line. Vertices come in pairs, the clockwise side first.
template <class T>
class StripWriter {
public:
    using Param = typename DfPolylineBufferingT<T>::Param;
    using Point = TesselatedPointT<T>;
    using Vector2 = math::algebra::Vector2T<T, T>;

    StripWriter(const Param& param, const style::IStyle& style)
        : _param(param), _ends(style), _uv(buffer::toFixedPoint(style.getCenterUv())) {}

    void write(const TesselatedLineT<T>& line) {
        const std::vector<Point>& points = line.points;
        const bool isSolid = _ends.isSolid();

        _MakeStartVertex(points.front(), _ends.capsStart(line.isStart));
        _FillVerticesAndIndices(points[1], points.front().direction);
        for (std::size_t i = 1; i + 1 < points.size(); ++i) {
            const Vector2& outgoing = points[i + 1].direction;
            if (bendsAt(points, i)) {
                isSolid ? _MakeJointCap(points[i], outgoing)
                        : _MakeDashJointCap(points[i], outgoing);
            }
            _FillVerticesAndIndices(points[i + 1], outgoing);
        }
        if (isSolid && line.isEnd) _makeEndCap(points.back());
    }

private:
    static Vector2 clockwise(const Vector2& d) { return {d.y, -d.x}; }

    void _MakeStartVertex(const Point& point, bool hasCap) {
        if (!hasCap) return _FillVertices(point, point.direction);

        const CapType shape = _ends.cap == CapStyle::Round ? CapType::Round : CapType::Square;
        _fillCorners(point, point.direction, -point.direction, _param.cornerScale, shape);
        _FillVerticesAndIndices(point, point.direction, shape);
    }

    /// The arriving segment gets a round end, which hides the gap to the one that leaves.
    void _MakeJointCap(const Point& point, const Vector2& outgoing) {
        _extend(point, CapType::Round);
        _FillVertices(point, outgoing);
    }

    /// The leaving segment starts a little early instead, so that no dash is drawn twice.
    void _MakeDashJointCap(const Point& point, const Vector2& outgoing) {
        _fillCorners(point, outgoing, -outgoing, _param.sideScale, CapType::Round);
        _FillVerticesAndIndices(point, outgoing);
    }

    void _makeEndCap(const Point& point) {
        switch (_ends.cap) {
            case CapStyle::Round: return _extend(point, CapType::Round);
            case CapStyle::Square: return _MakeEndSquareCapVertex(point);
            case CapStyle::Arrow: return _MakeEndArrowCapVertex(point, CapType::Square);
            case CapStyle::RoundArrow: return _MakeEndArrowCapVertex(point, CapType::Round);
            case CapStyle::None: return;
        }
    }

    /// Has a pair of its own: the line's last one is marked round.
    void _MakeEndSquareCapVertex(const Point& point) {
        _FillVertices(point, point.direction, CapType::Square);
        _extend(point, CapType::Square);
    }

    /// The tip lies two half widths ahead of the point, the wing tips one behind and two aside.
    void _MakeEndArrowCapVertex(const Point& point, CapType tips) {
        constexpr T kWing = T(2.2360680);
        constexpr T kFlank = kWing / 2;
        constexpr YDir kRim = YDir::Clockwise;

        const Vector2 ahead = point.direction;
        const Vector2 right = clockwise(ahead);
        const Vector2 left = -right;
        const Vector2 leftFlank = (ahead + left * 2).normalizedCopy();
        const Vector2 rightFlank = (ahead + right * 2).normalizedCopy();
        const auto add = [&](const Vector2& normal, T length, YDir y, XDir x,
                             CapType cap = CapType::Square) {
            _addVertex(point, normal, length * _param.sideScale, y, x, cap);
        };

        const std::size_t first = _param.vertices.size();
        add((left * 2 - ahead).normalizedCopy(), kWing, kRim, XDir::Extended, tips);
        add(leftFlank, kFlank, kRim, XDir::AtPoint);
        add({}, 0, YDir::Center, XDir::Extended);
        add({}, 0, YDir::Center, XDir::AtPoint);
        add(ahead, 1, YDir::Halfway, XDir::AtPoint);
        add(ahead, 2, kRim, XDir::Extended, tips);
        add(rightFlank, kFlank, kRim, XDir::AtPoint);
        add((right * 2 - ahead).normalizedCopy(), kWing, kRim, XDir::Extended, tips);
        add(right, 1, YDir::Clockwise, XDir::AtPoint);
        add(left, 1, YDir::CounterClockwise, XDir::AtPoint);
        add(rightFlank, kFlank, YDir::Clockwise, XDir::Extended);
        add(leftFlank, kFlank, YDir::CounterClockwise, XDir::Extended);
        _addTriangles(first, kArrow);
    }

    /// Carries the strip half a width past the point of its last pair.
    void _extend(const Point& point, CapType shape) {
        _fillCorners(point, point.direction, point.direction, _param.cornerScale, shape);
        _joinLastPairs();
    }

    void _FillVerticesAndIndices(const Point& point, const Vector2& direction,
                                 CapType shape = CapType::Round) {
        _FillVertices(point, direction, shape);
        _joinLastPairs();
    }

    void _FillVertices(const Point& point, const Vector2& direction,
                       CapType shape = CapType::Round) {
        const Vector2 right = clockwise(direction);
        _addVertex(point, right, _param.sideScale, YDir::Clockwise, XDir::AtPoint, shape);
        _addVertex(point, -right, _param.sideScale, YDir::CounterClockwise, XDir::AtPoint, shape);
    }

    /// The pair diagonally `outwards` of the point, on both sides of a line along `direction`.
    void _fillCorners(const Point& point, const Vector2& direction, const Vector2& outwards,
                      T length, CapType shape) {
        const Vector2 right = clockwise(direction);
        _addVertex(point, (outwards + right).normalizedCopy(), length, YDir::Clockwise,
                   XDir::Extended, shape);
        _addVertex(point, (outwards - right).normalizedCopy(), length, YDir::CounterClockwise,
                   XDir::Extended, shape);
    }

    void _addVertex(const Point& point, const Vector2& normal, T length, YDir y, XDir x,
                    CapType cap) {
        buffer::DFVertexT<T>& vertex = _param.vertices.emplace_back();
        vertex.a_position = {point.position.x, point.position.y, 0, 0};
        vertex.a_normal = buffer::toFixedPoint(normal);
        vertex.a_uv = _uv;
        vertex.a_line = {length, point.distance, point.width, static_cast<T>(cap)};
        vertex.a_flag = {_param.lineType, _ends.dashType, y, x};
    }

    void _joinLastPairs() { _addTriangles(_param.vertices.size() - 4, kQuad); }

    void _addTriangles(std::size_t first, std::span<const std::uint16_t> offsets) {
        for (const std::uint16_t offset : offsets) {
            _param.indices.push_back(
                static_cast<std::uint16_t>(first - _param.firstVertex + offset));
        }
    }

    const Param& _param;
    const StripEnds _ends;
    const Vector2s _uv;
};

}  // namespace

template <class T>
void DfPolylineBufferingT<T>::MakeVertices(const Param& param, const TesselatedLineT<T>& line) {
    if (!line.style->isVisible() || line.points.size() < 2) return;
    StripWriter<T>(param, *line.style).write(line);
}

template <class T>
buffer::GeometrySize DfPolylineBufferingT<T>::GetSize(const TesselatedLineT<T>& line) {
    const auto& points = line.points;
    if (!line.style || !line.style->isVisible() || points.size() < 2) return {};

    const StripEnds ends(*line.style);
    buffer::GeometrySize size = ends.startSize(line.isStart) + ends.endSize(line.isEnd);
    for (std::size_t i = 1; i < points.size(); ++i) {
        size = size + kJoinedPair;
        if (i + 1 < points.size() && bendsAt(points, i)) size = size + kJoin;
    }
    return size;
}

template <class T>
std::size_t DfPolylineBufferingT<T>::GetFittingPoints(const TesselatedLineT<T>& line,
                                                      std::size_t maxVertices) {
    const auto& points = line.points;
    if (!line.style || points.size() < 2) return 0;

    // The strip of the points kept ends with the pair halfway along the next segment.
    std::size_t vertices =
        StripEnds(*line.style).startSize(line.isStart).vertexCount + kJoinedPair.vertexCount;
    if (vertices > maxVertices) return 0;
    std::size_t kept = 1;
    for (; kept + 1 < points.size(); ++kept) {
        const std::size_t added =
            kJoinedPair.vertexCount + (bendsAt(points, kept) ? kJoin.vertexCount : 0);
        if (vertices + added > maxVertices) break;
        vertices += added;
    }
    return kept;
}

template class DfPolylineBufferingT<float>;

}  // namespace zarvo::geometry::line::processing
