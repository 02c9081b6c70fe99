#pragma once

#include "zarvo/base/object/IObject.h"
#include "zarvo/base/toolkit/RectangleT.h"
#include "zarvo/geometry/style/StyleData.h"
#include "zarvo/graphics/renderable/DrawnLevels.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::image {
class ImageData;
}

namespace zarvo::geometry::style {

/// The look of a line or polygon, and its place in the texture of the collection that holds it.
/// Built once by that collection; afterwards any thread may read it.
class IStyle : public base::object::IObject {
public:
    /// Writes the style into its collection's image and remembers where.
    virtual void build(image::ImageData& image, const base::toolkit::RectangleT<int>& rect) = 0;

    /// An image's size in pixels. For a palette style the first component is its line width, or
    /// its number of levels when it has one look per level.
    virtual const Vector2f& getSize() const = 0;

    virtual const StyleData& getData() const = 0;
    /// A per-level style throws std::out_of_range for a level it lacks.
    virtual const StyleData& getData(int level) const = 0;

    virtual bool isVisible() const = 0;
    virtual bool hasDash() const = 0;
    virtual bool hasStroke() const = 0;
    /// The levels at which the palette gives the style an outline colour other than its body
    /// colour, so that a building's edges in it show. Every level for a style that is not built or
    /// has no column per level.
    [[nodiscard]] virtual graphics::renderable::DrawnLevels getEdgeLevels() const = 0;

    /// Texture coordinates. For a palette style all three are the centre of its first texel.
    virtual const Vector2f& getLeftTopUv() const = 0;
    virtual const Vector2f& getRightBottomUv() const = 0;
    virtual const Vector2f& getCenterUv() const = 0;
};

}  // namespace zarvo::geometry::style
