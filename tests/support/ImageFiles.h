#pragma once

#include <cstdint>
#include <vector>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/image/ImageEncoder.h"

namespace zarvo::test {

inline std::vector<std::uint8_t> imageFile(const image::ImageData& image,
                                           image::ImageFormat format = image::ImageFormat::PNG) {
    const auto file = image::ImageEncoder().encode(image, format, /*flip=*/false);
    return {file->bytes().begin(), file->bytes().end()};
}

/// A PNG file of 32 x 32 pixels whose quarters are, as one reads, red, green, blue and yellow.
inline std::vector<std::uint8_t> quarteredImageFile() {
    image::ImageData image(32, 32, image::PixelFormat::RGB);
    image.fillColor(image::Color(0xFF0000FF), {0, 0, 16, 16});
    image.fillColor(image::Color(0x00FF00FF), {16, 0, 16, 16});
    image.fillColor(image::Color(0x0000FFFF), {0, 16, 16, 16});
    image.fillColor(image::Color(0xFFFF00FF), {16, 16, 16, 16});
    return imageFile(image);
}

}  // namespace zarvo::test
