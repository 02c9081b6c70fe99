/*
 * Declares the translation between the engine's graphics enumerations and OpenGL ES constants,
 * with `toGL` overloaded by enumeration.
 */
#pragma once

#include <GLES2/gl2.h>

#include "zarvo/graphics/GraphicsTypes.h"
#include "zarvo/image/PixelFormat.h"

/// The OpenGL ES constants of the engine's enumerations. For the rendering context only.
namespace zarvo::graphics::device {

[[nodiscard]] GLenum toGL(CompareMode mode);
[[nodiscard]] GLenum toGL(BlendFactor factor);
[[nodiscard]] GLenum toGL(BlendMode mode);
[[nodiscard]] GLenum toGL(StencilOperation operation);
[[nodiscard]] GLenum toGL(TextureTargetType target);
[[nodiscard]] GLenum toGL(DataType type);
[[nodiscard]] GLint toGL(SamplerFilterType filter);
[[nodiscard]] GLint toGL(SamplerWrapType wrap);

// This and the type below describe one upload together; the format alone can't tell RGB565 from
// RGB.
[[nodiscard]] GLenum PixelFormatToGLTextureFormat(image::PixelFormat format);
[[nodiscard]] GLenum PixelFormatToGLType(image::PixelFormat format);

// Goes the opposite way, for variables that a linked program reports.
[[nodiscard]] UniformDataType GLTypeToUniformDataType(GLenum type);

}  // namespace zarvo::graphics::device
