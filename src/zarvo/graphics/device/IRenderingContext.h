#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zarvo/base/object/IObject.h"
#include "zarvo/base/toolkit/RectangleT.h"
#include "zarvo/base/toolkit/SizeT.h"
#include "zarvo/graphics/GraphicsFwd.h"
#include "zarvo/graphics/GraphicsTypes.h"
#include "zarvo/graphics/buffer/VertexSemantic.h"
#include "zarvo/graphics/device/BlendState.h"
#include "zarvo/graphics/device/RenderTargetDescriptor.h"
#include "zarvo/graphics/device/StencilState.h"
#include "zarvo/graphics/effect/ShaderVertexAttribute.h"
#include "zarvo/graphics/renderable/IndexRange.h"
#include "zarvo/image/PixelFormat.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::graphics::device {

/// The name of an OpenGL ES object; 0 is none.
using Handle = std::uint32_t;

/// The images of a framebuffer. A packed depth-stencil buffer is named twice.
struct RenderTargetAttachment {
    Handle colorHandle = 0;
    Handle depthHandle = 0;
    Handle stencilHandle = 0;
};

/// What a linked program reads, as far as the engine knows the names.
struct ProgramParameters {
    std::vector<effect::ShaderVertexAttribute> attributes;
    std::vector<std::shared_ptr<effect::IEffectParameter>> uniforms;
};

/// OpenGL ES in the engine's own terms; every GL call of the engine goes through here. Setting a
/// state to the value it has costs no GL call, so a pass may set all it needs each time.
///
/// The device makes it and shares it with the resources, which free themselves through it. Used
/// only on the thread where the container has made its GL context current.
class IRenderingContext : public virtual base::object::IObject {
public:
    /// Must come first. Takes the GL context over in whatever state it is.
    virtual void initialize() = 0;
    virtual void initializeDriverInfo() = 0;

    // Buffers

    [[nodiscard]] virtual Handle makeBufferObject(BufferObjectType type, std::uint32_t byteSize,
                                                  BufferUsageType usage) = 0;
    virtual void bindBufferObject(BufferObjectType type, Handle buffer) = 0;
    virtual void updateBufferObject(Handle buffer, BufferObjectType type, const void* data,
                                    std::uint32_t byteOffset, std::uint32_t byteSize) = 0;
    virtual void deleteBufferObject(BufferObjectType type, Handle buffer) = 0;

    /// Feeds the attribute from `vertices`. Integers are not normalised.
    virtual void enableVertexAttribute(const buffer::VertexAttribute& attribute,
                                       const buffer::IVertexBuffer& vertices) = 0;
    virtual void disableVertexAttribute(buffer::VertexSemantic semantic) = 0;

    /// Makes and binds a vertex array object; 0 when the driver has none.
    [[nodiscard]] virtual Handle makeVertexArrayObject() = 0;
    virtual void bindVertexArrayObject(Handle vertexArray) = 0;
    virtual void deleteVertexArrayObject(Handle vertexArray) = 0;

    // Render targets

    [[nodiscard]] virtual Handle makeRenderBuffer(std::uint32_t width, std::uint32_t height,
                                                  DevicePixelFormat format) = 0;
    virtual void deleteRenderBuffer(Handle renderBuffer) = 0;

    /// Makes and binds a framebuffer over `attachment.colorHandle`. The depth and stencil buffers
    /// that `descriptor` asks for are made too, and handed to the caller in `attachment`.
    /// Throws `std::logic_error` when the result is incomplete.
    [[nodiscard]] virtual Handle makeFrameBufferObject(int width, int height,
                                                       const RenderTargetDescriptor& descriptor,
                                                       RenderTargetAttachment& attachment) = 0;
    /// Attaches the images anew, with new storage for the depth and stencil buffers.
    virtual void resizeFrameBufferObject(Handle frameBuffer, int width, int height,
                                         const RenderTargetDescriptor& descriptor,
                                         const RenderTargetAttachment& attachment) = 0;
    virtual void deleteFrameBufferObject(Handle frameBuffer) = 0;

    virtual void bindRenderTarget(const IRenderTarget& target) = 0;
    virtual void bindDefaultRenderTarget() = 0;

    // Shaders

    /// Logs the compiler's message and throws `std::logic_error` when the source is wrong.
    [[nodiscard]] virtual Handle compileVertexShader(const std::string& source) = 0;
    [[nodiscard]] virtual Handle compileFragmentShader(const std::string& source) = 0;
    virtual void deleteShader(Handle shader) = 0;

    [[nodiscard]] virtual Handle makeProgram() = 0;
    /// Links with each attribute at the location of its `VertexSemantic`. Logs the linker's message
    /// and throws `std::runtime_error` on failure; the program is still the caller's to delete.
    virtual void compileProgram(Handle program, Handle vertexShader, Handle fragmentShader) = 0;
    /// Leaves the program bound.
    [[nodiscard]] virtual ProgramParameters extractProgramParameters(Handle program) = 0;
    virtual void bindProgram(Handle program) = 0;
    virtual void detachShader(Handle program, Handle shader) = 0;
    /// Throws `std::runtime_error` for 0.
    virtual void deleteProgram(Handle program) = 0;

    // Uniforms of the bound program: `count` elements from `values`.

    virtual void updateParameter1iv(Handle location, const int* values, int count) = 0;
    virtual void updateParameter2iv(Handle location, const int* values, int count) = 0;
    virtual void updateParameter3iv(Handle location, const int* values, int count) = 0;
    virtual void updateParameter4iv(Handle location, const int* values, int count) = 0;
    virtual void updateParameter1fv(Handle location, const float* values, int count) = 0;
    virtual void updateParameter2fv(Handle location, const float* values, int count) = 0;
    virtual void updateParameter3fv(Handle location, const float* values, int count) = 0;
    virtual void updateParameter4fv(Handle location, const float* values, int count) = 0;
    virtual void updateParameterMatrix2fv(Handle location, const float* values, int count) = 0;
    virtual void updateParameterMatrix3fv(Handle location, const float* values, int count) = 0;
    virtual void updateParameterMatrix4fv(Handle location, const float* values, int count) = 0;

    // Textures

    /// Makes an unfilled texture and binds it to unit 0. Throws `std::logic_error` for any target
    /// but `Texture2D`.
    [[nodiscard]] virtual Handle makeTexture(TextureTargetType target, image::PixelFormat format,
                                             std::uint32_t width, std::uint32_t height) = 0;
    virtual void bindTexture(TextureTargetType target, std::uint32_t unit, Handle texture) = 0;
    virtual void updateTextureParameters(Handle texture, TextureTargetType target,
                                         const SamplerType& sampler) = 0;
    /// Replaces `area` of level 0 with `pixels`, whose rows are padded to 4 bytes.
    virtual void updateTexture(Handle texture, TextureTargetType target, image::PixelFormat format,
                               const base::toolkit::RectangleT<int>& area, const void* pixels,
                               bool makeMipmaps) = 0;
    virtual void deleteTexture(Handle texture) = 0;

    // State

    virtual void setColorMasks(bool red, bool green, bool blue, bool alpha) = 0;
    virtual void setDepthMask(bool write) = 0;
    virtual void setStencilMask(std::uint32_t mask) = 0;
    virtual void setCulling(CullFaceType faces) = 0;
    virtual void setBlendFactors(const BlendState& state) = 0;
    virtual void setBlendColor(const Vector4f& color) = 0;
    /// `CompareMode::Always` switches the test off, and depth writes with it.
    virtual void setDepthTest(CompareMode mode) = 0;
    virtual void setStencilTest(const StencilState& state) = 0;
    /// Two zeros switch the offset off.
    virtual void setPolygonOffset(float factor, float units) = 0;

    /// `area` is measured from the top left of a surface of `viewSize`. An empty area is ignored.
    virtual void setViewport(const base::toolkit::SizeT<unsigned int>& viewSize,
                             const base::toolkit::RectangleT<int>& area) = 0;
    /// The viewport as OpenGL ES has it, measured from the bottom left.
    [[nodiscard]] virtual base::toolkit::RectangleT<int> getViewport() const = 0;

    // Clearing and drawing

    /// The values that clearing writes.
    virtual void setColorBuffer(const Vector4f& color) = 0;
    virtual void setDepthBuffer(float depth) = 0;
    virtual void setStencilBuffer(std::uint32_t stencil) = 0;

    /// Clears the whole bound target, whatever the write masks are.
    virtual void clearBuffers(ClearMaskType mask) = 0;
    /// Clears the viewport only, which spares the other views on the same target.
    virtual void clearViewport(ClearMaskType mask) = 0;

    /// Draws `range` of the renderable's indices. The caller has bound the program, the index
    /// buffer and the vertex attributes.
    virtual void draw(const renderable::IRenderable& renderable, renderable::IndexRange range) = 0;

    /// Reads `area` of the bound target, measured from the top left of `frame`, into an RGBA image
    /// of the area's size, bottom row first. Throws `std::logic_error` when the image is too small.
    virtual void readPixels(const base::toolkit::RectangleT<int>& frame,
                            const base::toolkit::RectangleT<int>& area,
                            image::ImageData& image) = 0;

    virtual void flush() const = 0;
    virtual void finish() const = 0;
};

}  // namespace zarvo::graphics::device
