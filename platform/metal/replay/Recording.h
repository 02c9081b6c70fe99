#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "platform/metal/MTLResources.h"

// What a command buffer holds. Its plain pointers point into `Recording::retained`.

namespace zarvo::platform {

class MTLRenderPipelineState;

struct MTLRenderPassDescriptor {
    /// Without one, as when a layer has no drawable, the pass draws nothing.
    std::shared_ptr<MTLTexture> colorTexture{};
    MTLLoadAction colorLoadAction = MTLLoadAction::Clear;
    MTLClearColor clearColor{};

    /// Always cleared at the start of the pass.
    std::shared_ptr<MTLTexture> depthStencilTexture{};
    float clearDepth = 1;
    std::uint32_t clearStencil = 0;
};

namespace metal {

enum Stage : std::size_t { kVertexStage, kFragmentStage, kStageCount };

struct BufferBinding {
    MTLBuffer* buffer = nullptr;
    std::size_t offset = 0;

    bool operator==(const BufferBinding&) const = default;
};

struct TextureBinding {
    MTLTexture* texture = nullptr;
    MTLSamplerState* sampler = nullptr;

    bool operator==(const TextureBinding&) const = default;
};

struct RasterState {
    MTLRegion viewport{};
    MTLRegion scissor{};
    MTLCullMode cullMode = MTLCullMode::None;
    MTLWinding winding = MTLWinding::Clockwise;
    MTLDepthClipMode depthClipMode = MTLDepthClipMode::Clip;
    MTLTriangleFillMode fillMode = MTLTriangleFillMode::Fill;
    float depthBias = 0;
    float slopeScale = 0;
    MTLClearColor blendColor{};
    MTLDepthStencilState depthStencil{};
    std::uint32_t stencilReference = 0;

    bool operator==(const RasterState&) const = default;
};

/// Everything that an encoder has been told. Each draw has a copy, so encoders may take turns.
struct DrawState {
    const MTLRenderPassDescriptor* pass = nullptr;
    const MTLRenderPipelineState* pipeline = nullptr;
    RasterState raster{};

    /// The vertex stage's, then the fragment stage's: the numbering of GL's binding points.
    std::array<BufferBinding, kStageCount * kMTLBuffersPerStage> buffers{};
    std::array<TextureBinding, kStageCount * kMTLTexturesPerStage> textures{};
};

struct BeginPass {
    const MTLRenderPassDescriptor* pass = nullptr;
};

struct Draw {
    DrawState state{};
    MTLPrimitiveType primitive = MTLPrimitiveType::Triangle;
    std::size_t count = 0;
    std::size_t vertexStart = 0;

    /// No buffer for a draw without indices.
    BufferBinding indices{};
    MTLIndexType indexType = MTLIndexType::UInt16;
};

struct CopyToTexture {
    MTLBuffer* source = nullptr;
    std::size_t bytesPerRow = 0;
    MTLTexture* texture = nullptr;
    MTLRegion region{};
};

/// Hands over the texture's pixels as RGBA, top row first.
struct ReadBack {
    MTLTexture* texture = nullptr;
    std::function<void(std::vector<std::uint8_t>)> receiver{};
    /// Without, the receiver only learns that the frame is finished.
    bool readsPixels = true;
};

using Command = std::variant<BeginPass, Draw, CopyToTexture, ReadBack>;

struct BufferSnapshot {
    MTLBuffer* buffer = nullptr;
    std::vector<std::uint8_t> bytes{};
};

struct EventValue {
    std::shared_ptr<MTLEvent> event{};
    std::uint64_t value = 0;
};

/// The members are in the order in which they take effect.
struct Recording {
    std::vector<EventValue> waits{};
    std::vector<BufferSnapshot> snapshots{};
    std::vector<Command> commands{};
    std::vector<EventValue> signals{};
    std::vector<std::function<void()>> completedHandlers{};

    std::vector<std::shared_ptr<const void>> retained{};
};

}  // namespace metal
}  // namespace zarvo::platform
