#pragma once

#include "zarvo/geometry/style/StyleBase.h"
#include "zarvo/geometry/style/StylesBase.h"
#include "zarvo/image/PixelFormat.h"

namespace zarvo::geometry::style {

/// A style that is one image in an atlas. The image must not be null.
class ImageStyle final : public StyleBase<> {
public:
    explicit ImageStyle(std::shared_ptr<image::ImageData> image, const StyleData& data = {});

    void build(image::ImageData& atlas, const base::toolkit::RectangleT<int>& rect) override;

private:
    std::shared_ptr<image::ImageData> _image;
};

/// Image styles and patterns packed into one texture, so that a line drawn with any of them binds
/// just that.
class AtlasImageStyles final : public StylesBase {
public:
    AtlasImageStyles(std::string name, image::PixelFormat pixelFormat);

private:
    std::shared_ptr<image::ImageData> _doBuild() override;

    image::PixelFormat _pixelFormat;
};

}  // namespace zarvo::geometry::style
