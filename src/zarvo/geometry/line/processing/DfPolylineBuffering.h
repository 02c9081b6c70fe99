#pragma once

#include <cstdint>
#include <numbers>
#include <vector>

#include "zarvo/geometry/buffer/DFVertex.h"
#include "zarvo/geometry/buffer/IndexedVertices.h"
#include "zarvo/geometry/line/TesselatedLine.h"
#include "zarvo/geometry/line/processing/LineCodes.h"

namespace zarvo::geometry::line::processing {

/// Turns tessellated lines into distance-field triangles: a quad per segment, and one more for each
/// join and cap. The triangles only cover the line; the shader cuts its exact shape out of them.
template <class T>
class DfPolylineBufferingT {
public:
    /// How and where to buffer. One record may serve many lines, which become separate strips.
    struct Param {
        std::vector<buffer::DFVertexT<T>>& vertices;
        std::vector<std::uint16_t>& indices;
        LineType lineType = LineType::Body;
        /// The vertex that index 0 names: the first of the mesh that the list is filling now.
        std::size_t firstVertex = 0;
        /// How far the sides and the corners of caps are pushed out, in half widths.
        T sideScale = 1;
        T cornerScale = std::numbers::sqrt2_v<T>;
    };

    /// Appends `line`, unless its style is invisible or it has fewer than two points. The caller
    /// keeps each mesh short enough for 16-bit indices; see `GetSize` and `GetMaxSize`.
    static void MakeVertices(const Param& param, const TesselatedLineT<T>& line);

    /// Exactly what `MakeVertices` adds for `line`.
    [[nodiscard]] static buffer::GeometrySize GetSize(const TesselatedLineT<T>& line);

    /// How many points from the front of `line` make a strip of at most `maxVertices` vertices
    /// when the line is cut in the middle of the segment after them (see `TesselatedPointT::
    /// Halfway`): at most one less than its points, and 0 when not even the first fits.
    [[nodiscard]] static std::size_t GetFittingPoints(const TesselatedLineT<T>& line,
                                                      std::size_t maxVertices);

    /// The most that a line of `pointCount` points can add: a join at every point, and an arrow.
    [[nodiscard]] static constexpr buffer::GeometrySize GetMaxSize(std::size_t pointCount) {
        return {.vertexCount = 6 * pointCount + 6, .indexCount = 12 * pointCount + 12};
    }
};

extern template class DfPolylineBufferingT<float>;

}  // namespace zarvo::geometry::line::processing
