#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/base/toolkit/PointT.h"
#include "zarvo/base/toolkit/RectangleT.h"
#include "zarvo/base/toolkit/SizeT.h"
#include "zarvo/image/Color.h"
#include "zarvo/image/ImageHeader.h"
#include "zarvo/image/PixelFormat.h"

namespace zarvo::image {

/// A bitmap whose rows run from the top down, each padded to a multiple of four bytes.
/// One thread fills it; after that it is shared and only read. Every pixel operation is clipped to
/// the images involved, and does nothing for a format it does not support.
class ImageData final : public base::object::ObjectBase<base::object::IObject> {
public:
    using Point = base::toolkit::PointT<int>;
    using Rect = base::toolkit::RectangleT<int>;
    using Size = base::toolkit::SizeT<unsigned int>;

    /// Sizes come from files, so the constructors throw std::length_error beyond this many bytes.
    static constexpr std::uint32_t kMaxLength = 256u << 20;

    /// The pixels start out undefined. Throws std::logic_error for an invalid format.
    ImageData(std::uint32_t width, std::uint32_t height, PixelFormat format);
    ImageData(const Size& size, PixelFormat format);
    explicit ImageData(const ImageHeader& header);
    /// Copies `pixels`, which has this image's padded rows; what it lacks is zero.
    ImageData(std::uint32_t width, std::uint32_t height, PixelFormat format,
              std::span<const std::uint8_t> pixels);
    /// Adopts `pixels`, which must hold getLength() bytes.
    ImageData(std::uint32_t width, std::uint32_t height, PixelFormat format,
              std::unique_ptr<std::uint8_t[]> pixels);

    ImageData(const ImageData& other);
    ImageData(ImageData&& other) noexcept;
    ImageData& operator=(const ImageData&) = delete;

    std::uint32_t getWidth() const { return _size.width; }
    std::uint32_t getHeight() const { return _size.height; }
    const Size& getSize() const { return _size; }
    /// The whole image as a rectangle at the origin.
    Rect getBounds() const {
        return {0, 0, static_cast<int>(_size.width), static_cast<int>(_size.height)};
    }
    PixelFormat getPixelFormat() const { return _format; }
    /// Bytes of a pixel, of a padded row and of the whole buffer.
    std::uint32_t getPixelSize() const { return _pixelSize; }
    std::uint32_t getLineByteLength() const { return _rowLength; }
    std::uint32_t getLength() const { return _rowLength * _size.height; }

    std::uint8_t* getBuffer() { return _buffer.get(); }
    const std::uint8_t* getBuffer() const { return _buffer.get(); }
    /// The first byte of a pixel, which must lie inside the image.
    std::uint8_t* getPixel(std::size_t x, std::size_t y) { return getBuffer() + _offsetOf(x, y); }
    const std::uint8_t* getPixel(std::size_t x, std::size_t y) const {
        return getBuffer() + _offsetOf(x, y);
    }

    /// Blends `rect` of `src` over this image at `point`, both RGBA. Does nothing at all when the
    /// rectangle would pass the right or bottom edge.
    void drawBitmap(const ImageData& src, const Rect& rect, const Point& point);
    void drawBitmap(const ImageData& src) { drawBitmap(src, src.getBounds(), {}); }

    /// Blends colours like drawBitmap, but adds the alphas.
    void overlayBitmap(const ImageData& src, const Rect& rect, const Point& point);
    void overlayBitmap(const ImageData& src, const Point& point) {
        overlayBitmap(src, src.getBounds(), point);
    }

    /// Copies `rect` of `src`, which has the same format, to `point`.
    void fillBitmap(const ImageData& src, const Rect& rect, const Point& point = {});
    void fillBitmap(const ImageData& src, const Point& point = {}) {
        fillBitmap(src, src.getBounds(), point);
    }
    /// Copies like fillBitmap, with rows and columns exchanged.
    void fillBitmapReverseWH(const ImageData& src, const Rect& rect, const Point& point);

    /// For Alpha and Gray.
    void setColor(const Point& point, std::uint8_t value);
    /// For RGB and RGBA.
    void setColor(const Point& point, const Color& color);
    void setColor(const Point& point, std::uint32_t rgba) { setColor(point, Color(rgba)); }
    /// For RGBA.
    void setColorWithAlphaBlending(const Point& point, const Color::Normalized& color);
    /// For RGBA; transparent black for other formats and outside the image.
    [[nodiscard]] Color::Normalized getNColor(const Point& point) const;

    /// Throws std::logic_error for GrayAlpha and Gray16.
    void fillColor(const Color& color, const Rect& rect);
    void fillColor(const Color& color) { fillColor(color, getBounds()); }

    /// Sets every byte to zero, whatever the format.
    void clear();

private:
    std::size_t _offsetOf(std::size_t x, std::size_t y) const {
        return y * _rowLength + x * _pixelSize;
    }
    bool _contains(const Point& point) const;

    Size _size;
    PixelFormat _format;
    std::uint32_t _pixelSize;
    std::uint32_t _rowLength;
    std::unique_ptr<std::uint8_t[]> _buffer;
};

}  // namespace zarvo::image
