/*
 * Turns an image and its layout size into textured quads. The image setters store the bitmap and
 * derive the content size before they call _calculateLayoutSize; _doUpdatingVertex later scales
 * that size by _dpScale, finds the image through _atlasRect, writes the quads and sets
 * _childrenStartPoint for what lies inside. The subclasses differ in how they cut the rectangle:
 * nine patches, three patches, or one plain line stretched along its parent. Sizes and margins
 * stay unscaled until the vertices are written.
 */
#include "zarvo/gui/component/Bitmaps.h"

#include <array>
#include <cmath>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/geometry/serialization/PrimitiveData.h"
#include "zarvo/image/ImageData.h"

namespace zarvo::app::api::gui::component {

using geometry::serialization::PrimitiveData;

namespace {

float ratio(double value, double total) {
    return total != 0.0 ? static_cast<float>(value / total) : 0.0F;
}

}  // namespace

Bitmap::Bitmap(GuiBase* owner, std::string id) : GuiComponentBase(owner, std::move(id)) {
    _name = "Bitmap";
    _rectCount = 1;
    // One empty slot, one column and one row make a grid of a single cell, which setChild fills
    // later.
    _children.emplace_back();
    _columnWidths.emplace_back();
    _rowHeights.emplace_back();
    _alignment = {};
    _bitmap = MakeFilledBitmap(2, 2, image::Color(0));
    _contentSize = {2.0F, 2.0F};
    _calculateLayoutSize();
}

void Bitmap::setImage(const std::shared_ptr<image::ImageData>& image) {
    if (!IsDrawableImage(image)) return;
    _bitmap = image;
    _bitmapDirty = true;
    // A fixed size wins over the image's own: a 64 by 64 image in a component fixed at 20 by 20 is
    // laid out at 20 by 20.
    _contentSize = _usingFixedSize ? _fixedSize
                                   : Vector2f{static_cast<float>(image->getWidth()),
                                              static_cast<float>(image->getHeight())};
    _calculateLayoutSize();
}

// Leaves exactly one child, dropping an earlier one. Null is ignored, so the current child cannot
// be cleared this way.
void Bitmap::setChild(const std::shared_ptr<GuiComponentBase>& child) {
    if (!child) return;
    _children.assign(1, child);
    _adopt(child);
    _gridRows = 1;
    _gridColumns = 1;
}

void Bitmap::_doUpdatingVertex(const std::shared_ptr<base::container::ByteArray>& bytes) {
    const Vector2f size = _usingFixedSize ? _fixedSize : _contentSize;
    const Vector2f min = _topLeft();
    _childrenStartPoint = min;
    const Vector2f max = min + size * _dpScale;

    auto [uvMin, uvMax] = _edgeExactTexture(min, max);
    // Only the v ends change places, so the picture is mirrored top to bottom while the quad and
    // the children's start stay put.
    if (_flipY) std::swap(uvMin.y, uvMax.y);
    PrimitiveData::FillSpriteQuadVertices(*bytes, _vertexColor(), {min, max, uvMin, uvMax});
    _finishQuads(min, max);
}

NinePatchBitmap::NinePatchBitmap(GuiBase* owner, std::string id) : Bitmap(owner, std::move(id)) {
    _name = "NinePatchBitmap";
    _rectCount = 9;
}

// Margins are in image pixels, and what they leave over is the part that stretches: a 32 by 32
// image with 10 on each side has a static size of 20 and a stretch size of 12 in both directions.
void NinePatchBitmap::setImageStaticMargin(const Size& imageSize, const Margin& margin) {
    _imageStaticMargin = margin;
    _staticMargin = margin;
    _staticSize = {margin.left + margin.right, margin.top + margin.bottom};
    _stretchSize = {static_cast<float>(imageSize.width) - _staticSize.width,
                    static_cast<float>(imageSize.height) - _staticSize.height};
    _fixedPart = {_staticSize.width, _staticSize.height};
    if (_bitmap) setMinSize(_bitmap->getSize());
    _calculateLayoutSize();
}

void NinePatchBitmap::setImage(const std::shared_ptr<image::ImageData>& image) {
    if (!IsDrawableImage(image)) return;
    // Stored first, because setImageStaticMargin takes the minimum size from _bitmap.
    _bitmap = image;
    const Size size = image->getSize();
    // Margins of 0 on both axes count as not set and are replaced by thirds, rounded down: 32
    // gives 10. Once non-zero, they are kept for later images.
    if (_staticSize.width == 0.0F && _staticSize.height == 0.0F) {
        const auto third = [](unsigned int side) { return static_cast<float>(side / 3); };
        setImageStaticMargin(
            size, {third(size.width), third(size.width), third(size.height), third(size.height)});
    }
    _bitmapDirty = true;
    _contentSize = {static_cast<float>(size.width), static_cast<float>(size.height)};
    _stretchSize = {static_cast<float>(size.width) - _staticSize.width,
                    static_cast<float>(size.height) - _staticSize.height};
    _fixedPart = {_staticSize.width, _staticSize.height};
    setMinSize(size);
    _calculateLayoutSize();
}

void NinePatchBitmap::_doUpdatingVertex(const std::shared_ptr<base::container::ByteArray>& bytes) {
    const float s = _dpScale;
    const Vector2f size = _contentSize;
    const Vector2f p = _topLeft();
    const auto [l, r, t, b] = std::array{_staticMargin.left, _staticMargin.right, _staticMargin.top,
                                         _staticMargin.bottom};
    _updateChunk(p, p + size * s);
    // Children begin inside the left and top borders, not at the image's corner as in Bitmap.
    _childrenStartPoint = p + Vector2f{l * s, t * s};

    // The borders keep their scaled width and the middle takes the rest: a width of 100 with
    // borders of 10 at scale 2, starting at 0, gives 0, 20, 180 and 200.
    const std::array<float, 4> xs{p.x, p.x + l * s, p.x + (size.x - r) * s, p.x + size.x * s};
    const std::array<float, 4> ys{p.y, p.y + t * s, p.y + (size.y - b) * s, p.y + size.y * s};

    const float tu = _atlasSize.x != 0.0F ? 1.0F / _atlasSize.x : 0.0F;
    const float tv = _atlasSize.y != 0.0F ? 1.0F / _atlasSize.y : 0.0F;
    const auto x = static_cast<float>(_atlasRect.x);
    const auto y = static_cast<float>(_atlasRect.y);
    const auto w = static_cast<float>(_atlasRect.width);
    const auto h = static_cast<float>(_atlasRect.height);
    // The outer edges are the image's own, moved inwards only as far as a magnified border needs
    // (edgeInset): further in the borders would lose part of a texel, further out they would blend
    // with the atlas padding. The side patches sample the centre of the middle band's first row,
    // which they repeat over their height; its edge would blend it with the corners' last row.
    const auto inset = [s](float border) {
        return static_cast<float>(EdgeInset(border * s, border, false));
    };
    // Entries go in pairs, the start and end of the left, middle and right part. A 32 pixel wide
    // image at atlas x 0 with borders of 10 gives the inset, 10, 10, 22, 22 and 32 less the inset,
    // before scaling by tu.
    const std::array<float, 6> us{(x + inset(l)) * tu, (x + l) * tu,     (x + l) * tu,
                                  (x + w - r) * tu,    (x + w - r) * tu, (x + w - inset(r)) * tu};
    const std::array<float, 7> vs{(y + inset(t)) * tv, (y + t) * tv,     (y + t) * tv,
                                  (y + h - b) * tv,    (y + h - b) * tv, (y + h - inset(b)) * tv,
                                  (y + t + 0.5F) * tv};

    struct Patch {
        int x0, y0, x1, y1, u0, v0, u1, v1;
    };
    // The first four numbers index xs and ys, the last four us and vs. The left and right side
    // patches use entry 6 of vs at both ends, so v is constant over their height, while the centre
    // patch runs from entry 2 to 3.
    constexpr std::array<Patch, 9> kPatches{{{0, 0, 1, 1, 0, 0, 1, 1},
                                             {1, 0, 2, 1, 2, 0, 3, 1},
                                             {2, 0, 3, 1, 4, 0, 5, 1},
                                             {0, 1, 1, 2, 0, 6, 1, 6},
                                             {1, 1, 2, 2, 2, 2, 3, 3},
                                             {2, 1, 3, 2, 4, 6, 5, 6},
                                             {0, 2, 1, 3, 0, 4, 1, 5},
                                             {1, 2, 2, 3, 2, 4, 3, 5},
                                             {2, 2, 3, 3, 4, 4, 5, 5}}};
    for (const Patch& patch : kPatches) {
        PrimitiveData::FillSpriteQuadVertices(*bytes, _vertexColor(),
                                              {{xs[patch.x0], ys[patch.y0]},
                                               {xs[patch.x1], ys[patch.y1]},
                                               {us[patch.u0], vs[patch.v0]},
                                               {us[patch.u1], vs[patch.v1]}});
    }
    _finishQuads(p, {xs[3], ys[3]}, false);
}

ThreePatchBitmap::ThreePatchBitmap(GuiBase* owner, std::string id) : Bitmap(owner, std::move(id)) {
    _name = "ThreePatchBitmap";
    _rectCount = 3;
}

// Only the left and right margins count, as the three parts each span the full height. A 50 pixel
// wide image with 16 on each side leaves 18 to stretch.
void ThreePatchBitmap::setImageStaticMargin(const Size& imageSize, const Margin& margin) {
    _staticLeft = margin.left;
    _staticRight = margin.right;
    _staticWidth = _staticLeft + _staticRight;
    _stretchSize = {static_cast<float>(imageSize.width) - _staticWidth,
                    static_cast<float>(imageSize.height)};
    _fixedPart = {_staticWidth, 0.0F};
    if (_bitmap) setMinSize(_bitmap->getSize());
    _calculateLayoutSize();
}

void ThreePatchBitmap::setImage(const std::shared_ptr<image::ImageData>& image) {
    if (!IsDrawableImage(image)) return;
    _bitmap = image;
    const Size size = image->getSize();
    // A total of 0 counts as no margins. An image narrower than 3 pixels has thirds of 0, so its
    // whole width stretches.
    if (_staticWidth == 0.0F) {
        const auto third = static_cast<float>(size.width / 3);
        setImageStaticMargin(size, {third, third, 0.0F, 0.0F});
    }
    _bitmapDirty = true;
    _contentSize = {static_cast<float>(size.width), static_cast<float>(size.height)};
    _stretchSize = {static_cast<float>(size.width) - _staticWidth, static_cast<float>(size.height)};
    _fixedPart = {_staticWidth, 0.0F};
    setMinSize(size);
    _calculateLayoutSize();
}

void ThreePatchBitmap::_doUpdatingVertex(const std::shared_ptr<base::container::ByteArray>& bytes) {
    const float s = _dpScale;
    const Vector2f size = _contentSize;
    const Vector2f p = _topLeft();
    _updateChunk(p, p + size * s);
    _childrenStartPoint = p + Vector2f{_staticLeft * s, 0.0F};

    const std::array<float, 4> xs{p.x, p.x + _staticLeft * s, p.x + (size.x - _staticRight) * s,
                                  p.x + size.x * s};
    const float y0 = p.y;
    const float y1 = p.y + size.y * s;

    const float tu = _atlasSize.x != 0.0F ? 1.0F / _atlasSize.x : 0.0F;
    const float tv = _atlasSize.y != 0.0F ? 1.0F / _atlasSize.y : 0.0F;
    const auto x = static_cast<float>(_atlasRect.x);
    const auto y = static_cast<float>(_atlasRect.y);
    const auto w = static_cast<float>(_atlasRect.width);
    const auto h = static_cast<float>(_atlasRect.height);
    const float l = _staticLeft;
    const float r = _staticRight;
    const auto inset = [s](float border) {
        return static_cast<float>(EdgeInset(border * s, border, false));
    };
    // Top and bottom are outer edges for the three parts alike, so one inset serves them.
    const auto ey = static_cast<float>(EdgeInset(y1 - y0, h, true));
    const std::array<float, 6> us{(x + inset(l)) * tu, (x + l) * tu,     (x + l) * tu,
                                  (x + w - r) * tu,    (x + w - r) * tu, (x + w - inset(r)) * tu};
    const float v0 = (y + ey) * tv;
    const float v1 = (y + h - ey) * tv;
    // us holds two entries per part, hence the doubled index, while neighbours share a cut line in
    // xs and so meet without a gap: part 1 takes xs 1 to 2 and us 2 to 3.
    for (int part = 0; part < 3; ++part) {
        PrimitiveData::FillSpriteQuadVertices(
            *bytes, _vertexColor(),
            {{xs[part], y0}, {xs[part + 1], y1}, {us[2 * part], v0}, {us[2 * part + 1], v1}});
    }
    _finishQuads(p, {xs[3], y1}, false);
}

VerticalDividingLine::VerticalDividingLine(GuiBase* owner, std::string id)
    : Bitmap(owner, std::move(id)) {
    _name = "VerticalDividingLine";
}

void VerticalDividingLine::setLineColor(const image::Color& color) {
    if (_bitmap) _bitmap->fillColor(color);
}

void VerticalDividingLine::_doUpdatingVertex(
    const std::shared_ptr<base::container::ByteArray>& bytes) {
    // Passing true makes x the running direction, so this line is drawn horizontally and y holds
    // its thickness.
    _writeLine(bytes, true);
}

HorizontalDividingLine::HorizontalDividingLine(GuiBase* owner, std::string id)
    : Bitmap(owner, std::move(id)) {
    _name = "HorizontalDividingLine";
}

void HorizontalDividingLine::setLineColor(const image::Color& color) {
    if (_bitmap) _bitmap->fillColor(color);
}

void HorizontalDividingLine::_doUpdatingVertex(
    const std::shared_ptr<base::container::ByteArray>& bytes) {
    // Passing false makes y the running direction: the line stands upright and x holds its
    // thickness.
    _writeLine(bytes, false);
}

void Bitmap::_writeLine(const std::shared_ptr<base::container::ByteArray>& bytes, bool across) {
    // A line spans its layout: across a vertical one, or down a horizontal one.
    if (_parent) {
        // Returns a reference so that its result can be assigned to. The other axis is left alone:
        // under a parent layout 200 wide, a content size of 2 by 3 becomes 200 by 3.
        const auto along = [across](auto& v) -> auto& {
            return across ? v.x : v.y;
        };
        along(_contentSize) = along(_parent->getLayoutSize());
        _calculateLayoutSize();
        // The parent must have set its children's start point before this runs, or the line lands
        // at an old place. Without a parent the line keeps its own size and position.
        along(_position) = along(_parent->getChildrenStartPoint());
    }
    const Vector2f min = _topLeft();
    _childrenStartPoint = min;
    const Vector2f max = min + _contentSize * _dpScale;
    const Rect& r = _atlasRect;
    // The bitmap is of the line's colour alone, so every pixel samples its centre: reaching its
    // edges would blend the outer rows with the atlas around it once the line is magnified.
    const Vector2f centre{ratio(r.x + r.width * 0.5, _atlasSize.x),
                          ratio(r.y + r.height * 0.5, _atlasSize.y)};
    // The same point for both texture corners keeps u and v constant: a 2 by 2 rectangle at (10,
    // 20) in a 100 by 100 atlas gives (0.11, 0.21) throughout.
    PrimitiveData::FillSpriteQuadVertices(*bytes, _vertexColor(), {min, max, centre, centre});
    _finishQuads(min, max);
}

}  // namespace zarvo::app::api::gui::component
