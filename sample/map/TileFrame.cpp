/*
 * Works out which square of the world a tile covers and converts positions in metres into the
 * tile's own units, measured from its centre.
 */
#include "sample/map/TileFrame.h"

#include <cmath>

namespace zarvo::sample {
namespace {

// The side of the single tile at level 0, in metres; each further level halves it.
constexpr double kWorldSide = 40075016.68557849;
constexpr Point kGridOrigin{13'700'000, 3'800'000};
constexpr double kPixelsPerTile = 512;

}  // namespace

TileFrame::TileFrame(Tiling tiling, int level, int row, int column)
    : _level(level), _row(row), _column(column), _side(std::ldexp(kWorldSide, -level)) {
    // Adding 0.5 leads to the tile's centre. Grid rows count northwards from the origin, quadtree
    // rows southwards from the top edge, hence the minus for y.
    const Point offset = Point(column + 0.5, row + 0.5) * _side;
    _center = tiling == Tiling::Grid ? kGridOrigin + offset
                                     : Point(offset.x - kWorldSide / 2, kWorldSide / 2 - offset.y);
}

TileFrame TileFrame::At(const Point& position, int level) {
    // The cast drops the fraction, which is right for shares from 0 up to but not including 1.
    // Position (0, 0) at level 16 gives 32768 for both row and column.
    const auto index = [level](double share) { return static_cast<int>(std::ldexp(share, level)); };
    return {Tiling::Quadtree, level, index(0.5 - position.y / kWorldSide),
            index(0.5 + position.x / kWorldSide)};
}

// Comes to 16 tile units.
double TileFrame::pixel() const {
    return _side / kPixelsPerTile;
}

TilePoint TileFrame::toTile(const Point& position) const {
    // The centre is subtracted in double precision, so the floats hold just small whole numbers,
    // within 4096 of 0 inside the tile.
    const Point local = (position - _center) / unit();
    return {static_cast<float>(std::round(local.x)), static_cast<float>(std::round(local.y))};
}

TilePath TileFrame::toTile(const Path& path) const {
    TilePath local;
    local.reserve(path.size());
    for (const Point& position : path) {
        const TilePoint point = toTile(position);
        // Compared after rounding, so a path smaller than a unit can shrink to a single point.
        if (local.empty() || point != local.back()) local.push_back(point);
    }
    return local;
}

}  // namespace zarvo::sample
