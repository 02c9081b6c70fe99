/*
 * Holds a collection's styles by id and turns them into one shared image, whose layout the
 * subclass decides. Styles go in first; build() then measures them, works out the widest line for
 * each level and calls _doBuild(). The finished image also serves as the key under which the
 * device caches the texture.
 */
#include "zarvo/geometry/style/StylesBase.h"

#include <algorithm>

#include "zarvo/geometry/style/IStyle.h"
#include "zarvo/geometry/style/StyleData.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/image/ImageData.h"

namespace zarvo::geometry::style {
namespace {

/// The palette rounds widths to whole pixels.
constexpr float kRounding = 1.0f;

/// A style's columns in the palette, one per level from 0.
int columnsOf(const IStyle& style) {
    // A width below 1 still counts as one column.
    return std::max(static_cast<int>(style.getSize().x), 1);
}

float widthOf(const IStyle& style, int level) {
    const StyleData& data = style.getData(level);
    // The outline runs along both sides: size 10 and strokeSize 1 give 10 + 2 + 1 = 13.
    return data.size + 2.0f * std::max(data.strokeSize, 0.0f) + kRounding;
}

/// Past its own columns the shader reads a neighbour's, which can be any of the palette's.
std::vector<float> widestLinesOf(const std::map<std::uint32_t, std::shared_ptr<IStyle>>& styles) {
    int columns = 0;
    float widest = 0.0f;
    for (const auto& [id, style] : styles) {
        columns = std::max(columns, columnsOf(*style));
        for (int level = 0; level < columnsOf(*style); ++level) {
            widest = std::max(widest, widthOf(*style, level));
        }
    }
    // The extra entry at the end serves the levels past the last column. With one style of widths
    // 5, 6, 8 and another of a single width 4, the result is 5, 8, 8, 8: at level 1 the second
    // style has no column, so it counts as the widest, 8.
    std::vector<float> byLevel(static_cast<std::size_t>(columns) + 1, 0.0f);
    for (int level = 0; level < columns; ++level) {
        for (const auto& [id, style] : styles) {
            const float width = level < columnsOf(*style) ? widthOf(*style, level) : widest;
            byLevel[level] = std::max(byLevel[level], width);
        }
    }
    byLevel.back() = widest;
    return byLevel;
}

}  // namespace

StylesBase::StylesBase(std::string name, graphics::SamplerFilterType filter)
    : _name(std::move(name)), _filter(filter) {}

void StylesBase::addStyle(std::uint32_t id, const std::shared_ptr<IStyle>& style) {
    // Dropping null here lets build() dereference each entry unchecked.
    if (style) _styles.try_emplace(id, style);
}

void StylesBase::addPattern(const std::shared_ptr<pattern::IPattern>& pattern) {
    _patterns.push_back(pattern);
}

void StylesBase::build() {
    if (_image) return;

    // The subclass reads _maxSize while laying out, so this must precede _doBuild().
    for (const auto& [id, style] : _styles) {
        _maxSize.x = std::max(_maxSize.x, style->getSize().x);
        _maxSize.y = std::max(_maxSize.y, style->getSize().y);
    }
    _widestLines = std::make_shared<const std::vector<float>>(widestLinesOf(_styles));
    _image = _doBuild();
    _pixelUv = {1.0f / static_cast<float>(_image->getWidth()),
                1.0f / static_cast<float>(_image->getHeight())};
}

const std::shared_ptr<IStyle>& StylesBase::getStyle(std::uint32_t id) const {
    // The function returns a reference, so the null handle has to outlive the call.
    static const std::shared_ptr<IStyle> kNone;
    if (_styles.empty()) return kNone;

    const auto found = _styles.find(id);
    // The map is ordered by id, so begin() is the lowest one.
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
