#pragma once

#include <cstdint>
#include <vector>

#include "zarvo/geometry/line/LineInfo.h"
#include "zarvo/geometry/line/TesselatedLine.h"

namespace zarvo::geometry::line::tesselation {

/// Turns a frame's visible route pieces into tessellated lines relative to the camera's ground
/// point: pieces that meet and look alike are joined, corners are rounded with quadratic arcs, and
/// turns too sharp to round break the line so that both ends get caps. One per route, on the frame
/// thread; the lines are reused from frame to frame.
class PolylineQuadRoundTesselator {
public:
    using Line = TesselatedLineT<float>;

    PolylineQuadRoundTesselator() : _lines(1) {}

    /// Tessellates the first `count` pieces. False, with the last result left alone, when there
    /// are none; also false when they hold no point. Throws std::out_of_range for a count past the
    /// pieces.
    bool tesselate(const Vector3d& cameraPosition, const std::vector<PolylineData>& pieces,
                   int count);

    /// Only the first getInfoCount() lines belong to the last tessellation.
    [[nodiscard]] const std::vector<Line>& getTesselatedPoints() const { return _lines; }
    [[nodiscard]] std::uint32_t getInfoCount() const { return _lineCount; }
    [[nodiscard]] std::uint32_t getPointCount() const { return _pointCount; }
    /// Where the positions are relative to.
    [[nodiscard]] const Vector3d& getOrigin() const { return _origin; }

private:
    static constexpr float kSharpTurnThreshold = -0.75f;

    Line& _addTesselationResult(bool isStart, bool isEnd, const style::IStyle* style);
    void _emit(const Vector2f& position, const Vector2f& direction, float distance);
    void _makeLine(const PolylineData& previous, const PolylineData& piece,
                   const PolylineData& next);
    bool _interpolationLine();
    [[nodiscard]] Vector2f _relative(const Vector2d& point) const {
        return {static_cast<float>(point.x - _origin.x), static_cast<float>(point.y - _origin.y)};
    }

    std::vector<Line> _lines;
    std::uint32_t _lineCount = 0;
    std::uint32_t _pointCount = 0;
    Line* _currentLine = nullptr;
    PolylineData _emptyPiece;
    Vector3d _origin;
    float _halfWidth = 0;
    Vector2f _previousPoint;
    Vector2f _currentPoint;
    Vector2f _nextPoint;
    Vector2f _incomingDirection;
    Vector2f _outgoingDirection;
    float _currentHeight = 0;
    float _incomingLength = 0;
    float _outgoingLength = 0;
};

}  // namespace zarvo::geometry::line::tesselation
