#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zarvo::geometry::polygon::processing::detail {

/// One corner of the polygon that is still to be cut, in a counter-clockwise circular list.
template <class T, class Index>
struct RingNode {
    /// The position among the input points. Both copies of a bridge's end have the same.
    Index i = 0;
    /// A hole of one point, which must survive although it has no area.
    bool steiner = false;
    bool removed = false;
    T x = 0;
    T y = 0;
    /// The position on the z-order curve, and the neighbours along it.
    std::int32_t z = 0;
    RingNode* prevZ = nullptr;
    RingNode* nextZ = nullptr;
    RingNode* prev = nullptr;
    RingNode* next = nullptr;

    [[nodiscard]] bool coincidesWith(const RingNode& other) const {
        return x == other.x && y == other.y;
    }

    void precede(RingNode& successor) {
        next = &successor;
        successor.prev = this;
    }

    /// Takes the node out of both lists. Its own links stay, so that a walk can go on from it.
    void unlink() {
        prev->precede(*next);
        if (prevZ) prevZ->nextZ = nextZ;
        if (nextZ) nextZ->prevZ = prevZ;
        removed = true;
    }
};

/// Hands out objects that keep their addresses until the pool goes.
template <class Object>
class ObjectPool {
public:
    explicit ObjectPool(std::size_t blockSize) : _blockSize(std::max<std::size_t>(blockSize, 1)) {
        _block.reserve(_blockSize);
    }

    Object& construct(const Object& value) {
        if (_block.size() == _blockSize) {
            _fullBlocks.emplace_back().swap(_block);
            _block.reserve(_blockSize);
        }
        return _block.emplace_back(value);
    }

private:
    std::size_t _blockSize;
    std::vector<Object> _block;
    std::vector<std::vector<Object>> _fullBlocks;
};

/// Twice the triangle's area, negative when it turns counter-clockwise.
template <class Point>
auto area(const Point& p, const Point& q, const Point& r) {
    return (q.y - p.y) * (r.x - q.x) - (q.x - p.x) * (r.y - q.y);
}

/// Negative at a convex corner, zero where the ring runs straight or doubles back.
template <class Node>
auto turnAt(const Node& node) {
    return area(*node.prev, node, *node.next);
}

/// Whether `p` lies in the counter-clockwise triangle or on its border.
template <class Corner, class Point>
bool isInTriangle(const Corner& a, const Corner& b, const Corner& c, const Point& p) {
    return (c.x - p.x) * (a.y - p.y) - (a.x - p.x) * (c.y - p.y) >= 0 &&
           (a.x - p.x) * (b.y - p.y) - (b.x - p.x) * (a.y - p.y) >= 0 &&
           (b.x - p.x) * (c.y - p.y) - (c.x - p.x) * (b.y - p.y) >= 0;
}

/// Whether two segments cross, or are the same segment walked both ways.
template <class Node>
bool intersects(const Node& p1, const Node& q1, const Node& p2, const Node& q2) {
    if (p1.coincidesWith(q1) && p2.coincidesWith(q2)) return true;
    if (p1.coincidesWith(q2) && p2.coincidesWith(q1)) return true;
    return (area(p1, q1, p2) > 0) != (area(p1, q1, q2) > 0) &&
           (area(p2, q2, p1) > 0) != (area(p2, q2, q1) > 0);
}

/// Whether the segment from `a` to `b` leaves `a` into the polygon.
template <class Node>
bool locallyInside(const Node& a, const Node& b) {
    if (turnAt(a) < 0) return area(a, b, *a.next) >= 0 && area(a, *a.prev, b) >= 0;
    return area(a, b, *a.prev) < 0 || area(a, *a.next, b) < 0;
}

/// The x at which the edge that leaves `node` is at height `y`. The edge must not be level.
template <class Node, class T>
T edgeXAt(const Node& node, T y) {
    return node.x + (y - node.y) * (node.next->x - node.x) / (node.next->y - node.y);
}

}  // namespace zarvo::geometry::polygon::processing::detail
