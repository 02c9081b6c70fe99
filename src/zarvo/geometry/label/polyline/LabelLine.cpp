#include "zarvo/geometry/label/polyline/LabelLine.h"

#include <stdexcept>

namespace zarvo::geometry::label {
namespace {

/// The cosine of the sharpest bend of a straight line.
constexpr float kStraightCosine = 0.9f;

}  // namespace

Vector2d LabelLine::Cursor::moveTo(double distance) {
    const auto& segments = _line._segments;
    while (_start + segments[_index].length < distance && _index + 1 < segments.size()) {
        _start += segments[_index++].length;
    }
    return segments[_index].from + segments[_index].direction * (distance - _start);
}

LabelLine::LabelLine(std::span<const Vector4d> points) {
    if (points.size() < 2) throw std::out_of_range("a label's line needs two points");

    _segments.reserve(points.size() - 1);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vector2d from(points[i - 1].x, points[i - 1].y);
        Segment segment{.from = from, .direction = Vector2d(points[i].x, points[i].y) - from};
        segment.length = segment.direction.normalize();

        const Vector2d& before = i > 1 ? _segments.back().direction : segment.direction;
        if (static_cast<float>(before.dot(segment.direction)) < kStraightCosine) _straight = false;
        _meanDirection += segment.direction;
        _length += segment.length;
        _segments.push_back(segment);
    }
    // The sum is over the points, and the first of them has the first segment's direction too.
    _meanDirection = (_meanDirection + _segments.front().direction).normalizedCopy();
}

Vector2d LabelLine::getMiddle() const {
    return _length > 0.0 ? Cursor(*this).moveTo(_length * 0.5) : Vector2d();
}

}  // namespace zarvo::geometry::label
