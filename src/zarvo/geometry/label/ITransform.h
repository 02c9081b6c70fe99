#pragma once

#include <array>

#include "zarvo/base/object/IObject.h"
#include "zarvo/geometry/label/Forward.h"
#include "zarvo/math/Forward.h"

namespace zarvo::geometry::label {

/// Scales, turns and moves the screen quad of a label part after it has been laid out.
class ITransform : public virtual base::object::IObject {
public:
    virtual void apply(std::array<LabelVertexData, 4>& quad, const Vector2f& center) const = 0;

    /// Chooses the steps that apply() runs, leaving the stored info as it is.
    virtual void selectTransform(const TransformInfo& info) = 0;

    /// Stores the info without choosing its steps.
    virtual void setInfo(const TransformInfo& info) = 0;

    [[nodiscard]] virtual const TransformData& getData() const = 0;

    /// Stores everything and chooses the steps of its info.
    virtual void setData(const TransformData& data) = 0;
    virtual void setTranslation(const Vector2f& translation) = 0;
    virtual void setScale(const Vector2f& scale) = 0;
    virtual void setRotation(const Quaternionf& rotation) = 0;

    /// Makes translation, scale and rotation neutral; the info and the chosen steps stay.
    virtual void reset() = 0;
};

}  // namespace zarvo::geometry::label
