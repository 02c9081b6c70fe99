#pragma once

#include <string>

#include <GLES2/gl2.h>

#include "zarvo/graphics/device/IRenderingContext.h"

/// Compiling, linking and reflecting shaders, which touches no state that the rendering context
/// records. For the rendering context only; `IRenderingContext` describes the failures.
namespace zarvo::graphics::device {

[[nodiscard]] GLuint compileShader(GLenum kind, const std::string& source);
void linkProgram(GLuint program, GLuint vertexShader, GLuint fragmentShader);
[[nodiscard]] ProgramParameters reflectProgram(GLuint program);

}  // namespace zarvo::graphics::device
