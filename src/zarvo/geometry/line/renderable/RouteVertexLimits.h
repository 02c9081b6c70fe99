#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

namespace zarvo::geometry::line::renderable {

/// A route is drawn as one mesh with 16-bit indices, whose buffers hold at most this many vertices
/// and indices.
inline constexpr std::size_t kMaxRouteElements = std::numeric_limits<std::uint16_t>::max();

}  // namespace zarvo::geometry::line::renderable
