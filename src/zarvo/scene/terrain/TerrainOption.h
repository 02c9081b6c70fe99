#pragma once

#include <cstdint>
#include <string>

#include "zarvo/math/algebra/Vector.h"

namespace zarvo::scene::terrain {

/// The configuration of a terrain and its tile system. Lengths are in ground units.
struct TerrainOption {
    /// Anchor of the tile grid.
    Vector3d origin{};
    std::int32_t cameraMinLevel = 0;
    /// The coarsest and the finest level that can be current.
    std::int32_t minLevel = 0;
    std::int32_t maxLevel = 0;
    /// Reference level of the regional grid's level names.
    std::int32_t baseLevel = 0;
    /// Side length and scale of a level-0 tile.
    double rootSize = 0.0;
    double rootScale = 0.0;
    /// A tile outside the frustum splits when it spans more than twice this many pixels.
    double unvisibleTileResolution = 512.0;
    /// A tile inside the frustum splits when it spans more than this many pixels.
    double visibleTileResolution = 512.0;
    /// Visible over unvisible resolution; set by the terrain.
    double resolutionRatio = 1.0;
    /// "zarvo" selects the quadtree, anything else the regional grid.
    std::string tileSystemType{};
    /// "flat" selects the flat terrain, anything else the one with heights.
    std::string terrainType{};
};

}  // namespace zarvo::scene::terrain
