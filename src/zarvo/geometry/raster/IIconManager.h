#pragma once

#include <memory>
#include <string>

#include "zarvo/base/object/IObject.h"

namespace zarvo::image {
class ImageData;
}

namespace zarvo::geometry::raster {

/// The icons of a style set, by name. Filled before the set is published, and takes no lock.
class IIconManager : public base::object::IObject {
public:
    virtual void initialize() = 0;
    /// Removes all icons.
    virtual void release() = 0;

    /// Replaces an icon of the same name.
    virtual void addImage(const std::string& name,
                          const std::shared_ptr<image::ImageData>& image) = 0;
    /// An unknown name gives one transparent pixel, or null before initialize().
    virtual std::shared_ptr<image::ImageData> getImage(const std::string& name) const = 0;
};

}  // namespace zarvo::geometry::raster
