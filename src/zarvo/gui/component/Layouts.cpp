/*
 * Arranges child components in one row or one column over a background quad of a single colour.
 * Adding or removing children changes the child list together with the grid counts and the size
 * arrays, so the three must stay in step. In the vertex pass the layout records the point its
 * children start from and writes its own quad.
 */
#include "zarvo/gui/component/Layouts.h"

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/geometry/serialization/PrimitiveData.h"
#include "zarvo/image/ImageData.h"

namespace zarvo::app::api::gui::component {

using geometry::serialization::PrimitiveData;

namespace {

constexpr unsigned int kLargestLayout = 10000;

}  // namespace

GuiComponentLayoutBase::GuiComponentLayoutBase(GuiBase* owner, std::string id)
    : GuiComponentBase(owner, std::move(id)) {
    _name = "GuiComponentLayoutBase";
    _rectCount = 1;
    setMinSize({1U, 1U});
    setMaxSize({kLargestLayout, kLargestLayout});
    _bitmap = MakeFilledBitmap(2, 2, image::Color(0xFFFFFF00));
    _contentSize = {2.0F, 2.0F};
    _calculateLayoutSize();
}

// Resets the counts along with the arrays, so the next addChild() builds the grid from nothing. A
// child that is also held elsewhere lives on.
void GuiComponentLayoutBase::removeChildren() {
    _children.clear();
    _rowHeights.clear();
    _columnWidths.clear();
    _gridRows = 0;
    _gridColumns = 0;
}

void GuiComponentLayoutBase::_doUpdatingVertex(
    const std::shared_ptr<base::container::ByteArray>& bytes) {
    // Comes before the corners are computed, so that they see whatever the recalculation changes;
    // a root skips it.
    if (_parent) _calculateLayoutSize();
    const Vector2f min = _topLeft();
    _childrenStartPoint = min;
    const Vector2f max = min + _contentSize * _dpScale;
    const float bitmapWidth = _bitmap ? static_cast<float>(_bitmap->getWidth()) : 0.0F;
    const float bitmapHeight = _bitmap ? static_cast<float>(_bitmap->getHeight()) : 0.0F;
    // The centre of the background's bitmap at both corners: a flat fill of its colour.
    const Vector2f uv{_atlasSize.x > 0.0F
                          ? (static_cast<float>(_atlasRect.x) + bitmapWidth / 2.0F) / _atlasSize.x
                          : 0.0F,
                      _atlasSize.y > 0.0F
                          ? (static_cast<float>(_atlasRect.y) + bitmapHeight / 2.0F) / _atlasSize.y
                          : 0.0F};
    // With an atlas 512 wide, the rectangle at x = 10 and a bitmap 2 wide, u is (10 + 1) / 512 at
    // both corners.
    PrimitiveData::FillSpriteQuadVertices(*bytes, _vertexColor(), {min, max, uv, uv});
    _finishQuads(min, max);
}

HorizontalLayout::HorizontalLayout(GuiBase* owner, std::string id)
    : GuiComponentLayoutBase(owner, std::move(id)) {
    _name = "HorizontalLayout";
}

// Each child brings its own column, and all share one row: three children give three column widths
// and one row height. A null child is ignored.
void HorizontalLayout::addChild(const std::shared_ptr<GuiComponentBase>& child, Vertical,
                                Horizontal) {
    if (!child) return;
    _children.push_back(child);
    _adopt(child);
    ++_gridColumns;
    _gridRows = 1;
    _columnWidths.emplace_back();
    if (_rowHeights.empty()) _rowHeights.emplace_back();
}

VerticalLayout::VerticalLayout(GuiBase* owner, std::string id)
    : GuiComponentLayoutBase(owner, std::move(id)) {
    _name = "VerticalLayout";
}

// The transpose of the horizontal case: each child brings its own row, and the one column width is
// created with the first child.
void VerticalLayout::addChild(const std::shared_ptr<GuiComponentBase>& child, Vertical,
                              Horizontal) {
    if (!child) return;
    _children.push_back(child);
    _adopt(child);
    ++_gridRows;
    _gridColumns = 1;
    if (_columnWidths.empty()) _columnWidths.emplace_back();
    _rowHeights.emplace_back();
}

}  // namespace zarvo::app::api::gui::component
