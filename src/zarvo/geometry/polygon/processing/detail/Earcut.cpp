#include "zarvo/geometry/polygon/processing/detail/Earcut.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "zarvo/math/Scalar.h"

namespace zarvo::geometry::polygon::processing::detail {
namespace {

/// Up to this many points, sorting them along the curve costs more than it saves.
constexpr std::size_t kMaxUnhashedPoints = 80;

/// Polygons come from the network and a tangled one takes up to cubic time, so the nodes that a
/// triangulation visits are counted against a budget in proportion to its points, and one that
/// runs out is given up. Counting steps and not time gives up the same polygons on every machine.
/// Ear tests search along the z-order curve, so a sound polygon of a map visits a few dozen nodes a
/// point (a coast of 65,535 points, 52; a field of 2,000 bridged clearings, some 370); the base
/// keeps small rings, whose ear tests walk the whole ring, clear of the limit. What runs out is a
/// tangle whose ears span it (a star of 65,535 points would visit 1.3 billion nodes, some 20 s), or
/// a shape as costly: a tight spiral or a comb of thousands of long teeth.
constexpr std::size_t kBaseSteps = 1 << 16;
constexpr std::size_t kStepsPerPoint = 512;
constexpr int kMaxSplitDepth = 256;

/// A tangle that runs out spends its steps evenly: its first ears cost as much as its last. So once
/// an eighth of the ear steps is spent, a polygon that at its pace so far would need more than four
/// times the steps left is given up there, which spares the other seven eighths. A sound polygon
/// rarely spends an eighth, and then at about its average pace: the field of clearings above, at
/// 370 steps a point of 512, would have to make less than a thirtieth of its triangles in its
/// first sixth of steps. It is still a count, so every machine gives up the same polygons.
constexpr std::size_t kPaceShare = 8;
constexpr std::size_t kPaceMargin = 4;

/// Bridging a hole walks round the whole ring about twice, however tame the polygon is.
constexpr std::size_t kStepsPerPointAndHole = 4;

constexpr double kCurveResolution = 32767.0;

/// Moves each of the low 16 bits to twice its position.
std::uint32_t spreadBits(std::uint32_t bits) {
    bits = (bits | (bits << 8)) & 0x00FF00FF;
    bits = (bits | (bits << 4)) & 0x0F0F0F0F;
    bits = (bits | (bits << 2)) & 0x33333333;
    return (bits | (bits << 1)) & 0x55555555;
}

template <class Node>
Node& leftmostOf(Node& start) {
    Node* leftmost = &start;
    for (Node* p = start.next; p != &start; p = p->next) {
        if (p->x < leftmost->x) leftmost = p;
    }
    return *leftmost;
}

/// Only a corner that is not convex can reach into an ear without an edge crossing it.
template <class Node>
bool blocksEar(const Node& node, const Node& ear) {
    return isInTriangle(*ear.prev, ear, *ear.next, node) && turnAt(node) >= 0;
}

}  // namespace

template <class T, class Index>
EarcutT<T, Index>::EarcutT(std::vector<Index>& indices, std::span<const Point> points)
    : _indices(indices),
      _points(points),
      _nodes(points.size() * 3 / 2),
      _stepsLeft(kBaseSteps + kStepsPerPoint * points.size()),
      _hashing(points.size() > kMaxUnhashedPoints) {}

template <class T, class Index>
bool EarcutT<T, Index>::triangulate(std::span<const std::uint16_t> ringSizes) {
    Node* outer = _linkedList(0, ringSizes.front(), Ring::Outer);
    if (!outer) return true;

    // Each hole adds two corners, and a ring of n corners has n - 2 triangles.
    _indices.reserve(3 * (_points.size() + 2 * ringSizes.size()));
    try {
        Node& ring = _eliminateHoles(*outer, ringSizes);
        if (_hashing) _measureBounds(ring);
        std::size_t corners = 0;
        const Node* p = &ring;
        do {
            ++corners;
            p = p->next;
        } while (p != &ring);
        _triangles = corners > 2 ? corners - 2 : 0;
        _earSteps = _stepsLeft;
        _earcutLinked(ring, 0);
    } catch (const OutOfSteps&) {
        // Part of an area would be drawn as though the rest were a hole.
        _indices.clear();
        return false;
    }
    return true;
}

// Rings

/// Links an outer ring counter-clockwise and a hole clockwise, and returns the last node.
template <class T, class Index>
auto EarcutT<T, Index>::_linkedList(std::size_t start, std::size_t count, Ring role) -> Node* {
    if (count == 0) return nullptr;
    const std::size_t end = start + count;
    if (end > _points.size() || end - 1 > std::numeric_limits<Index>::max()) {
        throw std::out_of_range("a ring reaches past the polygon's points");
    }

    T doubleArea = 0;
    for (std::size_t i = start, j = end - 1; i < end; j = i++) {
        doubleArea += (_points[j].x - _points[i].x) * (_points[i].y + _points[j].y);
    }
    const bool inOrder = (doubleArea > 0) == (role == Ring::Outer);

    Node* last = nullptr;
    for (std::size_t i = 0; i < count; ++i) {
        last = &_insertNode(inOrder ? start + i : end - 1 - i, last);
    }
    if (last != last->next && last->coincidesWith(*last->next)) {
        last->unlink();
        last = last->next;
    }
    return last;
}

template <class T, class Index>
auto EarcutT<T, Index>::_insertNode(std::size_t index, Node* last) -> Node& {
    const Point& point = _points[index];
    Node& node = _nodes.construct({.i = static_cast<Index>(index), .x = point.x, .y = point.y});
    node.precede(last ? *last->next : node);
    if (last) last->precede(node);
    return node;
}

/// Drops repeated and collinear corners from `start` up to `end`, and returns a surviving node.
template <class T, class Index>
auto EarcutT<T, Index>::_filterPoints(Node& start, Node& end) -> Node& {
    Node* p = &start;
    Node* stop = &end;
    for (;;) {
        _step();
        if (p == p->next) return *p;
        if (!p->steiner && (p->coincidesWith(*p->next) || turnAt(*p) == 0)) {
            p->unlink();
            p = stop = p->prev;
        } else if (p = p->next; p == stop) {
            return *stop;
        }
    }
}

/// Lays a double edge between two nodes, which cuts one ring in two or makes two rings one.
/// Returns the copy of `b` at which the way back starts.
template <class T, class Index>
auto EarcutT<T, Index>::_splitPolygon(Node& a, Node& b) -> Node& {
    Node& aCopy = _nodes.construct({.i = a.i, .x = a.x, .y = a.y});
    Node& bCopy = _nodes.construct({.i = b.i, .x = b.x, .y = b.y});
    Node& afterA = *a.next;
    Node& beforeB = *b.prev;

    a.precede(b);
    beforeB.precede(bCopy);
    bCopy.precede(aCopy);
    aCopy.precede(afterA);
    return bCopy;
}

// Holes

/// Bridges from left to right, so that no bridge has to cross a hole that is still open.
template <class T, class Index>
auto EarcutT<T, Index>::_eliminateHoles(Node& outer, std::span<const std::uint16_t> ringSizes)
    -> Node& {
    std::vector<Node*> holes;
    std::size_t start = ringSizes.front();
    for (const std::uint16_t size : ringSizes.subspan(1)) {
        if (Node* hole = _linkedList(start, size, Ring::Hole)) {
            hole->steiner = hole == hole->next;
            holes.push_back(&leftmostOf(*hole));
        }
        start += size;
    }
    std::ranges::sort(holes, {}, &Node::x);
    const std::size_t earSteps = _stepsLeft;
    _stepsLeft += kStepsPerPointAndHole * _points.size() * holes.size();

    Node* ring = &outer;
    for (Node* hole : holes) {
        ring = &_eliminateHole(*hole, *ring);
        ring = &_filterPoints(*ring, *ring->next);
    }
    // Bridging walks the ring in order, which is cheap; what it leaves over would let ear tests
    // wander about far longer.
    _stepsLeft = std::min(_stepsLeft, earSteps);
    return *ring;
}

/// Returns `outer`, or another node of its ring if tidying the bridge has removed it.
template <class T, class Index>
auto EarcutT<T, Index>::_eliminateHole(Node& hole, Node& outer) -> Node& {
    Node* bridge = _findHoleBridge(hole, outer);
    if (!bridge) return outer;

    Node& wayBack = _splitPolygon(*bridge, hole);
    Node& survivor = _filterPoints(wayBack, *wayBack.next);
    return outer.removed ? survivor : outer;
}

/// Looks left from the hole's leftmost corner for the nearest edge, and picks a corner near it.
template <class T, class Index>
auto EarcutT<T, Index>::_findHoleBridge(const Node& hole, Node& outer) -> Node* {
    T hitX = -std::numeric_limits<T>::infinity();
    Node* edgeEnd = nullptr;

    Node* p = &outer;
    do {
        _step();
        Node* next = p->next;
        if (hole.y <= p->y && hole.y >= next->y && next->y != p->y) {
            if (const T x = edgeXAt(*p, hole.y); x <= hole.x && x > hitX) {
                if (x == hole.x && hole.y == p->y) return p;
                if (x == hole.x && hole.y == next->y) return next;
                hitX = x;
                edgeEnd = p->x < next->x ? p : next;
            }
        }
        p = next;
    } while (p != &outer);

    if (!edgeEnd) return nullptr;
    return hitX == hole.x ? edgeEnd->prev : &_nearestInSight(hole, *edgeEnd, hitX);
}

/// Corners in the triangle of hole, hit and edge end may hide that end from the hole. The one
/// closest to the ray is in plain sight.
template <class T, class Index>
auto EarcutT<T, Index>::_nearestInSight(const Node& hole, Node& edgeEnd, T hitX) -> Node& {
    const bool endIsAbove = hole.y < edgeEnd.y;
    const Point a{endIsAbove ? hole.x : hitX, hole.y};
    const Point b{edgeEnd.x, edgeEnd.y};
    const Point c{endIsAbove ? hitX : hole.x, hole.y};

    Node* best = &edgeEnd;
    T bestTangent = std::numeric_limits<T>::infinity();
    for (Node* p = edgeEnd.next; p != &edgeEnd; p = p->next) {
        _step();
        if (!(hole.x > p->x && p->x >= edgeEnd.x && isInTriangle(a, b, c, *p))) continue;

        const T tangent = std::abs(hole.y - p->y) / (hole.x - p->x);
        const bool isCloser = tangent < bestTangent || (tangent == bestTangent && p->x > best->x);
        if (isCloser && locallyInside(*p, hole)) {
            best = p;
            bestTangent = tangent;
        }
    }
    return *best;
}

// Ears

/// Clips ears, and each time they run out tries a stronger remedy.
template <class T, class Index>
void EarcutT<T, Index>::_earcutLinked(Node& start, int depth) {
    if (_hashing) _indexCurve(start);

    Node* rest = _clipEars(start);
    if (rest) rest = _clipEars(_filterPoints(*rest, *rest));
    if (rest) rest = _clipEars(_cureLocalIntersections(*rest));
    if (rest && depth < kMaxSplitDepth) _splitEarcut(*rest, depth + 1);
}

/// Returns what is left of the ring after a whole round without an ear, or null if it is used up.
template <class T, class Index>
auto EarcutT<T, Index>::_clipEars(Node& start) -> Node* {
    Node* ear = &start;
    Node* stop = ear;
    while (ear->prev != ear->next) {
        _step();
        if (turnAt(*ear) < 0 && (_hashing ? _isEarHashed(*ear) : _isEar(*ear))) {
            _emit(*ear->prev, *ear, *ear->next);
            ear->unlink();
            // Skipping the neighbour avoids a fan of slivers.
            ear = stop = ear->next->next;
        } else if (ear = ear->next; ear == stop) {
            return ear;
        }
    }
    return nullptr;
}

template <class T, class Index>
bool EarcutT<T, Index>::_isEar(const Node& ear) {
    for (const Node* p = ear.next->next; p != ear.prev; p = p->next) {
        _step();
        if (blocksEar(*p, ear)) return false;
    }
    return true;
}

/// Every point of a box lies on the curve between the box's two extreme corners.
template <class T, class Index>
bool EarcutT<T, Index>::_isEarHashed(const Node& ear) {
    const auto [minX, maxX] = std::minmax({ear.prev->x, ear.x, ear.next->x});
    const auto [minY, maxY] = std::minmax({ear.prev->y, ear.y, ear.next->y});
    const std::int32_t minZ = _zOrder(minX, minY);
    const std::int32_t maxZ = _zOrder(maxX, maxY);
    const auto blocks = [&](const Node* p) {
        _step();
        return p != ear.prev && p != ear.next && blocksEar(*p, ear);
    };

    for (const Node* p = ear.nextZ; p && p->z <= maxZ; p = p->nextZ) {
        if (blocks(p)) return false;
    }
    for (const Node* p = ear.prevZ; p && p->z >= minZ; p = p->prevZ) {
        if (blocks(p)) return false;
    }
    return true;
}

/// Cuts off the small loops where an edge crosses the next edge but one.
template <class T, class Index>
auto EarcutT<T, Index>::_cureLocalIntersections(Node& start) -> Node& {
    Node* stop = &start;
    Node* p = stop;
    do {
        _step();
        Node& a = *p->prev;
        Node& b = *p->next->next;
        if (!a.coincidesWith(b) && intersects(a, *p, *p->next, b) && locallyInside(a, b) &&
            locallyInside(b, a)) {
            _emit(a, *p, b);
            p->unlink();
            p->next->unlink();
            p = stop = &b;
        }
        p = p->next;
    } while (p != stop);
    return *p;
}

/// The last resort: cuts the ring along the first valid diagonal and starts afresh on each half.
template <class T, class Index>
void EarcutT<T, Index>::_splitEarcut(Node& start, int depth) {
    Node* a = &start;
    do {
        for (Node* b = a->next->next; b != a->prev; b = b->next) {
            _step();
            if (a->i == b->i || !_isValidDiagonal(*a, *b)) continue;

            Node& c = _splitPolygon(*a, *b);
            Node& firstHalf = _filterPoints(*a, *a->next);
            Node& secondHalf = _filterPoints(c, *c.next);
            _earcutLinked(firstHalf, depth);
            _earcutLinked(secondHalf, depth);
            return;
        }
        a = a->next;
    } while (a != &start);
}

template <class T, class Index>
bool EarcutT<T, Index>::_isValidDiagonal(const Node& a, const Node& b) {
    return a.next->i != b.i && a.prev->i != b.i && locallyInside(a, b) && locallyInside(b, a) &&
           !_intersectsPolygon(a, b) && _middleInside(a, b);
}

template <class T, class Index>
bool EarcutT<T, Index>::_intersectsPolygon(const Node& a, const Node& b) {
    const auto isEnd = [&](const Node* node) { return node->i == a.i || node->i == b.i; };
    const Node* p = &a;
    do {
        _step();
        if (!isEnd(p) && !isEnd(p->next) && intersects(*p, *p->next, a, b)) return true;
        p = p->next;
    } while (p != &a);
    return false;
}

template <class T, class Index>
bool EarcutT<T, Index>::_middleInside(const Node& a, const Node& b) {
    const Point middle{(a.x + b.x) / 2, (a.y + b.y) / 2};
    bool inside = false;
    const Node* p = &a;
    do {
        _step();
        const bool straddles = (p->y > middle.y) != (p->next->y > middle.y);
        if (straddles && middle.x < edgeXAt(*p, middle.y)) inside = !inside;
        p = p->next;
    } while (p != &a);
    return inside;
}

// The z-order curve

template <class T, class Index>
void EarcutT<T, Index>::_measureBounds(const Node& start) {
    Point max = _min = {start.x, start.y};
    for (const Node* p = start.next; p != &start; p = p->next) {
        _min.floor({p->x, p->y});
        max.ceil({p->x, p->y});
    }
    const T size = std::max(max.x - _min.x, max.y - _min.y);
    _inverseSize = size != 0 ? 1 / size : 0;
}

/// Links the ring's nodes a second time, in the order of the curve.
template <class T, class Index>
void EarcutT<T, Index>::_indexCurve(Node& start) {
    std::vector<std::pair<std::int32_t, Node*>> sorted;
    Node* p = &start;
    do {
        _step();
        p->z = _zOrder(p->x, p->y);
        sorted.emplace_back(p->z, p);
        p = p->next;
    } while (p != &start);
    std::ranges::stable_sort(sorted, {}, [](const auto& entry) { return entry.first; });

    Node* previous = nullptr;
    for (const auto& [z, node] : sorted) {
        node->prevZ = previous;
        node->nextZ = nullptr;
        if (previous) previous->nextZ = node;
        previous = node;
    }
}

template <class T, class Index>
std::int32_t EarcutT<T, Index>::_zOrder(T x, T y) const {
    const auto cell = [this](T offset) {
        return spreadBits(
            math::saturatingCast<std::int16_t>(offset * kCurveResolution * _inverseSize));
    };
    return static_cast<std::int32_t>(cell(x - _min.x) | (cell(y - _min.y) << 1));
}

template <class T, class Index>
void EarcutT<T, Index>::_emit(const Node& a, const Node& b, const Node& c) {
    _indices.insert(_indices.end(), {a.i, b.i, c.i});
    _keepPace();
}

template <class T, class Index>
void EarcutT<T, Index>::_keepPace() const {
    const std::size_t spent = _earSteps - std::min(_stepsLeft, _earSteps);
    if (spent < _earSteps / kPaceShare) return;
    const std::size_t made = _indices.size() / 3;
    const std::size_t toCome = _triangles > made ? _triangles - made : 0;
    // In floating point: the product may pass what a size holds.
    if (static_cast<double>(spent) / made * toCome >
        static_cast<double>(kPaceMargin) * _stepsLeft) {
        throw OutOfSteps{};
    }
}

template <class T, class Index>
void EarcutT<T, Index>::_step() {
    if (_stepsLeft-- == 0) throw OutOfSteps{};
}

template class EarcutT<float, std::uint16_t>;

}  // namespace zarvo::geometry::polygon::processing::detail
