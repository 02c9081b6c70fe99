/*
 * Stands in for the OpenGL ES entry points of the whole program. A call to one of them finds the
 * driver's function with dlsym, reports to the GLCalls object that this thread has registered, if
 * there is one, and is then forwarded with its arguments unchanged. For functions that set a
 * state, the driver is asked for the present value before the call goes on, since afterwards the
 * old value would be lost. Those questions go through the driver's own pointers and not through
 * the entry points, which keeps them out of the counts.
 */
#include "tests/app/GLCalls.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <ostream>
#include <stdexcept>
#include <string>

#include <GLES2/gl2.h>
#include <dlfcn.h>

namespace zarvo::test {
namespace {

// Null while no GLCalls lives on this thread, and the entry points then only forward. Being per
// thread, it needs no lock, and calls from other threads are not counted.
thread_local GLCalls* recording = nullptr;

/// The driver's own entry point of that name, which the one here stands in front of. Since this
/// program defines them all, the linker may have left the driver's library out.
template <typename Function>
Function next(const char* name) {
    // Each function type has its own copy of this static, as it stands in a template, but dlopen
    // gives the same handle for a library that is loaded already. It is never closed, because the
    // callers keep the function pointers in statics of their own.
    static void* const driver = dlopen("libGLESv2.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!driver) throw std::runtime_error("there is no OpenGL ES library");
    // The search has to start from the driver's handle. A lookup by name in the whole program
    // could find the entry point defined here, which would then call itself without end.
    auto* function = reinterpret_cast<Function>(dlsym(driver, name));
    if (!function) throw std::runtime_error(std::string("the driver has no ") + name);
    return function;
}

// What the state is now, asked of the driver directly, so that asking is not counted.

bool isEnabled(GLenum capability) {
    // decltype needs only the type of glIsEnabled, so the function is not called or referred to by
    // its name. The lookup runs once, at the first use.
    static const auto query = next<decltype(&glIsEnabled)>("glIsEnabled");
    return query(capability) != GL_FALSE;
}

// Count has to be at least the number of values that the driver writes for the name, such as 4 for
// GL_VIEWPORT and 1 for GL_ACTIVE_TEXTURE; a smaller one would let it write past the array.
template <std::size_t Count>
std::array<GLint, Count> ints(GLenum name) {
    // glGetIntegerv has a counting entry point below, so calling it by name here would add to the
    // very counts being taken.
    static const auto query = next<decltype(&glGetIntegerv)>("glGetIntegerv");
    std::array<GLint, Count> values{};
    query(name, values.data());
    return values;
}

// For enums, object names and masks, which the entry points take as unsigned. The cast keeps the
// bits: a mask that the driver reports as -1 becomes 0xFFFFFFFF and compares equal to that
// argument.
GLuint integer(GLenum name) {
    return static_cast<GLuint>(ints<1>(name)[0]);
}

// Keeps the order of the names, so that the result can be compared with an array of the arguments.
// glStencilFunc, for one, sets both faces, so its three arguments are compared twice, with the
// front values and then with the back ones.
template <std::size_t Count>
std::array<GLuint, Count> integers(const std::array<GLenum, Count>& names) {
    std::array<GLuint, Count> values{};
    for (std::size_t index = 0; index < Count; ++index) {
        values[index] = integer(names[index]);
    }
    return values;
}

// Colours and depths have to be read as floats: glGetIntegerv would stretch them over the integer
// range, turning 1.0 into the largest integer, and they would no longer match the arguments.
template <std::size_t Count>
std::array<GLfloat, Count> floats(GLenum name) {
    static const auto query = next<decltype(&glGetFloatv)>("glGetFloatv");
    std::array<GLfloat, Count> values{};
    query(name, values.data());
    return values;
}

// Count is 4 for GL_COLOR_WRITEMASK, one value per channel, and 1 for GL_DEPTH_WRITEMASK.
template <std::size_t Count>
std::array<GLboolean, Count> booleans(GLenum name) {
    static const auto query = next<decltype(&glGetBooleanv)>("glGetBooleanv");
    std::array<GLboolean, Count> values{};
    query(name, values.data());
    return values;
}

// OpenGL ES 2 has just two buffer targets, so whatever is not GL_ARRAY_BUFFER is taken for
// GL_ELEMENT_ARRAY_BUFFER. A further target would need a case of its own.
GLenum bindingOf(GLenum bufferTarget) {
    return bufferTarget == GL_ARRAY_BUFFER ? GL_ARRAY_BUFFER_BINDING
                                           : GL_ELEMENT_ARRAY_BUFFER_BINDING;
}

// The value stays 0 if the driver rejects the index or the name.
GLint attribute(GLuint index, GLenum name) {
    static const auto query = next<decltype(&glGetVertexAttribiv)>("glGetVertexAttribiv");
    GLint value = 0;
    query(index, name, &value);
    return value;
}

// Whether glVertexAttribPointer with these arguments would leave the attribute as it is. That call
// also stores the buffer bound to GL_ARRAY_BUFFER at the time, so equal arguments are not enough:
// offset 0 set with buffer 3 bound, and set again with buffer 5 bound, is a change. The
// attribute's stored buffer is therefore compared with the one bound now.
bool samePointer(GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride,
                 const void* pointer) {
    static const auto query =
        next<decltype(&glGetVertexAttribPointerv)>("glGetVertexAttribPointerv");
    void* current = nullptr;
    // Addresses have a query of their own, as a GLint may be too small for one.
    query(index, GL_VERTEX_ATTRIB_ARRAY_POINTER, &current);
    return current == pointer &&
           attribute(index, GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING) ==
               static_cast<GLint>(integer(GL_ARRAY_BUFFER_BINDING)) &&
           attribute(index, GL_VERTEX_ATTRIB_ARRAY_SIZE) == size &&
           attribute(index, GL_VERTEX_ATTRIB_ARRAY_TYPE) == static_cast<GLint>(type) &&
           attribute(index, GL_VERTEX_ATTRIB_ARRAY_NORMALIZED) == normalized &&
           attribute(index, GL_VERTEX_ATTRIB_ARRAY_STRIDE) == stride;
}

}  // namespace

// One at a time on each thread. When a second one throws, `recording` has not been touched and no
// destructor runs for it, so the first goes on counting.
GLCalls::GLCalls() {
    if (recording) throw std::logic_error("GL calls are being counted already");
    recording = this;
}

// Has to run on the thread that made the object, since it clears the pointer of the thread that it
// runs on. Another thread's pointer would be left dangling.
GLCalls::~GLCalls() {
    recording = nullptr;
}

// Includes the calls that changed nothing: 3 of glBindBuffer and 2 of glDrawElements give 5.
int GLCalls::count() const {
    return std::accumulate(_counts.begin(), _counts.end(), 0,
                           [](int sum, const auto& entry) { return sum + entry.second; });
}

// The name is the full one, such as "glDrawElements". One that was never noted gives 0, and so
// does a misspelt one, so an expectation of 0 deserves a careful look at the spelling.
int GLCalls::count(const std::string& function) const {
    const auto found = _counts.find(function);
    return found != _counts.end() ? found->second : 0;
}

// A call that changes nothing goes into both records. With blending off, glEnable(GL_BLEND) twice
// gives a count of 2 and one entry among the unchanging, for the second call.
void GLCalls::note(const char* function, bool changesNothing) {
    ++_counts[function];
    if (changesNothing) _unchanging.emplace_back(function);
}

// Makes failed expectations readable: 6 indices starting at index 12 print as "6 from 12".
std::ostream& operator<<(std::ostream& stream, const GLCalls::Draw& draw) {
    return stream << draw.count << " from " << draw.first;
}

}  // namespace zarvo::test

// The entry points. Each asks the driver for its own function once, and passes the call on.
using namespace zarvo::test;

// The name serves as the symbol to look up and, as text, as the key of the count. Returning a void
// expression is legal in C++, so this one macro fits functions with and without a result. The
// macro after it takes its condition as variadic arguments, because the preprocessor splits at
// commas inside braces, as in std::array{red, green}; it evaluates the condition only while
// something is recording, so the driver is not queried otherwise.
#define ZARVO_PASS_ON(result, name, parameters, arguments)       \
    extern "C" GL_APICALL result GL_APIENTRY name parameters {   \
        static const auto passOn = next<decltype(&name)>(#name); \
        if (recording) recording->note(#name, false);            \
        return passOn arguments;                                 \
    }

// What follows the arguments tells, before the call, whether it will change nothing.
#define ZARVO_SETS_STATE(name, parameters, arguments, ...)       \
    extern "C" GL_APICALL void GL_APIENTRY name parameters {     \
        static const auto passOn = next<decltype(&name)>(#name); \
        if (recording) recording->note(#name, (__VA_ARGS__));    \
        passOn arguments;                                        \
    }

// Written out by hand because it records the range of indices as well as the call. `indices` is a
// byte offset as long as an index buffer is bound, which the record relies on: offset 24 with
// GL_UNSIGNED_SHORT is 24 / 2, so the draw starts at index 12.
extern "C" GL_APICALL void GL_APIENTRY glDrawElements(GLenum mode, GLsizei count, GLenum type,
                                                      const void* indices) {
    static const auto passOn = next<decltype(&glDrawElements)>("glDrawElements");
    if (recording) {
        recording->note("glDrawElements", false);
        const auto offset = reinterpret_cast<std::uintptr_t>(indices);
        // Bytes per index. Any type other than the two named counts as GL_UNSIGNED_INT.
        const std::uintptr_t indexSize = type == GL_UNSIGNED_BYTE    ? 1
                                         : type == GL_UNSIGNED_SHORT ? 2
                                                                     : 4;
        // The mode is not part of the record, so triangles and lines over the same range look
        // alike.
        recording->noteDraw({static_cast<unsigned>(offset / indexSize), count});
    }
    passOn(mode, count, type, indices);
}

// Not counted: the fixtures read the errors after each frame, and the engine never does.
extern "C" GL_APICALL GLenum GL_APIENTRY glGetError() {
    // The entry point is needed all the same, since the name would be undefined if the driver's
    // library were left out of the link.
    static const auto passOn = next<decltype(&glGetError)>("glGetError");
    return passOn();
}

// clang-format off
ZARVO_SETS_STATE(glActiveTexture, (GLenum texture), (texture),
                 integer(GL_ACTIVE_TEXTURE) == texture)
ZARVO_PASS_ON(void, glAttachShader, (GLuint program, GLuint shader), (program, shader))
ZARVO_PASS_ON(void, glBindAttribLocation, (GLuint program, GLuint index, const GLchar *name), (program, index, name))
ZARVO_SETS_STATE(glBindBuffer, (GLenum target, GLuint buffer), (target, buffer),
                 integer(bindingOf(target)) == buffer)
ZARVO_SETS_STATE(glBindFramebuffer, (GLenum target, GLuint framebuffer), (target, framebuffer),
                 integer(GL_FRAMEBUFFER_BINDING) == framebuffer)
ZARVO_PASS_ON(void, glBindRenderbuffer, (GLenum target, GLuint renderbuffer), (target, renderbuffer))
ZARVO_SETS_STATE(glBindTexture, (GLenum target, GLuint texture), (target, texture),
                 target == GL_TEXTURE_2D && integer(GL_TEXTURE_BINDING_2D) == texture)
ZARVO_SETS_STATE(glBlendColor, (GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha), (red, green, blue, alpha),
                 floats<4>(GL_BLEND_COLOR) == std::array{red, green, blue, alpha})
ZARVO_SETS_STATE(glBlendEquationSeparate, (GLenum modeRGB, GLenum modeAlpha), (modeRGB, modeAlpha),
                 integers<2>({GL_BLEND_EQUATION_RGB, GL_BLEND_EQUATION_ALPHA}) == std::array<GLuint, 2>{modeRGB, modeAlpha})
ZARVO_SETS_STATE(glBlendFuncSeparate, (GLenum sfactorRGB, GLenum dfactorRGB, GLenum sfactorAlpha, GLenum dfactorAlpha), (sfactorRGB, dfactorRGB, sfactorAlpha, dfactorAlpha),
                 integers<4>({GL_BLEND_SRC_RGB, GL_BLEND_DST_RGB, GL_BLEND_SRC_ALPHA, GL_BLEND_DST_ALPHA}) == std::array<GLuint, 4>{sfactorRGB, dfactorRGB, sfactorAlpha, dfactorAlpha})
ZARVO_PASS_ON(void, glBufferData, (GLenum target, GLsizeiptr size, const void *data, GLenum usage), (target, size, data, usage))
ZARVO_PASS_ON(void, glBufferSubData, (GLenum target, GLintptr offset, GLsizeiptr size, const void *data), (target, offset, size, data))
ZARVO_PASS_ON(GLenum, glCheckFramebufferStatus, (GLenum target), (target))
ZARVO_PASS_ON(void, glClear, (GLbitfield mask), (mask))
ZARVO_SETS_STATE(glClearColor, (GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha), (red, green, blue, alpha),
                 floats<4>(GL_COLOR_CLEAR_VALUE) == std::array{red, green, blue, alpha})
ZARVO_SETS_STATE(glClearDepthf, (GLfloat d), (d),
                 floats<1>(GL_DEPTH_CLEAR_VALUE) == std::array{d})
ZARVO_SETS_STATE(glClearStencil, (GLint s), (s),
                 ints<1>(GL_STENCIL_CLEAR_VALUE) == std::array{s})
ZARVO_SETS_STATE(glColorMask, (GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha), (red, green, blue, alpha),
                 booleans<4>(GL_COLOR_WRITEMASK) == std::array{red, green, blue, alpha})
ZARVO_PASS_ON(void, glCompileShader, (GLuint shader), (shader))
ZARVO_PASS_ON(GLuint, glCreateProgram, (), ())
ZARVO_PASS_ON(GLuint, glCreateShader, (GLenum type), (type))
ZARVO_SETS_STATE(glCullFace, (GLenum mode), (mode),
                 integer(GL_CULL_FACE_MODE) == mode)
ZARVO_PASS_ON(void, glDeleteBuffers, (GLsizei n, const GLuint *buffers), (n, buffers))
ZARVO_PASS_ON(void, glDeleteFramebuffers, (GLsizei n, const GLuint *framebuffers), (n, framebuffers))
ZARVO_PASS_ON(void, glDeleteProgram, (GLuint program), (program))
ZARVO_PASS_ON(void, glDeleteRenderbuffers, (GLsizei n, const GLuint *renderbuffers), (n, renderbuffers))
ZARVO_PASS_ON(void, glDeleteShader, (GLuint shader), (shader))
ZARVO_PASS_ON(void, glDeleteTextures, (GLsizei n, const GLuint *textures), (n, textures))
ZARVO_SETS_STATE(glDepthFunc, (GLenum func), (func),
                 integer(GL_DEPTH_FUNC) == func)
ZARVO_SETS_STATE(glDepthMask, (GLboolean flag), (flag),
                 booleans<1>(GL_DEPTH_WRITEMASK) == std::array{flag})
ZARVO_PASS_ON(void, glDetachShader, (GLuint program, GLuint shader), (program, shader))
ZARVO_SETS_STATE(glDisable, (GLenum cap), (cap),
                 !isEnabled(cap))
ZARVO_SETS_STATE(glDisableVertexAttribArray, (GLuint index), (index),
                 attribute(index, GL_VERTEX_ATTRIB_ARRAY_ENABLED) == 0)
ZARVO_SETS_STATE(glEnable, (GLenum cap), (cap),
                 isEnabled(cap))
ZARVO_SETS_STATE(glEnableVertexAttribArray, (GLuint index), (index),
                 attribute(index, GL_VERTEX_ATTRIB_ARRAY_ENABLED) != 0)
ZARVO_PASS_ON(void, glFinish, (), ())
ZARVO_PASS_ON(void, glFlush, (), ())
ZARVO_PASS_ON(void, glFramebufferRenderbuffer, (GLenum target, GLenum attachment, GLenum renderbuffertarget, GLuint renderbuffer), (target, attachment, renderbuffertarget, renderbuffer))
ZARVO_PASS_ON(void, glFramebufferTexture2D, (GLenum target, GLenum attachment, GLenum textarget, GLuint texture, GLint level), (target, attachment, textarget, texture, level))
ZARVO_PASS_ON(void, glGenBuffers, (GLsizei n, GLuint *buffers), (n, buffers))
ZARVO_PASS_ON(void, glGenerateMipmap, (GLenum target), (target))
ZARVO_PASS_ON(void, glGenFramebuffers, (GLsizei n, GLuint *framebuffers), (n, framebuffers))
ZARVO_PASS_ON(void, glGenRenderbuffers, (GLsizei n, GLuint *renderbuffers), (n, renderbuffers))
ZARVO_PASS_ON(void, glGenTextures, (GLsizei n, GLuint *textures), (n, textures))
ZARVO_PASS_ON(void, glGetActiveAttrib, (GLuint program, GLuint index, GLsizei bufSize, GLsizei *length, GLint *size, GLenum *type, GLchar *name), (program, index, bufSize, length, size, type, name))
ZARVO_PASS_ON(void, glGetActiveUniform, (GLuint program, GLuint index, GLsizei bufSize, GLsizei *length, GLint *size, GLenum *type, GLchar *name), (program, index, bufSize, length, size, type, name))
ZARVO_PASS_ON(GLint, glGetAttribLocation, (GLuint program, const GLchar *name), (program, name))
ZARVO_PASS_ON(void, glGetBufferParameteriv, (GLenum target, GLenum pname, GLint *params), (target, pname, params))
ZARVO_PASS_ON(void, glGetIntegerv, (GLenum pname, GLint *data), (pname, data))
ZARVO_PASS_ON(void, glGetProgramiv, (GLuint program, GLenum pname, GLint *params), (program, pname, params))
ZARVO_PASS_ON(void, glGetProgramInfoLog, (GLuint program, GLsizei bufSize, GLsizei *length, GLchar *infoLog), (program, bufSize, length, infoLog))
ZARVO_PASS_ON(void, glGetShaderiv, (GLuint shader, GLenum pname, GLint *params), (shader, pname, params))
ZARVO_PASS_ON(void, glGetShaderInfoLog, (GLuint shader, GLsizei bufSize, GLsizei *length, GLchar *infoLog), (shader, bufSize, length, infoLog))
ZARVO_PASS_ON(const GLubyte *, glGetString, (GLenum name), (name))
ZARVO_PASS_ON(GLint, glGetUniformLocation, (GLuint program, const GLchar *name), (program, name))
ZARVO_PASS_ON(void, glHint, (GLenum target, GLenum mode), (target, mode))
ZARVO_PASS_ON(GLboolean, glIsBuffer, (GLuint buffer), (buffer))
ZARVO_PASS_ON(GLboolean, glIsFramebuffer, (GLuint framebuffer), (framebuffer))
ZARVO_PASS_ON(GLboolean, glIsProgram, (GLuint program), (program))
ZARVO_PASS_ON(GLboolean, glIsRenderbuffer, (GLuint renderbuffer), (renderbuffer))
ZARVO_PASS_ON(GLboolean, glIsShader, (GLuint shader), (shader))
ZARVO_PASS_ON(GLboolean, glIsTexture, (GLuint texture), (texture))
ZARVO_PASS_ON(void, glLinkProgram, (GLuint program), (program))
ZARVO_PASS_ON(void, glPixelStorei, (GLenum pname, GLint param), (pname, param))
ZARVO_SETS_STATE(glPolygonOffset, (GLfloat factor, GLfloat units), (factor, units),
                 floats<1>(GL_POLYGON_OFFSET_FACTOR) == std::array{factor} && floats<1>(GL_POLYGON_OFFSET_UNITS) == std::array{units})
ZARVO_PASS_ON(void, glReadPixels, (GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void *pixels), (x, y, width, height, format, type, pixels))
ZARVO_PASS_ON(void, glRenderbufferStorage, (GLenum target, GLenum internalformat, GLsizei width, GLsizei height), (target, internalformat, width, height))
ZARVO_SETS_STATE(glScissor, (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height),
                 ints<4>(GL_SCISSOR_BOX) == std::array{x, y, width, height})
ZARVO_PASS_ON(void, glShaderSource, (GLuint shader, GLsizei count, const GLchar *const*string, const GLint *length), (shader, count, string, length))
ZARVO_SETS_STATE(glStencilFunc, (GLenum func, GLint ref, GLuint mask), (func, ref, mask),
                 integers<6>({GL_STENCIL_FUNC, GL_STENCIL_REF, GL_STENCIL_VALUE_MASK, GL_STENCIL_BACK_FUNC, GL_STENCIL_BACK_REF, GL_STENCIL_BACK_VALUE_MASK}) == std::array<GLuint, 6>{func, GLuint(ref), mask, func, GLuint(ref), mask})
ZARVO_SETS_STATE(glStencilMask, (GLuint mask), (mask),
                 integer(GL_STENCIL_WRITEMASK) == mask && integer(GL_STENCIL_BACK_WRITEMASK) == mask)
ZARVO_SETS_STATE(glStencilOp, (GLenum fail, GLenum zfail, GLenum zpass), (fail, zfail, zpass),
                 integers<6>({GL_STENCIL_FAIL, GL_STENCIL_PASS_DEPTH_FAIL, GL_STENCIL_PASS_DEPTH_PASS, GL_STENCIL_BACK_FAIL, GL_STENCIL_BACK_PASS_DEPTH_FAIL, GL_STENCIL_BACK_PASS_DEPTH_PASS}) == std::array<GLuint, 6>{fail, zfail, zpass, fail, zfail, zpass})
ZARVO_PASS_ON(void, glTexImage2D, (GLenum target, GLint level, GLint internalformat, GLsizei width, GLsizei height, GLint border, GLenum format, GLenum type, const void *pixels), (target, level, internalformat, width, height, border, format, type, pixels))
ZARVO_PASS_ON(void, glTexParameteri, (GLenum target, GLenum pname, GLint param), (target, pname, param))
ZARVO_PASS_ON(void, glTexSubImage2D, (GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height, GLenum format, GLenum type, const void *pixels), (target, level, xoffset, yoffset, width, height, format, type, pixels))
ZARVO_PASS_ON(void, glUniform1fv, (GLint location, GLsizei count, const GLfloat *value), (location, count, value))
ZARVO_PASS_ON(void, glUniform1iv, (GLint location, GLsizei count, const GLint *value), (location, count, value))
ZARVO_PASS_ON(void, glUniform2fv, (GLint location, GLsizei count, const GLfloat *value), (location, count, value))
ZARVO_PASS_ON(void, glUniform2iv, (GLint location, GLsizei count, const GLint *value), (location, count, value))
ZARVO_PASS_ON(void, glUniform3fv, (GLint location, GLsizei count, const GLfloat *value), (location, count, value))
ZARVO_PASS_ON(void, glUniform3iv, (GLint location, GLsizei count, const GLint *value), (location, count, value))
ZARVO_PASS_ON(void, glUniform4fv, (GLint location, GLsizei count, const GLfloat *value), (location, count, value))
ZARVO_PASS_ON(void, glUniform4iv, (GLint location, GLsizei count, const GLint *value), (location, count, value))
ZARVO_PASS_ON(void, glUniformMatrix2fv, (GLint location, GLsizei count, GLboolean transpose, const GLfloat *value), (location, count, transpose, value))
ZARVO_PASS_ON(void, glUniformMatrix3fv, (GLint location, GLsizei count, GLboolean transpose, const GLfloat *value), (location, count, transpose, value))
ZARVO_PASS_ON(void, glUniformMatrix4fv, (GLint location, GLsizei count, GLboolean transpose, const GLfloat *value), (location, count, transpose, value))
ZARVO_SETS_STATE(glUseProgram, (GLuint program), (program),
                 integer(GL_CURRENT_PROGRAM) == program)
ZARVO_PASS_ON(void, glValidateProgram, (GLuint program), (program))
ZARVO_SETS_STATE(glVertexAttribPointer, (GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride, const void *pointer), (index, size, type, normalized, stride, pointer),
                 samePointer(index, size, type, normalized, stride, pointer))
ZARVO_SETS_STATE(glViewport, (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height),
                 ints<4>(GL_VIEWPORT) == std::array{x, y, width, height})
// clang-format on
