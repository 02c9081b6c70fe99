/*
 * Numbers the tiles of a single quadtree whose rows grow downwards while y grows upwards.
 * Positions become rows and columns through the level table, and child keys come from doubling the
 * parent's.
 */
#include "zarvo/scene/terrain/ZarvoTileSystem.h"

#include <cmath>

#include "zarvo/math/Scalar.h"
#include "zarvo/scene/terrain/TerrainOption.h"

namespace zarvo::scene::terrain {

std::string ZarvoTileSystem::GetLevelString(int level) {
    return std::to_string(level) + '/';
}

int ZarvoTileSystem::getRow(int level, double y) const {
    const double fromTop = 1 - (_option.origin.y + y) / _option.rootSize;
    // With a root size of 8 and an origin of 4, y = 1 at level 1 gives 0.375 * 2, so row 0.
    // Positions off the map give rows outside the table's count.
    return math::saturatingCast<int>(std::floor(fromTop * getTileInfoPerLevel(level).tileCount));
}

int ZarvoTileSystem::getColumn(int level, double x) const {
    const double fromLeft = (_option.origin.x + x) / _option.rootSize;
    return math::saturatingCast<int>(std::floor(fromLeft * getTileInfoPerLevel(level).tileCount));
}

Vector3d ZarvoTileSystem::getTileCenter(const TileKey& key) const {
    const double side = _clampedTileSize(key.level);
    return {side * (key.column + 0.5) - _option.origin.x, _option.origin.y - side * (key.row + 0.5),
            0};
}

TileKey ZarvoTileSystem::getChildKey(const TileKey& parent, bool right, bool upper) const {
    // The upper right child of {1, 0, 1} is {2, 0, 3}. canSplit keeps the doubling within 32 bits.
    return {parent.level + 1, 2 * parent.row + !upper, 2 * parent.column + right};
}

std::string ZarvoTileSystem::toString(const TileKey& key) const {
    return std::to_string(key.level) + ", " + std::to_string(key.column) + ", " +
           std::to_string(key.row);
}

void ZarvoTileSystem::_makeRoots() {
    _addRoot({0, 0}, _option.rootSize, {0, 0, 0});
}

}  // namespace zarvo::scene::terrain
