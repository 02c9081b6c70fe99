#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "zarvo/math/algebra/Vector.h"
#include "zarvo/math/primitive/AxisAlignedBox.h"
#include "zarvo/math/primitive/Frustum.h"

namespace zarvo::scene::terrain {
class ITerrain;
}

namespace zarvo::geometry::line::bound {

/// First and last point index, both inclusive.
using Span = std::pair<std::int32_t, std::int32_t>;
/// The visible spans of each range, by range index, in route order.
using VisibleLines = std::map<std::uint32_t, std::vector<Span>>;

/// A tree of boxes over the points of one level of a route: leaves hold runs of a few points of
/// one range, inner nodes pair their children. It tells which runs lie in the camera's frustum.
/// Built once, then queried each frame, on one thread.
class PolylineBoundNode {
public:
    PolylineBoundNode() = default;
    PolylineBoundNode(const Vector3d& min, const Vector3d& max) : _box(min, max) {}
    virtual ~PolylineBoundNode() = default;

    PolylineBoundNode(const PolylineBoundNode&) = delete;
    PolylineBoundNode& operator=(const PolylineBoundNode&) = delete;

    /// Empties the box and drops the children.
    void reset();

    /// `ranges` tile `points` from index 0. Throws std::out_of_range for an index past the points.
    void build(const std::vector<Vector2d>& points, const std::vector<Span>& ranges,
               int maxPointsPerLeaf);

    /// Adds the spans of this subtree that meet the frustum.
    void extractVisibleLines(VisibleLines& lines, const Frustumd& frustum) const;

    /// Splits the box in halves along its longer side until both sides are at most `size`.
    void buildPartition(double size);

    [[nodiscard]] const Box3d& getBox() const { return _box; }
    [[nodiscard]] bool isLeaf() const { return _isLeaf; }
    [[nodiscard]] const std::vector<std::shared_ptr<PolylineBoundNode>>& getChildren() const {
        return _children;
    }
    [[nodiscard]] const std::map<std::uint32_t, Span>& getLineSpans() const { return _lineSpans; }

protected:
    [[nodiscard]] virtual std::shared_ptr<PolylineBoundNode> _createNode() const;
    [[nodiscard]] virtual std::shared_ptr<PolylineBoundNode> _createNode(const Vector3d& min,
                                                                         const Vector3d& max) const;

    Box3d _box;

private:
    void _setLine(const Span& span, std::uint32_t range, const Vector2d& min, const Vector2d& max);

    std::vector<std::shared_ptr<PolylineBoundNode>> _children;
    std::map<std::uint32_t, Span> _lineSpans;
    bool _isLeaf = false;
};

/// The same over a terrain with heights: its boxes reach up to the terrain's highest point.
class PolylineBound3dNode final : public PolylineBoundNode {
public:
    explicit PolylineBound3dNode(const scene::terrain::ITerrain* terrain) : _terrain(terrain) {}
    PolylineBound3dNode(const Vector3d& min, const Vector3d& max,
                        const scene::terrain::ITerrain* terrain)
        : PolylineBoundNode(min, max), _terrain(terrain) {}

    /// Raises the box to the terrain's maximum height, then tests as the flat node does.
    void extractVisibleLines(VisibleLines& lines, const Frustumd& frustum);

private:
    [[nodiscard]] std::shared_ptr<PolylineBoundNode> _createNode() const override;
    [[nodiscard]] std::shared_ptr<PolylineBoundNode> _createNode(
        const Vector3d& min, const Vector3d& max) const override;

    const scene::terrain::ITerrain* _terrain;
};

}  // namespace zarvo::geometry::line::bound
