/*
 * Creates the rendering context and hands out the buffers, textures, render targets and shader
 * programs that work on it. `initialize` has to run first, because the context and the shader
 * stores exist only from then until `release`. Shaders are added by name, then `getShaderProgram`
 * links a pair on first request and keeps the result. Small meshes can share large buffers through
 * two pools, with a buffer of their own as the fallback. Texture sizes pass through
 * `DeviceSizeCheck` before anything is allocated.
 */
#include "zarvo/graphics/device/GraphicsDevice.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include <GLES2/gl2.h>

#include "zarvo/common/Log.h"
#include "zarvo/graphics/buffer/BufferPool.h"
#include "zarvo/graphics/buffer/IndexBuffer.h"
#include "zarvo/graphics/buffer/VertexBuffer.h"
#include "zarvo/graphics/device/DeviceSizeCheck.h"
#include "zarvo/graphics/device/RenderTarget2D.h"
#include "zarvo/graphics/device/RenderingContextGLES2.h"
#include "zarvo/graphics/effect/IRenderer.h"
#include "zarvo/graphics/effect/ShaderProgram.h"
#include "zarvo/graphics/texture/Texture2D.h"

namespace zarvo::graphics::device {
namespace {

// Built in, because they stand in for shaders that the bundle lacks.
constexpr const char* kDefaultVertexShader =
    "attribute vec3 position; uniform mat4 mvp; "
    "void main() { gl_Position = mvp * vec4( position.x, position.y, position.z, 1.0 ); }";
// Takes no varying from the vertex shader and paints everything white.
constexpr const char* kDefaultFragmentShader =
    "void main() {gl_FragColor = vec4( 1.0, 1.0, 1.0, 1.0 ); }";

// OpenGL ES 2.0 without extensions samples a texture as black when a side is not a power of two
// and the wrap is `Repeat`. So 512 x 300 gets the stronger message with `Repeat` on either axis
// and the milder one otherwise. A side of 0 counts as no power of two.
void warnUnlessPowerOfTwo(int width, int height, const SamplerType& sampler) {
    const auto isPowerOfTwo = [](int n) { return std::has_single_bit(static_cast<unsigned>(n)); };
    if (isPowerOfTwo(width) && isPowerOfTwo(height)) return;

    if (sampler.wrapS == SamplerWrapType::Repeat || sampler.wrapT == SamplerWrapType::Repeat) {
        common::log2Warn(common::kCoreTag,
                         "OpenGL ES 2.0 Error: %d x %d texture(image) size error. "
                         "이미지가 검게 나올 수 있습니다. "
                         "이미지 크기를 2의 거듭제곱으로 맞춰주세요.",
                         width, height);
    } else {
        common::log2Warn(common::kCoreTag,
                         "OpenGL ES 2.0 Warning: %d x %d texture(image) size warning. "
                         "이미지 크기를 2의 거듭제곱으로 맞춰주세요.",
                         width, height);
    }
}

}  // namespace

void GraphicsDevice::initialize() {
    const GraphicsDeviceInfo& info = getInfo();
    // Other device types are refused before anything is created.
    if (info.type != GraphicsDeviceType::OpenGLES && info.type != GraphicsDeviceType::OpenGL) {
        throw std::logic_error("unreachable code");
    }

    _context = std::make_shared<RenderingContextGLES2>();
    _context->initialize();
    GLint maxTextureSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
    // The earlier limit stays if the driver reports nothing above 0. `createTexture2D` depends on
    // this value through `DeviceSizeCheck`.
    if (maxTextureSize > 0) _maxTextureSize = static_cast<std::uint32_t>(maxTextureSize);
    setDefaultRenderTarget(std::make_shared<RenderTarget2D>(
        info.defaultFrameBuffer, getViewSize().width, getViewSize().height));

    // The stores must exist before a shader is added: `addVertexShader` and `addFragmentShader`
    // call `value()`, which throws on an empty optional.
    _vertexShaders.emplace(_context, &IRenderingContext::compileVertexShader);
    _fragmentShaders.emplace(_context, &IRenderingContext::compileFragmentShader);
    addVertexShader(DefaultShaderName, kDefaultVertexShader);
    addFragmentShader(DefaultShaderName, kDefaultFragmentShader);

    // Runs last, when the context, the texture limit, the default target and the default shaders
    // are all in place.
    _initializeDefaultGraphicsResources();
}

void GraphicsDevice::setDefaultRenderTarget(const std::shared_ptr<IRenderTarget>& target) {
    _defaultRenderTarget = target;
    // The cast holds because `initialize` creates no other kind of context. It also means that the
    // context must exist before a target is set, and that `target` must not be null.
    static_cast<RenderingContextGLES2&>(*_context).setDefaultFrameBuffer(target->getHandle());
    common::log2Debug(common::kCoreTag, "default RT: %d", static_cast<int>(target->getHandle()));
}

// Lets go of what was built on the context before the context itself. Only the device's own
// references are dropped, so an object that a caller still holds lives on. Adding or linking
// shaders afterwards throws until `initialize` has run again.
void GraphicsDevice::release() {
    _programs.clear();
    _vertexShaders.reset();
    _fragmentShaders.reset();
    _releaseTextures();
    _sharedVertices.reset();
    _sharedIndices.reset();
    _defaultRenderTarget.reset();
    _context.reset();
}

std::shared_ptr<buffer::IVertexBuffer> GraphicsDevice::createVertexBuffer(
    const std::shared_ptr<const buffer::VertexComponent>& layout, BufferUsageType usage,
    std::uint32_t vertexCount) {
    auto vertices = std::make_shared<buffer::VertexBuffer>(
        _context, _BufferLength(layout->getVertexSize(), vertexCount), usage);
    vertices->setVertexComponent(layout);
    return vertices;
}

// The buffer is made `Static` whatever usage is asked for.
std::shared_ptr<buffer::IIndexBuffer> GraphicsDevice::createIndexBuffer(DataType type,
                                                                        BufferUsageType,
                                                                        std::uint32_t indexCount) {
    return std::make_shared<buffer::IndexBuffer>(
        _context, type, _BufferLength(_IndexSize(type), indexCount), BufferUsageType::Static);
}

void GraphicsDevice::_ensurePools() {
    // The pools are made together on first use and reset together in `release`, so testing one is
    // enough.
    if (_sharedVertices) return;
    _sharedVertices = std::make_shared<buffer::BufferPool>(_context, BufferObjectType::Vertex);
    _sharedIndices = std::make_shared<buffer::BufferPool>(_context, BufferObjectType::Index);
}

std::shared_ptr<buffer::IVertexBuffer> GraphicsDevice::createSharedVertexBuffer(
    const std::shared_ptr<const buffer::VertexComponent>& layout, std::uint32_t vertexCount) {
    _ensurePools();
    auto range = _sharedVertices->take(_BufferLength(layout->getVertexSize(), vertexCount));
    // When the pool yields no range, the mesh gets a separate buffer behind the same interface,
    // and the caller needs no case for it.
    if (!range) return createVertexBuffer(layout, BufferUsageType::Static, vertexCount);
    return std::make_shared<buffer::PooledVertexBuffer>(std::move(*range), layout);
}

std::shared_ptr<buffer::IIndexBuffer> GraphicsDevice::createSharedIndexBuffer(
    std::uint32_t indexCount) {
    _ensurePools();
    // Shared indices are 16-bit, so they can address vertices 0 to 65535 of a mesh and no more.
    auto range = _sharedIndices->take(_BufferLength(_IndexSize(DataType::Uint16), indexCount));
    if (!range) return createIndexBuffer(DataType::Uint16, BufferUsageType::Static, indexCount);
    return std::make_shared<buffer::PooledIndexBuffer>(std::move(*range));
}

// Takes both ranges before deciding, because the joint object needs the two of them. If either is
// lacking, each side falls back on its own, with the same outcome as the separate functions above.
MeshBuffers GraphicsDevice::createSharedMeshBuffers(
    const std::shared_ptr<const buffer::VertexComponent>& layout, std::uint32_t vertexCount,
    std::uint32_t indexCount) {
    _ensurePools();
    auto vertexRange = _sharedVertices->take(_BufferLength(layout->getVertexSize(), vertexCount));
    auto indexRange = _sharedIndices->take(_BufferLength(_IndexSize(DataType::Uint16), indexCount));
    if (!vertexRange || !indexRange) {
        // Whichever range was taken serves alone; the other buffer is one of its own.
        MeshBuffers buffers;
        if (vertexRange) {
            buffers.vertices =
                std::make_shared<buffer::PooledVertexBuffer>(std::move(*vertexRange), layout);
        } else {
            buffers.vertices = createVertexBuffer(layout, BufferUsageType::Static, vertexCount);
        }
        if (indexRange) {
            buffers.indices = std::make_shared<buffer::PooledIndexBuffer>(std::move(*indexRange));
        } else {
            buffers.indices =
                createIndexBuffer(DataType::Uint16, BufferUsageType::Static, indexCount);
        }
        return buffers;
    }
    const auto both = std::make_shared<buffer::PooledMeshBuffers>(std::move(*vertexRange), layout,
                                                                  std::move(*indexRange));
    // Both pointers alias one object and share its reference count, which saves an allocation.
    // Holding either one keeps the vertex range and the index range alive until the last pointer
    // is gone.
    return {{both, &both->vertices}, {both, &both->indices}};
}

std::shared_ptr<texture::ITexture> GraphicsDevice::createTexture2D(int width, int height,
                                                                   image::PixelFormat format,
                                                                   const SamplerType& sampler) {
    // Negative sides become 0 before the conversion to unsigned; -1 would otherwise turn into
    // 4294967295 and be scaled to the largest texture.
    const auto size =
        DeviceSizeCheck::Fit(*this, static_cast<std::uint32_t>(std::max(width, 0)),
                             static_cast<std::uint32_t>(std::max(height, 0)), "a texture");
    auto texture =
        std::make_shared<texture::Texture2D>(_context, size.width, size.height, format, sampler);
    // Marks a texture that came out smaller than requested: 4096 x 1024 under a limit of 2048 is
    // made as 2048 x 512 and marked. The same clamping to 0 keeps a negative request from counting
    // as scaled.
    if (size.width != static_cast<unsigned>(std::max(width, 0)) ||
        size.height != static_cast<unsigned>(std::max(height, 0))) {
        texture->setFitted();
    }
    // Tests the size that was really allocated, not the requested one.
    warnUnlessPowerOfTwo(static_cast<int>(size.width), static_cast<int>(size.height), sampler);
    return texture;
}

std::shared_ptr<texture::ITexture> GraphicsDevice::getRenderTargetTexture(
    const effect::IRenderer* view, std::uint32_t index) {
    // Indices count from 1, with 0 for no target: index 3 reads screen target 2. The result is
    // also null when the view has no such target.
    if (index == 0) return nullptr;
    const auto target = view->getScreenRenderTarget(index - 1);
    return target ? target->getColorTexture(0) : nullptr;
}

std::shared_ptr<IRenderTarget> GraphicsDevice::createRenderTarget2D(
    const std::shared_ptr<texture::ITexture>& colorTexture,
    const RenderTargetDescriptor& descriptor) {
    return std::make_shared<RenderTarget2D>(_context, colorTexture, descriptor);
}

void GraphicsDevice::addVertexShader(const std::string& name, const std::string& source) {
    // One header precedes the source of vertex and fragment shaders alike, the built-in ones
    // included, so its text must be valid in both.
    _vertexShaders.value().add(name, getInfo().shaderHeader + source);
}

void GraphicsDevice::addFragmentShader(const std::string& name, const std::string& source) {
    _fragmentShaders.value().add(name, getInfo().shaderHeader + source);
}

std::shared_ptr<effect::ShaderProgram> GraphicsDevice::getShaderProgram(
    const std::string& vertexShaderName, const std::string& fragmentShaderName) {
    const ShaderNames names{vertexShaderName, fragmentShaderName};
    if (const auto found = _programs.find(names); found != _programs.end()) return found->second;
    // Stored only after linking succeeds, so a pair that throws is tried again next time. A pair
    // that fell back to the defaults is stored too; adding the absent shader later doesn't change
    // it before `release` clears the programs.
    return _programs.emplace(names, _link(names)).first->second;
}

std::shared_ptr<effect::ShaderProgram> GraphicsDevice::_link(const ShaderNames& names) const {
    const auto vertexShader = _vertexShaders.value().find(names.first);
    const auto fragmentShader = _fragmentShaders.value().find(names.second);

    auto program = std::make_shared<effect::ShaderProgram>(_context);
    // One absent shader replaces both. The default vertex shader writes no varyings, so it could
    // not feed an arbitrary fragment shader.
    if (vertexShader && fragmentShader) {
        program->upload(*vertexShader, *fragmentShader);
    } else {
        program->upload(_vertexShaders->getDefault(), _fragmentShaders->getDefault());
    }
    return program;
}

void GraphicsDevice::drawPrimitive(const renderable::IRenderable& renderable,
                                   renderable::IndexRange range) {
    // Goes straight to the context, which is null before `initialize` and after `release`.
    _context->draw(renderable, range);
}

void GraphicsDevice::flush() const {
    _context->flush();
}

void GraphicsDevice::finish() const {
    _context->finish();
}

}  // namespace zarvo::graphics::device
