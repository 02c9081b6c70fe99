#pragma once

#include <cstdint>
#include <memory>

#include "zarvo/base/object/IObject.h"
#include "zarvo/graphics/GraphicsFwd.h"
#include "zarvo/image/PixelFormat.h"

namespace zarvo::graphics::texture {

/// An image on the GPU; v = 0 is the image's first row. Made by the device; used and dropped on the
/// frame thread only.
class ITexture : public virtual base::object::IObject {
public:
    /// Fills the texture from its origin. The image must have the texture's pixel format; one that
    /// is larger than the texture is logged and skipped.
    virtual void upload(const std::shared_ptr<const image::ImageData>& image) = 0;
    /// The same with the image's origin at (x, y).
    virtual void uploadPartially(const std::shared_ptr<const image::ImageData>& image,
                                 std::uint32_t x, std::uint32_t y) = 0;

    /// The OpenGL ES texture name; 0 on Metal.
    [[nodiscard]] virtual std::uint32_t getHandle() const = 0;
    [[nodiscard]] virtual std::uint32_t getWidth() const = 0;
    [[nodiscard]] virtual std::uint32_t getHeight() const = 0;
    [[nodiscard]] virtual image::PixelFormat getPixelFormat() const = 0;

    /// Takes effect at the next upload.
    virtual void setUseMipmap(bool useMipmap) = 0;
    [[nodiscard]] virtual bool getUseMipmap() const = 0;
};

}  // namespace zarvo::graphics::texture
