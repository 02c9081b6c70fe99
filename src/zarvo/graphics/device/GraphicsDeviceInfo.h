#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "zarvo/base/toolkit/SizeT.h"
#include "zarvo/graphics/device/RenderTargetDescriptor.h"
#include "zarvo/image/PixelFormat.h"

namespace zarvo::platform {
class CAMetalLayer;
class MTLDevice;
}  // namespace zarvo::platform

namespace zarvo::graphics::device {

enum class GraphicsDeviceType : std::uint32_t {
    OpenGLES = 0,
    /// Served by the OpenGL ES device too.
    OpenGL = 1,
    None = 2,
    Metal = 3,
};

/// The `shaderHeader` of an OpenGL ES device.
inline constexpr const char* kGLESShaderHeader = "precision highp float;";

/// Tells a device what to create. The container fills it in and the engine owns it; the device
/// keeps a reference, so it must outlive the device.
struct GraphicsDeviceInfo {
    GraphicsDeviceType type = GraphicsDeviceType::None;
    /// How screen-sized render targets are built.
    RenderTargetDescriptor descriptor = {};
    /// The OpenGL ES name of the framebuffer that the container presents.
    std::uint32_t defaultFrameBuffer = 0;
    std::shared_ptr<platform::CAMetalLayer> metalLayer = nullptr;
    std::shared_ptr<platform::MTLDevice> metalDevice = nullptr;
    /// The drawable surface, in pixels.
    base::toolkit::SizeT<unsigned int> viewSize = {};
    /// Put in front of every shader source.
    std::string shaderHeader = {};
    /// Handed to the Metal shader compiler.
    bool fastMathEnabled = true;
    /// Pixels per point.
    float screenScale = 2.0F;
    /// The screen scale that styles are made for.
    float referenceScale = 2.0F;
    /// `screenScale / referenceScale`.
    float displayScale = 1.0F;
    float dpi = 360.0F;

    /// Throws `std::logic_error` for a format that is not a colour format.
    [[nodiscard]] static image::PixelFormat DevicePixelFormatToImagePixelFormat(
        DevicePixelFormat format);
};

}  // namespace zarvo::graphics::device
