#pragma once

#include <cstdint>
#include <memory>

#include "platform/gl/EAGLContext.h"
#include "zarvo/base/toolkit/SizeT.h"

namespace zarvo::bridge {

/// The frame buffer that a GLMapContainer presents: colour from its layer, with depth and stencil.
/// Its context must be current for everything, destruction included.
class GLFrameBuffer {
public:
    using Size = base::toolkit::SizeT<unsigned int>;

    GLFrameBuffer();
    ~GLFrameBuffer();
    GLFrameBuffer(const GLFrameBuffer&) = delete;
    GLFrameBuffer& operator=(const GLFrameBuffer&) = delete;

    /// Replaces the render buffers by ones of the layer's size, and returns the GL status.
    std::uint32_t rebuild(platform::EAGLContext& context,
                          const std::shared_ptr<platform::CAEAGLLayer>& layer);
    void present(platform::EAGLContext& context) const;

    /// The GL name, which stays the same.
    [[nodiscard]] std::uint32_t name() const { return _frameBuffer; }
    [[nodiscard]] bool isComplete() const { return _complete; }

    /// In pixels.
    [[nodiscard]] Size size() const { return _size; }

private:
    void _deleteRenderBuffers();

    std::uint32_t _frameBuffer = 0;
    std::uint32_t _colorBuffer = 0;
    std::uint32_t _depthStencilBuffer = 0;
    Size _size{0, 0};
    bool _complete = false;
};

}  // namespace zarvo::bridge
