#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/metal/MTLPipeline.h"
#include "zarvo/graphics/buffer/VertexComponentPreset.h"
#include "zarvo/graphics/buffer/VertexSemantic.h"
#include "zarvo/graphics/effect/EffectParameterType.h"
#include "zarvo/image/Color.h"

namespace zarvo::platform {
class MTLDevice;
class MTLRenderCommandEncoder;
}  // namespace zarvo::platform

namespace zarvo::graphics::metal {

/// The vertex and fragment functions of one Metal source. A source that does not compile is
/// logged with the compiler's message, and leaves the library empty.
class MetalShaderLibrary {
public:
    MetalShaderLibrary(const platform::MTLDevice& device, const std::string& source, bool fastMath);

    [[nodiscard]] const std::shared_ptr<platform::MTLLibrary>& getLibrary() const {
        return _library;
    }

private:
    std::shared_ptr<platform::MTLLibrary> _library;
};

struct ColorAttachmentOptions {
    platform::MTLPixelFormat pixelFormat = platform::MTLPixelFormat::BGRA8Unorm;
    platform::MTLColorWriteMask writeMask = {};
    bool blendingEnabled = true;
    image::Color blendColor = image::Color(0xFFFFFFFF);
    platform::MTLBlendFactor sourceRGBBlendFactor = platform::MTLBlendFactor::SourceAlpha;
    platform::MTLBlendFactor destinationRGBBlendFactor =
        platform::MTLBlendFactor::OneMinusSourceAlpha;
    platform::MTLBlendOperation rgbBlendOperation = platform::MTLBlendOperation::Add;
    platform::MTLBlendFactor sourceAlphaBlendFactor = platform::MTLBlendFactor::SourceAlpha;
    platform::MTLBlendFactor destinationAlphaBlendFactor =
        platform::MTLBlendFactor::OneMinusSourceAlpha;
    platform::MTLBlendOperation alphaBlendOperation = platform::MTLBlendOperation::Add;
};

struct DepthStencilOptions {
    platform::MTLPixelFormat depthStencilPixelFormat =
        platform::MTLPixelFormat::Depth32Float_Stencil8;
    std::uint32_t stencilReferenceValue = 0;
    bool depthWriteEnabled = false;
    platform::MTLCompareFunction depthCompareFunction = platform::MTLCompareFunction::Always;
    std::uint32_t stencilReadMask = 0;
    std::uint32_t stencilWriteMask = 0;
    platform::MTLCompareFunction stencilCompareFunction = platform::MTLCompareFunction::Always;
    platform::MTLStencilOperation stencilFailureOperation = platform::MTLStencilOperation::Keep;
    platform::MTLStencilOperation depthFailureOperation = platform::MTLStencilOperation::Keep;
    platform::MTLStencilOperation depthStencilPassOperation = platform::MTLStencilOperation::Keep;
};

struct RasterizeOptions {
    platform::MTLWinding frontFacingWinding = platform::MTLWinding::CounterClockwise;
    platform::MTLCullMode cullMode = platform::MTLCullMode::None;
    /// A mode the device cannot carry out is logged when the pipeline is made, and then drawn
    /// with clipping, or filled.
    platform::MTLDepthClipMode depthClipMode = platform::MTLDepthClipMode::Clip;
    platform::MTLTriangleFillMode triangleFillMode = platform::MTLTriangleFillMode::Fill;
    platform::MTLPrimitiveType primitiveType = platform::MTLPrimitiveType::Triangle;
};

/// What one shader argument is to the effect passes.
struct ParameterInfo {
    enum class Kind : std::uint32_t {
        VertexBuffer = 0,
        /// A block whose name holds "const": values of the view, written once a frame.
        ConstantBuffer = 1,
        /// Any other block: one block per renderable.
        OtherBuffer = 2,
        Sampler = 3,
        Texture = 4,
    };
    /// A member of a buffer's struct that is an effect parameter.
    struct StructElementInfo {
        std::uint32_t offset = 0;
        platform::MTLDataType dataType = {};
        effect::EffectParameterType type = {};
    };
    using BufferStructInfo = std::vector<StructElementInfo>;
    /// Where in the vertex struct one semantic lies.
    struct VertexInputAttributeDescription {
        std::uint32_t memberIndex = 0;
        platform::MTLDataType dataType = {};
        std::uint32_t offset = 0;
    };
    using VertexAttributeInfo =
        std::vector<std::pair<buffer::VertexSemantic, VertexInputAttributeDescription>>;

    std::uint32_t index = 0;
    std::uint32_t alignment = 1;
    /// The data size rounded up to the alignment: the size of one block.
    std::uint32_t size = 0;
    Kind kind = Kind::OtherBuffer;
    /// The texture slot that a texture argument's name designates.
    std::optional<effect::EffectParameterType> effectParameterType;
    BufferStructInfo bufferStructInfo;
    VertexAttributeInfo vertexAttributeInfo;
};

/// A render pipeline state with its depth-stencil state and rasteriser settings, and what its
/// shaders take, by argument index. Built once by the technique builder and drawn with on the
/// frame thread.
class MetalPipeline {
public:
    using Parameters = std::unordered_map<std::uint32_t, std::shared_ptr<ParameterInfo>>;

    MetalPipeline(std::shared_ptr<platform::MTLDevice> device,
                  std::shared_ptr<MetalShaderLibrary> library);

    void setColorAttachmentOptions(const ColorAttachmentOptions& options);
    void setDepthStencilOptions(const DepthStencilOptions& options);
    void setRasterizeOptions(const RasterizeOptions& options);
    /// Shaders read their vertices as structs, so only the topology class is taken; the layout
    /// is that of the shader's vertex struct.
    void makeVertexDescriptor(buffer::VertexComponentPresets preset,
                              platform::MTLPrimitiveTopologyClass topology);

    /// Compiles the state and reflects it. A failure is logged, and the pipeline then draws
    /// nothing.
    void makePipeline();
    [[nodiscard]] bool isValid() const { return _state != nullptr; }

    /// False, and the encoder is left alone, when the pipeline is not valid.
    bool setRenderPipelineState(platform::MTLRenderCommandEncoder& encoder) const;

    [[nodiscard]] const Parameters& getVertexParameters(ParameterInfo::Kind kind) const;
    [[nodiscard]] const Parameters& getFragmentParameters(ParameterInfo::Kind kind) const;
    [[nodiscard]] platform::MTLPrimitiveType getPrimitiveType() const {
        return _raster.primitiveType;
    }
    [[nodiscard]] const RasterizeOptions& getRasterizeOptions() const { return _raster; }
    [[nodiscard]] const platform::MTLDepthStencilState& getDepthStencilState() const {
        return _depthStencil;
    }
    [[nodiscard]] std::uint32_t getStencilReferenceValue() const { return _stencilReference; }
    [[nodiscard]] const platform::MTLColorAttachmentDescriptor& getColorAttachment() const {
        return _descriptor.colorAttachment;
    }
    /// With the attachment pixel formats and the input topology.
    [[nodiscard]] const platform::MTLRenderPipelineDescriptor& getDescriptor() const {
        return _descriptor;
    }

private:
    using Table = std::unordered_map<ParameterInfo::Kind, Parameters>;

    static void _Reflect(const std::vector<platform::MTLArgument>& arguments, Table& table);
    void _reportUnsupportedModes(const platform::MTLDevice& device) const;

    std::weak_ptr<platform::MTLDevice> _device;
    std::shared_ptr<MetalShaderLibrary> _library;
    platform::MTLRenderPipelineDescriptor _descriptor;
    platform::MTLDepthStencilState _depthStencil;
    RasterizeOptions _raster;
    std::uint32_t _stencilReference = 0;
    image::Color _blendColor = image::Color(0xFFFFFFFF);
    std::shared_ptr<platform::MTLRenderPipelineState> _state;
    Table _vertexParameters;
    Table _fragmentParameters;
};

}  // namespace zarvo::graphics::metal
