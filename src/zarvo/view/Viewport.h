/*
 * Holds one rectangle by value and derives the centre and margined areas from it on request, so
 * nothing has to be kept in step when the rectangle changes.
 */
#pragma once

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/view/IViewport.h"

namespace zarvo::view {

/// The copyable viewport. It starts as one pixel at the origin.
class Viewport final : public base::object::ObjectBase<IViewport> {
public:
    Viewport() = default;
    explicit Viewport(const Rectangle& rectangle) : _rectangle(rectangle) {}

    const Rectangle& getRectangle() const override { return _rectangle; }
    // Takes the rectangle as it is, so an empty one stays empty.
    void setRectangle(const Rectangle& rectangle) override { _rectangle = rectangle; }
    Vector2d getCenter() const override;

    Rectangle getLocalMarginedViewport(int margin) const override;
    Rectangle getLocalMarginedViewport(const Margin& margin) const override;
    Corners getLocalMarginedViewportEdges(int margin) const override;
    Corners getLocalMarginedViewportEdges(const Margin& margin) const override;

private:
    Rectangle _rectangle{0, 0, 1, 1};
};

}  // namespace zarvo::view
