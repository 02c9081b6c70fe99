/*
 * Walks route pieces corner by corner and writes points with a direction, a height and the
 * distance from the point before. tesselate resets the counters and runs _makeLine on each piece
 * along with its neighbours; _makeLine keeps a window of previous, current and next point and has
 * _interpolationLine emit each corner as straight, rounded or a break. A piece that joins the next
 * leaves its last corner unemitted, and the next call picks it up from the members, so pieces must
 * be handled in order.
 */
#include "zarvo/geometry/line/tesselation/PolylineQuadRoundTesselator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "zarvo/geometry/style/IStyle.h"
#include "zarvo/math/interpolation/BezierSpline.h"

namespace zarvo::geometry::line::tesselation {
namespace {

using Coefficients = math::interpolation::BezierCoefficients2T<float, float>;

// Compared with the cosine of the turn: above it, a turn of less than about 2.6 degrees, the
// corner is kept as it is.
constexpr float kStraightTurn = 0.999f;
// Both arc scales count in half widths and set how far from the corner an arc begins and ends.
constexpr float kMinArcScale = 1.01f;
constexpr float kArcScale = 1.5f;
constexpr double kTurnPerSample = -0.2;
constexpr int kMinArcSamples = 2;

/// Whether `later` continues `earlier` as one visual line.
bool joins(const PolylineData& earlier, const PolylineData& later) {
    // The shared point must match exactly, while the styles may be different objects as long as
    // their x sizes agree.
    return earlier.style && later.style && earlier.points.size() >= 2 && later.points.size() >= 2 &&
           earlier.points.back() == later.points.front() &&
           earlier.style->getSize().x == later.style->getSize().x;
}

float normalizeInPlace(Vector2f& vector) {
    return static_cast<float>(vector.normalize());
}

}  // namespace

bool PolylineQuadRoundTesselator::tesselate(const Vector3d& cameraPosition,
                                            const std::vector<PolylineData>& pieces, int count) {
    if (pieces.empty() || count <= 0) return false;
    if (static_cast<std::size_t>(count) > pieces.size()) {
        throw std::out_of_range("more pieces to tessellate than given");
    }
    // Height stays absolute, as only x and y are taken relative to the camera.
    _origin = {cameraPosition.x, cameraPosition.y, 0};
    _pointCount = 0;
    _lineCount = 0;
    _currentLine = &_lines.front();
    for (int i = 0; i < count; ++i) {
        const PolylineData& piece = pieces[static_cast<std::size_t>(i)];
        if (piece.heights.size() < piece.points.size()) {
            throw std::out_of_range("a route piece lacks heights");
        }
        _halfWidth = piece.width * 0.5f;
        // Counts the points given, not those emitted: a piece of one point adds 1 here but makes
        // no line.
        _pointCount += static_cast<std::uint32_t>(piece.points.size());
        const PolylineData& previous =
            i > 0 ? pieces[static_cast<std::size_t>(i) - 1] : _emptyPiece;
        const PolylineData& next =
            i + 1 < count ? pieces[static_cast<std::size_t>(i) + 1] : _emptyPiece;
        _makeLine(previous, piece, next);
    }
    return _pointCount != 0;
}

PolylineQuadRoundTesselator::Line& PolylineQuadRoundTesselator::_addTesselationResult(
    bool isStart, bool isEnd, const style::IStyle* style) {
    // Growing the list may move its lines, so _currentLine is set anew below and no older pointer
    // to a line may be used after this.
    if (_lineCount == _lines.size()) _lines.emplace_back();
    Line& line = _lines[_lineCount++];
    line.isStart = isStart;
    line.isEnd = isEnd;
    line.style = style;
    line.points.clear();
    _currentLine = &line;
    return line;
}

void PolylineQuadRoundTesselator::_emit(const Vector2f& position, const Vector2f& direction,
                                        float distance) {
    _currentLine->points.push_back({.position = position,
                                    .direction = direction,
                                    .distance = distance,
                                    .height = _currentHeight,
                                    .width = 0});
}

void PolylineQuadRoundTesselator::_makeLine(const PolylineData& previous, const PolylineData& piece,
                                            const PolylineData& next) {
    const std::size_t n = piece.points.size();
    if (n < 2) return;

    auto takeOutgoing = [&](std::size_t nextIndex) {
        _nextPoint = _relative(piece.points[nextIndex]);
        _outgoingDirection = _nextPoint - _currentPoint;
        _outgoingLength = normalizeInPlace(_outgoingDirection);
    };
    auto shift = [&] {
        _previousPoint = _currentPoint;
        _currentPoint = _nextPoint;
        _incomingDirection = _outgoingDirection;
        _incomingLength = _outgoingLength;
    };

    // The previous call tested the same pair of pieces and so left this corner in _currentPoint,
    // with the direction and length of the segment that leads to it.
    if (joins(previous, piece)) {
        // The junction is a corner like any other; the previous piece left its state here.
        _currentHeight = piece.heights[0];
        takeOutgoing(1);
        if (!_interpolationLine()) {
            // Must come before the new line is added, which moves _currentLine on.
            _currentLine->isEnd = true;
            _addTesselationResult(false, false, piece.style);
            _emit(_currentPoint, _outgoingDirection, 0);
        } else {
            // The corner, with its arc if it has one, belongs to the previous piece's line. The
            // new line starts where that one stopped, and neither is flagged as an end there.
            _addTesselationResult(false, false, piece.style);
            _emit(_currentPoint, _incomingDirection, 0);
        }
        shift();
    } else {
        _addTesselationResult(true, false, piece.style);
        _previousPoint = _relative(piece.points[0]);
        _currentPoint = _relative(piece.points[1]);
        _currentHeight = piece.heights[0];
        _incomingDirection = _currentPoint - _previousPoint;
        _incomingLength = normalizeInPlace(_incomingDirection);
        _emit(_previousPoint, _incomingDirection, 0);
    }

    // Visits inner corners only: with three points, just i = 1. Both branches above have left
    // _currentPoint at points[1], which the first pass relies on.
    for (std::size_t i = 1; i + 1 < n; ++i) {
        _currentHeight = piece.heights[i];
        takeOutgoing(i + 1);
        if (!_interpolationLine()) {
            _currentLine->isEnd = true;
            _addTesselationResult(false, false, piece.style);
            _emit(_currentPoint, _outgoingDirection, 0);
        }
        shift();
    }

    if (joins(piece, next)) return;
    _currentHeight = piece.heights[n - 1];
    _emit(_currentPoint, _incomingDirection, _incomingLength);
    _currentLine->isEnd = true;
}

bool PolylineQuadRoundTesselator::_interpolationLine() {
    const float c = _incomingDirection.dot(_outgoingDirection);
    if (c < kSharpTurnThreshold) {
        _emit(_currentPoint, _incomingDirection, _incomingLength);
        return false;
    }
    if (c > kStraightTurn) {
        _emit(_currentPoint, _incomingDirection, _incomingLength);
        return true;
    }
    // A turn of 90 degrees has c = 0 and reaches 1.5 half widths from the corner; at 60 degrees
    // 1.5 * 0.5 = 0.75 is raised to 1.01.
    const float r = std::max(kArcScale * (1 - c), kMinArcScale) * _halfWidth;
    // Taking at most half of a segment leaves room for the arc at its other end. Of a segment of
    // 20, the first arc takes up to 10 and the next up to 5, half of what remains.
    const Vector2f start = _currentPoint - _incomingDirection * std::min(r, _incomingLength * 0.5f);
    const Vector2f end = _currentPoint + _outgoingDirection * std::min(r, _outgoingLength * 0.5f);
    if (start.distanceSquared(end) < _halfWidth * _halfWidth) {
        // Too small an arc to matter: break the line here and let the caps round it.
        _emit(_currentPoint, _incomingDirection, _incomingLength);
        return false;
    }

    auto emitStep = [this](const Vector2f& point) {
        // Reads the last point emitted, so the current line must already have one; _makeLine emits
        // one right after adding a line. Each point of the arc gets the corner's height.
        Vector2f step = point - _currentLine->points.back().position;
        const float length = normalizeInPlace(step);
        _emit(point, step, length);
    };
    emitStep(start);
    // Sharper turns get more samples: c = 0 gives 5 and c = -0.75 gives 8.75, cut to 8, while
    // gentle turns are held at 2.
    const int samples =
        std::max(static_cast<int>((static_cast<double>(c) - 1) / kTurnPerSample), kMinArcSamples);
    Vector2f lastSample = start;
    for (const auto& weights : Coefficients::GetCoefficients(samples + 1)) {
        // The corner is the control point, which pulls the curve towards itself without lying on
        // it.
        const Vector2f point = end * weights.b1 + _currentPoint * weights.b2 + start * weights.b3;
        emitStep(point);
        lastSample = point;
    }
    emitStep(end);

    // The window moves on to the end of the arc. _makeLine may start a line there with the
    // incoming direction, and the outgoing length must shrink by what the arc used, or the next
    // distance would be too long.
    _previousPoint = lastSample;
    _currentPoint = end;
    _incomingDirection = _currentPoint - _previousPoint;
    _incomingLength = normalizeInPlace(_incomingDirection);
    _outgoingDirection = _nextPoint - _currentPoint;
    _outgoingLength = normalizeInPlace(_outgoingDirection);
    return true;
}

}  // namespace zarvo::geometry::line::tesselation
