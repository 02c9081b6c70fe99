#pragma once

#include "sample/city/Geometry.h"
#include "sample/tile/XgmFeatures.h"

namespace zarvo::sample {

/// The two ways in which the bundle's terrains number their tiles.
enum class Tiling { Quadtree, Grid };

/// The square of the world that one tile shows, as the bundle's terrains define it.
class TileFrame {
public:
    /// From a tile's centre to its edge, in tile units.
    static constexpr double kHalfSide = 4096;
    static constexpr int kFinestLevel = 21;

    TileFrame(Tiling tiling, int level, int row, int column);
    /// The quadtree's tile that `position` lies in.
    [[nodiscard]] static TileFrame At(const Point& position, int level);

    [[nodiscard]] int level() const { return _level; }
    [[nodiscard]] int row() const { return _row; }
    [[nodiscard]] int column() const { return _column; }
    [[nodiscard]] const Point& center() const { return _center; }
    [[nodiscard]] Bounds bounds() const { return Bounds::Around(_center, _side / 2); }

    // In metres.
    [[nodiscard]] double side() const { return _side; }
    [[nodiscard]] double unit() const { return _side / (2 * kHalfSide); }
    /// A pixel of a style, when the tile is drawn at its smallest.
    [[nodiscard]] double pixel() const;

    /// Rounded to whole tile units.
    [[nodiscard]] TilePoint toTile(const Point& position) const;
    /// Leaves out a point that rounds to the one before it.
    [[nodiscard]] TilePath toTile(const Path& path) const;

private:
    int _level;
    int _row;
    int _column;
    double _side;
    Point _center;
};

}  // namespace zarvo::sample
