#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/metal/MTLTypes.h"
#include "platform/metal/replay/GLObject.h"

namespace zarvo::platform {

namespace metal {
class Replayer;
class ShaderCompiler;
}  // namespace metal

enum class MTLScalarType { Float, Char, UChar, Short, UShort };

/// So many scalars: 4 floats for a vec4, and 16 for a mat4.
struct MTLDataType {
    MTLScalarType scalar = MTLScalarType::Float;
    int count = 1;

    bool operator==(const MTLDataType&) const = default;
};

struct MTLStructMember {
    std::string name{};
    std::uint32_t offset = 0;
    MTLDataType dataType{};
};

/// A texture's sampler is bound at the texture's own index, so none is an argument by itself.
enum class MTLArgumentType { Buffer = 0, Texture = 2 };

/// Something that one stage of a pipeline uses.
struct MTLArgument {
    std::string name{};
    MTLArgumentType type = MTLArgumentType::Buffer;
    std::uint32_t index = 0;

    /// Of a buffer: what its offset must be a multiple of, and its struct.
    std::uint32_t bufferAlignment = 1;
    std::uint32_t bufferDataSize = 0;
    std::vector<MTLStructMember> members{};
};

/// What both stages use is listed, and bound, for the vertex stage alone.
struct MTLRenderPipelineReflection {
    std::vector<MTLArgument> vertexArguments{};
    std::vector<MTLArgument> fragmentArguments{};
};

struct MTLError {
    int code = 0;
    std::string description{};
};

/// A vertex and a fragment function, compiled by MTLDevice::newLibraryWithSource from one text.
///
/// The text is GLSL ES 3.10 without a version line. It is compiled twice, with VERTEX_STAGE and
/// then FRAGMENT_STAGE defined, and defines `void vertexFunc()` and `void fragmentFunc()` in turn.
/// Uniforms lie in std140 blocks. Blocks and samplers give their index as their `binding`; the
/// vertex stage's index 0 is the buffer of vertices, which one line describes:
///
///     #pragma vertex_layout stride=16 a_position:float3@0 a_color:uchar4@12
///
/// The types are float, char, uchar, short and ushort, and none is normalised. This buffer is
/// reflected as the argument "vertex".
class MTLLibrary {
private:
    friend class metal::ShaderCompiler;

    MTLArgument _vertexLayout;
    metal::GLObject _vertexShader;
    metal::GLObject _fragmentShader;
};

struct MTLRenderPipelineDescriptor {
    std::shared_ptr<const MTLLibrary> library{};
    MTLColorAttachmentDescriptor colorAttachment{};
};

/// Made by MTLDevice::newRenderPipelineState.
class MTLRenderPipelineState {
public:
    [[nodiscard]] const MTLRenderPipelineReflection& reflection() const { return _reflection; }

private:
    friend class metal::Replayer;
    friend class metal::ShaderCompiler;

    MTLRenderPipelineReflection _reflection;
    MTLColorAttachmentDescriptor _colorAttachment;
    metal::GLObject _program;
    metal::GLObject _vertexArray;
};

}  // namespace zarvo::platform
