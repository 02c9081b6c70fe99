/*
 * Lays out a tree of components on nested grids and places their images in one shared atlas. Three
 * passes run in order: packBitmapResource asks for one atlas rectangle per component,
 * drawBitmapResource copies the images in and works out sizes from the children up, and
 * updateVertexData sets positions from the root down. The first two both take children before
 * their parent, because a rectangle is found again only by its place in that order. Layout sizes
 * are kept unscaled and are multiplied by _dpScale when positions are worked out.
 */
#include "zarvo/gui/component/GuiComponentBase.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

#include "zarvo/app/IAppEngine.h"
#include "zarvo/common/Log.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/graphics/renderable/IRenderable.h"
#include "zarvo/graphics/texture/ITexture.h"
#include "zarvo/gui/GuiBase.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/image/PixelFormatConverter.h"
#include "zarvo/image/packer/FlexiblePacker.h"
#include "zarvo/image/packer/PackExecutor.h"
#include "zarvo/math/Scalar.h"
#include "zarvo/physics/bound/IBoundingVolume.h"
#include "zarvo/physics/chunk/IChunk.h"
#include "zarvo/scene/mesh/IMesh.h"
#include "zarvo/scene/node/shape/IShape.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api::gui::component {

namespace {

// Starting the minimum at this value and the maximum at its negative lets the first quad set both
// extremes.
constexpr float kLargest = std::numeric_limits<float>::max();
// Two triangles of three indices each. Chunk offsets and lengths are counted in indices, not in
// quads.
constexpr std::uint32_t kIndicesPerQuad = 6;

// Atomic, so that ids made on different threads stay distinct.
std::atomic<int> nextAutoId{0};

/// A size past the largest that an unsigned int holds stays at the largest.
unsigned int scaled(unsigned int value, float scale) {
    return math::saturatingCast<unsigned int>(static_cast<float>(value) * scale);
}

/// The image as RGBA; the atlas holds nothing else.
std::shared_ptr<const image::ImageData> asRgba(const std::shared_ptr<image::ImageData>& image) {
    using image::PixelFormat;
    using image::PixelFormatConverter;
    // An RGBA image is handed back without a copy; the const result keeps the caller from changing
    // the source.
    if (image->getPixelFormat() == PixelFormat::RGBA) return image;
    auto rgba = std::make_shared<image::ImageData>(image->getSize(), PixelFormat::RGBA);
    switch (image->getPixelFormat()) {
        case PixelFormat::RGB: PixelFormatConverter::RGBtoRGBA(rgba.get(), *image); break;
        case PixelFormat::Gray: PixelFormatConverter::GrayToRGBA(rgba.get(), *image); break;
        // For any other format the caller gets null and leaves the atlas rectangle unfilled.
        default: return nullptr;
    }
    return rgba;
}

}  // namespace

bool IsDrawableImage(const std::shared_ptr<image::ImageData>& image) {
    constexpr unsigned int kLargestSide = 4096;
    if (!image || image->getWidth() == 0 || image->getHeight() == 0 ||
        image->getPixelFormat() == image::PixelFormat::None) {
        return false;
    }
    // A side of exactly 4096 passes and one of 4097 is refused.
    if (image->getWidth() > kLargestSide || image->getHeight() > kLargestSide) {
        common::log2Warn(common::kCoreTag,
                         "a widget image of %u x %u pixels passes the largest of %u a side, and "
                         "is left out",
                         image->getWidth(), image->getHeight(), kLargestSide);
        return false;
    }
    return true;
}

// Gives how far, in texels, to pull a texture edge inwards so that the centre of the outermost
// pixel samples the centre of the outermost texel. With 5 texels over 9 pixels and both ends
// pulled in, the inset is 0.5 * 4 / 8 = 0.25; the first pixel centre then samples 0.25 + 4.5 / 18
// = 0.5. An image that is not enlarged gets no inset, and the test for one pixel or less also
// avoids a division by zero.
double EdgeInset(double pixels, double texels, bool bothEnds) {
    if (texels <= 0.0 || pixels <= texels || pixels <= 1.0) return 0.0;
    return bothEnds ? 0.5 * (pixels - texels) / (pixels - 1.0)
                    : (pixels - texels) / (2.0 * pixels - 1.0);
}

std::shared_ptr<image::ImageData> MakeFilledBitmap(unsigned int width, unsigned int height,
                                                   const image::Color& color) {
    auto bitmap = std::make_shared<image::ImageData>(width, height, image::PixelFormat::RGBA);
    bitmap->fillColor(color);
    return bitmap;
}

GuiComponentBase::GuiComponentBase(GuiBase* owner, std::string id)
    : _id(std::move(id)), _owner(owner) {
    // The last two values are the scale, as _panelScale reads them, so 1 leaves sizes unchanged.
    _parameters[ParameterType::PixelTranslationScale] = {0.0F, 0.0F, 1.0F, 1.0F};
    _parameters[ParameterType::PixelAnchor] = {0.0F, 0.0F, 1.0F, 1.0F};
    _parameters[ParameterType::PixelRotation] = {0.0F, 0.0F, 0.0F, 1.0F};
    if (owner && owner->getRenderView() && owner->getRenderView()->getGraphicsDevice()) {
        setDpScale(owner->getRenderView()->getGraphicsDevice()->getInfo().displayScale);
    }
    // Left, top, right and bottom, in units before _dpScale. _updateChunk widens the picking box
    // by these amounts.
    _collisionPadding = {20.0F, 20.0F, 20.0F, 20.0F};
    // A call made during construction cannot reach an override in a derived class, and the
    // qualified name makes that plain.
    GuiComponentBase::_initializeEvents();
}

GuiComponentBase::~GuiComponentBase() = default;

std::string GuiComponentBase::GenerateAutoId() {
    return "guiComponent:" + std::to_string(nextAutoId++);
}

// The minimum is set as well, because _updateLayout works the content size out again from the grid
// and would otherwise let it fall below the fixed size.
void GuiComponentBase::setFixedSize(const Size& size) {
    _fixedSize = {static_cast<float>(size.width), static_cast<float>(size.height)};
    setMinSize(size);
}

GuiComponentBase::Size GuiComponentBase::getFixedSize() const {
    return {math::saturatingCast<unsigned int>(_fixedSize.x),
            math::saturatingCast<unsigned int>(_fixedSize.y)};
}

// The limit is stored multiplied by the current scale and divided by it again in _updateLayout, so
// the scale has to be set first. A limit of 100 set at scale 2 is stored as 200 and read back as
// 100.
void GuiComponentBase::setMaxSize(const Size& size) {
    _maxSize = {scaled(size.width, _dpScale), scaled(size.height, _dpScale)};
}

void GuiComponentBase::setMinSize(const Size& size) {
    _minSize = {scaled(size.width, _dpScale), scaled(size.height, _dpScale)};
}

void GuiComponentBase::setStartPoint(const Point& point) {
    // Unlike the layout sizes, this is kept scaled, so it must be divided by _dpScale before the
    // two are added.
    _startPoint = {static_cast<float>(point.x) * _dpScale, static_cast<float>(point.y) * _dpScale};
}

void GuiComponentBase::release() {
    _chunk = nullptr;
    // Children are released one by one, not just dropped, because another holder may keep a child
    // alive and it must not go on pointing to this parent.
    for (const auto& child : _children) {
        if (child) child->release();
    }
    _children.clear();
    _rowHeights.clear();
    _columnWidths.clear();
    _bitmap.reset();
    _parent = nullptr;
}

// Hidden children are counted too, so the total can be larger than the number of quads that
// updateVertexData gives out.
unsigned int GuiComponentBase::getAllRectCount() const {
    unsigned int count = _rectCount;
    for (const auto& child : _children) {
        if (child) count += child->getAllRectCount();
    }
    return count;
}

void GuiComponentBase::setEnable(bool enable) {
    if (enable == _enabled) return;
    _enabled = enable;
    if (enable) {
        _doShow();
    } else {
        _doHide();
    }
    // The new size is measured at once, but the flag is left for packBitmapResource to clear.
    if (_bitmapDirty) _doUpdatingBitmap();
}

void GuiComponentBase::setBackgroundColor(const image::Color& color) {
    if (!_bitmap) return;
    // This paints the bitmap itself, so everyone who shares the handle sees the new colour.
    _bitmap->fillColor(color);
    _bitmapDirty = true;
}

// The rectangle holds four distances: x is left, y top, width right and height bottom.
void GuiComponentBase::setCollisionAreaPadding(const Rect& padding) {
    _collisionPadding = {static_cast<float>(padding.x), static_cast<float>(padding.y),
                         static_cast<float>(padding.width), static_cast<float>(padding.height)};
}

void GuiComponentBase::setPadding(const Margin& padding) {
    _padding = padding;
    _calculateLayoutSize();
}

void GuiComponentBase::setDpScale(double scale) {
    _dpScale = static_cast<float>(scale);
    // Each component converts with its own copy of the scale, so a change has to reach the whole
    // subtree.
    for (const auto& child : _children) {
        if (child) child->setDpScale(scale);
    }
}

// Grows the box to hold both points, which may come in any order.
void GuiComponentBase::expandMinMax(const Vector2f& a, const Vector2f& b) {
    _minPoint = {std::min({_minPoint.x, a.x, b.x}), std::min({_minPoint.y, a.y, b.y})};
    _maxPoint = {std::max({_maxPoint.x, a.x, b.x}), std::max({_maxPoint.y, a.y, b.y})};
    _viewSize = _maxPoint - _minPoint;
}

// Searches depth first, going through a child's whole subtree before its next sibling. If an id
// occurs twice, the first in that order wins. The component itself is not tested.
std::shared_ptr<GuiComponentBase> GuiComponentBase::findComponent(const std::string& id) const {
    for (const auto& child : _children) {
        if (!child) continue;
        if (child->getId() == id) return child;
        if (auto found = child->findComponent(id)) return found;
    }
    return nullptr;
}

const Vector4f& GuiComponentBase::getParameterValue(ParameterType type) const {
    // Static because a reference is returned, and the fallback must outlive the call.
    static const Vector4f kNone{0.0F, 0.0F, 0.0F, 0.0F};
    const auto found = _parameters.find(type);
    return found == _parameters.end() ? kNone : found->second;
}

void GuiComponentBase::panelShown() {
    // A disabled component skips its own show step, but its children are still told.
    if (_enabled) _doShow();
    _doPanelShown();
    for (const auto& child : _children) {
        if (child) child->panelShown();
    }
}

void GuiComponentBase::panelHidden() {
    _doPanelHidden();
    for (const auto& child : _children) {
        if (child) child->panelHidden();
    }
}

void GuiComponentBase::_initializeEvents() {
    _event.sender = this;
    _event.type = 0;
    _event.setGui(_owner);
    _event.setRenderView(_owner ? _owner->getRenderView() : nullptr);
    _event.setGuiComponentId(_id);
}

// With two leaves under one parent, the items are added as first leaf, second leaf, parent, so the
// parent's rectangle has index 2.
void GuiComponentBase::packBitmapResource(PackExecutor* executor) {
    for (const auto& child : _children) {
        if (child) child->packBitmapResource(executor);
    }
    if (_bitmapDirty) {
        // The old size is cleared before measuring, so a component that has lost its image does
        // not keep it.
        _contentSize = {0.0F, 0.0F};
        _bitmapDirty = false;
        _doUpdatingBitmap();
    }
    // A component without an image still asks for one pixel, because leaving an item out would
    // shift the index of everything packed after it.
    const Size size = _bitmap ? _bitmap->getSize() : Size{1U, 1U};
    executor->addPackItem(size);
}

// On entry, index is the first rectangle of this subtree; the return value is the first one after
// it.
unsigned int GuiComponentBase::drawBitmapResource(const std::shared_ptr<image::ImageData>& atlas,
                                                  const std::vector<Rect>& rects,
                                                  unsigned int index) {
    // Rows and columns are reset on each pass because the loop below only ever raises them, and a
    // shrunken child would otherwise keep its old space.
    for (std::uint32_t r = 0; r < _gridRows && r < _rowHeights.size(); ++r)
        _rowHeights[r] = {};
    for (std::uint32_t c = 0; c < _gridColumns && c < _columnWidths.size(); ++c) {
        _columnWidths[c] = {};
    }
    const auto cell = [this](std::uint32_t r, std::uint32_t c) -> GuiComponentBase* {
        // Children are stored row by row: with 3 columns, row 1 and column 2 is child 5. A grid
        // may have more cells than children.
        const std::size_t at = std::size_t{r} * _gridColumns + c;
        return at < _children.size() ? _children[at].get() : nullptr;
    };
    for (std::uint32_t r = 0; r < _gridRows; ++r) {
        for (std::uint32_t c = 0; c < _gridColumns; ++c) {
            GuiComponentBase* child = cell(r, c);
            if (!child) continue;
            index = child->drawBitmapResource(atlas, rects, index);
            // A hidden child takes no room, but it has already used up its rectangles, which keeps
            // the index in step with the packing.
            if (!child->isVisible()) continue;
            // The start point is divided by the scale to match the outer size: a child 40 high
            // with a start point of 20 at scale 2 needs a row of 50. A negative start point does
            // not make the row smaller.
            _rowHeights[r].y =
                std::max(_rowHeights[r].y,
                         child->_outerSize.y + std::max(child->_startPoint.y / _dpScale, 0.0F));
            _columnWidths[c].x =
                std::max(_columnWidths[c].x,
                         child->_outerSize.x + std::max(child->_startPoint.x / _dpScale, 0.0F));
        }
    }
    // This needs the final row heights and column widths, so it cannot be merged into the loop
    // above.
    for (std::uint32_t r = 0; r < _gridRows; ++r) {
        for (std::uint32_t c = 0; c < _gridColumns; ++c) {
            GuiComponentBase* child = cell(r, c);
            if (!child || !child->isVisible()) continue;
            // Inside columns, a nested layout with several rows is offered the full height of its
            // row; inside rows, one with several columns is offered the full width of its column.
            if (_gridColumns >= 2 && child->_gridRows >= 2) {
                child->_expandChildrenSpace({child->_outerSize.x, _rowHeights[r].y});
            } else if (_gridRows >= 2 && child->_gridColumns >= 2) {
                child->_expandChildrenSpace({_columnWidths[c].x, child->_outerSize.y});
            }
        }
    }
    _updateLayout();

    const std::shared_ptr<image::ImageData>& image = _getDrawImage();
    // An index past the end gives an empty rectangle, which limits the copy below to nothing.
    _atlasRect = index < rects.size() ? rects[index] : Rect::Zero();
    if (_visible && image && atlas) {
        // Nothing may spill into a neighbour's rectangle, whatever the image's size or format.
        if (const auto rgba = asRgba(image)) {
            const Rect source{0, 0, std::min<int>(rgba->getWidth(), _atlasRect.width),
                              std::min<int>(rgba->getHeight(), _atlasRect.height)};
            atlas->fillBitmap(*rgba, source, {_atlasRect.x, _atlasRect.y});
        }
    }
    if (atlas) {
        // Kept so that _edgeExactTexture can turn texel positions into fractions of the atlas.
        _atlasSize = {static_cast<float>(atlas->getWidth()),
                      static_cast<float>(atlas->getHeight())};
    }
    return index + 1;
}

// Both counters are passed by reference through the whole walk, so each visible component takes
// the next free chunk and range of quads.
void GuiComponentBase::updateVertexData(int rootIndex,
                                        const std::shared_ptr<base::container::ByteArray>& bytes,
                                        const Chunks& chunks, unsigned int& chunkCounter,
                                        unsigned int& quadCounter) {
    _minPoint = {kLargest, kLargest};
    _maxPoint = {-kLargest, -kLargest};
    setIndex(rootIndex);
    // Returning here leaves the counters alone, so a hidden component takes neither a chunk nor
    // quads.
    if (!_visible) return;

    _chunk = nullptr;
    // When the chunks run out, the component is still drawn but has no chunk to be picked by.
    if (_collisionable && chunkCounter < chunks.size()) {
        _chunk = chunks[chunkCounter++].get();
        // A component of nine quads that follows four others gets offset 24 and length 54.
        _chunk->setIndexOffset(quadCounter * kIndicesPerQuad);
        _chunk->setIndexLength(_rectCount * kIndicesPerQuad);
        _chunk->setId(_id);
    }
    // This moves on before the children are visited, because the component's own quads come ahead
    // of theirs.
    quadCounter += _rectCount;

    // The origin has to be settled before the quads are written, since _topLeft works from it.
    _calculateOrigin();
    _doUpdatingVertex(bytes);

    // Place the grid's children.
    const float dp = _dpScale;
    float y = 0.0F;
    for (std::uint32_t r = 0; r < _gridRows && r < _rowHeights.size(); ++r) {
        float x = 0.0F;
        for (std::uint32_t c = 0; c < _gridColumns && c < _columnWidths.size(); ++c) {
            const std::size_t at = std::size_t{r} * _gridColumns + c;
            if (at >= _children.size() || !_children[at]) continue;
            GuiComponentBase& child = *_children[at];
            // The room that the child leaves free in its cell, in scaled pixels. Alignment decides
            // how much of it goes before the child.
            const Vector2f slack{(_columnWidths[c].x - child._outerSize.x) * dp,
                                 (_rowHeights[r].y - child._outerSize.y) * dp};
            const Vector2f extra =
                c == 0 ? (_stretchAreaSize - _layoutSize) * dp : Vector2f{0.0F, 0.0F};
            Vector2f offset{0.0F, 0.0F};
            switch (child._alignment.horizontal) {
                case Horizontal::Center:
                    offset.x = slack.x / 2.0F;
                    // The spare width is added at column 0 only, and x carries it on to the later
                    // columns. A layout 100 wide in a stretch area 160 wide thus starts 30 further
                    // right at scale 1.
                    x += extra.x / 2.0F;
                    break;
                case Horizontal::Right:
                    offset.x = slack.x;
                    x += extra.x;
                    break;
                default: break;
            }
            switch (child._alignment.vertical) {
                case Vertical::Middle:
                    offset.y = slack.y / 2.0F;
                    y += extra.y / 2.0F;
                    break;
                case Vertical::Bottom:
                    offset.y = slack.y;
                    y += extra.y;
                    break;
                default: break;
            }
            // The position is the corner of the child's content, so its left and top padding are
            // added to the corner of the cell.
            child._position = {_childrenStartPoint.x + dp * child._padding.left + offset.x + x,
                               _childrenStartPoint.y + dp * child._padding.top + offset.y + y};
            if (child._visible) x += dp * child._outerSize.x;
        }
        y += dp * _rowHeights[r].y;
    }

    for (const auto& child : _children) {
        if (child && child->isVisible()) {
            child->updateVertexData(rootIndex, bytes, chunks, chunkCounter, quadCounter);
        }
    }
}

void GuiComponentBase::_calculateOrigin() {
    if (_parent) {
        _originPoint = _parent->_originPoint;
        // This adds to the position that the parent's grid has just set, so it must run exactly
        // once after each placement.
        _position = _position + _startPoint;
        return;
    }
    // For a root, the origin point is the bottom right corner, from which _topLeft goes back by
    // the content size. With a start point of 10 and a width of 100 at scale 1, it lies at 110 for
    // Left, 60 for Center and 10 for Right, so the start point marks the left edge, the middle or
    // the right edge.
    const float dp = _dpScale;
    switch (_origin.horizontal) {
        case Horizontal::Left: _originPoint.x = _startPoint.x + _outerSize.x * dp; break;
        case Horizontal::Center: _originPoint.x = _startPoint.x + _outerSize.x * 0.5F * dp; break;
        case Horizontal::Right: _originPoint.x = _startPoint.x; break;
        default: break;
    }
    switch (_origin.vertical) {
        case Vertical::Top: _originPoint.y = _startPoint.y + _outerSize.y * dp; break;
        case Vertical::Middle: _originPoint.y = _startPoint.y + _outerSize.y * 0.5F * dp; break;
        case Vertical::Bottom: _originPoint.y = _startPoint.y; break;
        default: break;
    }
}

void GuiComponentBase::_doUpdatingBitmap() {
    if (_usingFixedSize) {
        _contentSize = _fixedSize;
    } else if (_bitmap) {
        _contentSize = {static_cast<float>(_bitmap->getWidth()),
                        static_cast<float>(_bitmap->getHeight())};
    }
    _calculateLayoutSize();
}

// Replaces only this component's part of the atlas texture. The rectangle comes from the last
// drawBitmapResource, so the image has to fit the size packed then.
void GuiComponentBase::_updateTexture(const std::shared_ptr<image::ImageData>& image) {
    if (!_owner || !image) return;
    const auto& texture = _owner->getTexture();
    if (!texture) return;
    texture->uploadPartially(image, _atlasRect.x, _atlasRect.y);
    if (_owner->getEngine()) _owner->getEngine()->needDrawing();
}

// Climbs through all ancestors; one without a chunk still passes the bound on.
void GuiComponentBase::_updateBbox(const physics::bound::IBoundingVolume& bound) {
    if (_chunk) _chunk->getBound()->extendBoundary(bound);
    if (_parent) _parent->_updateBbox(bound);
}

// Gives the texture corners for a quad from min to max, pulled in so that an enlarged image does
// not pick up its neighbours in the atlas. A rectangle 5 wide at x 20, in an atlas 100 wide and
// drawn 9 pixels wide, runs from 0.2025 to 0.2475.
std::pair<Vector2f, Vector2f> GuiComponentBase::_edgeExactTexture(const Vector2f& min,
                                                                  const Vector2f& max) const {
    const auto ratio = [](double value, double total) {
        return total != 0.0 ? static_cast<float>(value / total) : 0.0F;
    };
    const Rect& r = _atlasRect;
    const Vector2f scale = _panelScale();
    const double ex = EdgeInset((max.x - min.x) * std::fabs(scale.x), r.width, true);
    const double ey = EdgeInset((max.y - min.y) * std::fabs(scale.y), r.height, true);
    return {{ratio(r.x + ex, _atlasSize.x), ratio(r.y + ey, _atlasSize.y)},
            {ratio(r.x + r.width - ex, _atlasSize.x), ratio(r.y + r.height - ey, _atlasSize.y)}};
}

Vector2f GuiComponentBase::_panelScale() const {
    Vector4f placement{0.0F, 0.0F, 1.0F, 1.0F};
    if (_owner && _owner->getPanelShape() && !_owner->getPanelShape()->getMeshes().empty()) {
        const auto& renderables = _owner->getPanelShape()->getMeshes().front()->getRenderables();
        if (_index >= 0 && static_cast<std::size_t>(_index) < renderables.size()) {
            placement = renderables[_index]->getParameter(ParameterType::PixelTranslationScale);
        }
    }
    // A scale of zero is read as 1, because _updateChunk divides by it.
    return {placement.z != 0.0F ? placement.z : 1.0F, placement.w != 0.0F ? placement.w : 1.0F};
}

void GuiComponentBase::_updateChunk(const Vector2f& p0, const Vector2f& p1) {
    if (!_chunk) return;
    const auto [sx, sy] = _panelScale();
    const float dp = _dpScale;
    // Dividing by the panel's scale keeps the padding the same size on screen: 20 at a display
    // scale of 2 and a panel scale of 4 widens the box by 10, which the panel then draws as 40.
    _chunk->getBound()->fromExtremes(
        {p0.x - dp * _collisionPadding.x / sx, p0.y - dp * _collisionPadding.y / sy, -0.5},
        {p1.x + dp * _collisionPadding.z / sx, p1.y + dp * _collisionPadding.w / sy, 0.5});
    const bool padded = _collisionPadding.x != 0.0F || _collisionPadding.y != 0.0F ||
                        _collisionPadding.z != 0.0F || _collisionPadding.w != 0.0F;
    // Padding can push the box past the parent's. A parent writes its quads before its children
    // do, so this widening is not overwritten in the same pass.
    if (_parent && padded) _parent->_updateBbox(*_chunk->getBound());
}

// Shares the spare space equally among the expanding children. In one column with a layout height
// of 60 and a space of 100, two expanding children get 20 each. A space smaller than the layout
// adds nothing.
void GuiComponentBase::_expandChildrenSpace(const Vector2f& space) {
    std::size_t expanding = 0;
    for (const auto& child : _children) {
        if (child && child->_layoutExpanding) ++expanding;
    }
    if (expanding != 0) {
        const auto k = static_cast<float>(expanding);
        Vector2f extra{0.0F, 0.0F};
        if (_gridRows != 0) extra.y = std::max((space.y - _layoutSize.y) / k, 0.0F);
        if (_gridColumns != 0) extra.x = std::max((space.x - _layoutSize.x) / k, 0.0F);
        if (_gridRows != 0) {
            for (std::uint32_t r = 0; r < _gridRows && r < _rowHeights.size(); ++r) {
                const std::size_t first = std::size_t{r} * _gridColumns;
                // The first child of a row alone decides whether that row grows.
                if (first < _children.size() && _children[first] &&
                    _children[first]->_layoutExpanding) {
                    _rowHeights[r].y += extra.y;
                }
                for (std::uint32_t c = 0; c < _gridColumns && c < _columnWidths.size(); ++c) {
                    const std::size_t at = first + c;
                    if (at < _children.size() && _children[at] && _children[at]->_layoutExpanding) {
                        _columnWidths[c].x += extra.x;
                    }
                }
            }
        }
    }
    // The content size has to follow the new cell sizes.
    _updateLayout();
}

void GuiComponentBase::_updateLayout() {
    _layoutSize = {0.0F, 0.0F};
    for (const Vector2f& width : _columnWidths)
        _layoutSize.x += width.x;
    for (const Vector2f& height : _rowHeights)
        _layoutSize.y += height.y;

    const Vector2f v = _layoutSize + _fixedPart;
    // The limits are stored scaled, so they are brought back to layout units here.
    const Vector2f lo{static_cast<float>(_minSize.width) / _dpScale,
                      static_cast<float>(_minSize.height) / _dpScale};
    const Vector2f hi{static_cast<float>(_maxSize.width) / _dpScale,
                      static_cast<float>(_maxSize.height) / _dpScale};
    const auto clamped = [](float value, float low, float high) {
        // The lower limit is applied last and so wins a conflict: 50 with a low of 80 and a high
        // of 60 gives 80. std::clamp does not allow such limits.
        return std::max(std::min(value, high), low);
    };
    // The first case that fits decides, so a fixed size or a grid goes before the image. A
    // component that fits none keeps its content size.
    if (_usingFixedSize) {
        _contentSize = {clamped(v.x, lo.x, hi.x), clamped(v.y, lo.y, hi.y)};
    } else if (_resizeMode && !_children.empty()) {
        // Value and limits are cut to whole units here: 100.7 with a minimum of 20 and a high
        // maximum gives 100.
        _contentSize = {std::max(std::trunc(std::min(v.x, hi.x)), std::trunc(lo.x)),
                        std::max(std::trunc(std::min(v.y, hi.y)), std::trunc(lo.y))};
    } else if (_gridRows != 0) {
        _contentSize = {clamped(v.x, lo.x, hi.x), clamped(v.y, lo.y, hi.y)};
    } else if (_bitmap) {
        const Size leaf = _leafSize();
        _contentSize = {
            clamped(static_cast<float>(leaf.width), std::trunc(lo.x), std::trunc(hi.x)),
            clamped(static_cast<float>(leaf.height), std::trunc(lo.y), std::trunc(hi.y))};
        _contentSize = {std::trunc(_contentSize.x), std::trunc(_contentSize.y)};
    }
    _calculateLayoutSize();
}

GuiComponentBase::Size GuiComponentBase::_leafSize() const {
    return _bitmap->getSize();
}

// Has to run after any change to content size, padding or fixed part. Content of 100 by 40, with
// padding of 5 on each side and a fixed part of 20 by 10, gives an outer size of 110 by 50 and a
// stretch area of 80 by 30.
void GuiComponentBase::_calculateLayoutSize() {
    _outerSize =
        _contentSize + Vector2f{_padding.left + _padding.right, _padding.top + _padding.bottom};
    _stretchAreaSize = _contentSize - _fixedPart;
}

// Tells how far the quads reach past the content box, first at the left and top, then at the right
// and bottom. It relies on the extremes gathered by updateVertexData. A box from 10 to 110 with
// quads from 4 to 115 gives 6 and 5.
GuiComponentBase::Overhang GuiComponentBase::getOverhang() const {
    const Vector2f boxMin = _topLeft();
    const Vector2f boxMax = boxMin + _contentSize * _dpScale;
    // A root without quads keeps its extremes at their far starting values, so nothing hangs.
    return {{std::max(boxMin.x - _minPoint.x, 0.0F), std::max(boxMin.y - _minPoint.y, 0.0F)},
            {std::max(_maxPoint.x - boxMax.x, 0.0F), std::max(_maxPoint.y - boxMax.y, 0.0F)}};
}

Vector2f GuiComponentBase::_topLeft() const {
    if (_parent) return _position;
    return _originPoint - _contentSize * _dpScale;
}

void GuiComponentBase::_finishQuads(const Vector2f& min, const Vector2f& max, bool updateChunk) {
    if (updateChunk) _updateChunk(min, max);
    // The extremes are gathered in the root, so that its box covers the quads of the whole tree.
    if (_root) {
        _root->expandMinMax(min, max);
    } else {
        expandMinMax(min, max);
    }
    _viewSize = max - min;
}

// Only links the child, which must not be null; storing it in _children is left to the caller. A
// component that has no root acts as the root for its children.
void GuiComponentBase::_adopt(const std::shared_ptr<GuiComponentBase>& child) {
    child->setParent(this);
    if (_root) {
        child->setRoot(_root);
        _index = _root->getIndex();
    } else {
        child->setRoot(this);
    }
    // The child takes over this component's scale, whatever it had before.
    child->setDpScale(_dpScale);
}

}  // namespace zarvo::app::api::gui::component
