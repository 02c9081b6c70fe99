/*
 * Builds a palette with one column per style. The palette takes its width from the number of
 * styles, and each style writes its colours and rounded metrics down its column, then points its
 * texture coordinates there.
 */
#include "zarvo/geometry/style/palette/PalleteStyles.h"

#include <cmath>

#include "zarvo/geometry/raster/TransparentImage.h"
#include "zarvo/math/Scalar.h"

namespace zarvo::geometry::style {
namespace {

constexpr std::uint32_t kPaletteHeight = 4;

int rounded(float width) {
    // std::round takes halves away from zero, so 2.5 becomes 3.
    return math::saturatingCast<int>(std::round(width));
}

}  // namespace

PalleteStyle::PalleteStyle(const StyleData& data) : StyleBase(data) {
    _size = {data.size, 2.0f};
}

void PalleteStyle::build(image::ImageData& image, const base::toolkit::RectangleT<int>& rect) {
    const StyleData& data = getData();
    image.setColor({rect.x, rect.y}, data.color);
    // Without an outline the body colour is repeated, so this row holds a usable colour either
    // way.
    image.setColor({rect.x, rect.y + 1}, data.strokeSize > 0.0f ? data.strokeColor : data.color);
    image.setColor({rect.x, rect.y + 2},
                   image::Color(rounded(data.size), rounded(data.strokeSize), 0, 255));

    const Vector2f uv = TexelCenter(image, rect.x, 0);
    // Both corners are the same point, as the whole style is a single column.
    _setUvs(uv, uv);
}

PalleteStyles::PalleteStyles(std::string name)
    : StylesBase(std::move(name), graphics::SamplerFilterType::Nearest) {}

std::shared_ptr<image::ImageData> PalleteStyles::_doBuild() {
    const auto count = static_cast<std::uint32_t>(_styles.size());
    auto palette = raster::MakeTransparentImage({math::getPowerNumber(count), kPaletteHeight});
    for (std::uint32_t id = 0; id < count; ++id) {
        _styles.at(id)->build(*palette, {static_cast<int>(id), 0, 0, 0});
    }
    return palette;
}

}  // namespace zarvo::geometry::style
