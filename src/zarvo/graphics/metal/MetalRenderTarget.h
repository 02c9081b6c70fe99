#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/metal/CAMetalLayer.h"
#include "zarvo/graphics/device/RenderTargetBase.h"

namespace zarvo::graphics::metal {

/// A Metal render target: the layer's drawable of the frame with a depth-stencil texture (the
/// default target), or colour textures with a depth-stencil texture (a technique's texture
/// target). Made by the rendering manager; frame thread only.
class MetalRenderTarget final : public device::RenderTargetBase {
public:
    using Textures = std::vector<std::shared_ptr<texture::ITexture>>;

    MetalRenderTarget(std::shared_ptr<platform::CAMetalLayer> layer,
                      std::shared_ptr<texture::ITexture> depthStencil);
    /// Throws `std::out_of_range` for an empty list.
    MetalRenderTarget(Textures colorTextures, std::shared_ptr<texture::ITexture> depthStencil);

    [[nodiscard]] std::uint32_t getHandle() const override { return 0; }
    /// Throws `std::out_of_range` past the list.
    [[nodiscard]] const std::shared_ptr<texture::ITexture>& getColorTexture(
        std::uint32_t index) const override;
    [[nodiscard]] const std::shared_ptr<texture::ITexture>& getDepthTexture() const override {
        return _depthStencil;
    }
    [[nodiscard]] const std::shared_ptr<texture::ITexture>& getStencilTexture() const override {
        return _depthStencil;
    }
    /// Metal targets are replaced as a whole; see the overload below.
    void resizeTarget(const std::shared_ptr<texture::ITexture>&) override {}
    void release() override { _colorTextures.clear(); }

    /// Takes the layer's next drawable, if it gives one.
    void acquireNextDrawable();
    [[nodiscard]] const std::optional<platform::CAMetalDrawable>& getCurrentDrawable() const {
        return _drawable;
    }
    [[nodiscard]] std::uint32_t getTargetCount() const { return _targetCount; }

    /// Of a layer target the drawable's texture whatever the index, none without a drawable.
    /// Throws `std::out_of_range` past the list of a texture target.
    [[nodiscard]] std::shared_ptr<platform::MTLTexture> getMTLColorTexture(
        std::uint32_t index) const;
    [[nodiscard]] std::shared_ptr<platform::MTLTexture> getMTLDepthStencilTexture() const;

    void resizeLayer(std::shared_ptr<texture::ITexture> depthStencil) {
        _depthStencil = std::move(depthStencil);
    }
    void resizeTarget(int width, int height, Textures colorTextures,
                      std::shared_ptr<texture::ITexture> depthStencil);

private:
    Textures _colorTextures;
    std::shared_ptr<texture::ITexture> _depthStencil;
    std::shared_ptr<platform::CAMetalLayer> _layer;
    std::optional<platform::CAMetalDrawable> _drawable;
    std::uint32_t _targetCount = 0;
};

}  // namespace zarvo::graphics::metal
