#pragma once

#include <cstdint>
#include <vector>

#include "zarvo/geometry/buffer/DFVertex.h"
#include "zarvo/geometry/line/TesselatedLine.h"

namespace zarvo::base::container {
class ByteArray;
}

namespace zarvo::geometry::line::renderable {

/// Turns a frame's tessellated route lines into distance-field vertices: the casings of all lines
/// first, then their bodies, in one list. One per route, on the frame thread.
class PolylineToSDF {
public:
    using Line = TesselatedLineT<float>;

    /// Uses the first `count` lines. What does not fit 16-bit indices is left out: the lines stop
    /// at the last whole segment that fits. Throws std::out_of_range for a count past the lines.
    void makeVertices(const std::vector<Line>& lines, int count);
    /// Writes the bytes at the arrays' positions.
    void fillVertices(base::container::ByteArray& vertices,
                      base::container::ByteArray& indices) const;

    [[nodiscard]] std::uint32_t getVertexCount() const { return _vertexCount; }
    [[nodiscard]] std::uint32_t getIndexCount() const { return _indexCount; }
    [[nodiscard]] const std::vector<buffer::DFVertexT<float>>& getVertices() const {
        return _vertices;
    }
    [[nodiscard]] const std::vector<std::uint16_t>& getIndices() const { return _indices; }

private:
    std::vector<buffer::DFVertexT<float>> _vertices;
    std::vector<std::uint16_t> _indices;
    std::vector<const Line*> _planned;
    /// The part of a line that had to be cut.
    Line _cutLine;
    std::uint32_t _vertexCount = 0;
    std::uint32_t _indexCount = 0;
};

}  // namespace zarvo::geometry::line::renderable
