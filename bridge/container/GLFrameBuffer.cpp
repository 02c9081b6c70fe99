/*
 * Keeps one frame buffer name for the object's whole life and swaps the render buffers behind it.
 * `rebuild` takes the colour storage from the layer, reads its size back and makes depth and
 * stencil to match. `present` then shows the colour buffer.
 */
#include "bridge/container/GLFrameBuffer.h"

#include <array>

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

namespace zarvo::bridge {
namespace {

constexpr std::array<GLenum, 2> kDepthAndStencil{GL_DEPTH_ATTACHMENT, GL_STENCIL_ATTACHMENT};

GLuint makeBoundRenderBuffer() {
    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    return name;
}

GLint boundRenderBufferParameter(GLenum parameter) {
    GLint value = 0;
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, parameter, &value);
    return value;
}

/// Spares a tiled GPU from writing them back to memory.
void discardDepthAndStencil() {
    // Looked up once per process; a null result skips the discard.
    static const auto discard = reinterpret_cast<PFNGLDISCARDFRAMEBUFFEREXTPROC>(
        platform::EAGLContext::getProcAddress("glDiscardFramebufferEXT"));
    if (discard) discard(GL_FRAMEBUFFER, kDepthAndStencil.size(), kDepthAndStencil.data());
}

}  // namespace

GLFrameBuffer::GLFrameBuffer() {
    glGenFramebuffers(1, &_frameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _frameBuffer);
}

GLFrameBuffer::~GLFrameBuffer() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _deleteRenderBuffers();
    glDeleteFramebuffers(1, &_frameBuffer);
}

// GL ignores the name 0, so this also works before the first rebuild.
void GLFrameBuffer::_deleteRenderBuffers() {
    glDeleteRenderbuffers(1, &_colorBuffer);
    glDeleteRenderbuffers(1, &_depthStencilBuffer);
}

std::uint32_t GLFrameBuffer::rebuild(platform::EAGLContext& context,
                                     const std::shared_ptr<platform::CAEAGLLayer>& layer) {
    // Bound before the deletion, because GL detaches a deleted render buffer only from the frame
    // buffer that is bound.
    glBindFramebuffer(GL_FRAMEBUFFER, _frameBuffer);
    _deleteRenderBuffers();

    _colorBuffer = makeBoundRenderBuffer();
    const bool hasStorage = context.renderbufferStorage(layer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colorBuffer);
    // Read while the colour buffer is still bound; the next `makeBoundRenderBuffer` replaces that
    // binding.
    const GLint width = boundRenderBufferParameter(GL_RENDERBUFFER_WIDTH);
    const GLint height = boundRenderBufferParameter(GL_RENDERBUFFER_HEIGHT);

    _depthStencilBuffer = makeBoundRenderBuffer();
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, width, height);
    for (const GLenum attachment : kDepthAndStencil) {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, _depthStencilBuffer);
    }

    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    _complete = hasStorage && status == GL_FRAMEBUFFER_COMPLETE;
    // After a failure the size stays that of the last complete buffer, so check `isComplete` with
    // it.
    if (_complete) _size = {static_cast<unsigned>(width), static_cast<unsigned>(height)};
    return status;
}

void GLFrameBuffer::present(platform::EAGLContext& context) const {
    glBindFramebuffer(GL_FRAMEBUFFER, _frameBuffer);
    discardDepthAndStencil();
    // Needed because `rebuild` leaves the depth and stencil buffer bound.
    glBindRenderbuffer(GL_RENDERBUFFER, _colorBuffer);
    context.presentRenderbuffer();
}

}  // namespace zarvo::bridge
