#pragma once

#include <cstdint>

namespace zarvo::image {

/// How a pixel lies in memory. Channels are in the order of the name; the 16-bit formats hold one
/// little-endian value whose first channel is in the high bits.
enum class PixelFormat : std::int32_t {
    None = 0,
    Gray = 1,
    GrayAlpha = 2,
    RGB = 3,
    RGBA = 4,
    RGB565 = 5,
    RGBA4444 = 6,
    Gray16 = 7,
    Alpha = 8,
};

/// Zero for a value that is no pixel format.
constexpr std::uint32_t BytesPerPixel(PixelFormat format) {
    switch (format) {
        case PixelFormat::Gray:
        case PixelFormat::Alpha: return 1;
        case PixelFormat::GrayAlpha:
        case PixelFormat::RGB565:
        case PixelFormat::RGBA4444:
        case PixelFormat::Gray16: return 2;
        case PixelFormat::RGB: return 3;
        case PixelFormat::RGBA: return 4;
        case PixelFormat::None: break;
    }
    return 0;
}

}  // namespace zarvo::image
