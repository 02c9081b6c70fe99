#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "zarvo/image/ImageData.h"

namespace zarvo::fuzz {

/// The input of the depth-map fuzzer: width and height, two bytes each and the low byte first,
/// then the rows of RGB pixels, as far as they go. Real depth images are 512 x 256.
struct DepthMapInput {
    static constexpr std::uint32_t kMaxWidth = 1024;
    static constexpr std::uint32_t kMaxHeight = 512;
    static constexpr std::size_t kSizeLength = 4;

    /// The image that the input describes; null when it is too short to say.
    static std::shared_ptr<image::ImageData> Read(std::span<const std::uint8_t> input) {
        if (input.size() < kSizeLength) return nullptr;
        const std::uint32_t width = 1 + (input[0] | input[1] << 8) % kMaxWidth;
        const std::uint32_t height = 1 + (input[2] | input[3] << 8) % kMaxHeight;
        auto image = std::make_shared<image::ImageData>(width, height, image::PixelFormat::RGB);
        image->clear();
        const auto pixels = input.subspan(kSizeLength);
        std::copy_n(pixels.begin(), std::min<std::size_t>(pixels.size(), image->getLength()),
                    image->getBuffer());
        return image;
    }

    /// The input that stands for an image.
    static std::vector<std::uint8_t> Write(const image::ImageData& image) {
        const std::uint32_t width = image.getWidth() - 1;
        const std::uint32_t height = image.getHeight() - 1;
        std::vector<std::uint8_t> input(kSizeLength + image.getLength());
        input[0] = static_cast<std::uint8_t>(width);
        input[1] = static_cast<std::uint8_t>(width >> 8);
        input[2] = static_cast<std::uint8_t>(height);
        input[3] = static_cast<std::uint8_t>(height >> 8);
        std::copy_n(image.getBuffer(), image.getLength(), input.begin() + kSizeLength);
        return input;
    }
};

}  // namespace zarvo::fuzz
