/*
 * Turns whole texel positions into normalised texture coordinates.
 */
#include "zarvo/geometry/style/StyleBase.h"

#include "zarvo/image/ImageData.h"

namespace zarvo::geometry::style {

// Column 1 of an image 4 texels wide gives 1.5 / 4 = 0.375.
Vector2f TexelCenter(const image::ImageData& image, int x, int y) {
    return {(static_cast<float>(x) + 0.5f) / static_cast<float>(image.getWidth()),
            (static_cast<float>(y) + 0.5f) / static_cast<float>(image.getHeight())};
}

}  // namespace zarvo::geometry::style
