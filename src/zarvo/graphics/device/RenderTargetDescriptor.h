#pragma once

#include <cstdint>

namespace zarvo::graphics::device {

/// Formats of the images of a render target, as OpenGL ES numbers them.
enum class DevicePixelFormat : std::uint32_t {
    RGB = 6407,
    RGBA = 6408,
    RGBA4 = 32854,
    RGB565 = 36194,
    Depth16 = 33189,
    Depth24Stencil8 = 35056,
    Stencil8 = 36168,
};

enum class RenderTargetType : std::uint32_t {
    Texture2D = 3553,
};

/// What holds one image of a render target.
enum class AttachmentType : std::uint32_t {
    None = 0,
    Texture2D = 3553,
    RenderBuffer = 36161,
};

/// The images that a render target is made of. By default it has none.
struct RenderTargetDescriptor {
    RenderTargetType targetType = RenderTargetType::Texture2D;
    AttachmentType colorAttachment = AttachmentType::None;
    DevicePixelFormat colorFormat = DevicePixelFormat::RGBA;
    AttachmentType depthAttachment = AttachmentType::None;
    DevicePixelFormat depthFormat = DevicePixelFormat::Depth16;
    /// Needs a depth attachment, whose buffer it shares when that is `Depth24Stencil8`.
    AttachmentType stencilAttachment = AttachmentType::None;
    DevicePixelFormat stencilFormat = DevicePixelFormat::Stencil8;
};

/// An RGBA texture and one packed depth-stencil buffer, which is what map views draw into.
inline constexpr RenderTargetDescriptor kColorDepthStencilTarget{
    .colorAttachment = AttachmentType::Texture2D,
    .depthAttachment = AttachmentType::RenderBuffer,
    .depthFormat = DevicePixelFormat::Depth24Stencil8,
    .stencilAttachment = AttachmentType::RenderBuffer,
    .stencilFormat = DevicePixelFormat::Depth24Stencil8,
};

}  // namespace zarvo::graphics::device
