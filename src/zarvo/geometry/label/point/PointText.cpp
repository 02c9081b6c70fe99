/*
 * Stacks a label's text lines into one block, places it against the icon, copies it into an atlas
 * and emits it as a single quad. Adding a line takes only its size, so the block's extent is known
 * before any pixels are fetched. makeBound() has to run before makeCompetitionBound() and
 * fillVertices(), since both read the box it stores. Lines and their spacings are parallel lists
 * that grow and empty together.
 */
#include "zarvo/geometry/label/point/PointText.h"

#include <algorithm>
#include <stdexcept>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/geometry/label/IIcon.h"
#include "zarvo/geometry/label/LabelRevision.h"
#include "zarvo/geometry/label/point/ImageQuad.h"
#include "zarvo/image/ImageData.h"

namespace zarvo::geometry::label {

using style::LayoutType;

// `_show` is not carried over: this text keeps its own value.
void PointText::copyFrom(const PointText& other) {
    LabelRevision::Bump();
    _copyFrom(other);
    _layout = other._layout;
    _size = other._size;
    _layouts = other._layouts;
    _lines = other._lines;
    _spacings = other._spacings;
}

void PointText::reset() {
    LabelPartBase::reset();
    clearImages();
    // There is a front to take, as `_layouts` starts with one entry and setLayouts() ignores empty
    // lists.
    _layout = _layouts.front();
}

void PointText::addImage(const std::shared_ptr<image::ImageData>& image, float lineSpacing) {
    LabelRevision::Bump();
    // A line given drawn is held as it is.
    auto line = std::make_shared<DeferredImage>(image->getSize(), [image] { return image; });
    line->adopt(image);
    addImage(line, lineSpacing);
}

void PointText::addImage(const std::shared_ptr<DeferredImage>& image, float lineSpacing) {
    LabelRevision::Bump();
    const image::ImageData::Size& size = image->getSize();
    float gap = 0.0f;
    if (!_lines.empty()) {
        const auto above = static_cast<float>(_lines.back()->getSize().height);
        gap = _spacings.back() * above - above;
    }
    _size = {std::max(_size.width, size.width),
             gap + static_cast<float>(_size.height + size.height)};
    _lines.push_back(image);
    _spacings.push_back(lineSpacing);
}

std::vector<std::shared_ptr<image::ImageData>> PointText::getImages() const {
    std::vector<std::shared_ptr<image::ImageData>> images;
    images.reserve(_lines.size());
    for (const auto& line : _lines) {
        images.push_back(line->get());
    }
    return images;
}

// Lines without held pixels are left out, so an index here need not match the line's own.
std::vector<std::shared_ptr<image::ImageData>> PointText::getDrawnImages() const {
    std::vector<std::shared_ptr<image::ImageData>> images;
    for (const auto& line : _lines) {
        if (auto drawn = line->getDrawn()) images.push_back(std::move(drawn));
    }
    return images;
}

std::vector<image::ImageData::Size> PointText::getLineSizes() const {
    std::vector<image::ImageData::Size> sizes;
    sizes.reserve(_lines.size());
    for (const auto& line : _lines) {
        sizes.push_back(line->getSize());
    }
    return sizes;
}

void PointText::clearImages() {
    LabelRevision::Bump();
    _lines.clear();
    _spacings.clear();
    _size = {};
}

void PointText::setLayouts(const std::vector<LayoutType>& layouts) {
    LabelRevision::Bump();
    if (!layouts.empty()) _layouts = layouts;
}

void PointText::makeBound(const IIcon& icon) {
    const Vector2f corner = _anchor.screenPosition + _cornerBeside(icon) * _anchor.viewScale;
    _chunk->setLabelBound({corner, corner + ToVector2f(_size) * _anchor.viewScale});
}

// Y grows downwards. With a 60 by 20 text and a 32 by 32 icon centred at (16, 16), Top gives (-30,
// -36) and Right gives (16, -10).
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
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        const auto pixels = _lines[i]->get();
        const image::ImageData& line = *pixels;
        atlas.fillBitmap(line, {position.x + _indentOf(line.getSize()), position.y + y});
        // The spacing comes from a style file, and may be anything.
        const float next =
            _spacings[i] * static_cast<float>(line.getHeight()) + static_cast<float>(y);
        // Casting a float beyond the range of int would be undefined, so the offset is clamped
        // first.
        y = math::saturatingCast<std::int16_t>(next);
    }
}

int PointText::_indentOf(const image::ImageData::Size& line) const {
    const int spare = static_cast<int>(_size.width) - static_cast<int>(line.width);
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
    // Only the quad is transformed; the stored label bound stays as it was.
    _transform.apply(quad, box.getCenter());
    bytes.write(quad);
    return 1;
}

}  // namespace zarvo::geometry::label
