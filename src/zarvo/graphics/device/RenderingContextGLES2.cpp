/*
 * Turns the engine's drawing requests into OpenGL ES 2 calls and records the state it sets in
 * `_state`, so that a repeated setting costs no driver call. The record has to match the driver,
 * so deleting an object or switching the vertex array forgets the entries concerned. initialize
 * must come first, with a current GL context, because the record starts from the state it sets. A
 * clear of the stencil alone can be put off: it runs before the framebuffer or viewport changes or
 * a stencil test begins, and is dropped when a newer clear or new images make it pointless.
 */
#include "zarvo/graphics/device/RenderingContextGLES2.h"

#include <chrono>
#include <stdexcept>
#include <utility>

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include "platform/gl/EAGLContext.h"
#include "zarvo/base/toolkit/TimerT.h"
#include "zarvo/common/Log.h"
#include "zarvo/graphics/buffer/IIndexBuffer.h"
#include "zarvo/graphics/buffer/IVertexBuffer.h"
#include "zarvo/graphics/device/GLES2Conversions.h"
#include "zarvo/graphics/device/GLES2Programs.h"
#include "zarvo/graphics/device/IRenderTarget.h"
#include "zarvo/graphics/renderable/IRenderable.h"
#include "zarvo/image/ImageData.h"

namespace zarvo::graphics::device {
namespace {

using Rectangle = base::toolkit::RectangleT<int>;

// Added to the write mask while the stencil is cleared. It covers all 8 bits of the stencil
// formats, so a mask such as 0x0F, meant for drawing, does not leave the upper four bits
// uncleared.
constexpr GLuint kStencilClearMask = 0xFFFFFF;

std::string driverString(GLenum name) {
    // Null when the query fails, for instance without a current context, and a std::string must
    // not be built from null.
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

template <typename Function>
Function extensionFunction(const char* name) {
    // ES 2 itself has no vertex array functions, so they are looked up by name. The result is
    // called directly, which is why the callers test `_hasVertexArrayObjects` first.
    return reinterpret_cast<Function>(platform::EAGLContext::getProcAddress(name));
}

void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

/// OpenGL ES takes offsets into bound buffers as pointers.
const void* bufferOffset(std::uintptr_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// The engine measures y from the top of the surface, OpenGL ES from the bottom. On a surface 100
// high, an area with y 10 and height 20 starts at 100 - (10 + 20) = 70.
Rectangle fromBottomLeft(const Rectangle& area, int surfaceHeight) {
    return {area.x, surfaceHeight - (area.y + area.height), area.width, area.height};
}

bool isEmpty(const Rectangle& area) {
    return area.width <= 0 || area.height <= 0;
}

// Called again for the same buffer, it replaces the storage and loses the contents, but the handle
// and its attachments stay valid. Resizing relies on that. The render buffer binding is not
// recorded, so it is set on every call.
void allocateRenderBuffer(GLuint renderBuffer, int width, int height, DevicePixelFormat format) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, static_cast<GLenum>(format), width, height);
}

/// Sizes and attaches the images of the bound framebuffer; false when it is not complete.
bool attachImages(int width, int height, const RenderTargetDescriptor& descriptor,
                  const RenderTargetAttachment& images) {
    // The texture comes with storage of its own, so it is attached at level 0 and not sized here.
    if (descriptor.colorAttachment != AttachmentType::None) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               images.colorHandle, 0);
    }
    // From here on the handles decide, not the attachment types in the descriptor: 0 means that
    // there is no such buffer.
    if (images.depthHandle != 0) {
        allocateRenderBuffer(images.depthHandle, width, height, descriptor.depthFormat);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  images.depthHandle);
    }
    if (images.stencilHandle != 0) {
        // A packed buffer was sized as the depth buffer above. With both handles 7, one allocation
        // serves two attachments.
        if (images.stencilHandle != images.depthHandle) {
            allocateRenderBuffer(images.stencilHandle, width, height, descriptor.stencilFormat);
        }
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  images.stencilHandle);
    }
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void generateRenderBuffers(const RenderTargetDescriptor& descriptor,
                           RenderTargetAttachment& images) {
    // Zeroed before the early returns, so that a buffer the descriptor does not ask for reads as 0
    // later.
    images.depthHandle = images.stencilHandle = 0;
    if (descriptor.depthAttachment == AttachmentType::None) return;
    glGenRenderbuffers(1, &images.depthHandle);

    if (descriptor.stencilAttachment == AttachmentType::None) return;
    // The depth format alone decides on sharing. For `kColorDepthStencilTarget` one name is
    // generated, say 5, and both fields hold 5; with `Depth16` the stencil gets a name of its own.
    if (descriptor.depthFormat == DevicePixelFormat::Depth24Stencil8) {
        images.stencilHandle = images.depthHandle;
    } else {
        glGenRenderbuffers(1, &images.stencilHandle);
    }
}

void requireTexture2D(TextureTargetType target) {
    using enum TextureTargetType;
    if (target == Texture2D) return;
    if (target == Texture3D) throw std::logic_error("3d texture is not unsupported.");
    // Relies on the cube faces being numbered in one unbroken run from the first to the last named
    // here.
    if (target >= CubePositiveX && target <= CubeNegativeZ) {
        // The engine draws with 2D textures only; other targets are refused with a clear text.
        throw std::logic_error("cubemap texture is not implemented.");
    }
    throw std::logic_error("unreachable code");
}

}  // namespace

void RenderingContextGLES2::initialize() {
    initializeDriverInfo();
    // Searches the string that initializeDriverInfo has just filled, so the order matters. Without
    // the extension, making a vertex array gives 0, and binding or deleting one does nothing.
    _hasVertexArrayObjects = _extensions.find("GL_OES_vertex_array_object") != std::string::npos;
    glHint(GL_GENERATE_MIPMAP_HINT, GL_NICEST);
    _resetState();
}

void RenderingContextGLES2::initializeDriverInfo() {
    _driverDescription =
        driverString(GL_VENDOR) + driverString(GL_RENDERER) + driverString(GL_VERSION);
    _extensions = driverString(GL_EXTENSIONS);
}

// An engine that is stopped and started again finds the state that its last frame left.
void RenderingContextGLES2::_resetState() {
    // Emptied first so that the setters below reach the driver. If old entries stayed, a setter
    // whose value matched them would skip its call, even though the driver may hold something else
    // by now.
    _state = {};
    _pendingStencilClear.reset();
    // The number of a semantic is also its attribute location, so counting through the semantics
    // reaches every array that enableVertexAttribute can turn on.
    for (std::uint32_t location = 0; location < buffer::kVertexSemanticCount; ++location) {
        disableVertexAttribute(buffer::VertexSemantic{location});
    }
    setColorMasks(true, true, true, true);
    setDepthMask(true);
    // Set directly, because setStencilTest leaves the mask alone while the test is off.
    setStencilMask(StencilState{}.writeMask);
    setCulling(CullFaceType::None);
    setBlendFactors({});
    setBlendColor(Vector4f::Zero());
    setDepthTest(CompareMode::Always);
    setStencilTest({});
    setPolygonOffset(0.0F, 0.0F);
    setColorBuffer(Vector4f::Zero());
    setDepthBuffer(1.0F);
    setStencilBuffer(0);
}

// Buffers

Handle RenderingContextGLES2::makeBufferObject(BufferObjectType type, std::uint32_t byteSize,
                                               BufferUsageType usage) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    bindBufferObject(type, buffer);
    // Null data reserves the storage with undefined contents, which updateBufferObject fills. The
    // new buffer stays bound.
    glBufferData(static_cast<GLenum>(type), byteSize, nullptr, static_cast<GLenum>(usage));
    return buffer;
}

void RenderingContextGLES2::bindBufferObject(BufferObjectType type, Handle buffer) {
    // `change` stores the new value and tells whether it differs from the recorded one. The other
    // setters follow the same pattern, so calling GL directly for recorded state would make later
    // calls be skipped wrongly.
    if (_boundBuffer(type).change(buffer)) glBindBuffer(static_cast<GLenum>(type), buffer);
}

void RenderingContextGLES2::updateBufferObject(Handle buffer, BufferObjectType type,
                                               const void* data, std::uint32_t byteOffset,
                                               std::uint32_t byteSize) {
    bindBufferObject(type, buffer);
    glBufferSubData(static_cast<GLenum>(type), byteOffset, byteSize, data);
}

void RenderingContextGLES2::deleteBufferObject(BufferObjectType type, Handle buffer) {
    glDeleteBuffers(1, &buffer);
    // GL may hand out a deleted name again. If buffer 4 were still recorded as bound, a new buffer
    // that also got the name 4 would seem to be bound already, and its bind would be skipped.
    _boundBuffer(type).forgetIf(buffer);
    // Attribute pointers refer to buffers too. Forgetting them makes enableVertexAttribute set the
    // pointer again when the name comes back for a new buffer.
    for (AttributeState& attribute : _state.attributes) {
        attribute.buffer.forgetIf(buffer);
    }
}

RenderingContextGLES2::Recorded<Handle>& RenderingContextGLES2::_boundBuffer(
    BufferObjectType type) {
    return type == BufferObjectType::Vertex ? _state.vertexBuffer : _state.indexBuffer;
}

void RenderingContextGLES2::enableVertexAttribute(const buffer::VertexAttribute& attribute,
                                                  const buffer::IVertexBuffer& vertices) {
    const auto location = static_cast<GLuint>(attribute.semantic);
    AttributeState& state = _state.attributes.at(location);
    if (state.enabled.change(true)) glEnableVertexAttribArray(location);

    const Handle buffer = vertices.getBuffer();
    // Kept as three statements because all three records must be updated. Joined with `||`, the
    // first change would end the evaluation and leave the others with old values.
    const bool bufferChanged = state.buffer.change(buffer);
    const bool layoutChanged = state.layout.change(attribute);
    const bool startChanged = state.firstByte.change(vertices.getByteOffset());
    if (!bufferChanged && !layoutChanged && !startChanged) return;

    // glVertexAttribPointer takes the buffer that is bound at the time of the call, so the bind
    // has to come before it.
    bindBufferObject(BufferObjectType::Vertex, buffer);
    // The offset is where the vertices start in the buffer plus where the attribute lies within a
    // vertex: vertices from byte 256 with an attribute at 12 give 268. GL_FALSE passes integer
    // data on unscaled, so a byte of 255 reaches the shader as 255.0.
    glVertexAttribPointer(
        location, static_cast<GLint>(attribute.count), toGL(attribute.dataType), GL_FALSE,
        static_cast<GLsizei>(attribute.stride),
        bufferOffset(std::uintptr_t{vertices.getByteOffset()} + attribute.offset));
}

void RenderingContextGLES2::disableVertexAttribute(buffer::VertexSemantic semantic) {
    const auto location = static_cast<GLuint>(semantic);
    if (_state.attributes.at(location).enabled.change(false)) glDisableVertexAttribArray(location);
}

Handle RenderingContextGLES2::makeVertexArrayObject() {
    if (!_hasVertexArrayObjects) return 0;
    GLuint vertexArray = 0;
    extensionFunction<PFNGLGENVERTEXARRAYSOESPROC>("glGenVertexArraysOES")(1, &vertexArray);
    // A generated name becomes a vertex array object when it is first bound. It stays bound, so
    // the attributes and index buffer set next are stored in it.
    bindVertexArrayObject(vertexArray);
    return vertexArray;
}

void RenderingContextGLES2::bindVertexArrayObject(Handle vertexArray) {
    if (!_hasVertexArrayObjects) return;
    extensionFunction<PFNGLBINDVERTEXARRAYOESPROC>("glBindVertexArrayOES")(vertexArray);
    _forgetVertexArrayState();
}

void RenderingContextGLES2::deleteVertexArrayObject(Handle vertexArray) {
    if (!_hasVertexArrayObjects) return;
    extensionFunction<PFNGLDELETEVERTEXARRAYSOESPROC>("glDeleteVertexArraysOES")(1, &vertexArray);
    // Deleting the bound vertex array makes GL fall back to the default one. Which one is bound is
    // not recorded, so the state is forgotten in either case.
    _forgetVertexArrayState();
}

// Enabled arrays, attribute pointers and the index buffer binding belong to the vertex array
// object, so after a switch the record would describe the previous one. The vertex buffer binding
// belongs to the context and remains valid, which is why it is kept.
void RenderingContextGLES2::_forgetVertexArrayState() {
    _state.attributes = {};
    _state.indexBuffer.forget();
}

// Render targets

Handle RenderingContextGLES2::makeRenderBuffer(std::uint32_t width, std::uint32_t height,
                                               DevicePixelFormat format) {
    GLuint renderBuffer = 0;
    glGenRenderbuffers(1, &renderBuffer);
    allocateRenderBuffer(renderBuffer, static_cast<int>(width), static_cast<int>(height), format);
    return renderBuffer;
}

void RenderingContextGLES2::deleteRenderBuffer(Handle renderBuffer) {
    glDeleteRenderbuffers(1, &renderBuffer);
}

Handle RenderingContextGLES2::makeFrameBufferObject(int width, int height,
                                                    const RenderTargetDescriptor& descriptor,
                                                    RenderTargetAttachment& attachment) {
    GLuint frameBuffer = 0;
    glGenFramebuffers(1, &frameBuffer);
    generateRenderBuffers(descriptor, attachment);
    // attachImages works on the bound framebuffer. Binding through the helper also runs a stencil
    // clear still owed to the previous one. The new framebuffer stays bound on success.
    _bindFrameBuffer(frameBuffer);
    if (attachImages(width, height, descriptor, attachment)) return frameBuffer;

    deleteFrameBufferObject(frameBuffer);
    // The caller's fields go back to 0, so no deleted name stays in them. For a packed buffer both
    // hold the same name; GL silently ignores the second delete, as it does a delete of 0.
    deleteRenderBuffer(std::exchange(attachment.depthHandle, 0));
    deleteRenderBuffer(std::exchange(attachment.stencilHandle, 0));
    throw std::logic_error("invalid fbo");
}

void RenderingContextGLES2::resizeFrameBufferObject(Handle frameBuffer, int width, int height,
                                                    const RenderTargetDescriptor& descriptor,
                                                    const RenderTargetAttachment& attachment) {
    // Resizing comes between frames, when the container may have bound its own framebuffer. The
    // images are new, so a clear that was put off has nothing left to clear.
    _pendingStencilClear.reset();
    // With the record forgotten, _bindFrameBuffer gets past its early return and would run a
    // pending clear on whichever framebuffer is bound now. The reset therefore has to stand before
    // it.
    _state.frameBuffer.forget();
    _bindFrameBuffer(frameBuffer);
    if (!attachImages(width, height, descriptor, attachment)) throw std::logic_error("invalid fbo");
}

void RenderingContextGLES2::deleteFrameBufferObject(Handle frameBuffer) {
    // A pending clear belongs to the bound framebuffer. Kept beyond this point, it would run on
    // whichever one is bound next.
    if (_state.frameBuffer.is(frameBuffer)) _pendingStencilClear.reset();
    glDeleteFramebuffers(1, &frameBuffer);
    // GL binds 0 when the bound framebuffer is deleted, and the name may be used again, so the
    // record no longer holds.
    _state.frameBuffer.forgetIf(frameBuffer);
}

void RenderingContextGLES2::bindRenderTarget(const IRenderTarget& target) {
    _bindFrameBuffer(target.getHandle());
}

void RenderingContextGLES2::bindDefaultRenderTarget() {
    _bindFrameBuffer(_defaultFrameBuffer);
}

void RenderingContextGLES2::_bindFrameBuffer(Handle frameBuffer) {
    if (_state.frameBuffer.is(frameBuffer)) return;
    // Has to run while the old framebuffer is still bound, or the clear would land in the new one.
    // That is why `is` tests the record first and `change` updates it afterwards.
    _clearStencilNow();
    if (_state.frameBuffer.change(frameBuffer)) glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
}

// Shaders

Handle RenderingContextGLES2::compileVertexShader(const std::string& source) {
    // Set before the call, so that the next draw releases the compiler even if compiling ends in
    // an exception.
    _compilerInUse = true;
    return compileShader(GL_VERTEX_SHADER, source);
}

Handle RenderingContextGLES2::compileFragmentShader(const std::string& source) {
    _compilerInUse = true;
    return compileShader(GL_FRAGMENT_SHADER, source);
}

void RenderingContextGLES2::deleteShader(Handle shader) {
    if (shader != 0) glDeleteShader(shader);
}

Handle RenderingContextGLES2::makeProgram() {
    return glCreateProgram();
}

void RenderingContextGLES2::compileProgram(Handle program, Handle vertexShader,
                                           Handle fragmentShader) {
    // A driver that kept a shader in its cache compiles it only when it links it.
    _compilerInUse = true;
    linkProgram(program, vertexShader, fragmentShader);
}

ProgramParameters RenderingContextGLES2::extractProgramParameters(Handle program) {
    // The program stays in use afterwards. Going through bindProgram keeps the record right.
    bindProgram(program);
    return reflectProgram(program);
}

void RenderingContextGLES2::bindProgram(Handle program) {
    if (_state.program.change(program)) glUseProgram(program);
}

void RenderingContextGLES2::detachShader(Handle program, Handle shader) {
    if (program != 0 && shader != 0) glDetachShader(program, shader);
}

void RenderingContextGLES2::deleteProgram(Handle program) {
    // GL would quietly ignore 0, so the exception is what brings such a call to light.
    if (program == 0) throw std::runtime_error("invalid param");
    // OpenGL ES keeps a deleted program, and its shaders, for as long as it is in use.
    if (_state.program.is(program)) bindProgram(0);
    glDeleteProgram(program);
}

// The updateParameter methods write to the program in use, so bindProgram must come first. Values
// are not recorded, and each call reaches the driver. `count` is the number of array elements:
// with a count of 2, the 3fv variant reads 6 floats. A location of -1 kept as an unsigned handle
// turns back into -1 here, which GL ignores.
void RenderingContextGLES2::updateParameter1iv(Handle location, const int* values, int count) {
    glUniform1iv(static_cast<GLint>(location), count, values);
}

void RenderingContextGLES2::updateParameter2iv(Handle location, const int* values, int count) {
    glUniform2iv(static_cast<GLint>(location), count, values);
}

void RenderingContextGLES2::updateParameter3iv(Handle location, const int* values, int count) {
    glUniform3iv(static_cast<GLint>(location), count, values);
}

void RenderingContextGLES2::updateParameter4iv(Handle location, const int* values, int count) {
    glUniform4iv(static_cast<GLint>(location), count, values);
}

void RenderingContextGLES2::updateParameter1fv(Handle location, const float* values, int count) {
    glUniform1fv(static_cast<GLint>(location), count, values);
}

void RenderingContextGLES2::updateParameter2fv(Handle location, const float* values, int count) {
    glUniform2fv(static_cast<GLint>(location), count, values);
}

void RenderingContextGLES2::updateParameter3fv(Handle location, const float* values, int count) {
    glUniform3fv(static_cast<GLint>(location), count, values);
}

void RenderingContextGLES2::updateParameter4fv(Handle location, const float* values, int count) {
    glUniform4fv(static_cast<GLint>(location), count, values);
}

// ES 2 accepts no transposing, hence GL_FALSE in the matrix variants, and the values must be
// stored column by column. `count` is in matrices: 2 of them are 8 floats here and 32 in the 4fv
// variant.
void RenderingContextGLES2::updateParameterMatrix2fv(Handle location, const float* values,
                                                     int count) {
    glUniformMatrix2fv(static_cast<GLint>(location), count, GL_FALSE, values);
}

void RenderingContextGLES2::updateParameterMatrix3fv(Handle location, const float* values,
                                                     int count) {
    glUniformMatrix3fv(static_cast<GLint>(location), count, GL_FALSE, values);
}

void RenderingContextGLES2::updateParameterMatrix4fv(Handle location, const float* values,
                                                     int count) {
    glUniformMatrix4fv(static_cast<GLint>(location), count, GL_FALSE, values);
}

// Textures

Handle RenderingContextGLES2::makeTexture(TextureTargetType target, image::PixelFormat format,
                                          std::uint32_t width, std::uint32_t height) {
    requireTexture2D(target);
    const GLenum glFormat = PixelFormatToGLTextureFormat(format);
    if (glFormat == GL_DEPTH_COMPONENT16) throw std::logic_error("OES_depth_texture is failed");

    // The two checks above throw before a name is generated, so a request they refuse leaves no
    // texture behind.
    GLuint texture = 0;
    glGenTextures(1, &texture);
    _bindTextureToEdit(target, texture);
    // ES 2 requires the internal format to equal the format of the pixels, so `glFormat` is passed
    // twice. Null pixels reserve level 0, which updateTexture fills later.
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(glFormat), static_cast<GLsizei>(width),
                 static_cast<GLsizei>(height), 0, glFormat, PixelFormatToGLType(format), nullptr);
    return texture;
}

void RenderingContextGLES2::bindTexture(TextureTargetType target, std::uint32_t unit,
                                        Handle texture) {
    // The table covers 2D textures on its own number of units. Anything else is bound on every
    // call, and the size test keeps `unit` within the table.
    const bool recorded = target == TextureTargetType::Texture2D && unit < _state.textures.size();
    if (recorded && !_state.textures[unit].change(texture)) return;
    // Reached after the record test, so a skipped bind leaves the active unit as it was.
    // _bindTextureToEdit has to allow for that.
    _activateUnit(unit);
    glBindTexture(toGL(target), texture);
}

void RenderingContextGLES2::updateTextureParameters(Handle texture, TextureTargetType target,
                                                    const SamplerType& sampler) {
    _bindTextureToEdit(target, texture);
    const GLenum glTarget = toGL(target);
    // In ES 2 filters and wrapping belong to the texture, not to the unit. They hold wherever the
    // texture is bound later, and must be set while it is bound.
    glTexParameteri(glTarget, GL_TEXTURE_MIN_FILTER, toGL(sampler.minFilter));
    glTexParameteri(glTarget, GL_TEXTURE_MAG_FILTER, toGL(sampler.magFilter));
    glTexParameteri(glTarget, GL_TEXTURE_WRAP_S, toGL(sampler.wrapS));
    glTexParameteri(glTarget, GL_TEXTURE_WRAP_T, toGL(sampler.wrapT));
}

void RenderingContextGLES2::updateTexture(Handle texture, TextureTargetType target,
                                          image::PixelFormat format, const Rectangle& area,
                                          const void* pixels, bool makeMipmaps) {
    if (target != TextureTargetType::Texture2D) {
        throw std::runtime_error("2D Texture이외의 텍스처 생성은 지원하지 않습니다.");
    }
    _bindTextureToEdit(target, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height,
                    PixelFormatToGLTextureFormat(format), PixelFormatToGLType(format), pixels);
    // The smaller levels are computed from level 0, so this has to follow the upload.
    if (makeMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void RenderingContextGLES2::deleteTexture(Handle texture) {
    glDeleteTextures(1, &texture);
    // One texture can be bound to several units, so the whole table is searched. A leftover entry
    // would hide the bind of a new texture with the same name.
    for (Recorded<Handle>& bound : _state.textures) {
        bound.forgetIf(texture);
    }
}

void RenderingContextGLES2::_activateUnit(std::uint32_t unit) {
    if (_state.activeUnit.change(unit)) glActiveTexture(GL_TEXTURE0 + unit);
}

void RenderingContextGLES2::_bindTextureToEdit(TextureTargetType target, Handle texture) {
    // Editing calls act on the active unit, and bindTexture does not switch units when the texture
    // is already recorded. With texture 9 on unit 0 while unit 3 is active, the edit would
    // otherwise hit the texture on unit 3.
    _activateUnit(0);
    bindTexture(target, 0, texture);
}

// State

void RenderingContextGLES2::setColorMasks(bool red, bool green, bool blue, bool alpha) {
    if (_state.colorMasks.change({red, green, blue, alpha})) glColorMask(red, green, blue, alpha);
}

void RenderingContextGLES2::setDepthMask(bool write) {
    if (_state.depthMask.change(write)) glDepthMask(write);
}

void RenderingContextGLES2::setStencilMask(std::uint32_t mask) {
    if (_state.stencilMask.change(mask)) glStencilMask(mask);
}

void RenderingContextGLES2::setCulling(CullFaceType faces) {
    const bool culling = faces != CullFaceType::None;
    _enable(_state.culling, GL_CULL_FACE, culling);
    // With culling off, the face is neither sent nor recorded, so the record still matches the
    // driver. Turning culling on again with the same face then takes a single glEnable.
    if (culling && _state.culledFaces.change(faces)) glCullFace(static_cast<GLenum>(faces));
}

void RenderingContextGLES2::setBlendFactors(const BlendState& state) {
    _enable(_state.blending, GL_BLEND, state.isEnabled());
    // Modes and factors have no effect while blending is off. They stay as last sent, and so does
    // their record.
    if (!state.isEnabled()) return;
    if (_state.blendModes.change({state.colorMode, state.alphaMode})) {
        glBlendEquationSeparate(toGL(state.colorMode), toGL(state.alphaMode));
    }
    if (_state.blendFactors.change({state.sourceColor, state.destinationColor, state.sourceAlpha,
                                    state.destinationAlpha})) {
        glBlendFuncSeparate(toGL(state.sourceColor), toGL(state.destinationColor),
                            toGL(state.sourceAlpha), toGL(state.destinationAlpha));
    }
}

void RenderingContextGLES2::setBlendColor(const Vector4f& color) {
    if (!_state.blendColor.change({color.x, color.y, color.z, color.w})) return;
    glBlendColor(color.x, color.y, color.z, color.w);
}

void RenderingContextGLES2::setDepthTest(CompareMode mode) {
    // `Always` is carried out by turning the test off. GL then writes no depth either, whatever
    // the depth mask says.
    const bool testing = mode != CompareMode::Always;
    _enable(_state.depthTest, GL_DEPTH_TEST, testing);
    if (testing && _state.depthFunction.change(mode)) glDepthFunc(toGL(mode));
}

void RenderingContextGLES2::setStencilTest(const StencilState& state) {
    // Drawing uses the stencil from here on, so a clear that was put off has to be done by now.
    if (state.enabled) _clearStencilNow();
    _enable(_state.stencilTest, GL_STENCIL_TEST, state.enabled);
    if (!state.enabled) return;
    setStencilMask(state.writeMask);
    if (_state.stencilOperations.change({state.stencilFail, state.depthFail, state.pass})) {
        glStencilOp(toGL(state.stencilFail), toGL(state.depthFail), toGL(state.pass));
    }
    if (_state.stencilFunction.change({state.compare, state.reference, state.readMask})) {
        glStencilFunc(toGL(state.compare), state.reference, state.readMask);
    }
}

void RenderingContextGLES2::_enable(Recorded<bool>& record, std::uint32_t capability,
                                    bool enabled) {
    if (record.change(enabled)) setEnabled(capability, enabled);
}

void RenderingContextGLES2::setPolygonOffset(float factor, float units) {
    // An offset of 0 and 0 would move nothing, so it turns the capability off.
    const bool offsetting = factor != 0.0F || units != 0.0F;
    _enable(_state.polygonOffsetFill, GL_POLYGON_OFFSET_FILL, offsetting);
    if (offsetting && _state.polygonOffset.change({factor, units})) glPolygonOffset(factor, units);
}

void RenderingContextGLES2::setViewport(const base::toolkit::SizeT<unsigned int>& viewSize,
                                        const Rectangle& area) {
    // An empty area leaves the previous viewport, and any pending clear, as they are.
    if (isEmpty(area)) return;
    const Rectangle box = fromBottomLeft(area, static_cast<int>(viewSize.height));
    if (_state.viewport.is(box)) return;
    // The pending clear is confined by the scissor box, which must still be that of the old
    // viewport when it runs. This is why the record is tested before it is changed.
    _clearStencilNow();
    if (!_state.viewport.change(box)) return;
    // glClear ignores the viewport but obeys the scissor box. The box follows the viewport here so
    // that _scissoredClear, which turns the scissor test on, clears that area and no more.
    glScissor(box.x, box.y, box.width, box.height);
    glViewport(box.x, box.y, box.width, box.height);
}

// Returns the box as GL has it, with y from the bottom, not the area given to setViewport. On a
// view 100 high, an area with y 10 and height 20 comes back with y 70.
Rectangle RenderingContextGLES2::getViewport() const {
    return _state.viewport.value();
}

// Clearing and drawing

void RenderingContextGLES2::setColorBuffer(const Vector4f& color) {
    if (!_state.clearColor.change({color.x, color.y, color.z, color.w})) return;
    glClearColor(color.x, color.y, color.z, color.w);
}

void RenderingContextGLES2::setDepthBuffer(float depth) {
    if (_state.clearDepth.change(depth)) glClearDepthf(depth);
}

void RenderingContextGLES2::setStencilBuffer(std::uint32_t stencil) {
    if (_state.clearStencil.change(stencil)) glClearStencil(static_cast<GLint>(stencil));
}

void RenderingContextGLES2::clearBuffers(ClearMaskType mask) {
    // The whole surface, so it covers any viewport's clear that was put off.
    if (contains(mask, ClearMaskType::Stencil)) _pendingStencilClear.reset();
    // glClear obeys the write masks, so those of the buffers to clear are opened below and put
    // back at the end. The old values must be read before the first setter replaces them.
    const auto [red, green, blue, alpha] = _state.colorMasks.value();
    const bool depthMask = _state.depthMask.value();
    const std::uint32_t stencilMask = _state.stencilMask.value();

    GLbitfield buffers = 0;
    if (contains(mask, ClearMaskType::Color)) {
        setColorMasks(true, true, true, true);
        buffers |= GL_COLOR_BUFFER_BIT;
    }
    if (contains(mask, ClearMaskType::Depth)) {
        setDepthMask(true);
        buffers |= GL_DEPTH_BUFFER_BIT;
    }
    if (contains(mask, ClearMaskType::Stencil)) {
        setStencilMask(stencilMask | kStencilClearMask);
        buffers |= GL_STENCIL_BUFFER_BIT;
    }
    glClear(buffers);

    setColorMasks(red, green, blue, alpha);
    setDepthMask(depthMask);
    setStencilMask(stencilMask);
}

void RenderingContextGLES2::clearViewport(ClearMaskType mask) {
    // The dim screen clears the stencil in every frame, and most frames then draw nothing that
    // tests it. Software drawing pays for such a clear with a pass over the whole depth and
    // stencil buffer, so it waits until a test of the stencil needs it.
    if (mask == ClearMaskType::Stencil && !_state.stencilTest.value()) {
        // Value and mask are copied because they may change before the clear runs: asked for with
        // 1 and followed by setStencilBuffer(0), it still writes 1. A later request replaces an
        // earlier one, which covered the same viewport.
        _pendingStencilClear =
            StencilClear{_state.clearStencil.value(), _state.stencilMask.value()};
        return;
    }
    // If the stencil is included, clearBuffers drops a pending clear. That loses nothing, because
    // setViewport runs a pending clear before it moves the box, so both cover the same area.
    _scissoredClear(mask);
}

void RenderingContextGLES2::_scissoredClear(ClearMaskType mask) {
    // The scissor test is not in the record. It is on just for this clear and off again before any
    // drawing.
    glEnable(GL_SCISSOR_TEST);
    clearBuffers(mask);
    glDisable(GL_SCISSOR_TEST);
}

void RenderingContextGLES2::_clearStencilNow() {
    // Taking the clear also empties the member, so a second call does nothing.
    const auto pending = std::exchange(_pendingStencilClear, std::nullopt);
    if (!pending) return;
    // The current value and mask may be newer than the pending ones. They are put back at the end,
    // so callers do not notice that the clear came late.
    const std::uint32_t value = _state.clearStencil.value();
    const std::uint32_t writeMask = _state.stencilMask.value();
    setStencilBuffer(pending->value);
    setStencilMask(pending->writeMask);
    _scissoredClear(ClearMaskType::Stencil);
    setStencilBuffer(value);
    setStencilMask(writeMask);
}

// Shaders come in bursts, when a technique is built, and the compiler's built-in functions and
// tables are several megabytes that a software driver otherwise keeps for good. Compiled shaders
// still link afterwards, and a later compile loads the compiler again.
void RenderingContextGLES2::_releaseCompilerAfterCompiling() {
    // The flag drops as it is read, so a burst costs one release: three shaders compiled before a
    // hundred draws release the compiler at the first draw.
    if (!std::exchange(_compilerInUse, false)) return;
    glReleaseShaderCompiler();
}

void RenderingContextGLES2::draw(const renderable::IRenderable& renderable,
                                 renderable::IndexRange range) {
    _releaseCompilerAfterCompiling();
    // With the test off, a draw neither reads nor changes the stencil, so the clear can go on
    // waiting. Program, attributes and index buffer must be bound by now, as nothing here binds
    // them.
    if (_state.stencilTest.value()) _clearStencilNow();
    const buffer::IIndexBuffer& indices = *renderable.getIndexBuffer();
    const std::uintptr_t firstIndex = range.offset;
    // The range counts indices, while GL wants a byte offset into the bound index buffer. With
    // data from byte 64, a range offset of 6 and 2-byte indices, it is 64 + 6 * 2 = 76.
    glDrawElements(static_cast<GLenum>(renderable.getPrimitiveType()),
                   static_cast<GLsizei>(range.length), toGL(indices.getDataType()),
                   bufferOffset(indices.getByteOffset() + firstIndex * indices.getElementSize()));
}

void RenderingContextGLES2::readPixels(const Rectangle& frame, const Rectangle& area,
                                       image::ImageData& image) {
    if (isEmpty(area)) return;
    constexpr std::uint64_t kPixelSize = image::BytesPerPixel(image::PixelFormat::RGBA);
    // glReadPixels gets no buffer length, so the room is checked here. An area of 10 by 20 needs 4
    // * 10 * 20 = 800 bytes. Both sides are positive after the test above, and the product is
    // formed in 64 bits.
    if (image.getLength() < kPixelSize * static_cast<std::uint64_t>(area.width) * area.height) {
        throw std::logic_error("the image cannot hold the area");
    }

    base::toolkit::TimerT<std::chrono::milliseconds> timer;
    timer.start();
    const Rectangle box = fromBottomLeft(area, frame.height);
    // RGBA rows are a multiple of 4 bytes long, so this alignment adds no padding between them.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // GL delivers the lowest row first, and nothing here turns the image over.
    glReadPixels(box.x, box.y, box.width, box.height, GL_RGBA, GL_UNSIGNED_BYTE, image.getBuffer());
    common::log2Info(common::kCoreTag, "readPixels : %llu",
                     static_cast<unsigned long long>(timer.getElapsedTime()));
}

void RenderingContextGLES2::flush() const {
    glFlush();
}

// Waits until the driver has carried out all earlier commands, whereas flush sends them off
// without waiting.
void RenderingContextGLES2::finish() const {
    glFinish();
}

// Diagnostics

std::uint32_t RenderingContextGLES2::checkGLError() {
    // Reading an error also clears it. Codes without a case, such as
    // GL_INVALID_FRAMEBUFFER_OPERATION, are returned like GL_NO_ERROR, so the caller still has to
    // look at the result.
    switch (const GLenum error = glGetError()) {
        case GL_INVALID_ENUM: throw std::runtime_error("GL_INVALID_ENUM");
        case GL_INVALID_VALUE: throw std::runtime_error("GL_INVALID_VALUE");
        case GL_INVALID_OPERATION: throw std::runtime_error("GL_INVALID_OPERATION");
        case GL_OUT_OF_MEMORY: throw std::runtime_error("GL_OUT_OF_MEMORY");
        default: return error;
    }
}

bool RenderingContextGLES2::validateProgram(Handle program) {
    GLint valid = GL_FALSE;
    // The result depends on the GL state at this moment, such as the textures bound to the sampler
    // units, so it says nothing about a draw made after that state has changed.
    glValidateProgram(program);
    glGetProgramiv(program, GL_VALIDATE_STATUS, &valid);
    return valid != GL_FALSE;
}

void RenderingContextGLES2::printBufferObjectStatus(BufferObjectType type, Handle buffer) {
    const auto target = static_cast<GLenum>(type);
    GLint size = 0;
    GLint usage = 0;
    // The queries read the bound buffer, so it is bound through the record and stays bound
    // afterwards.
    bindBufferObject(type, buffer);
    glGetBufferParameteriv(target, GL_BUFFER_SIZE, &size);
    glGetBufferParameteriv(target, GL_BUFFER_USAGE, &usage);
    common::log2Error(common::kCoreTag,
                      "> gl_buffer: type %x handle %d, queriedSize: %d, queriedUsage %x", target,
                      static_cast<int>(buffer), size, static_cast<unsigned>(usage));
}

}  // namespace zarvo::graphics::device
