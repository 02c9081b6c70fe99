#pragma once

#include <cstdint>
#include <vector>

#include "zarvo/image/ImageData.h"

namespace zarvo::test {

/// A pixel of an RGB or RGBA image as 0xRRGGBBAA.
inline std::uint32_t rgbaAt(const image::ImageData& image, int x, int y) {
    const std::uint8_t* p = image.getPixel(x, y);
    return image::Color(p[0], p[1], p[2], image.getPixelSize() == 4 ? p[3] : 255).getRGBAColor();
}

/// The bytes of all pixels, without the padding of the rows.
inline std::vector<std::uint8_t> pixelBytes(const image::ImageData& image) {
    std::vector<std::uint8_t> bytes;
    for (std::uint32_t y = 0; y < image.getHeight(); ++y) {
        bytes.insert(bytes.end(), image.getPixel(0, y), image.getPixel(image.getWidth(), y));
    }
    return bytes;
}

inline std::shared_ptr<image::ImageData> solidImage(
    int width, int height, std::uint32_t rgba,
    image::PixelFormat format = image::PixelFormat::RGBA) {
    auto solid = std::make_shared<image::ImageData>(width, height, format);
    solid->fillColor(image::Color(rgba));
    return solid;
}

}  // namespace zarvo::test
