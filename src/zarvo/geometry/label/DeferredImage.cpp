/*
 * Draws the pixels on demand and remembers them weakly, so the caller's pointer keeps them alive.
 */
#include "zarvo/geometry/label/DeferredImage.h"

namespace zarvo::geometry::label {

std::shared_ptr<image::ImageData> DeferredImage::get() const {
    if (auto drawn = _drawn.lock()) return drawn;
    auto image = _draw();
    _drawn = image;
    return image;
}

}  // namespace zarvo::geometry::label
