#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "zarvo/graphics/device/GraphicsDeviceBase.h"

namespace zarvo::platform {
class MTLSamplerState;
}

namespace zarvo::graphics::metal {

class MetalRenderingManager;
class MetalResourceManager;

/// The Metal device: it owns frame pacing and the deferred release of Metal memory, makes Metal
/// buffers and textures and caches samplers. The engine makes it in its initialisation and keeps
/// it across restarts. Frame thread only.
class MetalGraphicsDevice final : public device::GraphicsDeviceBase {
public:
    /// `readImage` finds the default texture in the resource bundle.
    explicit MetalGraphicsDevice(const device::GraphicsDeviceInfo& info,
                                 device::ResourceImageReader readImage = {});
    ~MetalGraphicsDevice() override;

    [[nodiscard]] std::string toString() const override { return "MetalGraphicsDevice"; }
    /// A new device over the same description, not yet initialised.
    [[nodiscard]] std::shared_ptr<IObject> memberwiseClone() const override;

    /// Makes the managers. Throws `std::logic_error` without a Metal device and layer.
    void initialize() override;
    void release() override;

    [[nodiscard]] std::shared_ptr<buffer::IVertexBuffer> createVertexBuffer(
        const std::shared_ptr<const buffer::VertexComponent>& layout, BufferUsageType usage,
        std::uint32_t vertexCount) override;
    [[nodiscard]] std::shared_ptr<buffer::IIndexBuffer> createIndexBuffer(
        DataType type, BufferUsageType usage, std::uint32_t indexCount) override;
    /// A texture of no size takes its size from its first upload.
    [[nodiscard]] std::shared_ptr<texture::ITexture> createTexture2D(
        int width, int height, image::PixelFormat format, const SamplerType& sampler) override;
    /// Throws `std::out_of_range` for a target that the view does not have.
    [[nodiscard]] std::shared_ptr<texture::ITexture> getRenderTargetTexture(
        const effect::IRenderer* view, std::uint32_t index) override;

    [[nodiscard]] std::shared_ptr<device::IRenderTarget> createRenderTarget2D(
        const std::shared_ptr<texture::ITexture>&, const device::RenderTargetDescriptor&) override {
        return nullptr;
    }
    [[nodiscard]] const std::shared_ptr<device::IRenderTarget>& getDefaultRenderTarget()
        const override {
        return _noRenderTarget;
    }
    void addVertexShader(const std::string&, const std::string&) override {}
    void addFragmentShader(const std::string&, const std::string&) override {}
    [[nodiscard]] std::shared_ptr<effect::ShaderProgram> getShaderProgram(
        const std::string&, const std::string&) override {
        return nullptr;
    }
    [[nodiscard]] const std::shared_ptr<device::IRenderingContext>& getRenderingContext()
        const override {
        return _noContext;
    }
    void drawPrimitive(const renderable::IRenderable&, renderable::IndexRange) override {}
    void flush() const override {}
    void finish() const override {}

    [[nodiscard]] const std::shared_ptr<platform::MTLDevice>& getDevice() const;
    [[nodiscard]] const std::shared_ptr<MetalRenderingManager>& getRenderingManager() const {
        return _renderingManager;
    }
    [[nodiscard]] const std::shared_ptr<MetalResourceManager>& getResourceManager() const {
        return _resourceManager;
    }

    /// A sampler of these values; with `useMipmap` it is not mipmapped, since uploads fill only
    /// the first level.
    [[nodiscard]] const std::shared_ptr<platform::MTLSamplerState>& findOrCreateSamplerState(
        const SamplerType& sampler);

    /// Makes the default texture, once.
    void prepareResources();
    /// Waits for the GPU, then releases what waits for its slot.
    void unprepareResources();

    [[nodiscard]] static bool isSupportRGB565() { return true; }
    [[nodiscard]] static bool isSupportRGBA4444() { return true; }

private:
    std::shared_ptr<MetalRenderingManager> _renderingManager;
    std::shared_ptr<MetalResourceManager> _resourceManager;
    std::shared_ptr<device::IRenderTarget> _noRenderTarget;
    std::shared_ptr<device::IRenderingContext> _noContext;
    std::unordered_map<std::uint32_t, std::shared_ptr<platform::MTLSamplerState>> _samplers;
};

}  // namespace zarvo::graphics::metal
