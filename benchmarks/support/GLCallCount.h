#pragma once

// Stands in front of the OpenGL ES driver and counts what a program asks of it: shaders compiled,
// programs linked, texture uploads, and state set to the value that it already has, which costs
// the driver a call and changes nothing. It defines the GL entry points, so only one file of a
// program may include it.
//
// Only state that belongs to the context is followed: capabilities, blending, depth, stencil,
// masks, culling, polygon offset, viewport, scissor, clear values, pixel storage, the program, the
// active unit, the 2D texture of each unit, the array buffer and the framebuffer. What a vertex
// array object holds (the index buffer, the attributes) and the uniforms of each program are not.
// The record is per thread, as contexts are, and is forgotten when a thread makes a context
// current. It allocates nothing, so that it does not disturb benchmarks that count allocations.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <dlfcn.h>

namespace zarvo::bench {

/// What the program has asked of the driver so far, on any thread.
struct GLCallCount {
    std::atomic<long> compiledShaders = 0;
    std::atomic<long> linkedPrograms = 0;
    /// Calls that set a piece of state to the value that it had.
    std::atomic<long> redundantState = 0;
    /// glTexSubImage2D calls, the pixels that they wrote and the most that one of them wrote.
    std::atomic<long> partialUploads = 0;
    std::atomic<long> partialUploadPixels = 0;
    std::atomic<long> largestPartialUpload = 0;
    /// glTexImage2D calls with pixels; those without only size a texture.
    std::atomic<long> wholeUploads = 0;
};

inline GLCallCount glCallCount;

namespace gl_call_count {

template <typename Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

/// One piece of state as this thread's context has it, unknown until it is first set.
template <typename T>
struct Known {
    /// Records `value`, and counts the call when the context had it already.
    void set(const T& value) {
        if (known && held == value)
            glCallCount.redundantState.fetch_add(1, std::memory_order_relaxed);
        held = value;
        known = true;
    }
    /// Records a change that the context makes of itself, such as unbinding a deleted name.
    void become(const T& value) {
        if (known) held = value;
    }
    bool is(const T& value) const { return known && held == value; }

    T held{};
    bool known = false;
};

constexpr std::array<GLenum, 9> kCapabilities = {
    GL_BLEND,           GL_CULL_FACE,           GL_DEPTH_TEST,
    GL_DITHER,          GL_POLYGON_OFFSET_FILL, GL_SAMPLE_ALPHA_TO_COVERAGE,
    GL_SAMPLE_COVERAGE, GL_SCISSOR_TEST,        GL_STENCIL_TEST};
constexpr std::size_t kUnits = 32;

struct ContextState {
    std::array<Known<bool>, kCapabilities.size()> capabilities;
    Known<std::array<GLenum, 4>> blendFactors;
    Known<std::array<GLenum, 2>> blendEquations;
    Known<std::array<GLfloat, 4>> blendColor;
    Known<GLenum> depthFunction;
    Known<GLboolean> depthMask;
    Known<std::array<GLboolean, 4>> colorMask;
    Known<GLuint> stencilMask;
    Known<std::array<GLint, 3>> stencilFunction;
    Known<std::array<GLenum, 3>> stencilOperations;
    Known<GLenum> culledFaces;
    Known<GLenum> frontFace;
    Known<std::array<GLfloat, 2>> polygonOffset;
    Known<std::array<GLint, 4>> viewport;
    Known<std::array<GLint, 4>> scissor;
    Known<std::array<GLfloat, 4>> clearColor;
    Known<GLfloat> clearDepth;
    Known<GLint> clearStencil;
    Known<GLint> packAlignment;
    Known<GLint> unpackAlignment;
    Known<GLuint> program;
    Known<GLenum> activeUnit;
    std::array<Known<GLuint>, kUnits> textures;
    Known<GLuint> arrayBuffer;
    Known<GLuint> frameBuffer;
};

inline thread_local ContextState state;

inline Known<bool>* capability(GLenum name) {
    for (std::size_t i = 0; i < kCapabilities.size(); ++i) {
        if (kCapabilities[i] == name) return &state.capabilities[i];
    }
    return nullptr;
}

/// The texture of the active unit, while the unit is known and in range.
inline Known<GLuint>* activeTexture() {
    if (!state.activeUnit.known) return nullptr;
    const GLenum unit = state.activeUnit.held - GL_TEXTURE0;
    return unit < kUnits ? &state.textures[unit] : nullptr;
}

inline void countUpload(std::atomic<long>& calls, GLsizei width, GLsizei height) {
    calls.fetch_add(1, std::memory_order_relaxed);
    if (&calls != &glCallCount.partialUploads) return;
    const long pixels = static_cast<long>(width) * height;
    glCallCount.partialUploadPixels.fetch_add(pixels, std::memory_order_relaxed);
    long largest = glCallCount.largestPartialUpload.load(std::memory_order_relaxed);
    while (pixels > largest &&
           !glCallCount.largestPartialUpload.compare_exchange_weak(largest, pixels)) {
    }
}

}  // namespace gl_call_count
}  // namespace zarvo::bench

#define ZARVO_GL_NEXT(name) \
    static const auto next = zarvo::bench::gl_call_count::next<decltype(&name)>(#name)
#define ZARVO_GL_STATE zarvo::bench::gl_call_count::state
// An entry point that keeps its arguments as one piece of state and passes the call on.
#define ZARVO_GL_RECORDING(name, field, parameters, ...) \
    GL_APICALL void GL_APIENTRY name parameters {        \
        ZARVO_GL_NEXT(name);                             \
        ZARVO_GL_STATE.field.set({__VA_ARGS__});         \
        next(__VA_ARGS__);                               \
    }

extern "C" {

EGLAPI EGLBoolean EGLAPIENTRY eglMakeCurrent(EGLDisplay display, EGLSurface draw, EGLSurface read,
                                             EGLContext context) {
    ZARVO_GL_NEXT(eglMakeCurrent);
    ZARVO_GL_STATE = {};
    return next(display, draw, read, context);
}

GL_APICALL void GL_APIENTRY glCompileShader(GLuint shader) {
    ZARVO_GL_NEXT(glCompileShader);
    zarvo::bench::glCallCount.compiledShaders.fetch_add(1, std::memory_order_relaxed);
    next(shader);
}

GL_APICALL void GL_APIENTRY glLinkProgram(GLuint program) {
    ZARVO_GL_NEXT(glLinkProgram);
    zarvo::bench::glCallCount.linkedPrograms.fetch_add(1, std::memory_order_relaxed);
    next(program);
}

GL_APICALL void GL_APIENTRY glEnable(GLenum capability) {
    ZARVO_GL_NEXT(glEnable);
    if (auto* known = zarvo::bench::gl_call_count::capability(capability)) known->set(true);
    next(capability);
}

GL_APICALL void GL_APIENTRY glDisable(GLenum capability) {
    ZARVO_GL_NEXT(glDisable);
    if (auto* known = zarvo::bench::gl_call_count::capability(capability)) known->set(false);
    next(capability);
}

GL_APICALL void GL_APIENTRY glBlendFunc(GLenum source, GLenum destination) {
    ZARVO_GL_NEXT(glBlendFunc);
    ZARVO_GL_STATE.blendFactors.set({source, destination, source, destination});
    next(source, destination);
}

ZARVO_GL_RECORDING(glBlendFuncSeparate, blendFactors,
                   (GLenum sourceColor, GLenum destinationColor, GLenum sourceAlpha,
                    GLenum destinationAlpha),
                   sourceColor, destinationColor, sourceAlpha, destinationAlpha)

GL_APICALL void GL_APIENTRY glBlendEquation(GLenum mode) {
    ZARVO_GL_NEXT(glBlendEquation);
    ZARVO_GL_STATE.blendEquations.set({mode, mode});
    next(mode);
}

ZARVO_GL_RECORDING(glBlendEquationSeparate, blendEquations, (GLenum color, GLenum alpha), color,
                   alpha)

ZARVO_GL_RECORDING(glBlendColor, blendColor,
                   (GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha), red, green, blue,
                   alpha)

ZARVO_GL_RECORDING(glDepthFunc, depthFunction, (GLenum function), function)

ZARVO_GL_RECORDING(glDepthMask, depthMask, (GLboolean write), write)

ZARVO_GL_RECORDING(glColorMask, colorMask,
                   (GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha), red, green,
                   blue, alpha)

ZARVO_GL_RECORDING(glStencilMask, stencilMask, (GLuint mask), mask)

GL_APICALL void GL_APIENTRY glStencilFunc(GLenum function, GLint reference, GLuint mask) {
    ZARVO_GL_NEXT(glStencilFunc);
    ZARVO_GL_STATE.stencilFunction.set(
        {static_cast<GLint>(function), reference, static_cast<GLint>(mask)});
    next(function, reference, mask);
}

ZARVO_GL_RECORDING(glStencilOp, stencilOperations, (GLenum fail, GLenum depthFail, GLenum pass),
                   fail, depthFail, pass)

ZARVO_GL_RECORDING(glCullFace, culledFaces, (GLenum faces), faces)

ZARVO_GL_RECORDING(glFrontFace, frontFace, (GLenum winding), winding)

ZARVO_GL_RECORDING(glPolygonOffset, polygonOffset, (GLfloat factor, GLfloat units), factor, units)

ZARVO_GL_RECORDING(glViewport, viewport, (GLint x, GLint y, GLsizei width, GLsizei height), x, y,
                   width, height)

ZARVO_GL_RECORDING(glScissor, scissor, (GLint x, GLint y, GLsizei width, GLsizei height), x, y,
                   width, height)

ZARVO_GL_RECORDING(glClearColor, clearColor,
                   (GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha), red, green, blue,
                   alpha)

ZARVO_GL_RECORDING(glClearDepthf, clearDepth, (GLfloat depth), depth)

ZARVO_GL_RECORDING(glClearStencil, clearStencil, (GLint stencil), stencil)

GL_APICALL void GL_APIENTRY glPixelStorei(GLenum name, GLint value) {
    ZARVO_GL_NEXT(glPixelStorei);
    if (name == GL_PACK_ALIGNMENT) ZARVO_GL_STATE.packAlignment.set(value);
    if (name == GL_UNPACK_ALIGNMENT) ZARVO_GL_STATE.unpackAlignment.set(value);
    next(name, value);
}

ZARVO_GL_RECORDING(glUseProgram, program, (GLuint program), program)

ZARVO_GL_RECORDING(glActiveTexture, activeUnit, (GLenum unit), unit)

GL_APICALL void GL_APIENTRY glBindTexture(GLenum target, GLuint texture) {
    ZARVO_GL_NEXT(glBindTexture);
    if (target == GL_TEXTURE_2D) {
        if (auto* bound = zarvo::bench::gl_call_count::activeTexture()) bound->set(texture);
    }
    next(target, texture);
}

GL_APICALL void GL_APIENTRY glDeleteTextures(GLsizei count, const GLuint* textures) {
    ZARVO_GL_NEXT(glDeleteTextures);
    for (GLsizei i = 0; i < count; ++i) {
        for (auto& bound : ZARVO_GL_STATE.textures) {
            if (bound.is(textures[i])) bound.become(0);
        }
    }
    next(count, textures);
}

GL_APICALL void GL_APIENTRY glBindBuffer(GLenum target, GLuint buffer) {
    ZARVO_GL_NEXT(glBindBuffer);
    if (target == GL_ARRAY_BUFFER) ZARVO_GL_STATE.arrayBuffer.set(buffer);
    next(target, buffer);
}

GL_APICALL void GL_APIENTRY glDeleteBuffers(GLsizei count, const GLuint* buffers) {
    ZARVO_GL_NEXT(glDeleteBuffers);
    for (GLsizei i = 0; i < count; ++i) {
        if (ZARVO_GL_STATE.arrayBuffer.is(buffers[i])) ZARVO_GL_STATE.arrayBuffer.become(0);
    }
    next(count, buffers);
}

GL_APICALL void GL_APIENTRY glBindFramebuffer(GLenum target, GLuint frameBuffer) {
    ZARVO_GL_NEXT(glBindFramebuffer);
    ZARVO_GL_STATE.frameBuffer.set(frameBuffer);
    next(target, frameBuffer);
}

GL_APICALL void GL_APIENTRY glDeleteFramebuffers(GLsizei count, const GLuint* frameBuffers) {
    ZARVO_GL_NEXT(glDeleteFramebuffers);
    for (GLsizei i = 0; i < count; ++i) {
        if (ZARVO_GL_STATE.frameBuffer.is(frameBuffers[i])) ZARVO_GL_STATE.frameBuffer.become(0);
    }
    next(count, frameBuffers);
}

GL_APICALL void GL_APIENTRY glTexImage2D(GLenum target, GLint level, GLint internalFormat,
                                         GLsizei width, GLsizei height, GLint border, GLenum format,
                                         GLenum type, const void* pixels) {
    ZARVO_GL_NEXT(glTexImage2D);
    if (pixels) {
        zarvo::bench::gl_call_count::countUpload(zarvo::bench::glCallCount.wholeUploads, width,
                                                 height);
    }
    next(target, level, internalFormat, width, height, border, format, type, pixels);
}

GL_APICALL void GL_APIENTRY glTexSubImage2D(GLenum target, GLint level, GLint x, GLint y,
                                            GLsizei width, GLsizei height, GLenum format,
                                            GLenum type, const void* pixels) {
    ZARVO_GL_NEXT(glTexSubImage2D);
    zarvo::bench::gl_call_count::countUpload(zarvo::bench::glCallCount.partialUploads, width,
                                             height);
    next(target, level, x, y, width, height, format, type, pixels);
}

}  // extern "C"

#undef ZARVO_GL_STATE
#undef ZARVO_GL_RECORDING
#undef ZARVO_GL_NEXT
