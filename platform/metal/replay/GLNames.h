/*
 * Translates the model's enumerations into GL's constants and gives new GL names to the objects
 * that own them. The toGL overloads that call pick use the enumerator's number as an index into a
 * list of GL constants, so each list must keep its enumeration's order, starting at 0. The
 * overload for pixel formats returns a GLPixelFormat, which serves both to make a texture's
 * storage and to fill it.
 */
#pragma once

// What GL calls the things that the command-buffer model names.

#include <array>
#include <cstddef>

#include <GLES3/gl31.h>
// The extensions need the types of the line above.
#include <GLES2/gl2ext.h>

#include "platform/metal/MTLPipeline.h"
#include "platform/metal/MTLTypes.h"

namespace zarvo::platform::metal {

/// Gives the object a new name from one of GL's pairs of glGen... and glDelete... functions.
template <auto Generate, auto Delete>
void generate(GLObject& object, std::weak_ptr<Graveyard> graveyard) {
    GLuint name = 0;
    Generate(1, &name);
    // The lambda captures nothing, because Delete is a template argument, so it converts to the
    // plain function pointer that GLObject keeps. Adopting overwrites an earlier name without
    // deleting it, so the object must not have one yet.
    object.adopt(
        name, [](GLuint dead) { Delete(1, &dead); }, std::move(graveyard));
}

/// The entry at an enumerator's number.
template <class Enum, class... Names>
constexpr GLenum pick(Enum value, Names... names) {
    // MTLTextureSwizzle::Red, for example, is 2 and picks the third name, GL_RED. A number beyond
    // the list makes at() throw.
    return std::array{static_cast<GLenum>(names)...}.at(static_cast<std::size_t>(value));
}

constexpr GLenum toGL(MTLScalarType type) {
    return pick(type, GL_FLOAT, GL_BYTE, GL_UNSIGNED_BYTE, GL_SHORT, GL_UNSIGNED_SHORT);
}

constexpr GLenum toGL(MTLTextureSwizzle channel) {
    return pick(channel, GL_ZERO, GL_ONE, GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA);
}

constexpr GLenum toGL(MTLCompareFunction function) {
    return pick(function, GL_NEVER, GL_LESS, GL_EQUAL, GL_LEQUAL, GL_GREATER, GL_NOTEQUAL,
                GL_GEQUAL, GL_ALWAYS);
}

constexpr GLenum toGL(MTLStencilOperation operation) {
    return pick(operation, GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT, GL_INCR_WRAP,
                GL_DECR_WRAP);
}

constexpr GLenum toGL(MTLBlendFactor factor) {
    return pick(factor, GL_ZERO, GL_ONE, GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR, GL_SRC_ALPHA,
                GL_ONE_MINUS_SRC_ALPHA, GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR, GL_DST_ALPHA,
                GL_ONE_MINUS_DST_ALPHA, GL_SRC_ALPHA_SATURATE, GL_CONSTANT_COLOR,
                GL_ONE_MINUS_CONSTANT_COLOR, GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA);
}

constexpr GLenum toGL(MTLBlendOperation operation) {
    return pick(operation, GL_FUNC_ADD, GL_FUNC_SUBTRACT, GL_FUNC_REVERSE_SUBTRACT, GL_MIN, GL_MAX);
}

constexpr GLenum toGL(MTLPrimitiveType type) {
    return pick(type, GL_POINTS, GL_LINES, GL_LINE_STRIP, GL_TRIANGLES, GL_TRIANGLE_STRIP);
}

constexpr GLenum toGL(MTLIndexType type) {
    return pick(type, GL_UNSIGNED_SHORT, GL_UNSIGNED_INT);
}

constexpr GLenum toGL(MTLWinding winding) {
    return pick(winding, GL_CW, GL_CCW);
}

constexpr GLenum toGL(MTLSamplerAddressMode mode) {
    // The enumerators are 0 and 2, so a list for pick would need a filler between them.
    return mode == MTLSamplerAddressMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
}

constexpr GLenum toGL(MTLSamplerMinMagFilter filter,
                      MTLSamplerMipFilter mip = MTLSamplerMipFilter::NotMipmapped) {
    // The inner picks go by the mip filter and the outer one by the filter itself: Linear with a
    // Nearest mip filter gives GL_LINEAR_MIPMAP_NEAREST. For magnification the mip filter must
    // stay at its default, as GL accepts only GL_NEAREST or GL_LINEAR there.
    return pick(filter, pick(mip, GL_NEAREST, GL_NEAREST_MIPMAP_NEAREST, GL_NEAREST_MIPMAP_LINEAR),
                pick(mip, GL_LINEAR, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR));
}

struct GLPixelFormat {
    GLenum storage;
    GLenum format;
    GLenum type;
    // In bytes, as the pixels lie in a buffer.
    std::size_t pixelSize;
};

constexpr GLPixelFormat toGL(MTLPixelFormat format) {
    switch (format) {
        case MTLPixelFormat::R8Unorm: return {GL_R8, GL_RED, GL_UNSIGNED_BYTE, 1};
        case MTLPixelFormat::R16Unorm: return {GL_R16_EXT, GL_RED, GL_UNSIGNED_SHORT, 2};
        case MTLPixelFormat::RG8Unorm: return {GL_RG8, GL_RG, GL_UNSIGNED_BYTE, 2};
        case MTLPixelFormat::B5G6R5Unorm: return {GL_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 2};
        case MTLPixelFormat::ABGR4Unorm: return {GL_RGBA4, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 2};
        case MTLPixelFormat::Depth32Float_Stencil8:
            return {GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8, 4};
        // RGBA8Unorm and BGRA8Unorm both end here.
        default: return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, 4};
    }
}

}  // namespace zarvo::platform::metal
