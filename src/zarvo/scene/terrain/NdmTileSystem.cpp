/*
 * Converts between ground points and tile keys on a grid anchored at the option's origin, and
 * creates the root tiles. A row or column is the offset from the origin in whole tiles, rounded
 * down, and a tile's centre reverses this with half a tile added. The root ranges come from the
 * same conversion applied to the area's corners, and are checked before any node is made.
 */
#include "zarvo/scene/terrain/NdmTileSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "zarvo/common/Log.h"
#include "zarvo/math/Scalar.h"
#include "zarvo/physics/bound/IBoundingVolume.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/terrain/TerrainOption.h"
#include "zarvo/scene/terrain/TileLimits.h"

namespace zarvo::scene::terrain {

namespace {

constexpr int kLowestNamedLevel = -10;
constexpr int kHighestNamedLevel = 20;

/// The rows or columns of the roots: those of the area, two more before and one more after.
struct RootRange {
    // An area spanning rows 0 to 3 gives roots -2 to 4, seven rows. The 64-bit fields let the
    // margin be added even to indices at the limits of int.
    RootRange(std::int64_t areaFirst, std::int64_t areaLast)
        : first(areaFirst - 2), last(areaLast + 1) {}

    // An inverted area counts as empty instead of negative. The result is a double so that the
    // product of rows and columns cannot overflow.
    [[nodiscard]] double count() const { return std::max<std::int64_t>(last - first + 1, 0); }
    // Tests one past the last index because the int loop counters in `_makeRoots` reach that value
    // before they stop.
    [[nodiscard]] bool fitsKeys() const {
        return std::in_range<int>(first) && std::in_range<int>(last + 1);
    }

    std::int64_t first;
    std::int64_t last;
};

// Rounding down matters left of or below the origin: an offset of -0.5 tiles belongs to tile -1,
// while truncation would put it in tile 0.
int tileIndex(double offset, double side) {
    return math::saturatingCast<int>(std::floor(offset / side));
}

}  // namespace

std::string NdmTileSystem::GetLevelString(int level) {
    if (level < kLowestNamedLevel || level > kHighestNamedLevel) return {};
    return 'L' + std::to_string(level) + '/';
}

int NdmTileSystem::getRow(int level, double y) const {
    return tileIndex(y - _option.origin.y, getTileInfoPerLevel(level).tileSize);
}

int NdmTileSystem::getColumn(int level, double x) const {
    return tileIndex(x - _option.origin.x, getTileInfoPerLevel(level).tileSize);
}

Vector3d NdmTileSystem::getTileCenter(const TileKey& key) const {
    return {_centerOf(key, _clampedTileSize(key.level)), 0};
}

TileKey NdmTileSystem::getChildKey(const TileKey& parent, bool right, bool upper) const {
    // The flags add 0 or 1: the upper right child of row 3, column -2 is row 7, column -3.
    return {parent.level + 1, 2 * parent.row + upper, 2 * parent.column + right};
}

std::string NdmTileSystem::toString(const TileKey& key) const {
    // Finer tiles get smaller numbers: with a base level of 17, level 10 is named L7 and level 11
    // is L6.
    return GetLevelString(_option.baseLevel - key.level) + ", R" + std::to_string(key.row) + ", C" +
           std::to_string(key.column);
}

void NdmTileSystem::_makeRoots() {
    const int level = _option.minLevel;
    const auto area = getTerrain()->getArea();
    const RootRange rows(getRow(level, area->getMin().y), getRow(level, area->getMax().y));
    const RootRange columns(getColumn(level, area->getMin().x), getColumn(level, area->getMax().x));

    const double count = rows.count() * columns.count();
    if (count == 0) return;
    // Stops huge areas before the loops would create a node for each root. The system is then left
    // without roots.
    if (count > kMaxTileNodes || !rows.fitsKeys() || !columns.fitsKeys()) {
        common::log2Error(common::kCoreTag, "the terrain's root tiles are too small for its area");
        return;
    }

    // Halves the root size once per level: 1024 at level 3 gives 128.
    const double side = std::ldexp(_option.rootSize, -level);
    for (int row = rows.first; row <= rows.last; ++row) {
        for (int column = columns.first; column <= columns.last; ++column) {
            const TileKey key{level, row, column};
            _addRoot(_centerOf(key, side), side, key);
        }
    }
}

Vector2d NdmTileSystem::_centerOf(const TileKey& key, double side) const {
    // With an origin x of 50 and a side of 100, column 2 is centred at 50 + 2.5 * 100 = 300.
    return _option.origin.xy() + Vector2d(key.column + 0.5, key.row + 0.5) * side;
}

}  // namespace zarvo::scene::terrain
