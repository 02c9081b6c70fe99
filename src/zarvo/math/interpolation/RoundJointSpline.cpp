/*
 * Turns a polyline into a chain of links and walks along it. `build` thins the points, lays nodes
 * along the segments and groups these into lines and corners, each starting where the one before
 * ends. `getLocation` turns a fraction into a distance, moves the current link on until it covers
 * that distance and lets the link sample itself. `stitch` starts a new path from the current link
 * and its sample, so its result depends on how far the walk has come.
 */
#include "zarvo/math/interpolation/RoundJointSpline.h"

#include <utility>

#include "zarvo/math/interpolation/BezierSpline.h"

namespace zarvo::math::interpolation {
namespace {

/// Two directions whose cosine exceeds this in magnitude make no corner to round.
constexpr double kStraightCosine = 0.99999;

/// A sample lies a little way along its link, so that a corner's first one has a heading.
constexpr double kLeastProgress = 0.001;

template <class T>
T progress(T distance, T length) {
    // fmin and fmax skip the NaN of a link without length, which is thus complete.
    return std::fmax(std::fmin(distance / length, T(1)), T(kLeastProgress));
}

template <class T, class V>
void headTowards(NodeT<T, V>& sample, const algebra::Vector2T<T, V>& direction) {
    sample.direction = direction;
    sample.radian = static_cast<float>(direction.getRadian());
}

template <class T, class V>
std::vector<algebra::Vector2T<T, V>> flatten(const std::vector<algebra::Vector3T<T, V>>& points) {
    std::vector<algebra::Vector2T<T, V>> flat;
    flat.reserve(points.size());
    for (const auto& point : points)
        flat.push_back(point.xy());
    return flat;
}

}  // namespace

template <class T, class V>
void LinkT<T, V>::build() {
    location.position = nodes.at(0).position;
    // A line keeps this heading for good, and a corner keeps it until a sample has moved.
    headTowards(location, nodes[0].direction);
}

template <class T, class V>
auto LinkT<T, V>::getLocation(const T& distance) -> const Node& {
    // A link without nodes falls through to the curve, whose `at` throws.
    switch (nodes.size()) {
        case 1: return getLocationFromPoint(distance);
        case 2: return getLocationFromLine(distance);
        default: return getLocationFromCurve(distance);
    }
}

template <class T, class V>
auto LinkT<T, V>::getLocationFromPoint(const T&) -> const Node& {
    location.position = nodes.at(0).position;
    location.distance = 0;
    return location;
}

template <class T, class V>
auto LinkT<T, V>::getLocationFromLine(const T& distance) -> const Node& {
    // The heading followed below is the one set by `build`. On a line of length 10, distance 0
    // gives 0.01 and distance 12 gives 10.
    const T along = length * progress(distance, length);
    location.position = nodes.at(0).position + location.direction * along;
    location.distance = along;
    return location;
}

template <class T, class V>
auto LinkT<T, V>::getLocationFromCurve(const T& distance) -> const Node& {
    // A corner's length is the sum of its two legs, not of the arc, so equal distances are equal
    // steps of the curve parameter but not quite equal steps along the curve.
    const auto point =
        BezierSpline2T<T, V>::GetPoint(nodes.at(0).position, nodes.at(1).position,
                                       nodes.at(2).position, progress(distance, length));
    // A sample that has not moved says nothing about the heading.
    auto step = point - location.position;
    if (step.normalize() > 0) headTowards(location, step);
    location.position = point;
    location.distance = length;
    return location;
}

template <class T, class V>
void RoundJointSpline2T<T, V>::build(const std::vector<Vector2>& points, const T& cornerRadius,
                                     float baseRadian) {
    // Thinning leaves no two neighbours in the same place, which the unit directions computed
    // later rely on.
    const std::vector<Vector2> kept = _dropClosePoints(points);
    _resetAll();
    if (kept.empty()) return;

    if (kept.size() == 1) {
        _makeNode(kept[0], baseRadian);
    } else if (kept.size() == 2) {
        _makeLine(kept[0], kept[1], baseRadian);
    } else {
        _makeNodes(kept, cornerRadius);
        _makeLinks();
    }
    // `_resetAll` ran while there were no links and left this at 0.
    _currentEnd = _links.front().length;
    // Lets `stitch` carry on from a fresh path even before its first sample.
    _underWay = true;
}

template <class T, class V>
void RoundJointSpline2T<T, V>::build(const std::vector<Vector3>& points, const T& cornerRadius,
                                     float baseRadian) {
    build(flatten(points), cornerRadius, baseRadian);
}

template <class T, class V>
void RoundJointSpline2T<T, V>::stitch(const std::vector<Vector2>& points, const T& cornerRadius,
                                      float baseRadian) {
    std::vector<Vector2> route;
    // After `reset`, or with an empty path, nothing is carried over and the new points make up the
    // whole route.
    if (_underWay) {
        const Link& current = _links[_currentIndex];
        // A sample already at the end of its link would only repeat the first point added below.
        if (current.location.position != current.nodes.back().position) {
            route.push_back(current.location.position);
        }
        // The last link of a rounded path ends short of the last point, so that point is on the
        // new route only if `points` repeats it.
        for (std::size_t i = _currentIndex; i < _links.size(); ++i) {
            route.push_back(_links[i].nodes.back().position);
        }
    }
    route.insert(route.end(), points.begin(), points.end());
    build(route, cornerRadius, baseRadian);
}

template <class T, class V>
void RoundJointSpline2T<T, V>::stitch(const std::vector<Vector3>& points, const T& cornerRadius,
                                      float baseRadian) {
    stitch(flatten(points), cornerRadius, baseRadian);
}

template <class T, class V>
auto RoundJointSpline2T<T, V>::getLocation(const T& fraction) -> const Node& {
    const T target = _totalLength * fraction;
    // With links of 5, 10 and 9, a fraction of 0.5 is distance 12: the walk moves to the second
    // link, which ends at 15, and samples it 12 - 15 + 10 = 7 along.
    while (_currentIndex + 1 < _links.size() && target > _currentEnd) {
        _currentEnd += _links[++_currentIndex].length;
    }
    Link& link = _links.at(_currentIndex);
    _underWay = true;
    // A target behind the current link gives a negative distance, and a fraction above 1 one past
    // the last link; `progress` holds both within the link.
    return link.getLocation(target - _currentEnd + link.length);
}

template <class T, class V>
void RoundJointSpline2T<T, V>::reset() {
    _underWay = false;
    _currentIndex = 0;
    _currentEnd = _links.empty() ? 0 : _links.front().length;
}

template <class T, class V>
auto RoundJointSpline2T<T, V>::_dropClosePoints(const std::vector<Vector2>& points) const
    -> std::vector<Vector2> {
    const T leastSquared = _positionThreshold * _positionThreshold;
    std::vector<Vector2> kept;
    for (const Vector2& point : points) {
        // The distance is taken from the last point kept, not the last one given, so small steps
        // add up: with a threshold of 1, points at 0, 0.6 and 1.2 leave 0 and 1.2.
        if (kept.empty() || point.distanceSquared(kept.back()) > leastSquared)
            kept.push_back(point);
    }
    return kept;
}

template <class T, class V>
void RoundJointSpline2T<T, V>::_resetAll() {
    _nodes.clear();
    _links.clear();
    _totalLength = 0;
    reset();
}

template <class T, class V>
void RoundJointSpline2T<T, V>::_makeNode(const Vector2& point, float angle) {
    // The angle runs from +y towards +x, hence the sine for x; an angle of 0 heads along +y.
    _nodes.push_back({point, Vector2(std::sin(angle), std::cos(angle))});
    _addLink(_nodes, 0);
}

template <class T, class V>
void RoundJointSpline2T<T, V>::_makeLine(const Vector2& from, const Vector2& to, float baseRadian) {
    Vector2 direction = to - from;
    const T length = direction.normalize();
    if (length > _jumpThreshold) {
        // The total length stays 0 here, so that each fraction samples this one point.
        _makeNode(to, baseRadian);
        return;
    }
    _nodes = {{from, direction}, {to, direction, length}};
    _addLink(_nodes, length);
    _totalLength = length;
}

template <class T, class V>
void RoundJointSpline2T<T, V>::_makeNodes(const std::vector<Vector2>& points,
                                          const T& cornerRadius) {
    _nodes.push_back({points[0], (points[1] - points[0]).normalizedCopy()});

    // Each segment gets a node where the corner before it ends and one where the next begins; on
    // a short segment the two meet in the middle.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vector2& from = points[i - 1];
        const Vector2& to = points[i];
        Vector2 direction = to - from;
        const T length = direction.normalize();
        const bool isShort = length / 2 <= cornerRadius;
        // With a radius of 5, a segment of 20 gets nodes at 5, 15 and 20, and one of 8 gets them
        // at 4 and 8.
        const T reach = isShort ? length / 2 : cornerRadius;

        _nodes.push_back({from + direction * reach, direction, reach});
        if (!isShort) _nodes.push_back({to - direction * reach, direction, length - 2 * reach});
        _nodes.push_back({to, direction, reach});
        _totalLength += length;
    }
    // No link covers the stretch before the last node, and the total has to match the sum of the
    // links for fractions to work. Points (0, 0), (20, 0) and (20, 8) with a radius of 5 give 28 -
    // 4 = 24, in links of 5, 10 and 9.
    _totalLength -= _nodes.back().distance;
}

template <class T, class V>
void RoundJointSpline2T<T, V>::_makeLinks() {
    _links.reserve(_nodes.size());
    for (std::size_t i = 1; i + 1 < _nodes.size();) {
        const Node& previous = _nodes[i - 1];
        const Node& node = _nodes[i];
        const Node& next = _nodes[i + 1];
        // The direction changes only at a given point, so that point is the middle node of a
        // corner. As the magnitude is compared, a full reversal stays two lines.
        if (std::abs(node.direction.dot(next.direction)) > T(kStraightCosine)) {
            _addLink({previous, node}, node.distance);
            i += 1;
        } else {
            _addLink({previous, node, next}, node.distance + next.distance);
            // The corner has used the next node as its end, and the following link has to start
            // there.
            i += 2;
        }
    }
}

template <class T, class V>
void RoundJointSpline2T<T, V>::_addLink(std::vector<Node> nodes, T length) {
    _links.push_back({std::move(nodes), length});
    // Has to come after the nodes are stored, since it copies the first one's position and
    // direction into the sample.
    _links.back().build();
}

// The members are defined in this file, so another scalar type needs its own instantiation here.
template struct LinkT<double, double>;
template struct LinkT<float, float>;
template class RoundJointSpline2T<double, double>;
template class RoundJointSpline2T<float, float>;

}  // namespace zarvo::math::interpolation
