#pragma once

#include "sample/city/City.h"
#include "sample/map/TileFrame.h"
#include "sample/tile/ByteWriter.h"

namespace zarvo::sample {

/// The city as if photographed from above, as a JPEG file.
[[nodiscard]] Bytes makeAerialTile(const City& city, const TileFrame& frame);
/// The slope of the ground as a PNG file: the normal's east, north and up in red, green and blue.
[[nodiscard]] Bytes makeNormalMapTile(const City& city, const TileFrame& frame);

}  // namespace zarvo::sample
