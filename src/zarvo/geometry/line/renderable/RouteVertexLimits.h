#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

namespace zarvo::geometry::line::renderable {

/// A route is drawn as one mesh with 16-bit indices, whose buffers hold at most this many vertices
/// and indices.
inline constexpr std::size_t kMaxRouteElements = std::numeric_limits<std::uint16_t>::max();

/// Every vertex that a 16-bit index can name. The vertex makers count only their vertices against
/// it: 16,384 pattern quads, with six indices each, reach index 65,535.
inline constexpr std::size_t kMaxIndexedVertices = std::size_t{1} << 16;

/// A run of a vertex maker's lists that one mesh draws: no more vertices than 16-bit indices
/// name, and indices that count from the run's first vertex (plus the index base of the first run).
struct MeshPiece {
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

}  // namespace zarvo::geometry::line::renderable
