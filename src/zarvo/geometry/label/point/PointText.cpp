#include "zarvo/geometry/label/point/PointText.h"

#include <algorithm>
#include <stdexcept>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/geometry/label/IIcon.h"
#include "zarvo/geometry/label/point/ImageQuad.h"
#include "zarvo/image/ImageData.h"

namespace zarvo::geometry::label {

using style::LayoutType;

void PointText::copyFrom(const PointText& other) {
    _copyFrom(other);
    _layout = other._layout;
    _size = other._size;
    _layouts = other._layouts;
    _images = other._images;
    _spacings = other._spacings;
}

void PointText::reset() {
    LabelPartBase::reset();
    clearImages();
    _layout = _layouts.front();
}

void PointText::addImage(const std::shared_ptr<image::ImageData>& image, float lineSpacing) {
    float gap = 0.0f;
    if (!_images.empty()) {
        const auto above = static_cast<float>(_images.back()->getHeight());
        gap = _spacings.back() * above - above;
    }
    _size = {std::max(_size.width, image->getWidth()),
             gap + static_cast<float>(_size.height + image->getHeight())};
    _images.push_back(image);
    _spacings.push_back(lineSpacing);
}

void PointText::clearImages() {
    _images.clear();
    _spacings.clear();
    _size = {};
}

void PointText::setLayouts(const std::vector<LayoutType>& layouts) {
    if (!layouts.empty()) _layouts = layouts;
}

void PointText::makeBound(const IIcon& icon) {
    const Vector2f corner = _anchor.screenPosition + _cornerBeside(icon) * _anchor.viewScale;
    _chunk->setLabelBound({corner, corner + ToVector2f(_size) * _anchor.viewScale});
}

Vector2f PointText::_cornerBeside(const IIcon& icon) const {
    const Vector2f size = ToVector2f(_size);
    const Vector2f centered = size * -0.5f;
    const Vector2f iconMin = -icon.getCenter();
    const Vector2f iconMax = iconMin + ToVector2f(icon.getImageSize());
    switch (_layout) {
        case LayoutType::Top: return {centered.x, iconMin.y - size.y};
        case LayoutType::Bottom: return {centered.x, iconMax.y};
        case LayoutType::Left: return {iconMin.x - size.x, centered.y};
        case LayoutType::Right: return {iconMax.x, centered.y};
        default: return centered;
    }
}

void PointText::makeCompetitionBound(float) {
    _chunk->setCompetitionBound(_chunk->getLabelBound().getBox());
}

void PointText::draw(image::ImageData& atlas, const base::toolkit::PointT<int>& position) const {
    int y = 0;
    for (std::size_t i = 0; i < _images.size(); ++i) {
        const image::ImageData& line = *_images[i];
        atlas.fillBitmap(line, {position.x + _indentOf(line), position.y + y});
        // The spacing comes from a style file, and may be anything.
        const float next =
            _spacings[i] * static_cast<float>(line.getHeight()) + static_cast<float>(y);
        y = math::saturatingCast<std::int16_t>(next);
    }
}

int PointText::_indentOf(const image::ImageData& line) const {
    const int spare = static_cast<int>(_size.width) - static_cast<int>(line.getWidth());
    switch (_layout) {
        case LayoutType::Center:
        case LayoutType::Top:
        case LayoutType::Bottom: return spare / 2;
        case LayoutType::Left: return spare;
        case LayoutType::Right: return 0;
    }
    throw std::out_of_range("unknown text layout");
}

std::uint32_t PointText::fillVertices(base::container::ByteArray& bytes,
                                      const base::toolkit::PointT<int>& position,
                                      const Vector2f& texelSize) const {
    const Box2f& box = _chunk->getLabelBound().getBox();
    LabelQuad quad = MakeImageQuad(box, position, ToVector2f(_size), texelSize,
                                   LabelVertexData::MakeColor(_dimmed, _alpha));
    _transform.apply(quad, box.getCenter());
    bytes.write(quad);
    return 1;
}

}  // namespace zarvo::geometry::label
