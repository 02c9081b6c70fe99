/*
 * Gives a tile its place and its boxes, on which a tiling scheme's tree builds. The node is ready
 * once initialize has run, which makes it a leaf outside the frustum.
 */
#include "zarvo/scene/terrain/TileNodeBase.h"

#include "zarvo/physics/bound/IBoundingVolume.h"

namespace zarvo::scene::terrain {

void TileNodeBase::initialize(const Vector3d& center, const Vector3d& size, int level, int row,
                              int column, int quadrant) {
    setPosition(center);
    setScale(size);
    _key = _place = {level, row, column};
    _quadrant = quadrant;

    const Vector3d min = center - size * 0.5;
    const Vector3d max = center + size * 0.5;
    _bound->fromExtremes(min, max);
    _tileBound = {.maxX = max.x, .minX = min.x, .minY = min.y, .maxY = max.y};

    _leaf = true;
    _inFrustum = false;
}

bool TileNodeBase::isFamily(const TileBound& other) const {
    // The comparisons are strict, so tiles that only share an edge are no family: x from 0 to 4
    // and x from 4 to 8 fail at 4 < 4.
    return other.minX < _tileBound.maxX && _tileBound.minX < other.maxX &&
           other.minY < _tileBound.maxY && _tileBound.minY < other.maxY;
}

std::string TileNodeBase::toString() const {
    return 'l' + std::to_string(_place.level) + 'r' + std::to_string(_place.row) + 'c' +
           std::to_string(_place.column);
}

}  // namespace zarvo::scene::terrain
