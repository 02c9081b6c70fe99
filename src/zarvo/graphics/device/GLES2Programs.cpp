/*
 * Turns shader source into shader objects, links two of them into a program and lists the inputs
 * of the result. The three functions run in that order, since reflection reads what the link left
 * active. A failed compile or link writes the driver's log and throws. Attribute locations are
 * fixed before the link to the numbers of `VertexSemantic`, so that they agree across programs.
 */
#include "zarvo/graphics/device/GLES2Programs.h"

#include <array>
#include <stdexcept>
#include <vector>

#include "zarvo/common/Log.h"
#include "zarvo/graphics/device/GLES2Conversions.h"
#include "zarvo/graphics/effect/EffectParameter.h"

namespace zarvo::graphics::device {
namespace {

constexpr GLsizei kMaxLogLength = 1024;
constexpr GLsizei kMaxNameLength = 255;

// Shaders and programs have log getters of the same signature, so one helper serves both. The
// zeroed array keeps the text terminated even if the driver writes nothing; a log is cut at 1023
// characters.
std::string infoLog(PFNGLGETSHADERINFOLOGPROC getLog, GLuint object) {
    std::array<GLchar, kMaxLogLength> log{};
    getLog(object, kMaxLogLength, nullptr, log.data());
    return log.data();
}

GLint programValue(GLuint program, GLenum name) {
    GLint value = 0;
    glGetProgramiv(program, name, &value);
    return value;
}

/// An active attribute or uniform.
struct Variable {
    std::string name;
    UniformDataType dataType;
    GLint count;
    GLint location;
};

// The OpenGL functions for uniforms have the same signatures as those for attributes, so the
// caller's choice of `countName`, `describe` and `locate` decides which kind is listed.
std::vector<Variable> activeVariables(GLuint program, GLenum countName,
                                      PFNGLGETACTIVEATTRIBPROC describe,
                                      PFNGLGETATTRIBLOCATIONPROC locate) {
    std::vector<Variable> variables;
    const auto count = static_cast<GLuint>(programValue(program, countName));
    for (GLuint index = 0; index < count; ++index) {
        std::array<GLchar, kMaxNameLength> name{};
        // Receives 1 for a plain variable and the number of elements for an array.
        GLint size = 0;
        GLenum type = GL_NONE;
        describe(program, index, kMaxNameLength, nullptr, &size, &type, name.data());

        // The index that enumerates a variable is not its location, which has to be asked for by
        // name.
        const GLint location = locate(program, name.data());
        if (location == -1) throw std::logic_error("unreachable code");
        variables.push_back({name.data(), GLTypeToUniformDataType(type), size, location});
    }
    return variables;
}

}  // namespace

GLuint compileShader(GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const GLchar* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return shader;

    const std::string log = infoLog(glGetShaderInfoLog, shader);
    common::log2Info(common::kCoreTag, "shader compile error: (%d)%s", static_cast<int>(log.size()),
                     log.c_str());
    // The log must be read before this. The caller gets an exception and no handle, so the shader
    // has to be deleted here.
    glDeleteShader(shader);
    throw std::logic_error("SHADER COMPILE ERROR");
}

void linkProgram(GLuint program, GLuint vertexShader, GLuint fragmentShader) {
    // Bindings take effect at the next link, so they come before it. Names that the shader doesn't
    // use are harmless, which allows binding all of them: "a_color" lands at 7 wherever it occurs.
    for (GLuint location = 0; location < buffer::kVertexSemanticCount; ++location) {
        // A string_view promises no terminating zero, which OpenGL needs, hence the copy.
        const std::string name{VertexSemanticToString(buffer::VertexSemantic{location})};
        glBindAttribLocation(program, location, name.c_str());
    }
    glAttachShader(program, vertexShader);
    glAttachShader(program, fragmentShader);
    glLinkProgram(program);
    if (programValue(program, GL_LINK_STATUS)) return;

    const std::string log = infoLog(glGetProgramInfoLog, program);
    common::log2Error(common::kCoreTag, "link program error.");
    common::log2Error(common::kCoreTag, "program link error: (%d)%s", static_cast<int>(log.size()),
                      log.c_str());
    // The program and both shaders still exist at this point and remain the caller's to delete.
    throw std::runtime_error("link program error");
}

ProgramParameters reflectProgram(GLuint program) {
    ProgramParameters parameters;
    for (const Variable& attribute :
         activeVariables(program, GL_ACTIVE_ATTRIBUTES, glGetActiveAttrib, glGetAttribLocation)) {
        // An attribute with an unknown name is reported and left out, and the program stays
        // usable.
        if (const auto semantic = buffer::StringToVertexSemantic(attribute.name)) {
            parameters.attributes.push_back({*semantic, attribute.dataType, attribute.location});
        } else {
            common::log2Warn(common::kCoreTag, "not mapped shader progran[%d] attrib parameter: %s",
                             static_cast<int>(program), attribute.name.c_str());
        }
    }
    for (const Variable& uniform :
         activeVariables(program, GL_ACTIVE_UNIFORMS, glGetActiveUniform, glGetUniformLocation)) {
        // Uniforms with unknown names are passed over without a message, unlike attributes.
        if (const auto type = effect::StringToEffectParameterType(uniform.name)) {
            parameters.uniforms.push_back(std::make_shared<effect::EffectParameter>(
                *type, uniform.dataType, uniform.count, uniform.location));
        }
    }
    return parameters;
}

}  // namespace zarvo::graphics::device
