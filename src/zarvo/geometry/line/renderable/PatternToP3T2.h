#pragma once

#include <cstdint>
#include <vector>

#include "zarvo/geometry/buffer/P3T2Vertex.h"
#include "zarvo/geometry/line/TesselatedLine.h"
#include "zarvo/geometry/line/renderable/RouteVertexLimits.h"

namespace zarvo::base::container {
class ByteArray;
}
namespace zarvo::geometry::style::pattern {
class IPattern;
}
namespace zarvo::geometry::line {
struct RouteFrame;
}

namespace zarvo::geometry::line::renderable {

/// The sizes and the running spacing of one run of patterns, in world units.
struct PatternDistance {
    float patternWidth = 0;
    float patternHeight = 0;
    float symbolWidth = 0;
    float symbolHeight = 0;
    float gap = 0;
    /// From one pattern to the next.
    float step = 0;
    /// Walked since the last pattern.
    float carried = 0;
    Vector2f rightBottomUv;
    Vector2f leftTopUv;
    Vector2f symbolRightBottomUv;
    Vector2f symbolLeftTopUv;

    void initialize(const style::pattern::IPattern& pattern, float sizeScale, float spacingScale);
};

/// One placed pattern quad: its front end on the line and its extent along it.
struct PatternInfo {
    Vector2f position;
    Vector2f along;
    float startHeight = 0;
    float endHeight = 0;
};

/// Turns a frame's tessellated route lines into textured quads of their styles' patterns, spaced
/// evenly along runs of lines, optionally pinned to the ends, with a symbol in the middle of each
/// run. Quads whose front lies off the screen are left out. One per route, on the frame thread.
class PatternToP3T2 {
public:
    using Line = TesselatedLineT<float>;
    using Vertex = buffer::P3T2VertexT<float>;
    using Piece = MeshPiece;

    virtual ~PatternToP3T2() = default;

    /// Positions are relative to `origin`. The first piece numbers its vertices from `indexBase`;
    /// quads past what it can name go into further pieces, numbered from 0.
    void makeVertices(const std::vector<Line>& lines, int count, std::uint16_t indexBase,
                      const RouteFrame& frame, const Vector3d& origin);
    /// Writes the bytes of one piece at the arrays' positions.
    void fillVertices(const Piece& piece, base::container::ByteArray& vertices,
                      base::container::ByteArray& indices) const;

    [[nodiscard]] std::uint32_t getVertexCount() const {
        return static_cast<std::uint32_t>(_vertices.size());
    }
    [[nodiscard]] std::uint32_t getIndexCount() const {
        return static_cast<std::uint32_t>(_indices.size());
    }
    /// None when there is nothing to draw.
    [[nodiscard]] const std::vector<Piece>& getPieces() const { return _pieces; }
    [[nodiscard]] const std::vector<Vertex>& getVertices() const { return _vertices; }
    [[nodiscard]] const std::vector<std::uint16_t>& getIndices() const { return _indices; }

protected:
    /// The height at a fraction of the current segment; the ground here.
    virtual float _interpolateHeight(float fraction) const;

    float _segmentEndHeight = 0;
    float _segmentStartHeight = 0;

private:
    struct Run {
        int first = 0;
        int last = 0;
    };

    [[nodiscard]] static const style::pattern::IPattern* _patternOf(const Line& line, int level);
    bool _makeFirstPattern(const Line& line);
    void _makePattern(const Line& line, std::size_t first, std::size_t end);
    void _makeLastPattern(const Line& line);
    bool _makePatternRectangle(const TesselatedPointT<float>& a, const TesselatedPointT<float>& b,
                               double margin);
    void _fillPatternVertices(const Vector2f& front);
    void _fillSymbolVertices(const PatternInfo& info);
    /// Starts a new piece where the current one cannot name one more quad's vertices.
    void _makeRoomForQuad();
    void _openPiece(std::uint16_t indexBase);
    void _closePiece();
    void _addQuad(const Vector2f& backLeft, const Vector2f& across, const Vector2f& along,
                  float startHeight, float endHeight, const Vector2f& leftTopUv,
                  const Vector2f& rightBottomUv);
    [[nodiscard]] bool _isInViewport(const Vector2f& position) const;

    std::vector<Vertex> _vertices;
    std::vector<std::uint16_t> _indices;
    std::vector<Piece> _pieces;
    std::vector<Run> _runs;
    std::vector<PatternInfo> _patternInfos;
    /// The index of the next quad's first vertex, in its piece.
    std::uint16_t _indexBase = 0;
    /// The index base of the current piece's first vertex.
    std::uint16_t _pieceBase = 0;
    Vector2f _along;
    Vector2f _across;
    float _startHeight = 0;
    float _endHeight = 0;
    PatternDistance _distance;
    const style::pattern::IPattern* _pattern = nullptr;
    bool _previousInViewport = false;
    const RouteFrame* _frame = nullptr;
    Vector3d _origin;
};

}  // namespace zarvo::geometry::line::renderable
