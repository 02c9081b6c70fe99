#pragma once

#include "zarvo/graphics/GraphicsFwd.h"
#include "zarvo/graphics/device/RenderTargetBase.h"

namespace zarvo::graphics::device {

/// An OpenGL ES framebuffer.
class RenderTarget2D final : public RenderTargetBase {
public:
    /// Stands for a framebuffer that the container owns; it cannot be resized from here.
    RenderTarget2D(std::uint32_t frameBuffer, int width, int height);
    /// Takes over a framebuffer made over render buffers, such as the one a window shows; the
    /// second buffer is both its depth and its stencil buffer. Its size is that of `colorBuffer`.
    RenderTarget2D(std::shared_ptr<IRenderingContext> context, std::uint32_t frameBuffer,
                   std::shared_ptr<buffer::IRenderBuffer> colorBuffer,
                   const std::shared_ptr<buffer::IRenderBuffer>& depthStencilBuffer);
    /// Makes a framebuffer over `colorTexture`, with the render buffers that `descriptor` asks for.
    RenderTarget2D(std::shared_ptr<IRenderingContext> context,
                   std::shared_ptr<texture::ITexture> colorTexture,
                   const RenderTargetDescriptor& descriptor);
    ~RenderTarget2D() override;

    RenderTarget2D(const RenderTarget2D&) = delete;
    RenderTarget2D& operator=(const RenderTarget2D&) = delete;

    [[nodiscard]] std::uint32_t getHandle() const override { return _frameBuffer; }

    [[nodiscard]] const std::shared_ptr<texture::ITexture>& getColorTexture(
        std::uint32_t) const override {
        return _colorTexture;
    }
    [[nodiscard]] const std::shared_ptr<texture::ITexture>& getDepthTexture() const override;
    [[nodiscard]] const std::shared_ptr<texture::ITexture>& getStencilTexture() const override;

    /// Null unless it was made over render buffers.
    [[nodiscard]] const std::shared_ptr<buffer::IRenderBuffer>& getColorRenderBuffer() const {
        return _colorBuffer;
    }
    /// One and the same object for a packed depth-stencil format.
    [[nodiscard]] const std::shared_ptr<buffer::IRenderBuffer>& getDepthRenderBuffer() const {
        return _depthBuffer;
    }
    [[nodiscard]] const std::shared_ptr<buffer::IRenderBuffer>& getStencilRenderBuffer() const {
        return _stencilBuffer;
    }

    void resizeTarget(const std::shared_ptr<texture::ITexture>& colorTexture) override;
    void release() override;

private:
    [[nodiscard]] std::shared_ptr<buffer::IRenderBuffer> _adoptRenderBuffer(
        std::uint32_t handle) const;
    void _takeSizeOfColorTexture();

    /// Null when the framebuffer is not ours, or no longer exists.
    std::shared_ptr<IRenderingContext> _context;
    std::uint32_t _frameBuffer = 0;
    RenderTargetDescriptor _descriptor;
    std::shared_ptr<texture::ITexture> _colorTexture;
    std::shared_ptr<buffer::IRenderBuffer> _colorBuffer;
    std::shared_ptr<buffer::IRenderBuffer> _depthBuffer;
    std::shared_ptr<buffer::IRenderBuffer> _stencilBuffer;
};

}  // namespace zarvo::graphics::device
