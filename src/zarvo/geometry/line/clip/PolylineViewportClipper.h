#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "zarvo/base/toolkit/RectangleT.h"
#include "zarvo/geometry/line/LineInfo.h"
#include "zarvo/math/intersection/Ray.h"

namespace zarvo::geometry::line::clip {

/// What a clipper asks of its view.
struct ClipView {
    /// The terrain's height under a world point.
    std::function<double(double x, double y)> heightAt;
    /// A world point to screen pixels, y downwards.
    std::function<Vector2d(const Vector3d&)> project2d;
    /// The terrain point under a screen point.
    std::function<Vector3d(const Vector2d&)> viewPosition;
    /// The view ray through a screen point.
    std::function<Rayd(const Vector2d&)> unproject;
};

/// Cuts route pieces down to the parts inside a screen rectangle; where a piece crosses the border
/// it gains the world point of the crossing, so that each output piece starts and ends on the
/// border. This one takes the terrain point under a crossing. Its records are reused from call to
/// call; one thread.
class PolylineViewportClipper {
public:
    using Corners = std::array<Vector2d, 4>;

    virtual ~PolylineViewportClipper() = default;

    /// Clips the first `count` pieces; false when nothing lies inside. Points on the border count
    /// as outside. Throws std::out_of_range for a count past the pieces.
    bool clip(const ClipView& view, const std::vector<PolylineData>& pieces, int count,
              const base::toolkit::RectangleT<int>& rectangle, const Corners& corners);

    /// Only the first getClippedDataCount() records belong to the last clip().
    [[nodiscard]] const std::vector<PolylineData>& getClippedData() const { return _clipped; }
    [[nodiscard]] std::int32_t getClippedDataCount() const { return _clippedCount; }

protected:
    /// A world point with its height for the screen crossing `screen` of the segment from `p` to
    /// `q`, which are world points with heights. `atStart` tells which end anchors it.
    virtual Vector3d _toWorld(const ClipView& view, const Vector2d& screen, const Vector3d& p,
                              const Vector3d& q, bool atStart) const;
    /// Whether two crossings keep their own heights, rather than those of the segment's ends.
    [[nodiscard]] virtual bool _keepsCrossingHeights() const { return false; }

private:
    void _addClipLine();
    void _finish(const PolylineData& input);
    void _makeEdgePoints(const ClipView& view, const PolylineData& input,
                         const Vector2d& previousScreen, const Vector2d& currentScreen,
                         std::size_t index, const Corners& corners);
    void _append(const Vector2d& point, float height);

    std::vector<PolylineData> _clipped;
    std::vector<Vector2d> _crossings;
    PolylineData* _current = nullptr;
    std::int32_t _clippedCount = 0;
    float _height = 0;
    float _previousHeight = 0;
    bool _previousInside = false;
    bool _currentInside = false;
};

/// The same, with each crossing placed on the segment's own height profile: the view ray through it
/// meets the vertical plane through the segment.
class PolylineOnTerrainHeightViewportClipper final : public PolylineViewportClipper {
protected:
    Vector3d _toWorld(const ClipView& view, const Vector2d& screen, const Vector3d& p,
                      const Vector3d& q, bool atStart) const override;
    [[nodiscard]] bool _keepsCrossingHeights() const override { return true; }
};

}  // namespace zarvo::geometry::line::clip
