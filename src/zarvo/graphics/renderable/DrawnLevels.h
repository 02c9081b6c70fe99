#pragma once

#include <cstdint>

namespace zarvo::graphics::renderable {

/// The whole levels of a view at which something can show a pixel, as bits from level 0. A level
/// past the last bit counts as drawn.
using DrawnLevels = std::uint64_t;

inline constexpr DrawnLevels kEveryLevel = ~DrawnLevels{0};
inline constexpr int kDrawnLevelBits = 64;

[[nodiscard]] constexpr DrawnLevels levelBit(int level) {
    return level >= 0 && level < kDrawnLevelBits ? DrawnLevels{1} << level : 0;
}

/// `viewLevel` is the first component of "u_view_level", which shaders read from at least 0. A
/// level that is not whole, or not a number, counts as drawn.
[[nodiscard]] constexpr bool isDrawnAt(DrawnLevels levels, float viewLevel) {
    if (!(viewLevel < kDrawnLevelBits)) return true;
    const float level = viewLevel > 0 ? viewLevel : 0;
    const int whole = static_cast<int>(level);
    return static_cast<float>(whole) != level || (levels & levelBit(whole)) != 0;
}

}  // namespace zarvo::graphics::renderable
