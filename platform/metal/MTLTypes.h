#pragma once

// The enumerations and descriptors of the command-buffer model, as far as the library uses them.

#include <array>
#include <cstddef>
#include <cstdint>

namespace zarvo::platform {

enum class MTLPixelFormat {
    Invalid = 0,
    R8Unorm = 10,
    R16Unorm = 20,
    RG8Unorm = 30,
    B5G6R5Unorm = 40,
    ABGR4Unorm = 42,
    RGBA8Unorm = 70,
    BGRA8Unorm = 80,              ///< For render targets only; it is stored as RGBA.
    Depth32Float_Stencil8 = 260,  ///< It is stored with 24 bits of depth.
};

enum class MTLTextureSwizzle { Zero = 0, One = 1, Red = 2, Green = 3, Blue = 4, Alpha = 5 };

/// Where a shader's red, green, blue and alpha come from.
using MTLTextureSwizzleChannels = std::array<MTLTextureSwizzle, 4>;

struct MTLTextureDescriptor {
    MTLPixelFormat pixelFormat = MTLPixelFormat::RGBA8Unorm;
    int width = 1;
    int height = 1;
    bool mipmapped = false;
    MTLTextureSwizzleChannels swizzle{MTLTextureSwizzle::Red, MTLTextureSwizzle::Green,
                                      MTLTextureSwizzle::Blue, MTLTextureSwizzle::Alpha};
};

enum class MTLSamplerMinMagFilter { Nearest = 0, Linear = 1 };
enum class MTLSamplerMipFilter { NotMipmapped = 0, Nearest = 1, Linear = 2 };
enum class MTLSamplerAddressMode { ClampToEdge = 0, Repeat = 2 };

struct MTLSamplerDescriptor {
    MTLSamplerMinMagFilter minFilter = MTLSamplerMinMagFilter::Nearest;
    MTLSamplerMinMagFilter magFilter = MTLSamplerMinMagFilter::Nearest;
    MTLSamplerMipFilter mipFilter = MTLSamplerMipFilter::NotMipmapped;
    MTLSamplerAddressMode sAddressMode = MTLSamplerAddressMode::ClampToEdge;
    MTLSamplerAddressMode tAddressMode = MTLSamplerAddressMode::ClampToEdge;
};

enum class MTLCompareFunction {
    Never = 0,
    Less = 1,
    Equal = 2,
    LessEqual = 3,
    Greater = 4,
    NotEqual = 5,
    GreaterEqual = 6,
    Always = 7,
};

enum class MTLStencilOperation {
    Keep = 0,
    Zero = 1,
    Replace = 2,
    IncrementClamp = 3,
    DecrementClamp = 4,
    Invert = 5,
    IncrementWrap = 6,
    DecrementWrap = 7,
};

struct MTLStencilDescriptor {
    MTLCompareFunction stencilCompareFunction = MTLCompareFunction::Always;
    MTLStencilOperation stencilFailureOperation = MTLStencilOperation::Keep;
    MTLStencilOperation depthFailureOperation = MTLStencilOperation::Keep;
    MTLStencilOperation depthStencilPassOperation = MTLStencilOperation::Keep;
    std::uint32_t readMask = 0;
    std::uint32_t writeMask = 0;

    bool operator==(const MTLStencilDescriptor&) const = default;
};

/// The whole state is its description, so it needs no device to make it.
struct MTLDepthStencilState {
    MTLCompareFunction depthCompareFunction = MTLCompareFunction::Always;
    bool depthWriteEnabled = false;

    /// For front and back faces alike.
    MTLStencilDescriptor stencil{};

    bool operator==(const MTLDepthStencilState&) const = default;
};

enum class MTLBlendFactor {
    Zero = 0,
    One = 1,
    SourceColor = 2,
    OneMinusSourceColor = 3,
    SourceAlpha = 4,
    OneMinusSourceAlpha = 5,
    DestinationColor = 6,
    OneMinusDestinationColor = 7,
    DestinationAlpha = 8,
    OneMinusDestinationAlpha = 9,
    SourceAlphaSaturated = 10,
    BlendColor = 11,
    OneMinusBlendColor = 12,
    BlendAlpha = 13,
    OneMinusBlendAlpha = 14,
};

enum class MTLBlendOperation { Add = 0, Subtract = 1, ReverseSubtract = 2, Min = 3, Max = 4 };

struct MTLColorWriteMask {
    bool red = true;
    bool green = true;
    bool blue = true;
    bool alpha = true;
};

struct MTLColorAttachmentDescriptor {
    MTLColorWriteMask writeMask{};
    bool blendingEnabled = false;
    MTLBlendFactor sourceRGBBlendFactor = MTLBlendFactor::One;
    MTLBlendFactor destinationRGBBlendFactor = MTLBlendFactor::Zero;
    MTLBlendOperation rgbBlendOperation = MTLBlendOperation::Add;
    MTLBlendFactor sourceAlphaBlendFactor = MTLBlendFactor::One;
    MTLBlendFactor destinationAlphaBlendFactor = MTLBlendFactor::Zero;
    MTLBlendOperation alphaBlendOperation = MTLBlendOperation::Add;
};

enum class MTLPrimitiveType { Point = 0, Line = 1, LineStrip = 2, Triangle = 3, TriangleStrip = 4 };
/// What a pipeline's primitives are, when it is known before the draw.
enum class MTLPrimitiveTopologyClass { Unspecified = 0, Point = 1, Line = 2, Triangle = 3 };
/// Clamping keeps what lies beyond the near and far planes, at their depth.
enum class MTLDepthClipMode { Clip = 0, Clamp = 1 };
/// Lines draws the edges of triangles only.
enum class MTLTriangleFillMode { Fill = 0, Lines = 1 };
enum class MTLIndexType { UInt16 = 0, UInt32 = 1 };
enum class MTLWinding { Clockwise = 0, CounterClockwise = 1 };
enum class MTLCullMode { None = 0, Front = 1, Back = 2 };
enum class MTLLoadAction { Load = 1, Clear = 2 };

/// Each channel from 0 to 1.
struct MTLClearColor {
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 0;

    bool operator==(const MTLClearColor&) const = default;
};

/// Pixels of a texture, counted from its top left corner.
struct MTLRegion {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const MTLRegion&) const = default;
};

/// Each stage of a pipeline numbers its buffers and its textures from 0 to below these.
inline constexpr std::size_t kMTLBuffersPerStage = 4;
inline constexpr std::size_t kMTLTexturesPerStage = 8;

}  // namespace zarvo::platform
