/*
 * Builds a tree of boxes over a route's points and walks it to find the runs in view. The build
 * goes bottom up: it cuts the ranges into leaves, then pairs nodes row by row until one is left,
 * whose children the called node takes over. The query goes top down and drops a subtree once its
 * box misses the frustum. A second builder reads no points and halves the existing box instead.
 * Both get their nodes from the virtual `_createNode`, so a derived tree is made of derived nodes.
 */
#include "zarvo/geometry/line/bound/PolylineBoundNode.h"

#include <cmath>
#include <stdexcept>

#include "zarvo/math/intersection/Intersection.h"
#include "zarvo/scene/terrain/ITerrain.h"

namespace zarvo::geometry::line::bound {
namespace {

// Widens a leaf's box on all four sides, so that a run along one axis still has an area: points
// (0,5) and (10,5) give x from -1 to 11 and y from 4 to 6.
constexpr double kLeafMargin = 1.0;

void extendPoint(Vector2d& min, Vector2d& max, const Vector2d& point) {
    min.floor(point);
    max.ceil(point);
}

}  // namespace

void PolylineBoundNode::reset() {
    _box = Box3d();
    _children.clear();
}

std::shared_ptr<PolylineBoundNode> PolylineBoundNode::_createNode() const {
    return std::make_shared<PolylineBoundNode>();
}

std::shared_ptr<PolylineBoundNode> PolylineBoundNode::_createNode(const Vector3d& min,
                                                                  const Vector3d& max) const {
    return std::make_shared<PolylineBoundNode>(min, max);
}

void PolylineBoundNode::_setLine(const Span& span, std::uint32_t range, const Vector2d& min,
                                 const Vector2d& max) {
    _lineSpans[range] = span;
    _box = Box3d({min.x - kLeafMargin, min.y - kLeafMargin, 0},
                 {max.x + kLeafMargin, max.y + kLeafMargin, 1});
}

void PolylineBoundNode::build(const std::vector<Vector2d>& points, const std::vector<Span>& ranges,
                              int maxPointsPerLeaf) {
    std::vector<std::shared_ptr<PolylineBoundNode>> leaves;
    auto leaf = _createNode();
    leaf->_isLeaf = true;
    Vector2d min = Vector2d::Largest();
    Vector2d max = Vector2d::Smallest();
    std::int32_t spanStart = 0;
    std::int32_t pointCount = 0;
    int leafPoints = 0;

    auto closeLeaf = [&](const Span& span, std::uint32_t range) {
        leaf->_setLine(span, range, min, max);
        leaves.push_back(std::move(leaf));
        leaf = _createNode();
        leaf->_isLeaf = true;
    };

    for (std::uint32_t r = 0; r < ranges.size(); ++r) {
        const auto [first, last] = ranges[r];
        // An empty range gets no leaf but still uses up its index, so the keys stay those of
        // `ranges`.
        if (first > last) continue;
        for (std::int32_t k = 0; first + k <= last; ++k) {
            const Vector2d& point = points.at(static_cast<std::size_t>(first + k));
            extendPoint(min, max, point);
            ++leafPoints;
            // Never close at the second-to-last point, so that no leaf holds a lone last point.
            if (leafPoints >= maxPointsPerLeaf && first + k != last - 1) {
                // With a limit of 3, a first range of six points gives {0,2} and {3,5}; one of
                // four points gives just {0,3}, since its third point is the second to last.
                closeLeaf({spanStart, pointCount + k}, r);
                // The next box begins at this leaf's last point, so it covers the segment between
                // the two leaves although their spans share no point.
                min = max = point;
                leafPoints = 0;
                spanStart = pointCount + k + 1;
            }
        }
        pointCount += last - first + 1;
        if (leafPoints > 0) {
            closeLeaf({spanStart, pointCount - 1}, r);
            // Likewise for the segment that leads into the next range.
            min = max = points.at(static_cast<std::size_t>(last));
            leafPoints = 0;
            spanStart = pointCount;
        }
    }

    if (leaves.empty()) return;
    // Spans are read only at leaves, so a lone leaf is copied into this node rather than hung
    // below it.
    if (leaves.size() == 1) {
        _lineSpans = leaves.front()->_lineSpans;
        _box = leaves.front()->_box;
        _isLeaf = true;
        return;
    }
    auto row = std::move(leaves);
    while (true) {
        std::vector<std::shared_ptr<PolylineBoundNode>> next;
        // An odd node at the end gets a parent to itself: five leaves lead to rows of 3, 2 and 1.
        for (std::size_t i = 0; i < row.size(); i += 2) {
            auto parent = _createNode();
            for (std::size_t j = i; j < i + 2 && j < row.size(); ++j) {
                parent->_box.expand(row[j]->_box);
                parent->_children.push_back(row[j]);
            }
            next.push_back(std::move(parent));
        }
        if (next.size() == 1) {
            auto& top = next.front();
            _children.insert(_children.begin(), top->_children.begin(), top->_children.end());
            _box.expand(top->_box);
            return;
        }
        row = std::move(next);
    }
}

// `lines` is added to, not cleared. Pairing and visiting both keep route order, so the spans of a
// range come out ascending.
void PolylineBoundNode::extractVisibleLines(VisibleLines& lines, const Frustumd& frustum) const {
    if (_box.isEmpty() || !Intersectiond::Intersect(frustum, _box)) return;
    if (!_isLeaf) {
        for (const auto& child : _children) {
            child->extractVisibleLines(lines, frustum);
        }
        return;
    }
    for (const auto& [range, span] : _lineSpans) {
        lines[range].push_back(span);
    }
}

// A box of 10 by 4 with `size` 5 becomes two leaves of 5 by 4; a square is split along y first.
// The recursion ends only when both sides fit, so `size` must be positive.
void PolylineBoundNode::buildPartition(double size) {
    const Vector3d min = _box.min;
    const Vector3d max = _box.max;
    const double width = std::abs(max.x - min.x);
    const double height = std::abs(max.y - min.y);
    if (width <= size && height <= size) {
        _isLeaf = true;
        return;
    }
    _isLeaf = false;
    _children.clear();
    if (width > height) {
        const double mid = (min.x + max.x) * 0.5;
        _children.push_back(_createNode({min.x, min.y, 0}, {mid, max.y, 1}));
        _children.push_back(_createNode({mid, min.y, 0}, {max.x, max.y, 1}));
    } else {
        const double mid = (min.y + max.y) * 0.5;
        _children.push_back(_createNode({min.x, min.y, 0}, {max.x, mid, 1}));
        _children.push_back(_createNode({min.x, mid, 0}, {max.x, max.y, 1}));
    }
    for (const auto& child : _children) {
        child->buildPartition(size);
    }
}

void PolylineBound3dNode::extractVisibleLines(VisibleLines& lines, const Frustumd& frustum) {
    _box.max.z = static_cast<double>(_terrain->getMaxHeight());
    PolylineBoundNode::extractVisibleLines(lines, frustum);
}

// New nodes share the unowned terrain pointer, so the terrain must outlive the tree.
std::shared_ptr<PolylineBoundNode> PolylineBound3dNode::_createNode() const {
    return std::make_shared<PolylineBound3dNode>(_terrain);
}

std::shared_ptr<PolylineBoundNode> PolylineBound3dNode::_createNode(const Vector3d& min,
                                                                    const Vector3d& max) const {
    return std::make_shared<PolylineBound3dNode>(min, max, _terrain);
}

}  // namespace zarvo::geometry::line::bound
