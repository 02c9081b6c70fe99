/*
 * Rewrites the pixels of one image into another of a different format. Each conversion that takes
 * a `dst` hands convert() a small function from source pixel to target pixel, and convert() does
 * the checks and the walk over the rows. Pixels travel as byte arrays; colorOf(), wordOf() and
 * pixelOf() turn them into colours or 16-bit words and back. PackTo16Bits() makes its own target
 * and then uses two of these conversions.
 */
#include "zarvo/image/PixelFormatConverter.h"

#include <array>
#include <cstring>

#include "zarvo/image/ImageData.h"

namespace zarvo::image {
namespace {

template <std::size_t N>
using Pixel = std::array<std::uint8_t, N>;

constexpr std::uint8_t kOpaque = 255;

/// Writes `map(source pixel)` to every pixel of `dst`.
template <std::size_t SourceSize, typename Map>
void convert(ImageData* dst, const ImageData& src, Map map) {
    // The target width follows from what `map` returns, so a function returning Pixel<3> fits
    // three-byte targets only. sizeof does not run the call.
    constexpr std::size_t kTargetSize = sizeof(map(Pixel<SourceSize>{}));
    // Only pixel widths are compared, not formats: GrayAlpha, RGB565, RGBA4444 and Gray16 all have
    // two bytes and pass alike, so the caller must pick the conversion that suits the source.
    if (!dst || dst->getSize() != src.getSize() || src.getPixelSize() != SourceSize ||
        dst->getPixelSize() != kTargetSize) {
        return;
    }

    const std::size_t width = src.getWidth();
    for (std::size_t y = 0; y < src.getHeight(); ++y) {
        const std::uint8_t* from = src.getPixel(0, y);
        std::uint8_t* to = dst->getPixel(0, y);
        for (std::size_t x = 0; x < width; ++x, from += SourceSize, to += kTargetSize) {
            Pixel<SourceSize> pixel;
            std::memcpy(pixel.data(), from, SourceSize);
            std::memcpy(to, map(pixel).data(), kTargetSize);
        }
    }
}

Color colorOf(Pixel<3> p) {
    return {p[0], p[1], p[2], kOpaque};
}

Color colorOf(Pixel<4> p) {
    return {p[0], p[1], p[2], p[3]};
}

Pixel<4> pixelOf(Color color) {
    return {color.getRed(), color.getGreen(), color.getBlue(), color.getAlpha()};
}

// The low byte comes first whatever the machine's own order: the bytes 0x34, 0x12 make 0x1234, and
// pixelOf() undoes it.
std::uint16_t wordOf(Pixel<2> p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

Pixel<2> pixelOf(std::uint16_t word) {
    return {static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8)};
}

// Only the parameter `alpha` scales the channels; the alpha inside `color` is ignored. The cast
// drops the fraction.
Pixel<3> premultiplied(Color color, std::uint8_t alpha) {
    const float factor = Color::Invert255() * alpha;
    const auto scale = [factor](std::uint8_t channel) {
        return static_cast<std::uint8_t>(factor * channel);
    };
    return {scale(color.getRed()), scale(color.getGreen()), scale(color.getBlue())};
}

}  // namespace

// `image` must not be null, since its format is read at once. In the default case the result is
// the very object passed in, so a change to one shows in the other.
std::shared_ptr<ImageData> PixelFormatConverter::PackTo16Bits(std::shared_ptr<ImageData> image) {
    const auto packAs = [&](PixelFormat format, void (*convert)(ImageData*, const ImageData&)) {
        auto packed = std::make_shared<ImageData>(image->getSize(), format);
        convert(packed.get(), *image);
        return packed;
    };
    switch (image->getPixelFormat()) {
        case PixelFormat::RGB: return packAs(PixelFormat::RGB565, RGBtoRGB565);
        case PixelFormat::RGBA: return packAs(PixelFormat::RGBA4444, RGBAtoRGBA4444);
        default: return image;
    }
}

// Without `premultiply` the alpha is just dropped, so colour stored under clear pixels shows up:
// (200, 100, 50, 0) gives (200, 100, 50), but (0, 0, 0) with it.
void PixelFormatConverter::RGBAtoRGB(ImageData* dst, const ImageData& src, bool premultiply) {
    convert<4>(dst, src, [premultiply](Pixel<4> p) {
        return premultiply ? premultiplied(colorOf(p), p[3]) : Pixel<3>{p[0], p[1], p[2]};
    });
}

void PixelFormatConverter::RGBAtoGray(ImageData* dst, const ImageData& src, bool premultiply) {
    convert<4>(dst, src, [premultiply](Pixel<4> p) {
        return Pixel<1>{premultiply ? colorOf(p).getGraywithalpha() : colorOf(p).getGray()};
    });
}

void PixelFormatConverter::RGBAtoRGBA4444(ImageData* dst, const ImageData& src) {
    convert<4>(dst, src,
               [](Pixel<4> p) { return pixelOf(Color::ConvertColortoRGBA4444(colorOf(p))); });
}

void PixelFormatConverter::RGBAtoRGBA5551(ImageData* dst, const ImageData& src) {
    convert<4>(dst, src, [](Pixel<4> p) {
        const auto reduce = [](std::uint8_t channel) {
            return static_cast<int>(Color::Invert255() * 31.0f * channel);
        };
        // Red takes bits 11 to 15, green 6 to 10, blue 1 to 5 and alpha bit 0, which any alpha but
        // zero sets. Reduced channels of 31, 0, 0 on an opaque pixel make 0xF801, stored as 0x01,
        // 0xF8.
        return pixelOf(static_cast<std::uint16_t>(reduce(p[0]) << 11 | reduce(p[1]) << 6 |
                                                  reduce(p[2]) << 1 | (p[3] != 0 ? 1 : 0)));
    });
}

void PixelFormatConverter::RGBtoRGBA(ImageData* dst, const ImageData& src) {
    convert<3>(dst, src, [](Pixel<3> p) { return Pixel<4>{p[0], p[1], p[2], kOpaque}; });
}

void PixelFormatConverter::RGBtoRGB565(ImageData* dst, const ImageData& src) {
    convert<3>(dst, src, [](Pixel<3> p) {
        return pixelOf(Color::ConvertRGBAtoRGB565(colorOf(p).getRGBAColor()));
    });
}

void PixelFormatConverter::RGBtoGray(ImageData* dst, const ImageData& src) {
    convert<3>(dst, src, [](Pixel<3> p) { return Pixel<1>{colorOf(p).getGray()}; });
}

void PixelFormatConverter::GrayToRGB(ImageData* dst, const ImageData& src) {
    convert<1>(dst, src, [](Pixel<1> p) { return Pixel<3>{p[0], p[0], p[0]}; });
}

void PixelFormatConverter::GrayToRGBA(ImageData* dst, const ImageData& src) {
    convert<1>(dst, src, [](Pixel<1> p) { return Pixel<4>{p[0], p[0], p[0], kOpaque}; });
}

void PixelFormatConverter::GrayAlphaToRGBA(ImageData* dst, const ImageData& src) {
    convert<2>(dst, src, [](Pixel<2> p) { return Pixel<4>{p[0], p[0], p[0], p[1]}; });
}

void PixelFormatConverter::RGB565ToRGBA(ImageData* dst, const ImageData& src) {
    convert<2>(dst, src,
               [](Pixel<2> p) { return pixelOf(Color(Color::ConvertRGB565toRGBA(wordOf(p)))); });
}

void PixelFormatConverter::RGBA4444ToRGBA(ImageData* dst, const ImageData& src) {
    convert<2>(dst, src,
               [](Pixel<2> p) { return pixelOf(Color::ConvertRGBA4444toColor(wordOf(p))); });
}

// The source byte replaces the alpha of `color`, and the colour itself stays unscaled: (10, 20,
// 30) with a source byte of 128 gives (10, 20, 30, 128).
void PixelFormatConverter::AlphaToRGBA(ImageData* dst, const ImageData& src, const Color& color) {
    convert<1>(dst, src, [color](Pixel<1> p) {
        return Pixel<4>{color.getRed(), color.getGreen(), color.getBlue(), p[0]};
    });
}

// RGB has no place for alpha, so the colour is scaled instead; a source byte of 0 gives black.
void PixelFormatConverter::AlphaToRGB(ImageData* dst, const ImageData& src, const Color& color) {
    convert<1>(dst, src, [color](Pixel<1> p) { return premultiplied(color, p[0]); });
}

}  // namespace zarvo::image
