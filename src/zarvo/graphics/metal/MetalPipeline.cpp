/*
 * Builds a Metal render pipeline from a compiled library and a set of options, then reads back
 * from it which arguments its shaders take. Options go two ways: some enter the descriptor and
 * count only at the next `makePipeline`, others are kept aside and put on the encoder by
 * `setRenderPipelineState`. The reflected arguments are sorted by kind and index into one table
 * per stage, from which `MetalPassBase` makes and fills its buffers. The order is therefore
 * options, `makePipeline`, then handing the pipeline to a pass.
 */
#include "zarvo/graphics/metal/MetalPipeline.h"

#include "platform/metal/MTLCommandBuffer.h"
#include "platform/metal/MTLDevice.h"
#include "zarvo/common/Log.h"

namespace zarvo::graphics::metal {
namespace {

using Kind = ParameterInfo::Kind;

// Folds the packed forms into the plain semantic, so an attribute is described by its meaning and
// not by its storage: `UVShort` and `UVByte` both become `UV`. Others pass unchanged.
buffer::VertexSemantic baseSemanticOf(buffer::VertexSemantic semantic) {
    using enum buffer::VertexSemantic;
    switch (semantic) {
        case PositionShort: return Position;
        case NormalByte:
        case NormalShort: return Normal;
        case UVShort:
        case UVByte: return UV;
        case LineShort: return Line;
        case ColorByte: return Color;
        default: return semantic;
    }
}

// Gives the next multiple of `alignment`: with 256, a size of 100 becomes 256, 256 stays and 257
// becomes 512. The test for 0 avoids a division by zero.
std::uint32_t roundUp(std::uint32_t size, std::uint32_t alignment) {
    return alignment == 0 ? size : (size + alignment - 1) / alignment * alignment;
}

// The range has to end right below `kFirstBlockMember` in MetalPassBase.cpp, and its numbers have
// to equal those of the texture layers, to which `_bindTextures` casts them.
bool isTextureParameter(effect::EffectParameterType type) {
    const auto value = static_cast<std::int32_t>(type);
    return value >= 0 && value <= 6;
}

bool isSamplerParameter(effect::EffectParameterType type) {
    const auto value = static_cast<std::int32_t>(type);
    return value >= 200 && value <= 206;
}

// Sorts an argument by its type and, for buffers, by its name, so the names in the shaders are
// part of the contract. What is neither texture nor sampler is treated as a buffer.
ParameterInfo infoOf(const platform::MTLArgument& argument) {
    ParameterInfo info;
    info.index = argument.index;
    if (argument.type == platform::MTLArgumentType::Texture) {
        info.kind = Kind::Texture;
        const auto type = effect::StringToEffectParameterType(argument.name);
        // A name that is unknown, or known as something other than a texture, leaves the type
        // empty, and `MetalPassBase::_bindTextures` then skips the argument.
        if (type && isTextureParameter(*type)) info.effectParameterType = type;
        return info;
    }
    if (argument.type == platform::MTLArgumentType::Sampler) {
        info.kind = Kind::Sampler;
        const auto type = effect::StringToEffectParameterType(argument.name);
        if (type && isSamplerParameter(*type)) info.effectParameterType = type;
        return info;
    }
    info.alignment = argument.bufferAlignment;
    // Rounded so that blocks can lie one after another in a buffer, each starting at an offset
    // that Metal accepts.
    info.size = roundUp(argument.bufferDataSize, argument.bufferAlignment);
    // Tested before "const", so a name with both words is a vertex buffer. The search is
    // case-sensitive.
    if (argument.name.find("vertex") != std::string::npos) {
        info.kind = Kind::VertexBuffer;
        for (std::uint32_t i = 0; i < argument.members.size(); ++i) {
            const auto& member = argument.members[i];
            const auto semantic = buffer::StringToVertexSemantic(member.name);
            if (!semantic) continue;
            // The index `i` counts all members, also those skipped above: if member 0 is unknown,
            // member 1 still gets index 1.
            info.vertexAttributeInfo.emplace_back(
                baseSemanticOf(*semantic),
                ParameterInfo::VertexInputAttributeDescription{i, member.dataType, member.offset});
        }
        return info;
    }
    info.kind =
        argument.name.find("const") != std::string::npos ? Kind::ConstantBuffer : Kind::OtherBuffer;
    // Members with unknown names are not listed, so no pass writes them, but they still count in
    // the size of the block.
    for (const auto& member : argument.members) {
        if (const auto type = effect::StringToEffectParameterType(member.name)) {
            info.bufferStructInfo.push_back({member.offset, member.dataType, *type});
        }
    }
    return info;
}

platform::MTLClearColor toClearColor(image::Color color) {
    return {color.getNRed(), color.getNGreen(), color.getNBlue(), color.getNAlpha()};
}

}  // namespace

// A failed compilation is logged and leaves the library null. Nothing is thrown; `makePipeline`
// later refuses to build from it.
MetalShaderLibrary::MetalShaderLibrary(const platform::MTLDevice& device, const std::string& source,
                                       bool /*fastMath*/) {
    // The stand-in compiler has no fast-math switch: its arithmetic is always exact.
    platform::MTLError error;
    _library = device.newLibraryWithSource(source, error);
    if (!_library) {
        common::log2Error(common::kCoreTag, "Shader compile error[%d]!!\nDesc : %s", error.code,
                          error.description.c_str());
    }
}

// Accepts a null library. The device is locked at each `makePipeline`, so the pipeline does not
// keep it alive. Default options are applied so that the descriptor is filled even if no setter is
// called.
MetalPipeline::MetalPipeline(std::shared_ptr<platform::MTLDevice> device,
                             std::shared_ptr<MetalShaderLibrary> library)
    : _device(device), _library(std::move(library)) {
    if (_library) _descriptor.library = _library->getLibrary();
    setColorAttachmentOptions({});
    setDepthStencilOptions({});
}

// Format, mask and blending become part of the built state and need a new `makePipeline` to take
// effect. The blend colour is encoder state and applies from the next `setRenderPipelineState`.
void MetalPipeline::setColorAttachmentOptions(const ColorAttachmentOptions& options) {
    _descriptor.colorPixelFormat = options.pixelFormat;
    auto& attachment = _descriptor.colorAttachment;
    attachment.writeMask = options.writeMask;
    attachment.blendingEnabled = options.blendingEnabled;
    attachment.sourceRGBBlendFactor = options.sourceRGBBlendFactor;
    attachment.destinationRGBBlendFactor = options.destinationRGBBlendFactor;
    attachment.rgbBlendOperation = options.rgbBlendOperation;
    attachment.sourceAlphaBlendFactor = options.sourceAlphaBlendFactor;
    attachment.destinationAlphaBlendFactor = options.destinationAlphaBlendFactor;
    attachment.alphaBlendOperation = options.alphaBlendOperation;
    _blendColor = options.blendColor;
}

// One format serves both the depth and the stencil attachment. Only the formats are built into the
// pipeline; the tests and the reference value are set on the encoder.
void MetalPipeline::setDepthStencilOptions(const DepthStencilOptions& options) {
    _stencilReference = options.stencilReferenceValue;
    _descriptor.depthAttachmentPixelFormat = options.depthStencilPixelFormat;
    _descriptor.stencilAttachmentPixelFormat = options.depthStencilPixelFormat;
    _depthStencil.depthWriteEnabled = options.depthWriteEnabled;
    _depthStencil.depthCompareFunction = options.depthCompareFunction;
    _depthStencil.stencil = {
        .stencilCompareFunction = options.stencilCompareFunction,
        .stencilFailureOperation = options.stencilFailureOperation,
        .depthFailureOperation = options.depthFailureOperation,
        .depthStencilPassOperation = options.depthStencilPassOperation,
        .readMask = options.stencilReadMask,
        .writeMask = options.stencilWriteMask,
    };
}

void MetalPipeline::setRasterizeOptions(const RasterizeOptions& options) {
    _raster = options;
}

// The preset is not read: the vertex layout is known from the shader's own arguments. Only the
// topology enters the descriptor.
void MetalPipeline::makeVertexDescriptor(buffer::VertexComponentPresets /*preset*/,
                                         platform::MTLPrimitiveTopologyClass topology) {
    _descriptor.inputPrimitiveTopology = topology;
}

// Clears the old state and tables first, so a failure leaves a pipeline without state or
// arguments, not a mix of old and new. References obtained from the parameter getters before this
// call must not be used after it.
void MetalPipeline::makePipeline() {
    _vertexParameters.clear();
    _fragmentParameters.clear();
    _state.reset();
    const auto device = _device.lock();
    if (!device || !_descriptor.library) {
        common::log2Error(common::kCoreTag, "No pipeline without a compiled shader.");
        return;
    }
    platform::MTLError error;
    _state = device->newRenderPipelineState(_descriptor, error);
    if (!_state) {
        common::log2Error(common::kCoreTag, "Pipeline error[%d]!!\nDesc : %s", error.code,
                          error.description.c_str());
        return;
    }
    _Reflect(_state->reflection().vertexArguments, _vertexParameters);
    _Reflect(_state->reflection().fragmentArguments, _fragmentParameters);
    _reportUnsupportedModes(*device);
}

// Only warns. The pipeline stays usable, and the modes are still passed to the encoder.
void MetalPipeline::_reportUnsupportedModes(const platform::MTLDevice& device) const {
    if (!device.supportsDepthClipMode(_raster.depthClipMode)) {
        common::log2Warn(common::kCoreTag,
                         "Depth clip mode %d is not supported by the device; depth is clipped.",
                         static_cast<int>(_raster.depthClipMode));
    }
    if (!device.supportsTriangleFillMode(_raster.triangleFillMode)) {
        common::log2Warn(common::kCoreTag,
                         "Triangle fill mode %d is not supported by the device; triangles are "
                         "filled.",
                         static_cast<int>(_raster.triangleFillMode));
    }
}

// Indices are kept apart by kind, so texture 0 and buffer 0 do not collide.
void MetalPipeline::_Reflect(const std::vector<platform::MTLArgument>& arguments, Table& table) {
    for (const auto& argument : arguments) {
        auto info = std::make_shared<ParameterInfo>(infoOf(argument));
        // Both keys are read before the assignment empties `info`, as `std::move` by itself moves
        // nothing.
        table[info->kind][info->index] = std::move(info);
    }
}

// Without a built state it returns before touching the encoder, so what was set there stays in
// force. Otherwise it sets every state this class holds, so nothing leaks in from the pipeline
// used before.
bool MetalPipeline::setRenderPipelineState(platform::MTLRenderCommandEncoder& encoder) const {
    if (!_state) return false;
    encoder.setCullMode(_raster.cullMode);
    encoder.setDepthClipMode(_raster.depthClipMode);
    encoder.setTriangleFillMode(_raster.triangleFillMode);
    encoder.setFrontFacingWinding(_raster.frontFacingWinding);
    encoder.setStencilReferenceValue(_stencilReference);
    encoder.setBlendColor(toClearColor(_blendColor));
    encoder.setRenderPipelineState(_state);
    encoder.setDepthStencilState(_depthStencil);
    return true;
}

// A kind that the shader does not use gives a shared empty table, so callers can loop without a
// check and keep a valid reference.
const MetalPipeline::Parameters& MetalPipeline::getVertexParameters(
    ParameterInfo::Kind kind) const {
    static const Parameters kNone;
    const auto found = _vertexParameters.find(kind);
    return found == _vertexParameters.end() ? kNone : found->second;
}

// Looks only at the fragment stage: the same argument index may stand for something else in the
// vertex table.
const MetalPipeline::Parameters& MetalPipeline::getFragmentParameters(
    ParameterInfo::Kind kind) const {
    static const Parameters kNone;
    const auto found = _fragmentParameters.find(kind);
    return found == _fragmentParameters.end() ? kNone : found->second;
}

}  // namespace zarvo::graphics::metal
