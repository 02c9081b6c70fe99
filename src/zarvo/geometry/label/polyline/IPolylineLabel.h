#pragma once

#include "zarvo/geometry/label/ILabel.h"
#include "zarvo/geometry/label/polyline/PolylineLabelStyleResult.h"

namespace zarvo::geometry::label {

/// A text that runs along a line of the map, such as the name of a road.
class IPolylineLabel : public ILabel {
public:
    /// Gives the label its look, or a new one.
    virtual void bindStyleResult(const PolylineLabelStyleResult& result) = 0;

    /// Screen pixels to an image pixel: the style's scale times the display scale.
    [[nodiscard]] virtual float getScale() const = 0;

    /// Only kept for the label's owner; the padding that competes is the icon's.
    [[nodiscard]] virtual float getPadding() const = 0;
    virtual void setPadding(float padding) = 0;
};

}  // namespace zarvo::geometry::label
