#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/metal/replay/Recording.h"

namespace zarvo::platform {

class CAMetalDrawable;
class MTLCommandBuffer;

namespace metal {
class Schedule;
}

/// Records draws into one render pass of a command buffer, which it must not outlive. Several may
/// be open at once; each keeps its own state, and their draws run in the order they were made.
///
/// A draw does nothing while the pass has no colour texture or the encoder no pipeline, or when a
/// buffer that it needs is missing or too short.
class MTLRenderCommandEncoder {
public:
    /// Both start as the whole target.
    void setViewport(const MTLRegion& viewport) { _state.raster.viewport = viewport; }
    void setScissorRect(const MTLRegion& scissor) { _state.raster.scissor = scissor; }

    void setCullMode(MTLCullMode mode) { _state.raster.cullMode = mode; }
    void setFrontFacingWinding(MTLWinding winding) { _state.raster.winding = winding; }
    /// Recorded always; carried out where the device supports it (MTLDevice::supports...).
    void setDepthClipMode(MTLDepthClipMode mode) { _state.raster.depthClipMode = mode; }
    void setTriangleFillMode(MTLTriangleFillMode mode) { _state.raster.fillMode = mode; }
    [[nodiscard]] MTLDepthClipMode depthClipMode() const { return _state.raster.depthClipMode; }
    [[nodiscard]] MTLTriangleFillMode triangleFillMode() const { return _state.raster.fillMode; }
    void setBlendColor(const MTLClearColor& color) { _state.raster.blendColor = color; }
    void setStencilReferenceValue(std::uint32_t value) { _state.raster.stencilReference = value; }
    void setDepthStencilState(const MTLDepthStencilState& state) {
        _state.raster.depthStencil = state;
    }
    void setDepthBias(float depthBias, float slopeScale);
    void setRenderPipelineState(const std::shared_ptr<const MTLRenderPipelineState>& pipeline);

    // An index beyond a stage's limit throws std::out_of_range.
    void setVertexBuffer(const std::shared_ptr<MTLBuffer>& buffer, std::size_t offset,
                         std::size_t index);
    void setFragmentBuffer(const std::shared_ptr<MTLBuffer>& buffer, std::size_t offset,
                           std::size_t index);
    void setVertexBufferOffset(std::size_t offset, std::size_t index);
    void setFragmentBufferOffset(std::size_t offset, std::size_t index);
    void setVertexTexture(const std::shared_ptr<MTLTexture>& texture,
                          const std::shared_ptr<MTLSamplerState>& sampler, std::size_t index);
    void setFragmentTexture(const std::shared_ptr<MTLTexture>& texture,
                            const std::shared_ptr<MTLSamplerState>& sampler, std::size_t index);

    void drawPrimitives(MTLPrimitiveType type, std::size_t vertexStart, std::size_t vertexCount);
    void drawIndexedPrimitives(MTLPrimitiveType type, std::size_t indexCount,
                               MTLIndexType indexType,
                               const std::shared_ptr<MTLBuffer>& indexBuffer,
                               std::size_t indexBufferOffset);

    /// Later draws do nothing.
    void endEncoding() { _state.pass = nullptr; }

private:
    friend class MTLCommandBuffer;

    MTLRenderCommandEncoder(MTLCommandBuffer& commandBuffer, const MTLRenderPassDescriptor* pass);

    metal::BufferBinding& _buffer(metal::Stage stage, std::size_t index);
    metal::TextureBinding& _texture(metal::Stage stage, std::size_t index);
    void _record(metal::Draw draw);

    MTLCommandBuffer* _commandBuffer;
    metal::DrawState _state;
};

/// Commands for a device, recorded on one thread at a time and replayed after `commit`. It keeps
/// alive what they use. Destroying it uncommitted gives up its place in the queue.
class MTLCommandBuffer {
public:
    ~MTLCommandBuffer();
    MTLCommandBuffer(const MTLCommandBuffer&) = delete;
    MTLCommandBuffer& operator=(const MTLCommandBuffer&) = delete;

    /// Takes the next place in the queue now rather than at `commit`.
    void enqueue();

    /// Does nothing the second time.
    void commit();

    /// The pass's load actions take effect here.
    [[nodiscard]] MTLRenderCommandEncoder renderCommandEncoder(MTLRenderPassDescriptor descriptor);

    /// The blit: fills a region of the texture's first level from the start of the buffer. Throws
    /// std::out_of_range when that would pass the end of either.
    void copyFromBuffer(const std::shared_ptr<MTLBuffer>& source, std::size_t bytesPerRow,
                        const std::shared_ptr<MTLTexture>& texture, const MTLRegion& region);

    /// None of the buffer's commands runs before all its waits are over, and its signals come after
    /// the last.
    void encodeWaitForEvent(std::shared_ptr<MTLEvent> event, std::uint64_t value);
    void encodeSignalEvent(std::shared_ptr<MTLEvent> event, std::uint64_t value);

    /// Shows what the commands so far have drawn.
    void presentDrawable(const CAMetalDrawable& drawable);

    /// The handler runs on the replay thread, and must not hold the device.
    void addCompletedHandler(std::function<void()> handler);

private:
    friend class MTLCommandQueue;
    friend class MTLRenderCommandEncoder;

    MTLCommandBuffer(std::shared_ptr<metal::Schedule> schedule, std::uint64_t queue);

    template <class Resource>
    Resource* _retain(const std::shared_ptr<Resource>& resource);
    MTLBuffer* _use(const std::shared_ptr<MTLBuffer>& buffer);

    std::shared_ptr<metal::Schedule> _schedule;
    std::uint64_t _queue;
    std::optional<std::uint64_t> _place;
    metal::Recording _recording;
    std::vector<MTLBuffer*> _usedBuffers;
    bool _committed = false;
};

/// Its command buffers run in the order they were enqueued. Made by MTLDevice::newCommandQueue.
class MTLCommandQueue {
public:
    explicit MTLCommandQueue(std::shared_ptr<metal::Schedule> schedule);

    [[nodiscard]] std::shared_ptr<MTLCommandBuffer> commandBuffer() const;

private:
    std::shared_ptr<metal::Schedule> _schedule;
    std::uint64_t _ticket;
};

}  // namespace zarvo::platform
