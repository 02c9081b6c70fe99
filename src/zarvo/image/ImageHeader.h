#pragma once

#include <cstdint>

#include "zarvo/image/ImageFormat.h"
#include "zarvo/image/PixelFormat.h"

namespace zarvo::image {

/// What an encoded image says about itself. The default stands for "not recognised".
struct ImageHeader {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    PixelFormat pixelFormat = PixelFormat::None;
    ImageFormat imageFormat = ImageFormat::None;

    bool operator==(const ImageHeader&) const = default;
};

}  // namespace zarvo::image
