#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gl/CAEAGLLayer.h"

namespace zarvo::platform {

/// An OpenGL ES 2 context that needs no window and no display. It draws into framebuffer objects
/// only, and is current on one thread at a time. The library's own: the OpenGL ES container makes
/// and drives it, and hosts see only the frames it presents to their layer.
class EAGLContext {
public:
    using Function = void (*)();

    /// Null when the system cannot make one. Contexts that are made with `shared` see its buffers,
    /// textures, render buffers and shaders, but not its framebuffers.
    [[nodiscard]] static std::shared_ptr<EAGLContext> create(const EAGLContext* shared = nullptr);
    ~EAGLContext();

    EAGLContext(const EAGLContext&) = delete;
    EAGLContext& operator=(const EAGLContext&) = delete;

    /// Sends this thread's GL calls here. Cheap when they go here already.
    [[nodiscard]] bool makeCurrent();
    [[nodiscard]] bool isCurrent() const;
    /// Leaves this thread without a context.
    static void clearCurrent();

    /// The entry point of an extension function.
    [[nodiscard]] static Function getProcAddress(const char* name);

    /// Gives the bound render buffer the layer's size in pixels, and makes it the one that is
    /// presented to that layer. False when the size is empty or too large. Must be current.
    [[nodiscard]] bool renderbufferStorage(const std::shared_ptr<CAEAGLLayer>& drawable);

    /// The widest and tallest render buffer that it makes, in pixels. Must be current.
    [[nodiscard]] static int largestRenderbufferSide();

    /// Hands the contents of that render buffer to the layer's present handler; false when there is
    /// no buffer or the layer is gone. Must be current, and keeps all bindings.
    bool presentRenderbuffer();

private:
    /// `handle` is an `EGLContext`.
    explicit EAGLContext(void* handle) : _handle(handle) {}

    void _readDrawable();

    void* _handle;
    std::weak_ptr<CAEAGLLayer> _drawable;
    std::uint32_t _renderBuffer = 0;
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _pixels;
};

}  // namespace zarvo::platform
