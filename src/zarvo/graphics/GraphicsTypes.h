#pragma once

#include <cstdint>

/// The vocabulary that both back ends, the passes and the technique readers share.
namespace zarvo::graphics {

enum class CompareMode : std::uint32_t {
    Always = 0,
    Equal = 1,
    Greater = 2,
    GreaterEqual = 3,
    Less = 4,
    LessEqual = 5,
    Never = 6,
    NotEqual = 7,
};

enum class BlendFactor : std::uint32_t {
    DestinationAlpha = 0,
    DestinationColor = 1,
    One = 2,
    OneMinusDestinationAlpha = 3,
    OneMinusDestinationColor = 4,
    OneMinusSourceAlpha = 5,
    OneMinusSourceColor = 6,
    SourceAlpha = 7,
    SourceColor = 8,
    Zero = 9,
    ConstantColor = 10,
    OneMinusConstantColor = 11,
    ConstantAlpha = 12,
    OneMinusConstantAlpha = 13,
};

enum class BlendMode : std::uint32_t {
    Add = 0,
    Subtract = 1,
    ReverseSubtract = 2,
    Min = 3,
    Max = 4,
};

enum class StencilOperation : std::uint32_t {
    DecrementClamp = 0,
    DecrementWrap = 1,
    IncrementClamp = 2,
    IncrementWrap = 3,
    Invert = 4,
    Keep = 5,
    Replace = 6,
    Zero = 7,
};

/// The faces to cull, as OpenGL ES numbers them.
enum class CullFaceType : std::uint32_t {
    None = 0,
    Front = 1028,
    Back = 1029,
    FrontAndBack = 1032,
};

enum class SamplerFilterType : std::uint32_t {
    Nearest = 0,
    Linear = 1,
    NearestMipmapNearest = 2,
    LinearMipmapNearest = 3,
    NearestMipmapLinear = 4,
    LinearMipmapLinear = 5,
};

enum class SamplerWrapType : std::uint32_t {
    ClampToEdge = 0,
    Repeat = 1,
};

/// Textures can be made for `Texture2D` only.
enum class TextureTargetType : std::uint32_t {
    None = 0,
    Texture1D = 1,
    Texture2D = 2,
    Texture3D = 3,
    CubePositiveX = 4,
    CubeNegativeX = 5,
    CubePositiveY = 6,
    CubeNegativeY = 7,
    CubePositiveZ = 8,
    CubeNegativeZ = 9,
};

enum class PrimitiveType : std::uint32_t {
    Points = 0,
    Lines = 1,
    LineLoop = 2,
    LineStrip = 3,
    Triangles = 4,
    TriangleStrip = 5,
    TriangleFan = 6,
};

/// What a buffer holds, as OpenGL ES numbers its targets.
enum class BufferObjectType : std::uint32_t {
    Vertex = 34962,
    Index = 34963,
};

/// How often a buffer is rewritten, as OpenGL ES numbers its usage hints.
enum class BufferUsageType : std::uint32_t {
    Stream = 35040,
    Static = 35044,
    Dynamic = 35048,
};

/// A bit set of the buffers of a render target.
enum class ClearMaskType : std::uint32_t {
    Color = 1,
    Depth = 2,
    Stencil = 4,
    DepthStencil = Depth | Stencil,
    All = Color | Depth | Stencil,
};

[[nodiscard]] constexpr bool contains(ClearMaskType mask, ClearMaskType buffer) {
    return (static_cast<std::uint32_t>(mask) & static_cast<std::uint32_t>(buffer)) != 0;
}

/// The type of an index, or of one component of a vertex attribute.
enum class DataType : std::uint32_t {
    Int8 = 1,
    Int16 = 2,
    Int32 = 3,
    Uint8 = 5,
    Uint16 = 6,
    Uint32 = 7,
    Float32 = 9,
};

/// Bytes of one value; 0 for a number that names no type.
[[nodiscard]] constexpr std::uint32_t byteSizeOf(DataType type) {
    switch (type) {
        case DataType::Int8:
        case DataType::Uint8: return 1;
        case DataType::Int16:
        case DataType::Uint16: return 2;
        case DataType::Int32:
        case DataType::Uint32:
        case DataType::Float32: return 4;
    }
    return 0;
}

/// The type of a shader's uniform or attribute.
enum class UniformDataType : std::uint32_t {
    Unknown = 0,
    Int8 = 1,
    Int16 = 2,
    Int32 = 3,
    Uint8 = 5,
    Uint16 = 6,
    Uint32 = 7,
    Float = 9,
    Vector2 = 12,
    Vector3 = 13,
    Vector4 = 14,
    Matrix2 = 15,
    Matrix3 = 16,
    Matrix4 = 17,
    Sampler2D = 24,
    Sampler3D = 25,
    SamplerCube = 26,
};

/// How a texture is sampled.
struct SamplerType {
    SamplerFilterType minFilter = SamplerFilterType::Linear;
    SamplerFilterType magFilter = SamplerFilterType::Linear;
    SamplerWrapType wrapS = SamplerWrapType::ClampToEdge;
    SamplerWrapType wrapT = SamplerWrapType::ClampToEdge;
    bool useMipmap = false;

    /// One decimal digit per field, so equal samplers have equal keys.
    [[nodiscard]] constexpr std::uint32_t toKey() const {
        return 10000 * static_cast<std::uint32_t>(minFilter) +
               1000 * static_cast<std::uint32_t>(magFilter) +
               100 * static_cast<std::uint32_t>(wrapS) + 10 * static_cast<std::uint32_t>(wrapT) +
               (useMipmap ? 1 : 0);
    }
};

}  // namespace zarvo::graphics
