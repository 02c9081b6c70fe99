/*
 * Builds an offscreen framebuffer from two renderbuffers, reads it back as a picture and counts
 * the GL objects that are alive. The constructor needs the context current before its first GL
 * call, and gives the renderbuffers storage before it checks the framebuffer.
 */
#include "tests/support/GLSurface.h"

#include <stdexcept>

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include "platform/gl/EAGLContext.h"

namespace zarvo::test {
namespace {

/// Drivers hand names out from 1 upwards, and no test gets this far.
constexpr GLuint kHighestObjectName = 1 << 14;
// The colour buffer, the depth and stencil buffer, and the framebuffer.
constexpr int kOwnObjects = 3;

/// Binds a framebuffer for a while, unnoticed by the device, which remembers what it has bound.
class ScopedFrameBuffer {
public:
    explicit ScopedFrameBuffer(GLuint frameBuffer) {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_previous);
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    }
    ~ScopedFrameBuffer() { glBindFramebuffer(GL_FRAMEBUFFER, _previous); }

    ScopedFrameBuffer(const ScopedFrameBuffer&) = delete;
    ScopedFrameBuffer& operator=(const ScopedFrameBuffer&) = delete;

private:
    GLint _previous = 0;
};

}  // namespace

GLSurface::GLSurface(int width, int height)
    : _context(platform::EAGLContext::create()),
      _info{.type = graphics::device::GraphicsDeviceType::OpenGLES,
            .descriptor = graphics::device::kColorDepthStencilTarget,
            .shaderHeader = graphics::device::kGLESShaderHeader} {
    if (!_context || !_context->makeCurrent()) throw std::runtime_error("no OpenGL ES context");

    glGenRenderbuffers(1, &_colorBuffer);
    glGenRenderbuffers(1, &_depthStencilBuffer);
    resize(width, height);

    glGenFramebuffers(1, &_info.defaultFrameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _info.defaultFrameBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colorBuffer);
    // One packed buffer serves both attachments.
    for (const GLenum attachment : {GL_DEPTH_ATTACHMENT, GL_STENCIL_ATTACHMENT}) {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, _depthStencilBuffer);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("the surface's framebuffer is incomplete");
    }
    // New storage has undefined contents. The clear colour of a new context is transparent black.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// Only the storage is replaced. The buffer names stay, so the framebuffer keeps its attachments.
void GLSurface::resize(int width, int height) {
    _info.viewSize = {width, height};
    glBindRenderbuffer(GL_RENDERBUFFER, _colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8_OES, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, _depthStencilBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, width, height);
}

Picture GLSurface::read() const {
    const ScopedFrameBuffer bound(_info.defaultFrameBuffer);
    // Starting from a size_t keeps the whole product in that type; 64 x 64 pixels take 16384
    // bytes.
    std::vector<std::uint8_t> pixels(std::size_t{4} * width() * height());
    glReadPixels(0, 0, width(), height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL gives the bottom row first, while a Picture starts at the top.
    return Picture(width(), height(), pixels).upsideDown();
}

std::vector<std::uint32_t> GLSurface::takeErrors() {
    std::vector<std::uint32_t> errors;
    // GL_NO_ERROR is zero and ends the loop.
    while (const GLenum error = glGetError()) {
        errors.push_back(error);
    }
    return errors;
}

int GLSurface::countObjects() const {
    int count = 0;
    for (GLuint name = 1; name <= kHighestObjectName; ++name) {
        // Each kind has names of its own, so a buffer 5 and a texture 5 count as two. A generated
        // buffer, texture, renderbuffer or framebuffer that was never bound does not count yet.
        count += glIsBuffer(name) + glIsTexture(name) + glIsRenderbuffer(name) +
                 glIsFramebuffer(name) + glIsShader(name) + glIsProgram(name);
    }
    return count - kOwnObjects;
}

}  // namespace zarvo::test
