/*
 * Declares a map-backed icon store in which addImage() fills the map and getImage() reads it, with
 * one blank image shared by the unknown names.
 */
#pragma once

#include <map>

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/geometry/raster/IIconManager.h"

namespace zarvo::geometry::raster {

/// The icon store that every style set owns.
class IconManager final : public base::object::ObjectBase<IIconManager> {
public:
    void initialize() override;
    void release() override;

    void addImage(const std::string& name, const std::shared_ptr<image::ImageData>& image) override;
    std::shared_ptr<image::ImageData> getImage(const std::string& name) const override;

private:
    // A name stored with a null image counts as found, so getImage() returns null for it, not the
    // blank.
    std::map<std::string, std::shared_ptr<image::ImageData>> _images;
    std::shared_ptr<image::ImageData> _nullImage;
};

}  // namespace zarvo::geometry::raster
