#pragma once

#include "sample/city/City.h"
#include "sample/map/TileFrame.h"
#include "sample/tile/ByteWriter.h"

// The xgm tiles whose look comes from a style. Each holds as much as its level can show.
namespace zarvo::sample {

/// Land, water, footprints, roads and their names. Beyond the island there is sea.
[[nodiscard]] Bytes makeBaseTile(const City& city, const TileFrame& frame);
/// Every building that reaches into the tile, whole. None below `kFirstBuildingLevel`.
[[nodiscard]] Bytes makeBuildingTile(const City& city, const TileFrame& frame);
/// How fast the main roads flow.
[[nodiscard]] Bytes makeTrafficTile(const City& city, const TileFrame& frame);

}  // namespace zarvo::sample
