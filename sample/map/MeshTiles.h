#pragma once

#include "sample/city/City.h"
#include "sample/map/TileFrame.h"
#include "sample/tile/ByteWriter.h"

// The tiles that are ready-made triangles.
namespace zarvo::sample {

/// The only level that has model tiles.
inline constexpr int kModelLevel = 16;

/// Raster-mesh xgm: the ground with its hills, under the aerial picture.
[[nodiscard]] Bytes makeReliefTile(const City& city, const TileFrame& frame);
/// wbn: the buildings, to be covered with the library's facade image.
[[nodiscard]] Bytes makeFacadeTile(const City& city, const TileFrame& frame);
/// wgm with a texture of its own: the trees of the parks.
[[nodiscard]] Bytes makeTreeTile(const City& city, const TileFrame& frame);
/// wgm with normals: the obelisk on the square.
[[nodiscard]] Bytes makeMonumentTile(const City& city, const TileFrame& frame);

}  // namespace zarvo::sample
