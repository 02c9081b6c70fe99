/*
 * Allocates bitmaps with padded rows and copies, blends and fills rectangles in them. Construction
 * settles the pixel size, row length and buffer, from which getPixel computes addresses without
 * checking them. The rectangle operations therefore let clipRun cut each axis to what the images
 * hold before they ask for an address, and the single-pixel methods test the point with _contains.
 * drawBitmap, overlayBitmap and fillBitmap share forEachRow and differ in what they do with a row.
 */
#include "zarvo/image/ImageData.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace zarvo::image {
namespace {

constexpr std::uint64_t kRowAlignment = 4;

using PixelBytes = std::array<std::uint8_t, 4>;

// Rounds a row up to the alignment: 5 pixels of 3 bytes take 15, which becomes 16. The arithmetic
// is 64-bit, so an oversized width is seen as too large instead of wrapping.
std::uint32_t checkedRowLength(const ImageData::Size& size, std::uint32_t pixelSize) {
    if (pixelSize == 0) throw std::logic_error("invalid image data pixel format");

    const std::uint64_t unpadded = std::uint64_t{size.width} * pixelSize;
    const std::uint64_t rowLength = (unpadded + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
    // Testing the row first keeps the product within 64 bits. It also makes the cast below
    // lossless when the height is zero and the product says nothing.
    if (rowLength > ImageData::kMaxLength || rowLength * size.height > ImageData::kMaxLength) {
        throw std::length_error("image data is too large");
    }
    return static_cast<std::uint32_t>(rowLength);
}

/// The pixels along one axis that a copy both reads and writes inside the images.
struct Run {
    std::size_t from = 0;
    std::size_t to = 0;
    std::size_t count = 0;
};

// Finds the steps, from `first` up to `last`, at which both positions lie inside their images.
// With from -2 of 20, to 3 of 8 and count 10, first is 2 and last is min(10, 22, 5) = 5: three
// pixels, read at 0 and written at 5. A negative count or no overlap gives an empty run.
Run clipRun(std::int64_t from, std::int64_t fromLimit, std::int64_t to, std::int64_t toLimit,
            std::int64_t count) {
    const std::int64_t first = std::max({std::int64_t{0}, -from, -to});
    const std::int64_t last = std::min({count, fromLimit - from, toLimit - to});
    if (last <= first) return {};
    return {static_cast<std::size_t>(from + first), static_cast<std::size_t>(to + first),
            static_cast<std::size_t>(last - first)};
}

/// Calls `visit(target pixels, source pixels, count)` for each row of `rect` placed at `point`.
template <typename Visit>
void forEachRow(ImageData& dst, const ImageData& src, const ImageData::Rect& rect,
                const ImageData::Point& point, Visit visit) {
    const Run columns = clipRun(rect.x, src.getWidth(), point.x, dst.getWidth(), rect.width);
    const Run rows = clipRun(rect.y, src.getHeight(), point.y, dst.getHeight(), rect.height);
    // An empty run holds zero offsets, not real positions, so nothing is visited with it.
    if (columns.count == 0) return;

    for (std::size_t row = 0; row < rows.count; ++row) {
        visit(dst.getPixel(columns.to, rows.to + row), src.getPixel(columns.from, rows.from + row),
              columns.count);
    }
}

/// Blends the colours by the source's alpha; `combineAlphas(source, target, 1 - source / 255)`
/// gives the new alpha.
template <typename CombineAlphas>
void blend(ImageData& dst, const ImageData& src, const ImageData::Rect& rect,
           const ImageData::Point& point, CombineAlphas combineAlphas) {
    if (dst.getPixelFormat() != PixelFormat::RGBA || src.getPixelFormat() != PixelFormat::RGBA) {
        return;
    }
    const auto blendRow = [&](std::uint8_t* to, const std::uint8_t* from, std::size_t count) {
        for (; count > 0; --count, to += 4, from += 4) {
            const float alpha = from[3] / 255.0f;
            const float inverse = 1.0f - alpha;
            for (int channel = 0; channel < 3; ++channel) {
                // The cast cuts off the fraction: 200 with alpha 128 over 100 gives 150.2, stored
                // as 150.
                to[channel] =
                    static_cast<std::uint8_t>(alpha * from[channel] + inverse * to[channel]);
            }
            to[3] = static_cast<std::uint8_t>(combineAlphas(from[3], to[3], inverse));
        }
    };
    forEachRow(dst, src, rect, point, blendRow);
}

// Low byte first, whatever the machine's byte order: 0xF800, pure red in RGB565, is stored as 00
// F8.
PixelBytes littleEndian(std::uint16_t value) {
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)};
}

// The callers copy only the first _pixelSize bytes, so the array may hold more than the format
// needs.
PixelBytes encodePixel(const Color& color, PixelFormat format) {
    switch (format) {
        case PixelFormat::Gray: return {color.getGray()};
        case PixelFormat::Alpha: return {color.getAlpha()};
        case PixelFormat::RGB:
        case PixelFormat::RGBA:
            return {color.getRed(), color.getGreen(), color.getBlue(), color.getAlpha()};
        case PixelFormat::RGB565:
            return littleEndian(Color::ConvertRGBAtoRGB565(color.getRGBAColor()));
        case PixelFormat::RGBA4444: return littleEndian(Color::ConvertColortoRGBA4444(color));
        default: throw std::logic_error("Can't support a pixel format");
    }
}

}  // namespace

// The initialisers rely on the order in which the members are declared: the row length needs the
// size and pixel size, and getLength() needs the row length and size. A bad format or size throws
// before a buffer is allocated here.
ImageData::ImageData(std::uint32_t width, std::uint32_t height, PixelFormat format,
                     std::unique_ptr<std::uint8_t[]> pixels)
    : _size(width, height),
      _format(format),
      _pixelSize(BytesPerPixel(format)),
      _rowLength(checkedRowLength(_size, _pixelSize)),
      _buffer(pixels ? std::move(pixels)
                     : std::make_unique_for_overwrite<std::uint8_t[]>(getLength())) {}

ImageData::ImageData(std::uint32_t width, std::uint32_t height, PixelFormat format)
    : ImageData(width, height, format, nullptr) {}

ImageData::ImageData(const Size& size, PixelFormat format)
    : ImageData(size.width, size.height, format) {}

ImageData::ImageData(const ImageHeader& header)
    : ImageData(header.width, header.height, header.pixelFormat) {}

ImageData::ImageData(std::uint32_t width, std::uint32_t height, PixelFormat format,
                     std::span<const std::uint8_t> pixels)
    : ImageData(width, height, format) {
    const std::size_t given = std::min<std::size_t>(pixels.size(), getLength());
    std::copy_n(pixels.data(), given, getBuffer());
    std::fill_n(getBuffer() + given, getLength() - given, 0);
}

ImageData::ImageData(const ImageData& other)
    : ImageData(other.getWidth(), other.getHeight(), other._format,
                std::span(other.getBuffer(), other.getLength())) {}

// Zeroing the row length makes getLength() of the moved-from image 0, matching its null buffer, so
// clear() on it writes nothing.
ImageData::ImageData(ImageData&& other) noexcept
    : _size(std::exchange(other._size, {})),
      _format(other._format),
      _pixelSize(other._pixelSize),
      _rowLength(std::exchange(other._rowLength, 0)),
      _buffer(std::move(other._buffer)) {}

void ImageData::drawBitmap(const ImageData& src, const Rect& rect, const Point& point) {
    // The 64-bit sum cannot overflow. A rectangle that starts left of or above the image passes
    // this test and is clipped in forEachRow.
    if (std::int64_t{point.x} + rect.width > getWidth() ||
        std::int64_t{point.y} + rect.height > getHeight()) {
        return;
    }
    // Source alpha 128 over target alpha 128 gives 0.498 * 128 + 128 = 191.7, stored as 191;
    // overlayBitmap makes it 255.
    blend(*this, src, rect, point,
          [](float source, float target, float inverse) { return inverse * target + source; });
}

void ImageData::overlayBitmap(const ImageData& src, const Rect& rect, const Point& point) {
    // Without the cap the cast to a byte would wrap: 200 + 100 would become 44.
    blend(*this, src, rect, point,
          [](int source, int target, float) { return std::min(source + target, 255); });
}

void ImageData::fillBitmap(const ImageData& src, const Rect& rect, const Point& point) {
    if (src._format != _format) return;
    forEachRow(*this, src, rect, point,
               [this](std::uint8_t* to, const std::uint8_t* from, std::size_t count) {
                   std::memmove(to, from, count * _pixelSize);
               });
}

void ImageData::fillBitmapReverseWH(const ImageData& src, const Rect& rect, const Point& point) {
    if (src._format != _format) return;

    // Source columns become target rows, so the width is clipped against this image's height, and
    // the height against its width. With `rect` at the origin and `point` (10, 20), source pixel
    // (3, 1) lands on (11, 23).
    const Run columns = clipRun(rect.x, src.getWidth(), point.y, getHeight(), rect.width);
    const Run rows = clipRun(rect.y, src.getHeight(), point.x, getWidth(), rect.height);
    for (std::size_t row = 0; row < rows.count; ++row) {
        for (std::size_t column = 0; column < columns.count; ++column) {
            std::memmove(getPixel(rows.to + row, columns.to + column),
                         src.getPixel(columns.from + column, rows.from + row), _pixelSize);
        }
    }
}

void ImageData::setColor(const Point& point, std::uint8_t value) {
    if (_format != PixelFormat::Alpha && _format != PixelFormat::Gray) return;
    if (_contains(point)) *getPixel(point.x, point.y) = value;
}

void ImageData::setColor(const Point& point, const Color& color) {
    if (_format != PixelFormat::RGB && _format != PixelFormat::RGBA) return;
    if (!_contains(point)) return;
    std::copy_n(encodePixel(color, _format).begin(), _pixelSize, getPixel(point.x, point.y));
}

void ImageData::setColorWithAlphaBlending(const Point& point, const Color::Normalized& color) {
    if (_format != PixelFormat::RGBA) return;
    // Outside the image getNColor gives transparent black and setColor then drops the result, so
    // the point needs no test here.
    setColor(point, Color(Color::SourceMinusAlphaBlending(getNColor(point), color)));
}

Color::Normalized ImageData::getNColor(const Point& point) const {
    if (_format != PixelFormat::RGBA || !_contains(point)) return {0.0f, 0.0f, 0.0f, 0.0f};
    const std::uint8_t* pixel = getPixel(point.x, point.y);
    return Color(pixel[0], pixel[1], pixel[2], pixel[3]).getNRGBAColor();
}

void ImageData::fillColor(const Color& color, const Rect& rect) {
    // Encoding comes before clipping, so an unsupported format throws even when the rectangle is
    // empty.
    const PixelBytes pixel = encodePixel(color, _format);
    const Run columns = clipRun(rect.x, getWidth(), rect.x, getWidth(), rect.width);
    const Run rows = clipRun(rect.y, getHeight(), rect.y, getHeight(), rect.height);
    if (columns.count == 0 || rows.count == 0) return;

    std::uint8_t* firstRow = getPixel(columns.to, rows.to);
    for (std::size_t column = 0; column < columns.count; ++column) {
        std::copy_n(pixel.begin(), _pixelSize, firstRow + column * _pixelSize);
    }
    // The finished first row is the pattern for the others. Only the rectangle's own bytes are
    // copied, which leaves the pixels beside it untouched.
    for (std::size_t row = 1; row < rows.count; ++row) {
        std::copy_n(firstRow, columns.count * _pixelSize, getPixel(columns.to, rows.to + row));
    }
}

void ImageData::clear() {
    std::fill_n(getBuffer(), getLength(), 0);
}

bool ImageData::_contains(const Point& point) const {
    // The sign tests matter because getPixel takes unsigned positions, where a negative one would
    // become a huge offset.
    return point.x >= 0 && point.y >= 0 && std::cmp_less(point.x, getWidth()) &&
           std::cmp_less(point.y, getHeight());
}

}  // namespace zarvo::image
