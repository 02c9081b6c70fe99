#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zarvo/geometry/label/ILabelPart.h"
#include "zarvo/image/ImageData.h"

namespace zarvo::geometry::label {

/// The image of a label, with its badges; for a polyline label, the glyphs along the line.
class IIcon : public ILabelPart {
public:
    /// Places the chunk's label bound for this frame.
    virtual void makeBound() = 0;
    [[nodiscard]] virtual const Vector2f& getScreenPosition() const = 0;

    /// The pixels; an image drawn on demand is drawn if nobody holds it.
    [[nodiscard]] virtual std::shared_ptr<image::ImageData> getImage() const = 0;
    [[nodiscard]] virtual bool hasImage() const = 0;
    /// The image's size, known without its pixels.
    [[nodiscard]] virtual image::ImageData::Size getImageSize() const = 0;
    virtual void setImage(const std::shared_ptr<image::ImageData>& image) = 0;

    /// The anchor in image pixels, and as fractions of the image's size.
    [[nodiscard]] virtual const Vector2f& getCenter() const = 0;
    [[nodiscard]] virtual const Vector2f& getOrigin() const = 0;
    virtual void setOrigin(const Vector2f& origin) = 0;

    /// A decal lies on the ground instead of facing the screen.
    [[nodiscard]] virtual bool getDecal() const = 0;
    virtual void setDecal(bool decal) = 0;
    [[nodiscard]] virtual bool getDimmed() const = 0;

    virtual void addDecoration(const std::shared_ptr<decoration::IDecoration>& decoration) = 0;
    virtual void removeDecoration(const std::string& id) = 0;
    virtual void clearDecoration() = 0;

    /// In drawing order.
    [[nodiscard]] virtual const std::vector<std::shared_ptr<decoration::IDecoration>>&
    getDecorations() const = 0;
};

}  // namespace zarvo::geometry::label
