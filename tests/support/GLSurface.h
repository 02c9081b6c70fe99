#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "tests/support/Picture.h"
#include "zarvo/graphics/device/GraphicsDeviceInfo.h"

namespace zarvo::platform {
class EAGLContext;
}

namespace zarvo::test {

/// What the container gives an engine: a real OpenGL ES context, made current, and a framebuffer
/// with colour, depth and stencil. It must outlive every GL object made on it, and serves one
/// device at a time.
class GLSurface {
public:
    /// Starts out transparent black. Throws `std::runtime_error` when the system has no OpenGL ES.
    GLSurface(int width, int height);

    /// Describes this surface to a device or an engine.
    [[nodiscard]] const graphics::device::GraphicsDeviceInfo& deviceInfo() const { return _info; }
    [[nodiscard]] int width() const { return static_cast<int>(_info.viewSize.width); }
    [[nodiscard]] int height() const { return static_cast<int>(_info.viewSize.height); }
    [[nodiscard]] Picture::Rect bounds() const { return {0, 0, width(), height()}; }

    /// The contents are lost, and the device or engine has yet to be told.
    void resize(int width, int height);

    /// What has been drawn, with its alpha.
    [[nodiscard]] Picture read() const;

    /// The GL errors raised since the last call.
    [[nodiscard]] std::vector<std::uint32_t> takeErrors();

    /// How many buffers, textures, render buffers, framebuffers, shaders and programs exist besides
    /// the surface's own.
    [[nodiscard]] int countObjects() const;

private:
    std::shared_ptr<platform::EAGLContext> _context;
    graphics::device::GraphicsDeviceInfo _info;
    std::uint32_t _colorBuffer = 0;
    std::uint32_t _depthStencilBuffer = 0;
};

}  // namespace zarvo::test
