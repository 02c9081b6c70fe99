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

/// A texture's sampler is bound at the texture's own index: each texture argument has a sampler
/// argument of that index beside it, named as the texture with "_sampler" for "_texture".
enum class MTLArgumentType { Buffer = 0, Texture = 2, Sampler = 3 };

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

/// The colour format is a colour format, or Invalid for a pipeline that writes no colour. Depth and
/// stencil are Depth32Float_Stencil8, or Invalid for one that neither tests nor writes them.
/// Other formats are refused.
struct MTLRenderPipelineDescriptor {
    std::shared_ptr<const MTLLibrary> library{};
    MTLColorAttachmentDescriptor colorAttachment{};
    MTLPixelFormat colorPixelFormat = MTLPixelFormat::BGRA8Unorm;
    MTLPixelFormat depthAttachmentPixelFormat = MTLPixelFormat::Depth32Float_Stencil8;
    MTLPixelFormat stencilAttachmentPixelFormat = MTLPixelFormat::Depth32Float_Stencil8;
    MTLPrimitiveTopologyClass inputPrimitiveTopology = MTLPrimitiveTopologyClass::Unspecified;
};

/// Made by MTLDevice::newRenderPipelineState.
class MTLRenderPipelineState {
public:
    [[nodiscard]] const MTLRenderPipelineReflection& reflection() const { return _reflection; }
    /// As it was made.
    [[nodiscard]] const MTLRenderPipelineDescriptor& descriptor() const { return _descriptor; }

private:
    friend class metal::Replayer;
    friend class metal::ShaderCompiler;

    MTLRenderPipelineReflection _reflection;
    MTLRenderPipelineDescriptor _descriptor;
    metal::GLObject _program;
    metal::GLObject _vertexArray;
};

}  // namespace zarvo::platform
