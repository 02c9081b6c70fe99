#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "zarvo/geometry/polygon/processing/detail/RingNode.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::geometry::polygon::processing::detail {

/// One triangulation by ear clipping. Holes are first joined to the outer ring by bridges of no
/// width; then convex corners whose triangle holds no other corner are cut off one by one.
template <class T, class Index>
class EarcutT {
public:
    using Point = math::algebra::Vector2T<T, T>;

    EarcutT(std::vector<Index>& indices, std::span<const Point> points);

    /// Appends the triangles. Call it once, with at least one ring. Returns false, having appended
    /// nothing, if the polygon takes more steps than its size allows.
    [[nodiscard]] bool triangulate(std::span<const std::uint16_t> ringSizes);

private:
    using Node = RingNode<T, Index>;

    enum class Ring { Outer, Hole };

    /// Thrown by `_step` to abandon a polygon that takes too long.
    struct OutOfSteps {};

    Node* _linkedList(std::size_t start, std::size_t count, Ring role);
    Node& _insertNode(std::size_t index, Node* last);
    Node& _filterPoints(Node& start, Node& end);
    Node& _splitPolygon(Node& a, Node& b);

    Node& _eliminateHoles(Node& outer, std::span<const std::uint16_t> ringSizes);
    Node& _eliminateHole(Node& hole, Node& outer);
    Node* _findHoleBridge(const Node& hole, Node& outer);
    Node& _nearestInSight(const Node& hole, Node& edgeEnd, T hitX);

    void _earcutLinked(Node& start, int depth);
    Node* _clipEars(Node& start);
    bool _isEar(const Node& ear);
    bool _isEarHashed(const Node& ear);
    Node& _cureLocalIntersections(Node& start);
    void _splitEarcut(Node& start, int depth);
    bool _isValidDiagonal(const Node& a, const Node& b);
    bool _intersectsPolygon(const Node& a, const Node& b);
    bool _middleInside(const Node& a, const Node& b);

    void _measureBounds(const Node& start);
    void _indexCurve(Node& start);
    [[nodiscard]] std::int32_t _zOrder(T x, T y) const;

    void _emit(const Node& a, const Node& b, const Node& c);
    /// Gives up, once a share of the ear steps is spent, a polygon whose pace so far would need
    /// several times the steps that are left for the triangles still to come.
    void _keepPace() const;
    void _step();

    std::vector<Index>& _indices;
    std::span<const Point> _points;
    ObjectPool<Node> _nodes;
    std::size_t _stepsLeft;
    /// The steps left when ear clipping starts, and the triangles that it is to make.
    std::size_t _earSteps = 0;
    std::size_t _triangles = 0;

    /// Whether ear tests search along the z-order curve instead of round the whole ring.
    bool _hashing;
    Point _min;
    T _inverseSize = 0;
};

extern template class EarcutT<float, std::uint16_t>;

}  // namespace zarvo::geometry::polygon::processing::detail
