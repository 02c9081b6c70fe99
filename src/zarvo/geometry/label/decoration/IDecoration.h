#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "zarvo/geometry/label/ILabelPart.h"

namespace zarvo::geometry::label::decoration {

/// A badge on a label's icon, whose transform, alpha and dimming it shares.
class IDecoration : public virtual base::object::IObject {
public:
    virtual bool makeBound(const Vector2f& screenPosition, float scale) = 0;
    virtual void draw(image::ImageData& atlas,
                      const base::toolkit::PointT<int>& position) const = 0;

    /// Appends the quads for pixels drawn at `position`, and returns how many it wrote.
    virtual std::uint32_t fillVertices(base::container::ByteArray& bytes,
                                       const base::toolkit::PointT<int>& position,
                                       const Vector2f& texelSize, const IIcon& icon) const = 0;
    [[nodiscard]] virtual std::uint32_t getCount() const = 0;

    [[nodiscard]] virtual const std::shared_ptr<image::ImageData>& getImage() const = 0;
    virtual void setImage(const std::shared_ptr<image::ImageData>& image) = 0;

    /// In unscaled pixels from the icon's anchor.
    [[nodiscard]] virtual const Vector2f& getOffset() const = 0;
    virtual void setOffset(const Vector2f& offset) = 0;

    [[nodiscard]] virtual const std::string& getId() const = 0;
    [[nodiscard]] virtual std::int32_t getZOrder() const = 0;
};

}  // namespace zarvo::geometry::label::decoration
