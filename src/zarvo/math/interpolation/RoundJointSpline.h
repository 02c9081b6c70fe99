#pragma once

#include <cstddef>
#include <vector>

#include "zarvo/math/algebra/Vector.h"

namespace zarvo::math::interpolation {

/// A node of a path, and also a sample of it.
template <class T, class V>
struct NodeT {
    algebra::Vector2T<T, V> position;
    algebra::Vector2T<T, V> direction = {1, 0};  ///< Of travel.
    T distance = 0;    ///< From the previous node; in a sample, along its link.
    float radian = 0;  ///< In a sample, the heading of `direction`, from +y towards +x.
};

/// One piece of a path: a point (one node), a line (two) or a rounded corner (three). Operations
/// on a link with too few nodes throw `std::out_of_range`.
template <class T, class V>
struct LinkT {
    using Node = NodeT<T, V>;

    std::vector<Node> nodes;
    T length = 0;
    Node location{};  ///< The latest sample. A corner takes its heading from the one before.

    /// Puts the sample on the first node.
    void build();

    /// Samples the link `distance` from its start, but at least a thousandth of the way along.
    const Node& getLocation(const T& distance);
    const Node& getLocationFromPoint(const T& distance);
    const Node& getLocationFromLine(const T& distance);
    const Node& getLocationFromCurve(const T& distance);
};

/// A polyline with rounded corners, along which something travels forwards. It belongs to one
/// animation and is used on that animation's thread.
template <class T, class V>
class RoundJointSpline2T {
public:
    using Vector2 = algebra::Vector2T<T, V>;
    using Vector3 = algebra::Vector3T<T, V>;
    using Node = NodeT<T, V>;
    using Link = LinkT<T, V>;

    /// A path of only two points that is longer than this collapses to its end.
    void setJumpThreshold(T threshold) { _jumpThreshold = threshold; }
    /// A point no farther than this from the one before it is dropped.
    void setPositionThreshold(T threshold) { _positionThreshold = threshold; }

    /// Replaces the path; z is ignored. One of three or more points stops `cornerRadius` short of
    /// the last, where `stitch` can round the next corner. One that is a single point heads
    /// towards `baseRadian`.
    void build(const std::vector<Vector2>& points, const T& cornerRadius, float baseRadian);
    void build(const std::vector<Vector3>& points, const T& cornerRadius, float baseRadian);

    /// Replaces the path with what is left of it, followed by `points`.
    void stitch(const std::vector<Vector2>& points, const T& cornerRadius, float baseRadian);
    void stitch(const std::vector<Vector3>& points, const T& cornerRadius, float baseRadian);

    /// Walks on to `fraction` of the path's length; the walk never returns to an earlier link.
    /// The sample is valid until the next call. Throws `std::out_of_range` for an empty path.
    const Node& getLocation(const T& fraction);
    /// Rewinds the walk.
    void reset();

    /// The last point given. Throws `std::out_of_range` for an empty path.
    const Node& getDestination() const { return _nodes.at(_nodes.size() - 1); }
    const std::vector<Link>& getLinks() const { return _links; }
    T getTotalLength() const { return _totalLength; }

private:
    std::vector<Vector2> _dropClosePoints(const std::vector<Vector2>& points) const;
    void _resetAll();
    void _makeNode(const Vector2& point, float angle);
    void _makeLine(const Vector2& from, const Vector2& to, float baseRadian);
    void _makeNodes(const std::vector<Vector2>& points, const T& cornerRadius);
    void _makeLinks();
    void _addLink(std::vector<Node> nodes, T length);

    std::vector<Node> _nodes;
    std::vector<Link> _links;
    T _totalLength = 0;
    T _jumpThreshold = 150;
    T _positionThreshold = 1;

    bool _underWay = false;  ///< Whether there is a place on the path for `stitch` to go on from.
    std::size_t _currentIndex = 0;
    T _currentEnd = 0;  ///< The path's length up to the end of the current link.
};

}  // namespace zarvo::math::interpolation
