#include "zarvo/geometry/font/GlyphPainter.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "zarvo/image/ImageData.h"

namespace zarvo::geometry::font {
namespace {

using image::Color;
using image::ImageData;
using image::PixelFormat;
using Pixels = std::int64_t;

constexpr int kOpaque = 255;

/// `weight` 255ths of `front` and the rest of `back`, with an alpha of its own.
Color mix(Color front, Color back, int weight, int alpha) {
    const auto channel = [weight](int inFront, int behind) {
        return (weight * inFront + (kOpaque - weight) * behind) / kOpaque;
    };
    return {channel(front.getRed(), back.getRed()), channel(front.getGreen(), back.getGreen()),
            channel(front.getBlue(), back.getBlue()), alpha};
}

/// An image that text can be drawn into.
class Canvas {
public:
    explicit Canvas(ImageData& image)
        : _image(image), _packed(image.getPixelFormat() == PixelFormat::RGBA4444) {
        if (!_packed && image.getPixelFormat() != PixelFormat::RGBA) {
            // Text is drawn into RGBA and RGBA4444 images only; other formats are refused.
            throw std::logic_error("Not implemented");
        }
    }

    [[nodiscard]] bool isPacked() const { return _packed; }

    /// Lays the bitmap's top left corner at (x, y), and replaces each pixel beneath it by
    /// `shade(pixel, column, row)`.
    template <typename Shade>
    void paint(const GlyphBitmap& bitmap, Pixels x, Pixels y, Shade shade) {
        const Pixels firstColumn = std::max<Pixels>(-x, 0);
        const Pixels endColumn = std::min<Pixels>(bitmap.width, _image.getWidth() - x);
        const Pixels endRow = std::min<Pixels>(bitmap.rows, _image.getHeight() - y);
        if (firstColumn >= endColumn) return;
        const std::size_t pixelSize = _image.getPixelSize();
        for (Pixels row = std::max<Pixels>(-y, 0); row < endRow; ++row) {
            // The pixels of a row lie side by side, so only the first is looked up.
            std::uint8_t* pixel = _image.getPixel(x + firstColumn, y + row);
            for (Pixels column = firstColumn; column < endColumn; ++column, pixel += pixelSize) {
                _store(pixel, shade(_load(pixel), static_cast<int>(column), static_cast<int>(row)));
            }
        }
    }

private:
    Color _load(const std::uint8_t* pixel) const {
        if (!_packed) return {pixel[0], pixel[1], pixel[2], pixel[3]};
        std::uint16_t value = 0;
        std::memcpy(&value, pixel, sizeof value);
        return Color::ConvertRGBA4444toColor(value);
    }

    void _store(std::uint8_t* pixel, Color color) const {
        if (_packed) {
            const std::uint16_t value = Color::ConvertColortoRGBA4444(color);
            std::memcpy(pixel, &value, sizeof value);
        } else {
            const std::uint32_t value = color.getABGRColor();
            std::memcpy(pixel, &value, sizeof value);
        }
    }

    ImageData& _image;
    const bool _packed;
};

Pixels baselineOf(const TextGlyphsInfo& line, int top) {
    return Pixels{top} + line.rect.height + line.rect.y;
}

}  // namespace

void PaintLine(ImageData& image, base::toolkit::PointT<int> origin, const TextGlyphsInfo& line,
               const RenderBitmapOption& option) {
    Canvas canvas(image);
    const Pixels baseline = baselineOf(line, origin.y);
    Pixels pen = origin.x;
    for (const auto& glyph : line.glyphs) {
        const GlyphBitmap& fill = glyph->fill;
        const auto shade = [&](Color pixel, int column, int row) {
            const int ink = fill.at(column, row);
            return mix(option.color, pixel, ink, std::min(pixel.getAlpha() + ink, kOpaque));
        };
        canvas.paint(fill, pen + fill.left, baseline - fill.top, shade);
        pen += Pixels{option.characterSpace} + glyph->advance;
    }
}

void PaintOutlinedLine(ImageData& image, base::toolkit::PointT<int> origin,
                       const TextGlyphsInfo& line, const RenderBitmapOption& option) {
    Canvas canvas(image);
    if (line.glyphs.empty()) return;

    const Pixels baseline = baselineOf(line, origin.y);
    // The first outline must not reach out to the left of the origin.
    Pixels pen = origin.x + std::max<Pixels>(option.stroke, -line.glyphs.front()->outer().left);
    for (const auto& glyph : line.glyphs) {
        const GlyphBitmap& fill = glyph->fill;
        const GlyphBitmap& outline = glyph->outer();
        const auto shade = [&](Color pixel, int column, int row) {
            const int ink =
                fill.at(column + outline.left - fill.left, row + fill.top - outline.top);
            if (ink > 0) return mix(option.color, option.strokeColor, ink, kOpaque);

            const int edge = outline.at(column, row);
            const int alpha = std::max<int>(pixel.getAlpha(), edge);
            // In RGBA the outline goes behind what is there, and so spares the glyph before.
            return canvas.isPacked() ? mix(option.strokeColor, pixel, edge, alpha)
                                     : mix(pixel, option.strokeColor, pixel.getAlpha(), alpha);
        };
        canvas.paint(outline, std::max<Pixels>(pen + outline.left, 0), baseline - outline.top,
                     shade);
        pen += Pixels{option.characterSpace} + glyph->advance;
    }
}

}  // namespace zarvo::geometry::font
