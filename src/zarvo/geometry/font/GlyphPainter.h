#pragma once

#include "zarvo/geometry/font/IFontRenderer.h"

namespace zarvo::geometry::font {

// These draw a line with its top left corner at `origin`, clipped to the image. They throw
// std::logic_error unless the image is RGBA or RGBA4444.

void PaintLine(image::ImageData& image, base::toolkit::PointT<int> origin,
               const TextGlyphsInfo& line, const RenderBitmapOption& option);

void PaintOutlinedLine(image::ImageData& image, base::toolkit::PointT<int> origin,
                       const TextGlyphsInfo& line, const RenderBitmapOption& option);

}  // namespace zarvo::geometry::font
