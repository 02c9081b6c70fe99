/*
 * Makes OpenGL ES contexts without a surface and hands their finished frames to a layer's handler.
 * The process-wide display is opened on first use, and every context hangs on it.
 * `renderbufferStorage` sizes the bound render buffer and remembers it with its layer;
 * `presentRenderbuffer` then delivers that buffer as pixels or just announces the frame. The layer
 * is held weakly, so a context does not keep it alive.
 */
#include "platform/gl/EAGLContext.h"

#include <array>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include "platform/gl/DriverShaderCache.h"
#include "platform/gl/ReadPixels.h"

namespace zarvo::platform {
namespace {

/// Never terminated: EGL gives every user in the process the same display, the host included.
EGLDisplay display() {
    static const EGLDisplay instance = [] {
        // Has to come before `eglInitialize`, because the driver reads its cache settings then.
        disableDriverShaderCacheWithoutRoom();
        EGLDisplay opened =
            eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        // A failure is remembered as well: the display is not tried again in this process, and
        // each later `create` returns null.
        return eglInitialize(opened, nullptr, nullptr) ? opened : EGL_NO_DISPLAY;
    }();
    return instance;
}

GLint integerState(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

}  // namespace

std::shared_ptr<EAGLContext> EAGLContext::create(const EAGLContext* shared) {
    // EGL keeps the bound API per thread, so it is bound on each call and not once with the
    // display.
    if (display() == EGL_NO_DISPLAY || !eglBindAPI(EGL_OPENGL_ES_API)) return nullptr;

    constexpr std::array<EGLint, 3> kAttributes{EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext handle =
        eglCreateContext(display(), EGL_NO_CONFIG_KHR, shared ? shared->_handle : EGL_NO_CONTEXT,
                         kAttributes.data());
    if (handle == EGL_NO_CONTEXT) return nullptr;
    return std::shared_ptr<EAGLContext>(new EAGLContext(handle));
}

EAGLContext::~EAGLContext() {
    // EGL puts off destroying a context that is still current, so this thread lets go of it first.
    if (isCurrent()) clearCurrent();
    eglDestroyContext(display(), _handle);
}

bool EAGLContext::makeCurrent() {
    return isCurrent() || eglMakeCurrent(display(), EGL_NO_SURFACE, EGL_NO_SURFACE, _handle);
}

bool EAGLContext::isCurrent() const {
    return eglGetCurrentContext() == _handle;
}

void EAGLContext::clearCurrent() {
    eglMakeCurrent(display(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

EAGLContext::Function EAGLContext::getProcAddress(const char* name) {
    return eglGetProcAddress(name);
}

int EAGLContext::largestRenderbufferSide() {
    return integerState(GL_MAX_RENDERBUFFER_SIZE);
}

bool EAGLContext::renderbufferStorage(const std::shared_ptr<CAEAGLLayer>& drawable) {
    const double width = drawable->bounds().size.width * drawable->contentsScale();
    const double height = drawable->bounds().size.height * drawable->contentsScale();
    const auto fits = [limit = integerState(GL_MAX_RENDERBUFFER_SIZE)](double side) {
        // Tested before the cast to int, which is undefined for values out of range. A side of
        // 100.5 at scale 1.5 is 150.75 and becomes 150 pixels; one of 0.5 is refused.
        return side >= 1 && side <= limit;
    };
    // Zero stands for no usable buffer, whether the size does not fit or none is bound.
    // `presentRenderbuffer` then returns false, since zero is never a render buffer.
    _renderBuffer = fits(width) && fits(height) ? integerState(GL_RENDERBUFFER_BINDING) : 0;
    if (_renderBuffer == 0) return false;

    _drawable = drawable;
    _width = static_cast<int>(width);
    _height = static_cast<int>(height);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8_OES, _width, _height);
    return true;
}

bool EAGLContext::presentRenderbuffer() {
    const auto drawable = _drawable.lock();
    if (!drawable || !glIsRenderbuffer(_renderBuffer)) return false;

    // A copy, because the handler may replace itself.
    if (const auto handler = drawable->presentHandler()) {
        if (drawable->presentedContent() == PresentedContent::pixels) {
            _readDrawable();
            handler({_width, _height, _pixels});
        } else {
            // As a display would, this waits for the frame, so that the driver does not queue
            // frame after frame, each with its own memory.
            glFinish();
            _pixels = {};
            handler({_width, _height});
        }
    } else {
        glFlush();
    }
    return true;
}

void EAGLContext::_readDrawable() {
    const GLint boundFrameBuffer = integerState(GL_FRAMEBUFFER_BINDING);
    GLuint reader = 0;
    // Reading needs a framebuffer with the render buffer attached, and the caller's may have
    // another one. A temporary one is used, and the caller's binding is put back before it is
    // deleted.
    glGenFramebuffers(1, &reader);
    glBindFramebuffer(GL_FRAMEBUFFER, reader);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _renderBuffer);
    readOpaquePixels(_width, _height, _pixels);
    glBindFramebuffer(GL_FRAMEBUFFER, boundFrameBuffer);
    glDeleteFramebuffers(1, &reader);
}

}  // namespace zarvo::platform
