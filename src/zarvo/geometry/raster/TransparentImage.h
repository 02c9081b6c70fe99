#pragma once

#include <memory>

#include "zarvo/image/ImageData.h"

namespace zarvo::geometry::raster {

/// The blank on which palettes, atlases and icons are drawn.
inline std::shared_ptr<image::ImageData> MakeTransparentImage(
    const image::ImageData::Size& size, image::PixelFormat format = image::PixelFormat::RGBA) {
    auto blank = std::make_shared<image::ImageData>(size, format);
    blank->fillColor(image::Color::Transparent());
    return blank;
}

}  // namespace zarvo::geometry::raster
