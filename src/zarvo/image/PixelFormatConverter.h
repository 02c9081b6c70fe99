#pragma once

#include <memory>

#include "zarvo/image/Color.h"

namespace zarvo::image {

class ImageData;

/// Converts whole images between pixel formats. The caller makes `dst` with the size of `src`;
/// a conversion given another size, or pixels of the wrong width, does nothing.
class PixelFormatConverter {
public:
    PixelFormatConverter() = delete;

    /// A copy in RGB565 or RGBA4444 of an RGB or RGBA image; any other image itself.
    [[nodiscard]] static std::shared_ptr<ImageData> PackTo16Bits(std::shared_ptr<ImageData> image);

    static void RGBAtoRGB(ImageData* dst, const ImageData& src, bool premultiply);
    static void RGBAtoGray(ImageData* dst, const ImageData& src, bool premultiply);
    static void RGBAtoRGBA4444(ImageData* dst, const ImageData& src);
    /// RGBA5551 has no PixelFormat of its own; `dst` is of any two-byte format.
    static void RGBAtoRGBA5551(ImageData* dst, const ImageData& src);

    static void RGBtoRGBA(ImageData* dst, const ImageData& src);
    static void RGBtoRGB565(ImageData* dst, const ImageData& src);
    static void RGBtoGray(ImageData* dst, const ImageData& src);

    static void GrayToRGB(ImageData* dst, const ImageData& src);
    static void GrayToRGBA(ImageData* dst, const ImageData& src);
    static void GrayAlphaToRGBA(ImageData* dst, const ImageData& src);

    static void RGB565ToRGBA(ImageData* dst, const ImageData& src);
    static void RGBA4444ToRGBA(ImageData* dst, const ImageData& src);

    /// `color` with the source's alpha, and `color` multiplied by it.
    static void AlphaToRGBA(ImageData* dst, const ImageData& src, const Color& color);
    static void AlphaToRGB(ImageData* dst, const ImageData& src, const Color& color);
};

}  // namespace zarvo::image
