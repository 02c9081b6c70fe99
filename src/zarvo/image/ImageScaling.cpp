/*
 * Shrinks an image by mapping each target pixel to a block of source pixels. ScaleDown() gets the
 * block's rows and columns from spanOf(), then either has averageInto() take the mean of the block
 * or copies its top left pixel, depending on hasByteChannels().
 */
#include "zarvo/image/ImageScaling.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

namespace zarvo::image {
namespace {

/// The source pixels, from `first` to before `last`, that target pixel `index` covers.
struct Span {
    std::uint32_t first;
    std::uint32_t last;
};

// Neighbouring spans meet without gap or overlap when shrinking: from 10 pixels to 4 they are 0-2,
// 2-5, 5-7 and 7-10, the end excluded. The products are 64-bit because index times source can pass
// 32 bits.
Span spanOf(std::uint32_t index, std::uint32_t target, std::uint32_t source) {
    const auto first = static_cast<std::uint32_t>(std::uint64_t{index} * source / target);
    const auto last = static_cast<std::uint32_t>(std::uint64_t{index + 1} * source / target);
    return {first, std::max(last, first + 1)};
}

// In the other formats the bytes are not channels of their own, and averaging them one by one
// would lose the carry: the Gray16 values 256 and 255 would come out as 127.
bool hasByteChannels(PixelFormat format) {
    return format == PixelFormat::Gray || format == PixelFormat::Alpha ||
           format == PixelFormat::GrayAlpha || format == PixelFormat::RGB ||
           format == PixelFormat::RGBA;
}

// For RGBA, colour is divided by the summed alpha, and alpha by the pixel count. Opaque red beside
// clear green gives red 255 * 255 / 255 = 255, green 0 and alpha 255 / 2 = 127.
void averageInto(const ImageData& source, Span columns, Span rows, std::uint8_t* out) {
    const std::uint32_t channels = source.getPixelSize();
    const bool weighted = source.getPixelFormat() == PixelFormat::RGBA;
    std::array<std::uint64_t, 4> sums{};
    std::uint64_t weight = 0;
    std::uint64_t count = 0;
    for (std::uint32_t y = rows.first; y < rows.last; ++y) {
        const std::uint8_t* pixel = source.getPixel(columns.first, y);
        for (std::uint32_t x = columns.first; x < columns.last; ++x, pixel += channels) {
            const std::uint64_t alpha = weighted ? pixel[3] : 1;
            for (std::uint32_t c = 0; c < channels; ++c) {
                sums[c] += (weighted && c < 3) ? pixel[c] * alpha : pixel[c];
            }
            weight += alpha;
            ++count;
        }
    }
    for (std::uint32_t c = 0; c < channels; ++c) {
        const std::uint64_t divisor = (weighted && c < 3) ? weight : count;
        // The weight is zero when every covered RGBA pixel is clear; the colour then becomes black
        // instead of a division by zero.
        out[c] = divisor == 0 ? 0 : static_cast<std::uint8_t>(sums[c] / divisor);
    }
}

}  // namespace

std::shared_ptr<ImageData> ScaleDown(const ImageData& source, const ImageData::Size& size) {
    if (size.width == 0 || size.height == 0 || size.width > source.getWidth() ||
        size.height > source.getHeight()) {
        throw std::invalid_argument("an image is only scaled down, to at least one pixel");
    }
    auto target = std::make_shared<ImageData>(size, source.getPixelFormat());
    const bool average = hasByteChannels(source.getPixelFormat());
    const std::uint32_t pixelSize = source.getPixelSize();
    for (std::uint32_t y = 0; y < size.height; ++y) {
        const Span rows = spanOf(y, size.height, source.getHeight());
        for (std::uint32_t x = 0; x < size.width; ++x) {
            const Span columns = spanOf(x, size.width, source.getWidth());
            std::uint8_t* out = target->getPixel(x, y);
            if (average) {
                averageInto(source, columns, rows, out);
            } else {
                std::copy_n(source.getPixel(columns.first, rows.first), pixelSize, out);
            }
        }
    }
    return target;
}

}  // namespace zarvo::image
