#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/geometry/style/IStyle.h"

namespace zarvo::graphics::device {
class IGraphicsDevice;
}
namespace zarvo::graphics::texture {
class ITexture;
}

namespace zarvo::geometry::style {

/// A named collection of styles that share one texture. It is filled and built on one thread;
/// afterwards any thread may read it.
class IStyles : public base::object::IObject {
public:
    /// The first style added under an id stays. Styles added after build() get no texels.
    virtual void addStyle(std::uint32_t id, const std::shared_ptr<IStyle>& style) = 0;
    /// Keeps the pattern alive; only patterns added as styles get a place in the image.
    virtual void addPattern(const std::shared_ptr<pattern::IPattern>& pattern) = 0;
    /// Lays the styles out in the image, the first time it is called.
    virtual void build() = 0;

    virtual const std::string& getName() const = 0;
    /// An unknown id gives the style with the lowest id; only an empty collection gives null.
    virtual const std::shared_ptr<IStyle>& getStyle(std::uint32_t id) const = 0;
    /// The largest first component of the styles' sizes.
    virtual float getMaxWidth() const = 0;
    /// By whole level of the view, at least the widest that a line of any style is drawn,
    /// outline included, in style pixels; the last entry holds for every level from there on.
    /// Empty until built, and never null: the chunks of the palette's batches share it.
    [[nodiscard]] virtual const std::shared_ptr<const std::vector<float>>& getWidestLines()
        const = 0;

    /// Null until built.
    virtual const std::shared_ptr<image::ImageData>& getImage() const = 0;
    /// The size of one texel in texture coordinates.
    virtual const Vector2f& getPixelUv() const = 0;

    /// The device's cached texture of the image; null until built. Engine thread only.
    virtual std::shared_ptr<graphics::texture::ITexture> getTexture(
        graphics::device::IGraphicsDevice& device) = 0;
    virtual void removeTexture(graphics::device::IGraphicsDevice& device) = 0;
};

}  // namespace zarvo::geometry::style
