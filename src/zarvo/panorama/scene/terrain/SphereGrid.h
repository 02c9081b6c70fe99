#pragma once

// How a panorama is cut into tiles. Level 0 is the whole sphere. From level 1 on, rows count up
// from the nadir and columns clockwise from the picture's left edge.
namespace zarvo::scene::terrain::sphere {

inline constexpr int kPreviewLevel = 0;
inline constexpr int kRootLevel = 1;
inline constexpr int kFinestLevel = 2;
inline constexpr int kLevelCount = kFinestLevel + 1;
/// In place of the root level, it names the masking image over a tile.
inline constexpr int kMaskLevel = -1;

/// The vertices lie at a distance of 1, and the shader moves them out to this, past the near plane.
inline constexpr double kRadius = 16;

[[nodiscard]] constexpr int rowCount(int level) {
    return level < kRootLevel ? 1 : 2 << level;
}

[[nodiscard]] constexpr int columnCount(int level) {
    return level < kRootLevel ? 1 : 4 << level;
}

}  // namespace zarvo::scene::terrain::sphere
