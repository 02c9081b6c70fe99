#pragma once

#include "zarvo/geometry/label/ILabel.h"
#include "zarvo/geometry/label/point/PointLabelStyleResult.h"

namespace zarvo::geometry::label {

/// An icon, a text or both at one position of the map.
class IPointLabel : public ILabel {
public:
    /// Gives the label its look, or a new one. Its badges stay.
    virtual void bindStyleResult(const PointLabelStyleResult& result,
                                 EntranceTransition entrance) = 0;

    /// Screen pixels to an image pixel: the style's scale times the display scale.
    [[nodiscard]] virtual float getScale() const = 0;
    virtual void setScale(float scale) = 0;
};

}  // namespace zarvo::geometry::label
