/*
 * Turns a recording into GL calls on the current context. It first uploads the buffer snapshots,
 * then runs the commands in order, each through its own overload of _run. A draw compares its
 * state with _applied, the state of the last draw, and passes on only the differences; whatever
 * disturbs that state must reset _applied, which makes the next draw apply everything again. GL
 * objects come into being in _nameOf when a resource is first used, and all rendering goes through
 * one framebuffer whose attachments change from pass to pass.
 */
#include "platform/metal/replay/Replayer.h"

#include <algorithm>
#include <bit>
#include <string_view>
#include <utility>

#include "platform/gl/EAGLContext.h"
#include "platform/gl/ReadPixels.h"
#include "platform/metal/replay/GLNames.h"

namespace zarvo::platform::metal {
namespace {

/// Textures are made and filled on a unit that no pipeline reads.
constexpr GLenum kSpareTextureUnit = GL_TEXTURE0 + kStageCount * kMTLTexturesPerStage;

void enable(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

// The function is looked up once, at the first call, so a context with GL_EXT_clip_control must be
// current by then. Only the origin varies; clip-space depth keeps GL's usual range from -1 to 1.
void setClipOrigin(GLenum origin) {
    static const auto clipControl =
        reinterpret_cast<PFNGLCLIPCONTROLEXTPROC>(EAGLContext::getProcAddress("glClipControlEXT"));
    clipControl(origin, GL_NEGATIVE_ONE_TO_ONE_EXT);
}

bool hasExtension(std::string_view name) {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // Without a string from GL, every extension counts as absent.
    return extensions && std::string_view(extensions).find(name) != std::string_view::npos;
}

/// A pipeline without a depth or stencil format neither tests nor writes it.
void applyDepthStencil(const MTLDepthStencilState& state, std::uint32_t reference,
                       const MTLRenderPipelineDescriptor& formats) {
    // GL writes neither depth nor stencil unless it also tests them.
    const bool depth = formats.depthAttachmentPixelFormat != MTLPixelFormat::Invalid;
    // With Always and no writing the test could change nothing, so it stays off.
    enable(GL_DEPTH_TEST, depth && (state.depthWriteEnabled ||
                                    state.depthCompareFunction != MTLCompareFunction::Always));
    glDepthFunc(toGL(state.depthCompareFunction));
    glDepthMask(depth && state.depthWriteEnabled);

    const MTLStencilDescriptor& stencil = state.stencil;
    const bool stencilled = formats.stencilAttachmentPixelFormat != MTLPixelFormat::Invalid;
    // The same reasoning holds here: a write mask of 0 with Always neither rejects a fragment nor
    // changes the stencil.
    enable(GL_STENCIL_TEST,
           stencilled && (stencil.writeMask != 0 ||
                          stencil.stencilCompareFunction != MTLCompareFunction::Always));
    glStencilFunc(toGL(stencil.stencilCompareFunction), static_cast<GLint>(reference),
                  stencil.readMask);
    glStencilOp(toGL(stencil.stencilFailureOperation), toGL(stencil.depthFailureOperation),
                toGL(stencil.depthStencilPassOperation));
    glStencilMask(stencilled ? stencil.writeMask : 0);
}

}  // namespace

bool Replayer::isSupported() {
    GLint majorVersion = 0;
    GLint minorVersion = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &majorVersion);
    glGetIntegerv(GL_MINOR_VERSION, &minorVersion);
    // Pairs compare the major version first, so 3.1, 3.2 and 4.0 pass and 3.0 does not. Binding
    // vertex buffers apart from their format, as _applyBuffers does, needs 3.1.
    return std::pair(majorVersion, minorVersion) >= std::pair(3, 1) &&
           hasExtension("GL_EXT_clip_control");
}

Replayer::Capabilities Replayer::capabilitiesOfContext() {
    GLint largestSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestSide);
    // These extensions are optional: _applyRaster leaves out the clamping or line mode that the
    // context lacks.
    return {.depthClamp = hasExtension("GL_EXT_depth_clamp"),
            .lineFill = hasExtension("GL_NV_polygon_mode"),
            .largestTextureSide = largestSide};
}

Replayer::Replayer(std::shared_ptr<Graveyard> graveyard)
    : _graveyard(std::move(graveyard)), _capabilities(capabilitiesOfContext()) {
    if (_capabilities.lineFill) {
        _polygonMode = reinterpret_cast<PFNGLPOLYGONMODENVPROC>(
            EAGLContext::getProcAddress("glPolygonModeNV"));
    }
    generate<glGenFramebuffers, glDeleteFramebuffers>(_frameBuffer, _graveyard);
    // It stays bound from here on; _attach and the clears and draws rely on that.
    glBindFramebuffer(GL_FRAMEBUFFER, _frameBuffer.name());
    // GL's default of 4 would pad each row: 5 pixels of one byte would be taken to fill 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void Replayer::replay(const Recording& recording) {
    _graveyard->deleteAll();
    // _applied compares resources by address, and only a recording's retained list keeps those
    // addresses from being reused. State left from an earlier recording could therefore match a
    // different resource.
    _applied.reset();

    for (const auto& [buffer, bytes] : recording.snapshots) {
        // This target takes no part in drawing, so the upload leaves the index buffer of the bound
        // vertex array alone.
        glBindBuffer(GL_COPY_WRITE_BUFFER, _nameOf(*buffer));
        glBufferData(GL_COPY_WRITE_BUFFER, std::ssize(bytes), bytes.data(), GL_DYNAMIC_DRAW);
    }
    for (const Command& command : recording.commands) {
        std::visit([this](const auto& alternative) { _run(alternative); }, command);
    }
    if (_applied) glFinish();  // so that "completed" paces the frames
}

void Replayer::_run(const BeginPass& command) {
    const MTLRenderPassDescriptor& pass = *command.pass;
    _applied.reset();
    _attach(*pass.colorTexture, pass.depthStencilTexture.get());

    // glClear obeys the scissor test and the write masks that the last draw left behind, so all of
    // them are opened first. The next draw sets them again, since _applied is empty.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(~0U);
    const auto& [red, green, blue, alpha] = pass.clearColor;
    glClearColor(red, green, blue, alpha);
    glClearDepthf(pass.clearDepth);
    glClearStencil(static_cast<GLint>(pass.clearStencil));
    // With Load the color bit is left out and the old pixels stay. Clearing depth or stencil has
    // no effect when none is attached.
    const GLbitfield color = pass.colorLoadAction == MTLLoadAction::Clear ? GL_COLOR_BUFFER_BIT : 0;
    glClear(color | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Replayer::_run(const Draw& command) {
    const DrawState& state = command.state;
    const MTLRenderPassDescriptor& pass = *state.pass;
    // Encoders may take turns, so a draw can belong to another pass than the one before it. Its
    // textures must then be attached again, but not cleared.
    if (_applied && _applied->pass != state.pass) _applied.reset();

    if (!_applied) _attach(*pass.colorTexture, pass.depthStencilTexture.get());
    const bool newPipeline = !_applied || _applied->pipeline != state.pipeline;
    if (newPipeline) _applyPipeline(*state.pipeline);
    // The pipeline's attachment formats decide what of the depth-stencil state applies.
    if (newPipeline || _applied->raster != state.raster) {
        _applyRaster(state.raster, *pass.colorTexture, *state.pipeline);
    }
    // This and _applyBuffers compare with the previous draw, so _applied may change only after
    // both.
    _applyTextures(state);
    // The draw is skipped, but GL already has part of its state. That matches neither the previous
    // draw nor this one, so the next must start afresh.
    if (!_applyBuffers(state)) return _applied.reset();
    _applied = state;

    const GLenum primitive = toGL(command.primitive);
    const auto count = static_cast<GLsizei>(command.count);
    if (const auto& [buffer, offset] = command.indices; buffer) {
        // The index buffer's binding belongs to the vertex array, so it must follow
        // _applyPipeline. _applied does not cover it, hence the binding at each indexed draw.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _nameOf(*buffer));
        // With an index buffer bound, GL reads the pointer as an offset in bytes.
        glDrawElements(primitive, count, toGL(command.indexType),
                       std::bit_cast<const void*>(offset));
    } else {
        glDrawArrays(primitive, static_cast<GLint>(command.vertexStart), count);
    }
}

void Replayer::_run(const CopyToTexture& command) {
    const GLPixelFormat format = toGL(command.texture->pixelFormat());
    const auto& [x, y, width, height] = command.region;
    const GLuint texture = _nameOf(*command.texture);

    // No draw uses this unit, so the bindings that _applied describes survive the copy and need no
    // reset.
    glActiveTexture(kSpareTextureUnit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindBuffer(GL_PIXEL_UNPACK_BUFFER, _nameOf(*command.source));
    // GL wants the row length in pixels: 1024 bytes of RGBA8Unorm make 256. The division drops a
    // remainder, so the bytes must be a multiple of the pixel size.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(command.bytesPerRow / format.pixelSize));
    // With an unpack buffer bound, the null pointer means the start of that buffer.
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, format.format, format.type, nullptr);
    // Left bound, it would make GL take the pointer of a later upload from memory for an offset.
    glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
}

void Replayer::_run(const ReadBack& command) {
    std::vector<std::uint8_t> pixels;
    if (command.readsPixels) {
        // Attaching the texture to read takes the pass's own attachments away.
        _applied.reset();
        _attach(*command.texture, nullptr);
        readOpaquePixels(command.texture->width(), command.texture->height(), pixels);
    }
    // The receiver is called in either case, with an empty vector when no pixels are wanted.
    command.receiver(std::move(pixels));
}

void Replayer::_attach(MTLTexture& color, MTLTexture* depthStencil) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _nameOf(color), 0);
    // The name 0 detaches what an earlier pass left here.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D,
                           depthStencil ? _nameOf(*depthStencil) : 0, 0);
    // With the upper left origin, the top of clip space lands in row 0 of the texture; a bottom-up
    // texture has its top in the last row instead.
    setClipOrigin(color._bottomUp ? GL_LOWER_LEFT_EXT : GL_UPPER_LEFT_EXT);
}

void Replayer::_applyPipeline(const MTLRenderPipelineState& pipeline) {
    glUseProgram(pipeline._program.name());
    glBindVertexArray(pipeline._vertexArray.name());

    const MTLColorAttachmentDescriptor& color = pipeline._descriptor.colorAttachment;
    const auto& [red, green, blue, alpha] = color.writeMask;
    const bool writesColor = pipeline._descriptor.colorPixelFormat != MTLPixelFormat::Invalid;
    // Without a color format no channel is written, whatever the mask says.
    glColorMask(writesColor && red, writesColor && green, writesColor && blue,
                writesColor && alpha);
    enable(GL_BLEND, color.blendingEnabled);
    glBlendEquationSeparate(toGL(color.rgbBlendOperation), toGL(color.alphaBlendOperation));
    glBlendFuncSeparate(toGL(color.sourceRGBBlendFactor), toGL(color.destinationRGBBlendFactor),
                        toGL(color.sourceAlphaBlendFactor),
                        toGL(color.destinationAlphaBlendFactor));
}

void Replayer::_applyRaster(const RasterState& raster, const MTLTexture& target,
                            const MTLRenderPipelineState& pipeline) {
    const auto place = [&](auto set, const MTLRegion& region) {
        // Regions count from the top, so a bottom-up target needs them mirrored: in a height of
        // 100, a region at y 10 with height 30 starts at 100 - 10 - 30 = 60.
        const int y = target._bottomUp ? target.height() - region.y - region.height : region.y;
        set(region.x, y, region.width, region.height);
    };
    place(glViewport, raster.viewport);
    place(glScissor, raster.scissor);
    // BeginPass turns the test off for its clear.
    glEnable(GL_SCISSOR_TEST);

    enable(GL_CULL_FACE, raster.cullMode != MTLCullMode::None);
    // The face does not matter while culling is off.
    glCullFace(raster.cullMode == MTLCullMode::Front ? GL_FRONT : GL_BACK);
    glFrontFace(toGL(raster.winding));
    if (_capabilities.depthClamp) {
        enable(GL_DEPTH_CLAMP_EXT, raster.depthClipMode == MTLDepthClipMode::Clamp);
    }
    if (_polygonMode) {
        const bool lines = raster.fillMode == MTLTriangleFillMode::Lines;
        _polygonMode(GL_FRONT_AND_BACK, lines ? GL_LINE_NV : GL_FILL_NV);
    }

    enable(GL_POLYGON_OFFSET_FILL, raster.slopeScale != 0 || raster.depthBias != 0);
    // GL takes the factor for the slope first, then the constant bias.
    glPolygonOffset(raster.slopeScale, raster.depthBias);

    const auto& [red, green, blue, alpha] = raster.blendColor;
    glBlendColor(red, green, blue, alpha);
    applyDepthStencil(raster.depthStencil, raster.stencilReference, pipeline._descriptor);
}

bool Replayer::_applyBuffers(const DrawState& state) {
    // Another pipeline brings its own vertex array, argument sizes and set of needed buffers, so
    // equal bindings prove nothing across pipelines.
    const bool samePipeline = _applied && _applied->pipeline == state.pipeline;
    const auto apply = [&](Stage stage, const MTLArgument& argument) {
        if (argument.type != MTLArgumentType::Buffer) return true;
        // Index 1 of the fragment stage, for example, is point 1 * 4 + 1 = 5.
        const std::size_t point = stage * kMTLBuffersPerStage + argument.index;
        const auto& [buffer, offset] = state.buffers[point];
        // An offset of 256 with 64 bytes of data needs a buffer of at least 320 bytes.
        if (!buffer || offset + argument.bufferDataSize > buffer->length()) return false;
        if (samePipeline && _applied->buffers[point] == state.buffers[point]) return true;

        const auto start = static_cast<GLintptr>(offset);
        const auto size = static_cast<GLsizei>(argument.bufferDataSize);
        // Point 0, the vertex stage's first buffer, holds the vertices, and its data size is
        // passed as the stride from one vertex to the next. The other points are uniform blocks.
        if (point == 0) {
            glBindVertexBuffer(0, _nameOf(*buffer), start, size);
        } else {
            glBindBufferRange(GL_UNIFORM_BUFFER, point, _nameOf(*buffer), start, size);
        }
        return true;
    };
    const MTLRenderPipelineReflection& needs = state.pipeline->reflection();
    return std::ranges::all_of(needs.vertexArguments, std::bind_front(apply, kVertexStage)) &&
           std::ranges::all_of(needs.fragmentArguments, std::bind_front(apply, kFragmentStage));
}

void Replayer::_applyTextures(const DrawState& state) {
    for (GLuint unit = 0; unit < state.textures.size(); ++unit) {
        if (_applied && _applied->textures[unit] == state.textures[unit]) continue;
        const auto& [texture, sampler] = state.textures[unit];
        // The name must come before glActiveTexture, because making a texture switches to the
        // spare unit.
        const GLuint name = texture ? _nameOf(*texture) : 0;
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, name);
        // Sampler 0 gives the unit back to the texture's own parameters.
        glBindSampler(unit, sampler ? _nameOf(*sampler) : 0);
    }
}

std::uint32_t Replayer::_nameOf(MTLBuffer& buffer) {
    if (buffer._object.name() == 0) {
        // This makes only the name; the storage comes from the snapshots in replay.
        generate<glGenBuffers, glDeleteBuffers>(buffer._object, _graveyard);
    }
    return buffer._object.name();
}

std::uint32_t Replayer::_nameOf(MTLTexture& texture) {
    if (texture._object.name() != 0) return texture._object.name();
    generate<glGenTextures, glDeleteTextures>(texture._object, _graveyard);

    // Storage of a fixed number of levels is complete under any sampler; other storage with one
    // level would read as black under a mipmap filter.
    const auto& [format, width, height, mipmapped, swizzle] = texture._descriptor;
    const auto longerSide = static_cast<unsigned>(std::max(width, height));
    // The bit width counts the halvings down to one pixel: a longer side of 256 gives 9 levels,
    // and so does 300.
    const auto levels = static_cast<GLsizei>(mipmapped ? std::bit_width(longerSide) : 1);
    glActiveTexture(kSpareTextureUnit);
    glBindTexture(GL_TEXTURE_2D, texture._object.name());
    glTexStorage2D(GL_TEXTURE_2D, levels, toGL(format).storage, width, height);
    for (GLenum channel = 0; channel < swizzle.size(); ++channel) {
        // GL numbers the four swizzle parameters consecutively, from red to alpha.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R + channel,
                        static_cast<GLint>(toGL(swizzle[channel])));
    }
    return texture._object.name();
}

std::uint32_t Replayer::_nameOf(MTLSamplerState& sampler) {
    if (sampler._object.name() != 0) return sampler._object.name();
    generate<glGenSamplers, glDeleteSamplers>(sampler._object, _graveyard);

    const auto set = [name = sampler._object.name()](GLenum parameter, GLenum value) {
        glSamplerParameteri(name, parameter, static_cast<GLint>(value));
    };
    const MTLSamplerDescriptor& wanted = sampler.descriptor();
    set(GL_TEXTURE_MIN_FILTER, toGL(wanted.minFilter, wanted.mipFilter));
    set(GL_TEXTURE_MAG_FILTER, toGL(wanted.magFilter));
    set(GL_TEXTURE_WRAP_S, toGL(wanted.sAddressMode));
    set(GL_TEXTURE_WRAP_T, toGL(wanted.tAddressMode));
    return sampler._object.name();
}

}  // namespace zarvo::platform::metal
