/*
 * Clips polylines in screen space and writes the result in world coordinates. Each point is
 * projected and tested against the rectangle; a segment with both ends inside is copied, while
 * others are intersected with the rectangle's edges and their crossings turned back into world
 * points by the virtual `_toWorld`. Leaving the rectangle closes the open record and starts
 * another, so one piece can give several. The heights and inside flags of the current segment live
 * in members, which `clip` sets before it calls `_makeEdgePoints`.
 */
#include "zarvo/geometry/line/clip/PolylineViewportClipper.h"

#include <stdexcept>

#include "zarvo/math/intersection/Intersection.h"
#include "zarvo/math/primitive/Plane.h"

namespace zarvo::geometry::line::clip {

bool PolylineViewportClipper::clip(const ClipView& view, const std::vector<PolylineData>& pieces,
                                   int count, const base::toolkit::RectangleT<int>& rectangle,
                                   const Corners& corners) {
    _clippedCount = 0;
    if (count > 0 && static_cast<std::size_t>(count) > pieces.size()) {
        throw std::out_of_range("more pieces to clip than given");
    }
    for (int i = 0; i < count; ++i) {
        const PolylineData& input = pieces[static_cast<std::size_t>(i)];
        _addClipLine();
        if (input.points.empty()) continue;

        const Vector2d& first = input.points.front();
        // The piece's own `heights` are not read. The same float value is projected and stored, so
        // the inside test and the record agree.
        _height = static_cast<float>(view.heightAt(first.x, first.y));
        Vector2d previousScreen = view.project2d({first.x, first.y, _height});
        _previousInside = rectangle.containPoint(previousScreen);
        _previousHeight = _height;
        if (_previousInside) _append(first, _previousHeight);

        for (std::size_t j = 1; j < input.points.size(); ++j) {
            const Vector2d& point = input.points[j];
            _height = static_cast<float>(view.heightAt(point.x, point.y));
            const Vector2d currentScreen = view.project2d({point.x, point.y, _height});
            _currentInside = rectangle.containPoint(currentScreen);
            if (_previousInside && _currentInside) {
                _append(point, _height);
            } else {
                _makeEdgePoints(view, input, previousScreen, currentScreen, j, corners);
            }
            // Moved on only now, because `_makeEdgePoints` still needs the state of the segment's
            // first end.
            _previousInside = _currentInside;
            previousScreen = currentScreen;
            _previousHeight = _height;
        }
        // Closes the record still open when the piece ends. One with fewer than two points, such
        // as the empty one after an exit, is not counted, and the next piece reuses its slot.
        if (_current->points.size() > 1) {
            _current->width = input.width;
            _current->style = input.style;
            ++_clippedCount;
        }
    }
    return _clippedCount > 0;
}

void PolylineViewportClipper::_addClipLine() {
    // Growing `_clipped` can move its records, so `_current` is taken afterwards. Clearing a
    // reused record keeps its memory.
    if (_clipped.size() <= static_cast<std::size_t>(_clippedCount)) _clipped.emplace_back();
    _current = &_clipped[static_cast<std::size_t>(_clippedCount)];
    _current->points.clear();
    _current->heights.clear();
}

void PolylineViewportClipper::_finish(const PolylineData& input) {
    _current->width = input.width;
    _current->style = input.style;
    ++_clippedCount;
    _addClipLine();
}

void PolylineViewportClipper::_append(const Vector2d& point, float height) {
    _current->points.push_back(point);
    _current->heights.push_back(height);
}

void PolylineViewportClipper::_makeEdgePoints(const ClipView& view, const PolylineData& input,
                                              const Vector2d& previousScreen,
                                              const Vector2d& currentScreen, std::size_t index,
                                              const Corners& corners) {
    _crossings.clear();
    // Edge k runs from corner k to the next, the last one back to corner 0, so `corners` must go
    // round the same rectangle that the inside test uses.
    for (std::size_t k = 0; k < corners.size(); ++k) {
        Vector2d crossing;
        if (Intersectiond::IntersectSegmentAndSegment(&crossing, previousScreen, currentScreen,
                                                      corners[k],
                                                      corners[(k + 1) % corners.size()])) {
            _crossings.push_back(crossing);
        }
    }
    if (_crossings.empty() || _crossings.size() > 2) return;

    const Vector2d& a = input.points[index - 1];
    const Vector2d& b = input.points[index];
    const Vector3d p{a.x, a.y, _previousHeight};
    const Vector3d q{b.x, b.y, _height};
    if (_crossings.size() == 2) {
        const Vector3d e0 = _toWorld(view, _crossings[0], p, q, true);
        const Vector3d e1 = _toWorld(view, _crossings[1], p, q, false);
        // The crossings come in the order of the edges; the record needs them along the segment.
        const Vector2d way = (b - a).normalizedCopy();
        const Vector2d found = (Vector2d(e1.x, e1.y) - Vector2d(e0.x, e0.y)).normalizedCopy();
        // For a segment from (0,0) to (10,0) with e0 at (8,0) and e1 at (2,0) the dot product is
        // -1, so the two swap and the record runs from x 2 to 8.
        const bool reversed = way.dot(found) <= 0;
        const Vector3d& from = reversed ? e1 : e0;
        const Vector3d& to = reversed ? e0 : e1;
        // The plain `_toWorld` gives e0 the height of p and e1 that of q, whatever their order on
        // the segment. Taking the end heights directly keeps them in order after a swap.
        const bool own = _keepsCrossingHeights();
        _append({from.x, from.y}, own ? static_cast<float>(from.z) : _previousHeight);
        _append({to.x, to.y}, own ? static_cast<float>(to.z) : _height);
        _finish(input);
        return;
    }
    if (!_previousInside) {
        // Coming in: the loop in `clip` appends a point only when both ends are inside, so `b` has
        // to be added here, after the crossing.
        const Vector3d edge = _toWorld(view, _crossings[0], p, q, true);
        _append({edge.x, edge.y}, static_cast<float>(edge.z));
        _append(b, _height);
    } else {
        // Going out: the inside end is in the record already, so the crossing completes it.
        const Vector3d edge = _toWorld(view, _crossings[0], p, q, false);
        _append({edge.x, edge.y}, static_cast<float>(edge.z));
        _finish(input);
    }
}

Vector3d PolylineViewportClipper::_toWorld(const ClipView& view, const Vector2d& screen,
                                           const Vector3d& p, const Vector3d& q,
                                           bool atStart) const {
    const Vector3d ground = view.viewPosition(screen);
    // The heights of the plain clipper are those of the ends it crosses between.
    return {ground.x, ground.y, atStart ? p.z : q.z};
}

Vector3d PolylineOnTerrainHeightViewportClipper::_toWorld(const ClipView& view,
                                                          const Vector2d& screen, const Vector3d& p,
                                                          const Vector3d& q, bool atStart) const {
    Vector3d normal;
    Vector3d::MakeUpDirection(&normal, q, p, Vector3d::UnitZ());
    const Planed plane(atStart ? p : q, normal);
    // Position and height both come from the ray here, so each crossing has a height of its own to
    // keep.
    const Rayd ray = view.unproject(screen);
    double t = 0;
    if (!Intersectiond::Intersect(&t, ray, plane)) return ray.origin;
    return ray.origin + ray.direction * t;
}

}  // namespace zarvo::geometry::line::clip
