#include "platform/gl/ReadPixels.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <span>

#include <GLES2/gl2.h>

namespace zarvo::platform {
namespace {

constexpr std::size_t kPixelSize = 4;

/// Through a small buffer, since a swap byte by byte costs a host several milliseconds a frame.
void swapBlocks(std::span<std::uint8_t> a, std::span<std::uint8_t> b) {
    std::array<std::uint8_t, 1024> held{};
    for (std::size_t at = 0; at < a.size(); at += held.size()) {
        const std::size_t count = std::min(held.size(), a.size() - at);
        std::memcpy(held.data(), a.data() + at, count);
        std::memcpy(a.data() + at, b.data() + at, count);
        std::memcpy(b.data() + at, held.data(), count);
    }
}

void flipRows(std::span<std::uint8_t> pixels, std::size_t rowLength) {
    for (; pixels.size() > rowLength;
         pixels = pixels.subspan(rowLength, pixels.size() - 2 * rowLength)) {
        swapBlocks(pixels.first(rowLength), pixels.last(rowLength));
    }
}

/// The bits of a pixel read as one word that hold its last byte, the alpha.
constexpr std::uint32_t kAlphaBits =
    std::endian::native == std::endian::little ? 0xFF000000U : 0x000000FFU;

void makeOpaque(std::span<std::uint8_t> pixels) {
    // Whole pixels at a time, which the compiler can vectorise.
    for (std::size_t at = 0; at + kPixelSize <= pixels.size(); at += kPixelSize) {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, pixels.data() + at, kPixelSize);
        pixel |= kAlphaBits;
        std::memcpy(pixels.data() + at, &pixel, kPixelSize);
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
