#include "zarvo/geometry/buffer/IndexChunking.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "zarvo/geometry/buffer/DFVertex.h"

namespace zarvo::geometry::buffer {

using graphics::renderable::IndexChunk;
using graphics::renderable::IndexChunks;
using graphics::renderable::IndexRange;

namespace {

/// An outline's push in half widths is below this, and the shader halves its width to draw it.
constexpr float kLongestOutlinePush = 0.75f;
constexpr float kOutlineScale = 0.5f;

template <class T>
T readAt(std::span<const std::uint8_t> bytes, std::size_t at) {
    T value;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

/// Sets the chunk's box and reach to those of the vertices that `indices` name; false if one
/// names no vertex.
bool cover(IndexChunk& chunk, std::span<const std::uint16_t> indices,
           std::span<const VertexPlacement> vertices) {
    bool empty = true;
    for (const std::uint16_t index : indices) {
        if (index >= vertices.size()) return false;
        const VertexPlacement& vertex = vertices[index];
        if (empty) {
            chunk.boundsMin = chunk.boundsMax = vertex.position;
            empty = false;
        } else {
            chunk.boundsMin.floor(vertex.position);
            chunk.boundsMax.ceil(vertex.position);
        }
        chunk.widthReach = std::max(chunk.widthReach, vertex.widthReach);
        chunk.fringeReach = std::max(chunk.fringeReach, vertex.fringeReach);
    }
    return true;
}

}  // namespace

std::shared_ptr<IndexChunks> CutIntoChunks(std::span<const std::uint16_t> indices, IndexRange range,
                                           std::uint32_t primitiveSize,
                                           graphics::renderable::VertexReach reach,
                                           std::span<const VertexPlacement> vertices,
                                           std::uint32_t chunkIndexCount) {
    const std::uint32_t end = static_cast<std::uint32_t>(
        std::min<std::size_t>(range.offset + range.length, indices.size()));
    if (range.offset >= end || primitiveSize == 0) return nullptr;
    // Whole primitives only, so that no triangle is split between two draws.
    const std::uint32_t step = std::max(chunkIndexCount / primitiveSize, 1U) * primitiveSize;

    auto chunks = std::make_shared<IndexChunks>();
    chunks->reach = reach;
    chunks->chunks.reserve((end - range.offset) / step + 1);
    for (std::uint32_t first = range.offset; first < end;) {
        std::uint32_t last = std::min(first + step, end);
        // What is too short to be a primitive would start no chunk of its own.
        if (end - last < primitiveSize) last = end;
        IndexChunk chunk{.indices = {first, last - first}};
        if (!cover(chunk, indices.subspan(first, last - first), vertices)) return nullptr;
        chunks->chunks.push_back(chunk);
        first = last;
    }
    IndexChunk& all = chunks->all;
    all = chunks->chunks.front();
    all.indices = {range.offset, end - range.offset};
    for (const IndexChunk& chunk : chunks->chunks) {
        all.boundsMin.floor(chunk.boundsMin);
        all.boundsMax.ceil(chunk.boundsMax);
        all.widthReach = std::max(all.widthReach, chunk.widthReach);
        all.fringeReach = std::max(all.fringeReach, chunk.fringeReach);
    }
    return chunks;
}

std::vector<VertexPlacement> PlaceRaisedVertices(std::span<const std::uint8_t> bytes,
                                                 std::size_t stride) {
    std::vector<VertexPlacement> placements;
    if (stride < sizeof(Vector4f)) return placements;
    placements.reserve(bytes.size() / stride);
    for (std::size_t at = 0; at + stride <= bytes.size(); at += stride) {
        const auto position = readAt<Vector4f>(bytes, at);
        placements.push_back({.position = {position.x, position.y, position.z + position.w}});
    }
    return placements;
}

std::vector<VertexPlacement> PlaceLineVertices(std::span<const std::uint8_t> bytes) {
    using Vertex = DFVertexT<float>;
    constexpr std::size_t kStride = sizeof(Vertex);
    std::vector<VertexPlacement> placements;
    placements.reserve(bytes.size() / kStride);
    for (std::size_t at = 0; at + kStride <= bytes.size(); at += kStride) {
        const auto position = readAt<Vector4f>(bytes, at + offsetof(Vertex, a_position));
        const float push = std::abs(readAt<Vector4f>(bytes, at + offsetof(Vertex, a_line)).x);
        // The shader pushes by the push times half the width, plus the push over the width's
        // scale times the fringe; an outline's scale halves both width and push.
        const float scale = push < kLongestOutlinePush ? kOutlineScale : 1.0f;
        placements.push_back({.position = {position.x, position.y, position.z},
                              .widthReach = push * 0.5f,
                              .fringeReach = push / scale});
    }
    return placements;
}

}  // namespace zarvo::geometry::buffer
