#pragma once

#include <cstdint>

namespace zarvo::graphics::renderable {

/// The whole levels of a view at which something can show a pixel, as bits from level 0. The last
/// bit stands for every level from there on.
using DrawnLevels = std::uint64_t;

inline constexpr DrawnLevels kEveryLevel = ~DrawnLevels{0};
inline constexpr int kDrawnLevelBits = 64;

[[nodiscard]] constexpr DrawnLevels levelBit(int level) {
    return level >= 0 && level < kDrawnLevelBits ? DrawnLevels{1} << level : 0;
}

/// `viewLevel` is the first component of "u_view_level", a whole level that shaders read as at
/// least 0. Below 0, or not a number, it is level 0; past the last bit, the last bit's level; and
/// between two whole levels, the lower one. So exactly one of a set of renderables whose levels
/// part the bits between them is drawn at any level.
[[nodiscard]] constexpr bool isDrawnAt(DrawnLevels levels, float viewLevel) {
    constexpr int kLast = kDrawnLevelBits - 1;
    const int level = viewLevel >= kLast ? kLast : viewLevel >= 0 ? static_cast<int>(viewLevel) : 0;
    return (levels & levelBit(level)) != 0;
}

}  // namespace zarvo::graphics::renderable
