#include "platform/gl/ReadPixels.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include <GLES2/gl2.h>

namespace zarvo::platform {
namespace {

constexpr std::size_t kPixelSize = 4;

void flipRows(std::span<std::uint8_t> pixels, std::size_t rowLength) {
    for (; pixels.size() > rowLength;
         pixels = pixels.subspan(rowLength, pixels.size() - 2 * rowLength)) {
        std::ranges::swap_ranges(pixels.first(rowLength), pixels.last(rowLength));
    }
}

void makeOpaque(std::span<std::uint8_t> pixels) {
    for (std::size_t alpha = kPixelSize - 1; alpha < pixels.size(); alpha += kPixelSize) {
        pixels[alpha] = 0xFF;
    }
}

}  // namespace

void readOpaquePixels(int width, int height, std::vector<std::uint8_t>& pixels) {
    const std::size_t rowLength = kPixelSize * width;
    pixels.resize(rowLength * height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    flipRows(pixels, rowLength);
    makeOpaque(pixels);
}

}  // namespace zarvo::platform
