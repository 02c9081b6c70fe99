#pragma once

#include <map>
#include <optional>
#include <utility>

#include "zarvo/graphics/device/GraphicsDeviceBase.h"
#include "zarvo/graphics/device/ShaderRegistry.h"

namespace zarvo::graphics::device {

/// The OpenGL ES 2 device. The engine makes one each time it starts, with the container's GL
/// context current, and releases it when it stops.
class GraphicsDevice final : public GraphicsDeviceBase {
public:
    /// `readImage` finds the default texture in the resource bundle.
    explicit GraphicsDevice(const GraphicsDeviceInfo& info, ResourceImageReader readImage = {})
        : GraphicsDeviceBase(info, std::move(readImage)) {}

    /// Throws `std::logic_error` when the description is not that of an OpenGL device.
    void initialize() override;
    void release() override;

    [[nodiscard]] std::shared_ptr<buffer::IVertexBuffer> createVertexBuffer(
        const std::shared_ptr<const buffer::VertexComponent>& layout, BufferUsageType usage,
        std::uint32_t vertexCount) override;
    /// Always static, whatever `usage` says.
    [[nodiscard]] std::shared_ptr<buffer::IIndexBuffer> createIndexBuffer(
        DataType type, BufferUsageType usage, std::uint32_t indexCount) override;
    /// A range of one of the device's shared buffers, unless it is too long for one.
    [[nodiscard]] std::shared_ptr<buffer::IVertexBuffer> createSharedVertexBuffer(
        const std::shared_ptr<const buffer::VertexComponent>& layout,
        std::uint32_t vertexCount) override;
    [[nodiscard]] std::shared_ptr<buffer::IIndexBuffer> createSharedIndexBuffer(
        std::uint32_t indexCount) override;
    /// One allocation for both when both fit in ranges.
    [[nodiscard]] MeshBuffers createSharedMeshBuffers(
        const std::shared_ptr<const buffer::VertexComponent>& layout, std::uint32_t vertexCount,
        std::uint32_t indexCount) override;
    /// Warns of a size that is not a power of two.
    [[nodiscard]] std::shared_ptr<texture::ITexture> createTexture2D(
        int width, int height, image::PixelFormat format, const SamplerType& sampler) override;

    /// Empty too when the view has no such target.
    [[nodiscard]] std::shared_ptr<texture::ITexture> getRenderTargetTexture(
        const effect::IRenderer* view, std::uint32_t index) override;
    [[nodiscard]] std::shared_ptr<IRenderTarget> createRenderTarget2D(
        const std::shared_ptr<texture::ITexture>& colorTexture,
        const RenderTargetDescriptor& descriptor) override;
    /// It reports the view size that the device was initialised with.
    [[nodiscard]] const std::shared_ptr<IRenderTarget>& getDefaultRenderTarget() const override {
        return _defaultRenderTarget;
    }
    /// Binds `target`'s framebuffer wherever the host's surface is asked for.
    void setDefaultRenderTarget(const std::shared_ptr<IRenderTarget>& target);

    void addVertexShader(const std::string& name, const std::string& source) override;
    void addFragmentShader(const std::string& name, const std::string& source) override;
    [[nodiscard]] std::shared_ptr<effect::ShaderProgram> getShaderProgram(
        const std::string& vertexShaderName, const std::string& fragmentShaderName) override;

    [[nodiscard]] const std::shared_ptr<IRenderingContext>& getRenderingContext() const override {
        return _context;
    }

    void drawPrimitive(const renderable::IRenderable& renderable,
                       renderable::IndexRange range) override;
    void flush() const override;
    void finish() const override;

private:
    /// Makes the pools of shared vertex and index buffers at the first request.
    void _ensurePools();

    using ShaderNames = std::pair<std::string, std::string>;

    [[nodiscard]] std::shared_ptr<effect::ShaderProgram> _link(const ShaderNames& names) const;

    std::shared_ptr<IRenderingContext> _context;
    // Made at the first shared buffer. The buffers that hold ranges keep them.
    std::shared_ptr<buffer::BufferPool> _sharedVertices;
    std::shared_ptr<buffer::BufferPool> _sharedIndices;
    std::shared_ptr<IRenderTarget> _defaultRenderTarget;
    std::optional<ShaderRegistry> _vertexShaders;
    std::optional<ShaderRegistry> _fragmentShaders;
    std::map<ShaderNames, std::shared_ptr<effect::ShaderProgram>> _programs;
};

}  // namespace zarvo::graphics::device
