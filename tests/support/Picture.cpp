/*
 * Holds a frame as a flat, row-by-row list of colours and answers questions about it. The
 * constructors fix the rule that the list has width times height entries, and at() checks each
 * coordinate against it. Searches compare colours through isNear, so they share one meaning of
 * tolerance.
 */
#include "tests/support/Picture.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "zarvo/image/ImageData.h"
#include "zarvo/image/ImageEncoder.h"

namespace zarvo::test {

using image::Color;

// The largest channel difference decides. With tolerance 2, 0xFD0000FF is near 0xFF0000FF, but
// 0xFC0000FF, three steps off, is not.
bool isNear(Color a, Color b, int tolerance) {
    return std::max({std::abs(a.getRed() - b.getRed()), std::abs(a.getGreen() - b.getGreen()),
                     std::abs(a.getBlue() - b.getBlue()), std::abs(a.getAlpha() - b.getAlpha())}) <=
           tolerance;
}

Picture::Picture(int width, int height, std::span<const std::uint8_t> rgba)
    : _width(width), _height(height) {
    // Starting with a size_t keeps the product out of int arithmetic. The check also means that
    // the loop below finds four bytes at each step.
    if (rgba.size() != std::size_t{4} * width * height) {
        throw std::invalid_argument("the pixels are not RGBA of the picture's size");
    }
    _pixels.reserve(rgba.size() / 4);
    for (; !rgba.empty(); rgba = rgba.subspan(4)) {
        _pixels.emplace_back(rgba[0], rgba[1], rgba[2], rgba[3]);
    }
}

Picture::Picture(const image::ImageData& image)
    : Picture(image.getBounds().width, image.getBounds().height,
              {image.getBuffer(), image.getLength()}) {}

Color Picture::at(int x, int y) const {
    if (x < 0 || x >= _width || y < 0 || y >= _height) {
        throw std::out_of_range("(" + std::to_string(x) + ", " + std::to_string(y) +
                                ") is outside the picture");
    }
    return _pixels[y * _width + x];
}

int Picture::count(Color color, int tolerance) const {
    return static_cast<int>(std::ranges::count_if(
        _pixels, [&](Color pixel) { return isNear(pixel, color, tolerance); }));
}

std::optional<Picture::Rect> Picture::boundsOf(Color color, int tolerance) const {
    // Right and bottom are exclusive. A single match at (3, 5) ends as left 3, top 5, right 4,
    // bottom 6, hence a 1 by 1 rectangle.
    int left = _width, top = _height, right = 0, bottom = 0;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (!isNear(at(x, y), color, tolerance)) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    // A match sets right to at least 1, so 0 can only mean that there was none.
    if (right == 0) return std::nullopt;
    return Rect{left, top, right - left, bottom - top};
}

// An area that reaches outside the picture throws from at(); one of zero width or height gives a
// picture without pixels.
Picture Picture::cropped(const Rect& area) const {
    Picture result;
    result._width = area.width;
    result._height = area.height;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            result._pixels.push_back(at(x, y));
        }
    }
    return result;
}

Picture Picture::upsideDown() const {
    Picture result = *this;
    for (int y = 0; y < _height; ++y) {
        // Row y lands in row height - 1 - y: of three rows, row 0 is copied to the last one.
        std::copy_n(_pixels.begin() + y * _width, _width, result._pixels.end() - (y + 1) * _width);
    }
    return result;
}

void Picture::writePng(const std::string& path) const {
    // The encoder takes the bottom row first.
    image::ImageData image(_width, _height, image::PixelFormat::RGBA);
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            image.setColor({x, _height - 1 - y}, at(x, y));
        }
    }
    image::ImageEncoder::WritePngFile(image, path);
}

}  // namespace zarvo::test
