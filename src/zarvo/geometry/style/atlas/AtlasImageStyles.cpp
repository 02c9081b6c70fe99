#include "zarvo/geometry/style/atlas/AtlasImageStyles.h"

#include "zarvo/geometry/raster/TransparentImage.h"
#include "zarvo/image/packer/FlexiblePacker.h"
#include "zarvo/math/Scalar.h"

namespace zarvo::geometry::style {

using image::ImageData;

ImageStyle::ImageStyle(std::shared_ptr<ImageData> image, const StyleData& data)
    : StyleBase(data), _image(std::move(image)) {
    _size = {static_cast<float>(_image->getWidth()), static_cast<float>(_image->getHeight())};
    _visible = true;
}

void ImageStyle::build(ImageData& atlas, const ImageData::Rect& rect) {
    const ImageData::Rect bounds = _image->getBounds();
    _setUvs(TexelCenter(atlas, rect.x, rect.y),
            TexelCenter(atlas, rect.x + bounds.width - 1, rect.y + bounds.height - 1));
    atlas.fillBitmap(*_image, ImageData::Point(rect.x, rect.y));
}

AtlasImageStyles::AtlasImageStyles(std::string name, image::PixelFormat pixelFormat)
    : StylesBase(std::move(name), graphics::SamplerFilterType::Linear), _pixelFormat(pixelFormat) {}

std::shared_ptr<ImageData> AtlasImageStyles::_doBuild() {
    if (_styles.empty()) return raster::MakeTransparentImage({1, 1});

    const ImageData::Size largest(_maxSize.x, _maxSize.y);
    image::packer::FlexiblePacker packer(math::getPowerNumber(largest.width),
                                         math::getPowerNumber(largest.height));
    // A margin around every image that widens with the number of images.
    packer.setPadding(static_cast<unsigned int>(static_cast<double>(_styles.size()) * 2.5));
    // The gap keeps linear filtering from mixing neighbours, and a pattern starts one texel in,
    // so even a lone pattern needs it to keep its last column and row.
    constexpr float kGap = 1.0f;
    for (const auto& [id, style] : _styles) {
        packer.pack({style->getSize().x + kGap, style->getSize().y + kGap});
    }

    auto atlas = raster::MakeTransparentImage(packer.getSize(), _pixelFormat);
    const auto& rects = packer.getRects();
    std::size_t index = 0;
    for (const auto& [id, style] : _styles) {
        style->build(*atlas, rects.at(index++));
    }
    return atlas;
}

}  // namespace zarvo::geometry::style
