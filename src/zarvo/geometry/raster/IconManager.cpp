/*
 * Keeps icons in a map by name and answers a lookup that finds no entry with one shared blank
 * pixel, made in initialize().
 */
#include "zarvo/geometry/raster/IconManager.h"

#include "zarvo/geometry/raster/TransparentImage.h"

namespace zarvo::geometry::raster {

void IconManager::initialize() {
    _nullImage = MakeTransparentImage({1, 1});
}

void IconManager::release() {
    // `_nullImage` stays, so a lookup after release() still gives the blank pixel.
    _images.clear();
}

void IconManager::addImage(const std::string& name,
                           const std::shared_ptr<image::ImageData>& image) {
    _images[name] = image;
}

std::shared_ptr<image::ImageData> IconManager::getImage(const std::string& name) const {
    const auto found = _images.find(name);
    return found != _images.end() ? found->second : _nullImage;
}

}  // namespace zarvo::geometry::raster
