#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "zarvo/base/object/IObject.h"
#include "zarvo/graphics/device/RenderTargetDescriptor.h"

namespace zarvo::graphics::texture {
class ITexture;
}

namespace zarvo::graphics::device {

/// Something to draw into: the host's surface, or a texture with its depth and stencil images.
/// Made by the device; used on the frame thread only.
class IRenderTarget : public virtual base::object::IObject {
public:
    [[nodiscard]] virtual RenderTargetType getTarget() const = 0;
    /// The OpenGL ES framebuffer name; 0 on Metal.
    [[nodiscard]] virtual std::uint32_t getHandle() const = 0;

    /// Records a size without touching the images; see `resizeTarget`.
    virtual void setSize(int width, int height) = 0;
    [[nodiscard]] virtual int getWidth() const = 0;
    [[nodiscard]] virtual int getHeight() const = 0;

    [[nodiscard]] virtual const std::shared_ptr<texture::ITexture>& getColorTexture(
        std::uint32_t index) const = 0;
    /// Empty on OpenGL ES, where depth and stencil live in render buffers.
    [[nodiscard]] virtual const std::shared_ptr<texture::ITexture>& getDepthTexture() const = 0;
    [[nodiscard]] virtual const std::shared_ptr<texture::ITexture>& getStencilTexture() const = 0;

    /// Draws into `colorTexture` from now on, and gives the other images its size.
    virtual void resizeTarget(const std::shared_ptr<texture::ITexture>& colorTexture) = 0;
    /// Frees the images. Size, name and scale stay.
    virtual void release() = 0;

    virtual void setName(const std::string& name) = 0;
    [[nodiscard]] virtual const std::string& getName() const = 0;

    /// The target's size as a share of its view's; 1 until set.
    virtual void setRenderTargetScale(float scale) = 0;
    [[nodiscard]] virtual float getRenderTargetScale() const = 0;
};

}  // namespace zarvo::graphics::device
