#pragma once

#include <algorithm>

#include "zarvo/scene/TileKey.h"

// Every tiling halves rows and columns on the way up, so kinship follows from the keys alone, also
// for tiles whose nodes have left the tree.

namespace zarvo::scene {

/// The tile of `level` that contains `key`, which must be no coarser.
[[nodiscard]] constexpr TileKey ancestorAt(const TileKey& key, int level) {
    const int steps = std::min(key.level - level, 31);
    return {level, key.row >> steps, key.column >> steps};
}

[[nodiscard]] constexpr TileKey parentOf(const TileKey& key) {
    return ancestorAt(key, key.level - 1);
}

[[nodiscard]] constexpr bool isDescendant(const TileKey& key, const TileKey& ancestor) {
    return key.level > ancestor.level && ancestorAt(key, ancestor.level) == ancestor;
}

/// Whether the two tiles share more than an edge.
[[nodiscard]] constexpr bool overlaps(const TileKey& a, const TileKey& b) {
    return a == b || isDescendant(a, b) || isDescendant(b, a);
}

}  // namespace zarvo::scene
