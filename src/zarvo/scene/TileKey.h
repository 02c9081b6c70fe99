#pragma once

#include <compare>
#include <cstdint>

namespace zarvo::scene {

/// Names a tile in tile systems, layers and loading options. Ordered by level, row, then column.
struct TileKey {
    std::int32_t level = 0;
    std::int32_t row = 0;
    std::int32_t column = 0;

    friend auto operator<=>(const TileKey&, const TileKey&) = default;
};

}  // namespace zarvo::scene
