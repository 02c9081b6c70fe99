#pragma once

#include <array>

#include "zarvo/base/object/IObject.h"
#include "zarvo/base/toolkit/MarginT.h"
#include "zarvo/base/toolkit/RectangleT.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::view {

/// A rectangle of the host's surface in pixels, with y growing downwards.
class IViewport : public virtual base::object::IObject {
public:
    using Rectangle = base::toolkit::RectangleT<int>;
    using Margin = base::toolkit::MarginT<int>;
    /// Top left, bottom left, bottom right, top right.
    using Corners = std::array<Vector2d, 4>;

    [[nodiscard]] virtual const Rectangle& getRectangle() const = 0;
    virtual void setRectangle(const Rectangle& rectangle) = 0;
    /// In surface coordinates.
    [[nodiscard]] virtual Vector2d getCenter() const = 0;

    /// The rectangle in the view's own coordinates, grown outwards by the margin.
    [[nodiscard]] virtual Rectangle getLocalMarginedViewport(int margin) const = 0;
    [[nodiscard]] virtual Rectangle getLocalMarginedViewport(const Margin& margin) const = 0;
    [[nodiscard]] virtual Corners getLocalMarginedViewportEdges(int margin) const = 0;
    [[nodiscard]] virtual Corners getLocalMarginedViewportEdges(const Margin& margin) const = 0;
};

}  // namespace zarvo::view
