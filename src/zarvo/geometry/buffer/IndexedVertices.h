#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace zarvo::geometry::buffer {

/// The most that one draw call holds, which keeps every count and index within 16 bits.
inline constexpr std::size_t kMaxBatchIndices = 48000;
inline constexpr std::size_t kMaxBatchVertices = 65534;

inline constexpr std::size_t kIndicesPerLine = 2;
inline constexpr std::size_t kIndicesPerTriangle = 3;

/// How many vertices and indices something has.
struct GeometrySize {
    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;

    [[nodiscard]] constexpr GeometrySize operator+(const GeometrySize& other) const {
        return {vertexCount + other.vertexCount, indexCount + other.indexCount};
    }

    [[nodiscard]] constexpr bool fitsOneBatch() const {
        return vertexCount <= kMaxBatchVertices && indexCount <= kMaxBatchIndices;
    }
};

/// A list of triangles or lines whose indices count from its own first vertex.
template <class Vertex, class Index = std::uint16_t>
struct IndexedVertices {
    std::vector<Vertex> vertices{};
    std::vector<Index> indices{};

    [[nodiscard]] GeometrySize size() const { return {vertices.size(), indices.size()}; }

    [[nodiscard]] std::size_t byteSize() const {
        return vertices.size() * sizeof(Vertex) + indices.size() * sizeof(Index);
    }
};

/// Cuts `whole` between primitives into parts that each fit one batch, repeating the vertices that
/// parts share. Every index must name a vertex.
template <class Vertex, class Index>
[[nodiscard]] std::vector<IndexedVertices<Vertex>> splitIntoBatches(
    const IndexedVertices<Vertex, Index>& whole) {
    // A part ends at a multiple of both primitive sizes and has no more vertices than indices.
    static_assert(kMaxBatchIndices % (kIndicesPerLine * kIndicesPerTriangle) == 0 &&
                  kMaxBatchIndices <= kMaxBatchVertices);

    struct Copy {
        std::size_t part = std::numeric_limits<std::size_t>::max();
        std::uint16_t index = 0;
    };
    std::vector<IndexedVertices<Vertex>> parts;
    std::vector<Copy> latestCopies(whole.vertices.size());
    for (std::size_t i = 0; i < whole.indices.size(); ++i) {
        const std::size_t partNumber = i / kMaxBatchIndices;
        auto& part = partNumber < parts.size() ? parts.back() : parts.emplace_back();
        Copy& copy = latestCopies[whole.indices[i]];
        if (copy.part != partNumber) {
            copy = {partNumber, static_cast<std::uint16_t>(part.vertices.size())};
            part.vertices.push_back(whole.vertices[whole.indices[i]]);
        }
        part.indices.push_back(copy.index);
    }
    return parts;
}

}  // namespace zarvo::geometry::buffer
