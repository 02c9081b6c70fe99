#include "zarvo/geometry/style/StylesBase.h"

#include <algorithm>

#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/image/ImageData.h"

namespace zarvo::geometry::style {

StylesBase::StylesBase(std::string name, graphics::SamplerFilterType filter)
    : _name(std::move(name)), _filter(filter) {}

void StylesBase::addStyle(std::uint32_t id, const std::shared_ptr<IStyle>& style) {
    if (style) _styles.try_emplace(id, style);
}

void StylesBase::addPattern(const std::shared_ptr<pattern::IPattern>& pattern) {
    _patterns.push_back(pattern);
}

void StylesBase::build() {
    if (_image) return;

    for (const auto& [id, style] : _styles) {
        _maxSize.x = std::max(_maxSize.x, style->getSize().x);
        _maxSize.y = std::max(_maxSize.y, style->getSize().y);
    }
    _image = _doBuild();
    _pixelUv = {1.0f / static_cast<float>(_image->getWidth()),
                1.0f / static_cast<float>(_image->getHeight())};
}

const std::shared_ptr<IStyle>& StylesBase::getStyle(std::uint32_t id) const {
    static const std::shared_ptr<IStyle> kNone;
    if (_styles.empty()) return kNone;

    const auto found = _styles.find(id);
    return (found != _styles.end() ? found : _styles.begin())->second;
}

std::shared_ptr<graphics::texture::ITexture> StylesBase::getTexture(
    graphics::device::IGraphicsDevice& device) {
    if (!_image) return nullptr;
    return device.getCachedTexture(_image, {.minFilter = _filter, .magFilter = _filter});
}

void StylesBase::removeTexture(graphics::device::IGraphicsDevice& device) {
    if (_image) device.removeCachedTexture(_image);
}

}  // namespace zarvo::geometry::style
