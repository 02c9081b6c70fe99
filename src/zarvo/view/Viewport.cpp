/*
 * Computes a viewport's centre and its margined rectangles and corners, where a single margin
 * number is first spread to all four sides.
 */
#include "zarvo/view/Viewport.h"

namespace zarvo::view {
namespace {

IViewport::Corners cornersOf(const IViewport::Rectangle& rectangle) {
    const double left = rectangle.x;
    const double top = rectangle.y;
    const double right = left + rectangle.width;
    const double bottom = top + rectangle.height;
    // Counter-clockwise as seen on screen, where y grows downwards, starting at the top left.
    return {{{left, top}, {left, bottom}, {right, bottom}, {right, top}}};
}

}  // namespace

Vector2d Viewport::getCenter() const {
    return {_rectangle.x + _rectangle.width * 0.5, _rectangle.y + _rectangle.height * 0.5};
}

Viewport::Rectangle Viewport::getLocalMarginedViewport(int margin) const {
    return getLocalMarginedViewport(Margin{margin, margin, margin, margin});
}

Viewport::Rectangle Viewport::getLocalMarginedViewport(const Margin& margin) const {
    // Local means measured from the viewport's own corner: 64 by 48 with margin 10 gives {-10,
    // -10, 84, 68}, wherever the viewport lies.
    return {-margin.left, -margin.top, _rectangle.width + margin.left + margin.right,
            _rectangle.height + margin.top + margin.bottom};
}

Viewport::Corners Viewport::getLocalMarginedViewportEdges(int margin) const {
    return cornersOf(getLocalMarginedViewport(margin));
}

Viewport::Corners Viewport::getLocalMarginedViewportEdges(const Margin& margin) const {
    return cornersOf(getLocalMarginedViewport(margin));
}

}  // namespace zarvo::view
