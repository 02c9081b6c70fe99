#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "zarvo/graphics/renderable/IndexChunks.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::geometry::buffer {

/// Where a batch's vertex lies before its shader moves it, and how far the shader can push it
/// sideways (see `IndexChunk`).
struct VertexPlacement {
    Vector3f position{};
    float widthReach = 0;
    float fringeReach = 0;
};

/// About how many indices a chunk holds. A pass tests each chunk once a frame; fewer, larger
/// chunks cost less to test and leave out less of what lies outside the view.
inline constexpr std::uint32_t kChunkIndexCount = 192;

/// Cuts `range` of `indices` into chunks of whole primitives, in the order they have, each with
/// the box of the vertices it names. Null when the range is empty or names a vertex that
/// `vertices` lacks, so that the range is drawn whole. A trailing partial primitive goes with the
/// last chunk.
[[nodiscard]] std::shared_ptr<graphics::renderable::IndexChunks> CutIntoChunks(
    std::span<const std::uint16_t> indices, graphics::renderable::IndexRange range,
    std::uint32_t primitiveSize, graphics::renderable::VertexReach reach,
    std::span<const VertexPlacement> vertices, std::uint32_t chunkIndexCount = kChunkIndexCount);

/// The placements of vertices whose first member is a `Vector4f` that a building's shader raises
/// to z plus w, `stride` bytes apart. A trailing partial vertex is not read.
[[nodiscard]] std::vector<VertexPlacement> PlaceRaisedVertices(std::span<const std::uint8_t> bytes,
                                                               std::size_t stride);

/// The placements of vertices packed as `DFVertexT<float>`. A trailing partial vertex is not
/// read.
[[nodiscard]] std::vector<VertexPlacement> PlaceLineVertices(std::span<const std::uint8_t> bytes);

}  // namespace zarvo::geometry::buffer
