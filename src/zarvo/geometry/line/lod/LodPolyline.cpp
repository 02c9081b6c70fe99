/*
 * Simplifies a route into one point list per level, finest first: the top level is made from the
 * route's lines, and each lower one from the finished level just above it. For each line the
 * simplifier either appends points, which become a range with its style, or drops the line. The
 * end of the level is then settled before the bound tree and the segment lengths are derived from
 * its points, so a later change to the points would leave both stale.
 */
#include "zarvo/geometry/line/lod/LodPolyline.h"

#include <algorithm>
#include <stdexcept>

#include "zarvo/geometry/line/RouteFrame.h"
#include "zarvo/geometry/line/processing/PolylineSimplifier.h"
#include "zarvo/geometry/style/IStyles.h"
#include "zarvo/scene/terrain/ITerrain.h"

namespace zarvo::geometry::line::lod {
namespace {

using processing::PolylineSimplifier;
using Points = std::vector<Vector2d>;

// The same at every level. The level's own tolerance instead spaces the points in the radial pass
// that runs first, and drops a two-point result no longer than half of it.
constexpr double kDouglasPeuckerTolerance = 0.25;
constexpr int kMaxPointsPerLeaf = 6;

/// A level left without points still gets two: the input's first point, and whichever of its
/// second and last points lies further from it.
void checkEmptyPoint(Points::const_iterator first, Points::const_iterator last, Points& output) {
    const auto count = last - first;
    // 0 for a lone point, which is then pushed twice, else 1. The input must hold at least one
    // point.
    const auto mid = std::min<std::ptrdiff_t>(count / 2, 1);
    output.push_back(*first);
    const Vector2d& end = *(last - 1);
    // On a closed loop the last point repeats the first, at distance 0, so the second is taken.
    output.push_back(first->distanceSquared(end) < first->distanceSquared(first[mid]) ? first[mid]
                                                                                      : end);
}

/// The level must end where its input ends.
void checkLastPosition(const Vector2d& inputLast, Points& output, bound::Span& lastRange,
                       double tolerance) {
    if (output.back() == inputLast) return;
    // Moving the last point leaves the ranges as they are; appending one must also lengthen the
    // last range, or the new point would belong to none.
    if (output.back().distance(inputLast) < tolerance) {
        output.back() = inputLast;
    } else {
        output.push_back(inputLast);
        ++lastRange.second;
    }
}

void finishLevel(LodPolylineData& data, Points::const_iterator first, Points::const_iterator last,
                 std::uint32_t firstStyle, double tolerance) {
    if (data.points.empty()) {
        checkEmptyPoint(first, last, data.points);
        data.ranges.assign({{0, 1}});
        data.styleIndices.assign({firstStyle});
    } else {
        checkLastPosition(*(last - 1), data.points, data.ranges.back(), tolerance);
    }
    data.bound->build(data.points, data.ranges, kMaxPointsPerLeaf);
    data.segmentLengths.assign(data.points.size(), 0.0);
    for (std::size_t i = 1; i < data.points.size(); ++i) {
        // Ranges are not told apart here: the entry of a range's first point holds the distance
        // from the end of the range before.
        data.segmentLengths[i] = data.points[i - 1].distance(data.points[i]);
    }
}

}  // namespace

void LodPolyline::build(const LineInfo& info, int maxLevel, const RouteFrame& frame,
                        const scene::terrain::ITerrain* terrain) {
    // A second build starts afresh rather than adding to the first.
    _lodData.clear();
    _minLevel = 0;
    // A table of 18 levels caps a request for 20 to 17; an empty table caps nothing.
    if (!frame.levelResolutions.empty()) {
        maxLevel = std::min(maxLevel, static_cast<int>(frame.levelResolutions.size()) - 1);
    }
    _maxLevel = maxLevel;
    if (maxLevel < 0 || info.lineCount == 0) return;

    // Sized once, before the loops, as building a level holds references to two elements at a
    // time.
    _lodData.resize(static_cast<std::size_t>(maxLevel + 1));
    for (auto& data : _lodData) {
        if (terrain && terrain->hasHeight()) {
            data.bound = std::make_shared<bound::PolylineBound3dNode>(terrain);
        } else {
            data.bound = std::make_shared<bound::PolylineBoundNode>();
        }
    }

    _widthFactor = info.styles ? info.styles->getMaxWidth() : 1.0f;
    const double halfWidth = static_cast<double>(frame.displayScale * _widthFactor) * 0.5;
    for (int level = maxLevel; level >= _minLevel; --level) {
        // With a display scale of 2, a widest line of 10 and a resolution of 4, this is 2 * 10 *
        // 0.5 * 4 = 40.
        const double tolerance = halfWidth * frame.resolutionAt(level);
        auto& data = _lodData[static_cast<std::size_t>(level - _minLevel)];
        if (level == maxLevel) {
            _buildFinest(data, info, tolerance);
        } else {
            _buildCoarser(data, _lodData[static_cast<std::size_t>(level + 1 - _minLevel)],
                          tolerance);
        }
    }
}

void LodPolyline::_buildFinest(LodPolylineData& data, const LineInfo& info,
                               double tolerance) const {
    std::int32_t start = 0;
    for (std::uint32_t i = 0; i < info.lineCount; ++i) {
        const Points& line = info.lines[i];
        // A dropped line leaves the points untouched, so `start` still names the next free index.
        // Lines that keep 3 and 2 points give the ranges 0 to 2 and 3 to 4.
        if (PolylineSimplifier::SimplifyDouglasPeucker(data.points, line.begin(), line.end(),
                                                       tolerance, kDouglasPeuckerTolerance) == 1) {
            data.ranges.emplace_back(start, static_cast<std::int32_t>(data.points.size()) - 1);
            data.styleIndices.push_back(info.styleIndices[i]);
            start = data.ranges.back().second + 1;
        }
    }
    const Points& last = info.lines[info.lineCount - 1];
    finishLevel(data, last.begin(), last.end(), info.styleIndices.front(), tolerance);
}

void LodPolyline::_buildCoarser(LodPolylineData& data, const LodPolylineData& previous,
                                double tolerance) const {
    std::int32_t start = 0;
    const auto lastIndex = static_cast<std::int32_t>(previous.points.size()) - 1;
    for (std::size_t i = 0; i < previous.ranges.size(); ++i) {
        const auto [first, last] = previous.ranges[i];
        const auto from = previous.points.begin() + first;
        const auto to = previous.points.begin() + last + 1;
        if (PolylineSimplifier::SimplifyDouglasPeucker(data.points, from, to, tolerance,
                                                       kDouglasPeuckerTolerance) == 1) {
            if (data.ranges.empty() && i > 0) {
                // Every range before vanished: the level still starts where the route starts.
                const auto size = static_cast<std::int32_t>(data.points.size());
                // The insertion shifts the new points by one, so the old size is now the last
                // index: 3 points become 0 to 3.
                data.points.insert(data.points.begin(), previous.points.front());
                data.ranges.emplace_back(start, size);
            } else {
                data.ranges.emplace_back(start, static_cast<std::int32_t>(data.points.size()) - 1);
            }
            data.styleIndices.push_back(previous.styleIndices[i]);
            start = data.ranges.back().second + 1;
        } else if (!data.points.empty() && last != lastIndex) {
            // The last point kept moves to the end of the dropped range, which closes the gap
            // before the next one. The route's final range is left to finishLevel.
            data.points.back() = previous.points[static_cast<std::size_t>(last)];
        }
    }
    finishLevel(data, previous.points.begin(), previous.points.end(), previous.styleIndices.front(),
                tolerance);
}

const LodPolylineData& LodPolyline::getLodData(int level) const {
    // Also keeps the clamp below valid, as its upper limit would be -1 without levels.
    if (_lodData.empty()) throw std::out_of_range("a route without levels");
    const int last = static_cast<int>(_lodData.size()) - 1;
    return _lodData[static_cast<std::size_t>(std::clamp(level - _minLevel, 0, last))];
}

}  // namespace zarvo::geometry::line::lod
