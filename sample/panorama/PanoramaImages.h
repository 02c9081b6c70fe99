#pragma once

#include <optional>

#include "sample/panorama/Street.h"
#include "sample/tile/ByteWriter.h"

namespace zarvo::sample {

/// The pictures of the sample street, computed from the city's buildings and roads as a camera on
/// the pavement sees them. Column u of a picture looks `angle` + 360 u degrees clockwise from
/// north, row v looks 90 - 180 v degrees above the horizon.
class PanoramaImages {
public:
    /// The preview, 512 x 256, as JPEG.
    [[nodiscard]] static Bytes preview(const StreetPanorama& panorama);
    /// Tile `number` (from 1, row by row from the top left) of level 1 (8 x 4 tiles) or level 2
    /// (16 x 8 tiles), as JPEG. Nothing for another level or number.
    [[nodiscard]] static std::optional<Bytes> tile(const StreetPanorama& panorama, int level,
                                                   int number);
    /// The depth image, 512 x 256 RGB PNG by default: 255 rows of samples, laid out as the picture,
    /// and a header row. Smaller ones sample the same street more coarsely; `width` is at least
    /// the header's 10 values, `height` at least 2.
    [[nodiscard]] static Bytes depth(const StreetPanorama& panorama, int width = kDepthWidth,
                                     int height = kDepthHeight);

    static constexpr int kTileSize = 128;
    static constexpr int kPreviewWidth = 512;
    static constexpr int kDepthWidth = 512;
    static constexpr int kDepthHeight = 256;
    /// The farthest that the depth image tells, in metres.
    static constexpr int kMaxDistance = 300;
    static constexpr int kDepthBits = 12;
    static constexpr int kNormalBits = 4;
};

}  // namespace zarvo::sample
