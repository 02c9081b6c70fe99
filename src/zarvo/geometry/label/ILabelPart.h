#pragma once

#include <cstdint>
#include <memory>

#include "zarvo/base/object/IObject.h"
#include "zarvo/base/toolkit/PointT.h"
#include "zarvo/geometry/label/Forward.h"
#include "zarvo/math/algebra/Vector.h"
#include "zarvo/physics/Forward.h"

namespace zarvo::base::container {
class ByteArray;
}
namespace zarvo::image {
class ImageData;
}

namespace zarvo::geometry::label {

/// What a label's icon and text have in common. A part lives inside its label.
class ILabelPart : public virtual base::object::IObject {
public:
    /// Drops the images and detaches the chunk from the label.
    virtual void reset() = 0;

    /// Derives the competition bound from the bound made in this frame.
    virtual void makeCompetitionBound(float factor) = 0;
    virtual void setPadding(float padding) = 0;
    /// Lives as long as the part.
    [[nodiscard]] virtual const std::shared_ptr<physics::chunk::ILabelChunk>& getChunk() = 0;

    /// Copies the part's pixels into the atlas.
    virtual void draw(image::ImageData& atlas,
                      const base::toolkit::PointT<int>& position) const = 0;

    /// Appends the quads for pixels drawn at `position`, and returns how many it wrote.
    virtual std::uint32_t fillVertices(base::container::ByteArray& bytes,
                                       const base::toolkit::PointT<int>& position,
                                       const Vector2f& texelSize) const = 0;

    /// How many quads to reserve for the part.
    [[nodiscard]] virtual std::uint32_t getCount() const = 0;

    [[nodiscard]] virtual const transition::Transition& getTransition() const = 0;
    virtual void setTransition(const transition::Transition& transition) = 0;
    [[nodiscard]] virtual float getAlpha() const = 0;
    virtual void setAlpha(float alpha) = 0;

    [[nodiscard]] virtual ITransform& getTransform() = 0;
    [[nodiscard]] virtual const ITransform& getTransform() const = 0;
    [[nodiscard]] virtual const TransformData& getTransformData() const = 0;
};

}  // namespace zarvo::geometry::label
