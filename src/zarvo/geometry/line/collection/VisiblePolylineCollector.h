#pragma once

#include <cstdint>
#include <vector>

#include "zarvo/geometry/line/LineInfo.h"
#include "zarvo/geometry/line/bound/PolylineBoundNode.h"

namespace zarvo::geometry::line {
struct RouteFrame;
}
namespace zarvo::geometry::line::lod {
struct LodPolylineData;
}

namespace zarvo::geometry::line::collection {

/// Each frame, turns the part of a route's level that lies in the frustum into as few polylines as
/// it can, each with its style and its width in world units. One per route, on the frame thread;
/// its records are reused from frame to frame.
class VisiblePolylineCollector {
public:
    /// False when no range is visible.
    bool collect(const lod::LodPolylineData& data, const LineInfo& info, const RouteFrame& frame);

    /// Only the first getCollectedDataCount() records belong to the last collect().
    [[nodiscard]] const std::vector<PolylineData>& getCollectedData() const { return _collected; }
    [[nodiscard]] std::int32_t getCollectedDataCount() const { return _collectedCount; }

private:
    double _stichingSegment(const lod::LodPolylineData& data, const std::vector<bound::Span>& spans,
                            double width, const style::IStyle* style);
    void _makeVisibleLine(const lod::LodPolylineData& data, double width,
                          const style::IStyle* style);

    std::vector<PolylineData> _collected;
    std::int32_t _collectedCount = 0;
    double _openLength = 0;
    double _bestLength = 0;
    bound::Span _currentRange{0, 0};
    bound::Span _openSpan{0, -1};
    bound::VisibleLines _visible;
};

}  // namespace zarvo::geometry::line::collection
