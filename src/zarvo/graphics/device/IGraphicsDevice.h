#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "zarvo/base/object/IObject.h"
#include "zarvo/base/toolkit/SizeT.h"
#include "zarvo/graphics/GraphicsFwd.h"
#include "zarvo/graphics/GraphicsTypes.h"
#include "zarvo/graphics/device/GraphicsDeviceInfo.h"
#include "zarvo/graphics/renderable/IndexRange.h"
#include "zarvo/image/PixelFormat.h"

namespace zarvo::graphics::device {

/// The two buffers that a small static mesh draws from.
struct MeshBuffers {
    std::shared_ptr<buffer::IVertexBuffer> vertices;
    std::shared_ptr<buffer::IIndexBuffer> indices;
};

/// The engine's one way to the GPU, over OpenGL ES or Metal. The engine owns it and lends it to
/// every render view. The device and all that it makes are used on the frame thread only.
///
/// Call `setViewSize`, then `initialize`, before anything else.
class IGraphicsDevice : public virtual base::object::IObject {
public:
    virtual void initialize() = 0;
    /// Called once, after every render view has been released.
    virtual void release() = 0;

    [[nodiscard]] virtual const GraphicsDeviceInfo& getInfo() const = 0;

    /// The drawable surface, in pixels.
    [[nodiscard]] virtual const base::toolkit::SizeT<unsigned int>& getViewSize() const = 0;
    virtual void setViewSize(const base::toolkit::SizeT<unsigned int>& size) = 0;

    /// An unfilled buffer for `vertexCount` vertices of `layout`.
    [[nodiscard]] virtual std::shared_ptr<buffer::IVertexBuffer> createVertexBuffer(
        const std::shared_ptr<const buffer::VertexComponent>& layout, BufferUsageType usage,
        std::uint32_t vertexCount) = 0;

    /// An unfilled buffer for `indexCount` indices. Only `DataType::Uint16` serves both back ends;
    /// a type that the device cannot draw throws `std::logic_error`.
    [[nodiscard]] virtual std::shared_ptr<buffer::IIndexBuffer> createIndexBuffer(
        DataType type, BufferUsageType usage, std::uint32_t indexCount) = 0;

    /// An unfilled static buffer for a small mesh, which may be a range of a buffer that it shares
    /// with others, where the back end spends more on a buffer of its own than on its bytes.
    [[nodiscard]] virtual std::shared_ptr<buffer::IVertexBuffer> createSharedVertexBuffer(
        const std::shared_ptr<const buffer::VertexComponent>& layout,
        std::uint32_t vertexCount) = 0;
    /// Likewise for 16-bit indices.
    [[nodiscard]] virtual std::shared_ptr<buffer::IIndexBuffer> createSharedIndexBuffer(
        std::uint32_t indexCount) = 0;

    /// Both buffers of a small static mesh at once, which may then also share one allocation.
    [[nodiscard]] virtual MeshBuffers createSharedMeshBuffers(
        const std::shared_ptr<const buffer::VertexComponent>& layout, std::uint32_t vertexCount,
        std::uint32_t indexCount) = 0;

    /// An unfilled texture.
    [[nodiscard]] virtual std::shared_ptr<texture::ITexture> createTexture2D(
        int width, int height, image::PixelFormat format, const SamplerType& sampler) = 0;

    /// The texture of `image`, made and filled at the first request, whose sampler it keeps.
    /// Images are told apart by identity, and are held until `removeCachedTexture`.
    virtual const std::shared_ptr<texture::ITexture>& getCachedTexture(
        const std::shared_ptr<image::ImageData>& image, const SamplerType& sampler) = 0;
    virtual void removeCachedTexture(const std::shared_ptr<image::ImageData>& image) = 0;

    /// Stands in for a texture that is missing.
    [[nodiscard]] virtual const std::shared_ptr<texture::ITexture>& getDefaultTexture() const = 0;

    /// The longest side, in pixels, of a texture that the device takes; known once initialised.
    [[nodiscard]] virtual std::uint32_t getMaxTextureSize() const = 0;

    /// The colour texture of the view's texture target `index`, counted from 1. Empty for 0, which
    /// is the host's surface.
    [[nodiscard]] virtual std::shared_ptr<texture::ITexture> getRenderTargetTexture(
        const effect::IRenderer* view, std::uint32_t index) = 0;

    // The rest serves OpenGL ES. On Metal it does nothing, or answers an empty handle.

    [[nodiscard]] virtual std::shared_ptr<IRenderTarget> createRenderTarget2D(
        const std::shared_ptr<texture::ITexture>& colorTexture,
        const RenderTargetDescriptor& descriptor) = 0;
    /// The host's surface.
    [[nodiscard]] virtual const std::shared_ptr<IRenderTarget>& getDefaultRenderTarget() const = 0;

    /// Compiles `source` under `name`; the first source given for a name holds. A source that does
    /// not compile is logged, and the name then stands for the default shader.
    virtual void addVertexShader(const std::string& name, const std::string& source) = 0;
    virtual void addFragmentShader(const std::string& name, const std::string& source) = 0;

    /// The program of two shaders, linked once per pair. When either name is unknown, both are the
    /// default shaders. Throws `std::runtime_error` when the pair does not link.
    [[nodiscard]] virtual std::shared_ptr<effect::ShaderProgram> getShaderProgram(
        const std::string& vertexShaderName, const std::string& fragmentShaderName) = 0;

    [[nodiscard]] virtual const std::shared_ptr<IRenderingContext>& getRenderingContext() const = 0;

    /// Draws `range` of the renderable's indices with the program, buffers and state that the
    /// pass has bound.
    virtual void drawPrimitive(const renderable::IRenderable& renderable,
                               renderable::IndexRange range) = 0;
    virtual void flush() const = 0;
    virtual void finish() const = 0;
};

}  // namespace zarvo::graphics::device
