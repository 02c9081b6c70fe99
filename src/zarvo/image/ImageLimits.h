#pragma once

#include <cstdint>

#include "zarvo/image/ImageHeader.h"

namespace zarvo::image {

/// How large an image one use takes. A header that claims more is refused before any pixel memory
/// is taken, since a file of a few kilobytes can claim gigabytes.
struct ImageLimits {
    /// What an image of 4096 x 4096 pixels holds; 64 MiB as RGBA.
    static constexpr std::uint64_t kDefaultMaxPixels = 4096ull * 4096ull;

    /// Pixels, on either side; the device's largest texture for what becomes one.
    std::uint32_t maxSide = 16384;
    /// Pixels in all.
    std::uint64_t maxPixels = kDefaultMaxPixels;

    [[nodiscard]] bool admits(const ImageHeader& header) const {
        return header.width <= maxSide && header.height <= maxSide &&
               std::uint64_t{header.width} * header.height <= maxPixels;
    }
};

}  // namespace zarvo::image
