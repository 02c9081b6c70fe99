#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "zarvo/geometry/line/LineInfo.h"
#include "zarvo/geometry/line/bound/PolylineBoundNode.h"

namespace zarvo::scene::terrain {
class ITerrain;
}

namespace zarvo::geometry::line {
struct RouteFrame;
}

namespace zarvo::geometry::line::lod {

/// A whole route simplified for one level: its polylines concatenated, the point range and style
/// of each, the length of each segment and a bound tree over the points.
struct LodPolylineData {
    std::vector<Vector2d> points;
    /// One per range.
    std::vector<std::uint32_t> styleIndices;
    /// One per point: 0 for the first, else the length of the segment that ends there.
    std::vector<double> segmentLengths;
    /// First and last index into `points`, both inclusive. They tile the points from index 0.
    std::vector<bound::Span> ranges;
    std::shared_ptr<bound::PolylineBoundNode> bound;
};

/// A route at every level from 0 up: each level drops the detail finer than half the widest line of
/// the route's styles. Built once, possibly off the frame thread; then read on the frame thread.
class LodPolyline {
public:
    /// Leaves no level for a route without lines. A top level past the frame's table of levels is
    /// capped to its last level.
    void build(const LineInfo& info, int maxLevel, const RouteFrame& frame,
               const scene::terrain::ITerrain* terrain);
    void clear() { _lodData.clear(); }

    [[nodiscard]] bool isEmpty() const { return _lodData.empty(); }
    /// The nearest level held. Throws std::out_of_range when there is none.
    [[nodiscard]] const LodPolylineData& getLodData(int level) const;

    [[nodiscard]] int getMinLevel() const { return _minLevel; }
    [[nodiscard]] int getMaxLevel() const { return _maxLevel; }

private:
    void _buildFinest(LodPolylineData& data, const LineInfo& info, double tolerance) const;
    void _buildCoarser(LodPolylineData& data, const LodPolylineData& previous,
                       double tolerance) const;

    int _minLevel = 0;
    int _maxLevel = -1;
    float _widthFactor = 40.0f;
    std::vector<LodPolylineData> _lodData;
};

}  // namespace zarvo::geometry::line::lod
