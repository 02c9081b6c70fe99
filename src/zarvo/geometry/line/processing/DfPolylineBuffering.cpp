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

/// Writes the strip of one line. Vertices come in pairs, the clockwise side first.
template <class T>
class StripWriter {
public:
    using Param = typename DfPolylineBufferingT<T>::Param;
    using Point = TesselatedPointT<T>;
    using Vector2 = math::algebra::Vector2T<T, T>;

    StripWriter(const Param& param, const style::IStyle& style)
        : _param(param),
          _cap(static_cast<CapStyle>(style.getData().cap)),
          _dashType(style.hasDash() ? DashType::Dashed : DashType::Solid),
          _uv(buffer::toFixedPoint(style.getCenterUv())) {}

    void write(const TesselatedLineT<T>& line) {
        const std::vector<Point>& points = line.points;
        const bool isSolid = _dashType == DashType::Solid;

        _MakeStartVertex(points.front(), isSolid && line.isStart);
        _FillVerticesAndIndices(points[1], points.front().direction);
        for (std::size_t i = 1; i + 1 < points.size(); ++i) {
            const Vector2& outgoing = points[i + 1].direction;
            if (points[i].direction.dot(outgoing) < kStraightCosine) {
                isSolid ? _MakeJointCap(points[i], outgoing)
                        : _MakeDashJointCap(points[i], outgoing);
            }
            _FillVerticesAndIndices(points[i + 1], outgoing);
        }
        if (isSolid && line.isEnd) _makeEndCap(points.back());
    }

private:
    static Vector2 clockwise(const Vector2& d) { return {d.y, -d.x}; }

    void _MakeStartVertex(const Point& point, bool mayHaveCap) {
        if (!mayHaveCap || _cap == CapStyle::None) return _FillVertices(point, point.direction);

        const CapType shape = _cap == CapStyle::Round ? CapType::Round : CapType::Square;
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
        switch (_cap) {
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
        vertex.a_flag = {_param.lineType, _dashType, y, x};
    }

    void _joinLastPairs() { _addTriangles(_param.vertices.size() - 4, kQuad); }

    void _addTriangles(std::size_t first, std::span<const std::uint16_t> offsets) {
        for (const std::uint16_t offset : offsets) {
            _param.indices.push_back(static_cast<std::uint16_t>(first + offset));
        }
    }

    const Param& _param;
    const CapStyle _cap;
    const DashType _dashType;
    const Vector2s _uv;
};

}  // namespace

template <class T>
void DfPolylineBufferingT<T>::MakeVertices(const Param& param, const TesselatedLineT<T>& line) {
    if (!line.style->isVisible() || line.points.size() < 2) return;
    StripWriter<T>(param, *line.style).write(line);
}

template class DfPolylineBufferingT<float>;

}  // namespace zarvo::geometry::line::processing
