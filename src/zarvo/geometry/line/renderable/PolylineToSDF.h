#pragma once

#include <cstdint>
#include <vector>

#include "zarvo/geometry/buffer/DFVertex.h"
#include "zarvo/geometry/line/TesselatedLine.h"
#include "zarvo/geometry/line/processing/DfPolylineBuffering.h"
#include "zarvo/geometry/line/renderable/RouteVertexLimits.h"

namespace zarvo::base::container {
class ByteArray;
}

namespace zarvo::geometry::line::renderable {

/// Turns a frame's tessellated route lines into distance-field vertices: the casings of all lines
/// first, then their bodies, in one list. One per route, on the frame thread.
class PolylineToSDF {
public:
    using Line = TesselatedLineT<float>;

    using Piece = MeshPiece;

    /// Uses the first `count` lines. What is more than one mesh can name goes into further pieces,
    /// in drawing order: a line is cut where its piece fills up, and its parts join as the whole
    /// line would. Throws std::out_of_range for a count past the lines.
    void makeVertices(const std::vector<Line>& lines, int count);
    /// Writes the bytes of one piece at the arrays' positions.
    void fillVertices(const Piece& piece, base::container::ByteArray& vertices,
                      base::container::ByteArray& indices) const;

    /// Of all pieces together.
    [[nodiscard]] std::uint32_t getVertexCount() const { return _vertexCount; }
    [[nodiscard]] std::uint32_t getIndexCount() const { return _indexCount; }
    /// None when nothing is drawn.
    [[nodiscard]] const std::vector<Piece>& getPieces() const { return _pieces; }
    [[nodiscard]] const std::vector<buffer::DFVertexT<float>>& getVertices() const {
        return _vertices;
    }
    [[nodiscard]] const std::vector<std::uint16_t>& getIndices() const { return _indices; }

private:
    using Buffering = processing::DfPolylineBufferingT<float>;

    void _addStrip(Buffering::Param& param, const Line& line);
    void _closePiece();
    void _openPiece(Buffering::Param& param);

    std::vector<buffer::DFVertexT<float>> _vertices;
    std::vector<std::uint16_t> _indices;
    std::vector<Piece> _pieces;
    /// The parts of a line that does not fit the piece that it starts in.
    Line _head;
    Line _rest;
    std::uint32_t _vertexCount = 0;
    std::uint32_t _indexCount = 0;
};

}  // namespace zarvo::geometry::line::renderable
