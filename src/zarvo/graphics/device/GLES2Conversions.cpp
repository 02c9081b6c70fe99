/*
 * Translates the engine's enumerations into OpenGL ES constants, and the types that a linked
 * program reports back into the engine's. Enumerations go through a table indexed by the
 * enumerator's number, or through a switch or a plain comparison. An upload needs both the format
 * and the type of a pixel format, which come from two separate functions.
 */
#include "zarvo/graphics/device/GLES2Conversions.h"

#include <array>
#include <cstddef>

#include <GLES2/gl2ext.h>

namespace zarvo::graphics::device {
namespace {

/// The entry of `table` that the number of `value` indexes.
template <typename Enum, typename T, std::size_t N>
T lookUp(const std::array<T, N>& table, Enum value) {
    // `at` throws std::out_of_range for a number past the end of the table. It can't notice a
    // wrong order, so a new enumerator needs its constant at the same position.
    return table.at(static_cast<std::size_t>(value));
}

}  // namespace

GLenum toGL(CompareMode mode) {
    static constexpr auto kModes = std::to_array<GLenum>(
        {GL_ALWAYS, GL_EQUAL, GL_GREATER, GL_GEQUAL, GL_LESS, GL_LEQUAL, GL_NEVER, GL_NOTEQUAL});
    return lookUp(kModes, mode);
}

GLenum toGL(BlendFactor factor) {
    static constexpr auto kFactors = std::to_array<GLenum>(
        {GL_DST_ALPHA, GL_DST_COLOR, GL_ONE, GL_ONE_MINUS_DST_ALPHA, GL_ONE_MINUS_DST_COLOR,
         GL_ONE_MINUS_SRC_ALPHA, GL_ONE_MINUS_SRC_COLOR, GL_SRC_ALPHA, GL_SRC_COLOR, GL_ZERO,
         GL_CONSTANT_COLOR, GL_ONE_MINUS_CONSTANT_COLOR, GL_CONSTANT_ALPHA,
         GL_ONE_MINUS_CONSTANT_ALPHA});
    return lookUp(kFactors, factor);
}

GLenum toGL(BlendMode mode) {
    // Minimum and maximum come from the blend_minmax extension, not from core OpenGL ES 2.0, so
    // they work only where the driver offers it.
    static constexpr auto kModes = std::to_array<GLenum>(
        {GL_FUNC_ADD, GL_FUNC_SUBTRACT, GL_FUNC_REVERSE_SUBTRACT, GL_MIN_EXT, GL_MAX_EXT});
    return lookUp(kModes, mode);
}

GLenum toGL(StencilOperation operation) {
    static constexpr auto kOperations = std::to_array<GLenum>(
        {GL_DECR, GL_DECR_WRAP, GL_INCR, GL_INCR_WRAP, GL_INVERT, GL_KEEP, GL_REPLACE, GL_ZERO});
    return lookUp(kOperations, operation);
}

GLenum toGL(TextureTargetType target) {
    // The OpenGL ES headers have no name for this target, so its number is written out.
    constexpr GLenum kTexture1D = 0x0DE0;
    // Cube maps appear as their six faces, which is what an image upload takes; binding a cube map
    // needs GL_TEXTURE_CUBE_MAP instead.
    static constexpr auto kTargets =
        std::to_array<GLenum>({GL_NONE, kTexture1D, GL_TEXTURE_2D, GL_TEXTURE_3D_OES,
                               GL_TEXTURE_CUBE_MAP_POSITIVE_X, GL_TEXTURE_CUBE_MAP_NEGATIVE_X,
                               GL_TEXTURE_CUBE_MAP_POSITIVE_Y, GL_TEXTURE_CUBE_MAP_NEGATIVE_Y,
                               GL_TEXTURE_CUBE_MAP_POSITIVE_Z, GL_TEXTURE_CUBE_MAP_NEGATIVE_Z});
    return lookUp(kTargets, target);
}

GLenum toGL(DataType type) {
    // There is no default case, so a compiler can warn about an enumerator that lacks a constant.
    switch (type) {
        case DataType::Int8: return GL_BYTE;
        case DataType::Int16: return GL_SHORT;
        case DataType::Int32: return GL_INT;
        case DataType::Uint8: return GL_UNSIGNED_BYTE;
        case DataType::Uint16: return GL_UNSIGNED_SHORT;
        case DataType::Uint32: return GL_UNSIGNED_INT;
        case DataType::Float32: return GL_FLOAT;
    }
    return GL_INVALID_VALUE;
}

GLint toGL(SamplerFilterType filter) {
    // The first two filters suit both magnification and minification; OpenGL accepts the four
    // mipmap filters for minification only.
    static constexpr auto kFilters = std::to_array<GLint>(
        {GL_NEAREST, GL_LINEAR, GL_NEAREST_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_NEAREST,
         GL_NEAREST_MIPMAP_LINEAR, GL_LINEAR_MIPMAP_LINEAR});
    return lookUp(kFilters, filter);
}

GLint toGL(SamplerWrapType wrap) {
    // Every wrap other than `Repeat` clamps to the edge.
    return wrap == SamplerWrapType::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
}

GLenum PixelFormatToGLTextureFormat(image::PixelFormat format) {
    using enum image::PixelFormat;
    // Packed formats share the constant of their unpacked kin and differ only in
    // `PixelFormatToGLType`: RGB565 is GL_RGB with GL_UNSIGNED_SHORT_5_6_5, RGB is GL_RGB with
    // GL_UNSIGNED_BYTE.
    switch (format) {
        case Gray: return GL_LUMINANCE;
        case GrayAlpha: return GL_LUMINANCE_ALPHA;
        case RGB:
        case RGB565: return GL_RGB;
        case RGBA:
        case RGBA4444: return GL_RGBA;
        case Gray16: return GL_DEPTH_COMPONENT16;
        case Alpha: return GL_ALPHA;
        case None: break;
    }
    return GL_NONE;
}

GLenum PixelFormatToGLType(image::PixelFormat format) {
    using enum image::PixelFormat;
    switch (format) {
        case None: return GL_NONE;
        case RGB565: return GL_UNSIGNED_SHORT_5_6_5;
        case RGBA4444: return GL_UNSIGNED_SHORT_4_4_4_4;
        case Gray16: return GL_UNSIGNED_SHORT;
        // The formats left over store each channel in one byte.
        default: return GL_UNSIGNED_BYTE;
    }
}

UniformDataType GLTypeToUniformDataType(GLenum type) {
    using enum UniformDataType;
    switch (type) {
        case GL_BYTE: return Int8;
        case GL_SHORT: return Int16;
        case GL_INT: return Int32;
        case GL_UNSIGNED_BYTE: return Uint8;
        case GL_UNSIGNED_SHORT: return Uint16;
        case GL_UNSIGNED_INT: return Uint32;
        case GL_FLOAT: return Float;
        case GL_FLOAT_VEC2: return Vector2;
        case GL_FLOAT_VEC3: return Vector3;
        case GL_FLOAT_VEC4: return Vector4;
        case GL_FLOAT_MAT2: return Matrix2;
        case GL_FLOAT_MAT3: return Matrix3;
        case GL_FLOAT_MAT4: return Matrix4;
        case GL_SAMPLER_2D: return Sampler2D;
        case GL_SAMPLER_CUBE: return SamplerCube;
        // Boolean, integer vector and other types without a case end here, so a caller must expect
        // `Unknown` from a valid program.
        default: return Unknown;
    }
}

}  // namespace zarvo::graphics::device
