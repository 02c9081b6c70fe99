/*
 * Records commands into a `Recording` and hands it to the `Schedule` on commit. A queue takes one
 * ticket and passes it to its command buffers, which get their places under it on `enqueue` or, at
 * the latest, on `commit`. An encoder keeps a running state and copies it into each draw, so later
 * setters leave earlier draws alone. Commands hold raw pointers, which stay valid because the
 * recording retains the shared owners beside them.
 */
#include "platform/metal/MTLCommandBuffer.h"

#include <stdexcept>
#include <utility>

#include "platform/metal/CAMetalLayer.h"
#include "platform/metal/replay/GLNames.h"
#include "platform/metal/replay/Schedule.h"

namespace zarvo::platform {

using metal::kFragmentStage;
using metal::kVertexStage;

MTLCommandQueue::MTLCommandQueue(std::shared_ptr<metal::Schedule> schedule)
    : _schedule(std::move(schedule)), _ticket(_schedule->newTicket()) {}

std::shared_ptr<MTLCommandBuffer> MTLCommandQueue::commandBuffer() const {
    // Plain `new`, because std::make_shared cannot reach the private constructor.
    return std::shared_ptr<MTLCommandBuffer>(new MTLCommandBuffer(_schedule, _ticket));
}

MTLCommandBuffer::MTLCommandBuffer(std::shared_ptr<metal::Schedule> schedule, std::uint64_t queue)
    : _schedule(std::move(schedule)), _queue(queue) {}

MTLCommandBuffer::~MTLCommandBuffer() {
    if (_place && !_committed) _schedule->withdraw(*_place);
}

template <class Resource>
Resource* MTLCommandBuffer::_retain(const std::shared_ptr<Resource>& resource) {
    // Null is accepted and gives a null pointer back, so a setter can clear a texture or pipeline.
    // Each call adds an entry, even for a resource that is already retained.
    _recording.retained.push_back(resource);
    return resource.get();
}

MTLBuffer* MTLCommandBuffer::_use(const std::shared_ptr<MTLBuffer>& buffer) {
    if (buffer) _usedBuffers.push_back(_retain(buffer));
    return buffer.get();
}

void MTLCommandBuffer::enqueue() {
    if (!_place) _place = _schedule->enqueue(_queue);
}

void MTLCommandBuffer::commit() {
    if (std::exchange(_committed, true)) return;
    for (MTLBuffer* buffer : std::exchange(_usedBuffers, {})) {
        // Copies the bytes only if `contents` was called since the last commit that used the
        // buffer. A new buffer counts as written, so its zeros are copied too. One that was used
        // twice is listed twice, but the first visit clears the flag and the second takes no
        // snapshot.
        if (std::exchange(buffer->_written, false)) {
            _recording.snapshots.push_back({buffer, buffer->_bytes});
        }
    }
    // Keeps a place taken earlier: if A and B are enqueued in that order and B commits first, A
    // still holds the earlier place.
    enqueue();
    _schedule->commit(_place.value(), std::move(_recording));
}

MTLRenderCommandEncoder MTLCommandBuffer::renderCommandEncoder(MTLRenderPassDescriptor descriptor) {
    // Without a colour texture no BeginPass is recorded, so no load action happens either, and the
    // null pass makes `_record` drop the draws.
    if (!descriptor.colorTexture) return {*this, nullptr};
    // Moved to the heap, because the command and the encoder both keep a pointer to it while the
    // command list grows and is moved away.
    const auto* pass = _retain(std::make_shared<MTLRenderPassDescriptor>(std::move(descriptor)));
    _recording.commands.emplace_back(metal::BeginPass{pass});
    return {*this, pass};
}

void MTLCommandBuffer::copyFromBuffer(const std::shared_ptr<MTLBuffer>& source,
                                      std::size_t bytesPerRow,
                                      const std::shared_ptr<MTLTexture>& texture,
                                      const MTLRegion& region) {
    // Neither source nor texture may be null. The widths are compared by subtraction, so that a
    // huge x + width cannot overflow: x = 60 and width = 8 in a texture 64 wide gives 8 <= 4,
    // which throws.
    const auto& [x, y, width, height] = region;
    const bool inTexture = x >= 0 && y >= 0 && width >= 0 && height >= 0 &&
                           width <= texture->width() - x && height <= texture->height() - y;
    // The last row counts in full. Two rows with bytesPerRow = 16 need 32 bytes of source, even if
    // the pixels of a row fill only 12.
    if (!inTexture || bytesPerRow < width * metal::toGL(texture->pixelFormat()).pixelSize ||
        bytesPerRow * height > source->length()) {
        throw std::out_of_range("the copy passes the end of its buffer or texture");
    }
    _recording.commands.emplace_back(
        metal::CopyToTexture{_use(source), bytesPerRow, _retain(texture), region});
}

// Kept apart from the commands, so it makes no difference whether this is called before or after
// them.
void MTLCommandBuffer::encodeWaitForEvent(std::shared_ptr<MTLEvent> event, std::uint64_t value) {
    _recording.waits.push_back({std::move(event), value});
}

void MTLCommandBuffer::encodeSignalEvent(std::shared_ptr<MTLEvent> event, std::uint64_t value) {
    _recording.signals.push_back({std::move(event), value});
}

void MTLCommandBuffer::presentDrawable(const CAMetalDrawable& drawable) {
    if (!drawable._receiver) return;
    _recording.commands.emplace_back(
        metal::ReadBack{_retain(drawable._texture), drawable._receiver, drawable._readsPixels});
}

void MTLCommandBuffer::addCompletedHandler(std::function<void()> handler) {
    _recording.completedHandlers.push_back(std::move(handler));
}

MTLRenderCommandEncoder::MTLRenderCommandEncoder(MTLCommandBuffer& commandBuffer,
                                                 const MTLRenderPassDescriptor* pass)
    : _commandBuffer(&commandBuffer), _state{.pass = pass} {
    // There is no texture to take a size from.
    if (!pass) return;
    const MTLRegion whole{0, 0, pass->colorTexture->width(), pass->colorTexture->height()};
    setViewport(whole);
    setScissorRect(whole);
}

void MTLRenderCommandEncoder::setDepthBias(float depthBias, float slopeScale) {
    _state.raster.depthBias = depthBias;
    _state.raster.slopeScale = slopeScale;
}

void MTLRenderCommandEncoder::setRenderPipelineState(
    const std::shared_ptr<const MTLRenderPipelineState>& pipeline) {
    _state.pipeline = _commandBuffer->_retain(pipeline);
}

metal::BufferBinding& MTLRenderCommandEncoder::_buffer(metal::Stage stage, std::size_t index) {
    // Both stages share one flat array, so an index past the limit could otherwise land in a slot
    // of the other stage.
    if (index >= kMTLBuffersPerStage) throw std::out_of_range("no such buffer index");
    return _state.buffers[stage * kMTLBuffersPerStage + index];
}

metal::TextureBinding& MTLRenderCommandEncoder::_texture(metal::Stage stage, std::size_t index) {
    if (index >= kMTLTexturesPerStage) throw std::out_of_range("no such texture index");
    return _state.textures[stage * kMTLTexturesPerStage + index];
}

void MTLRenderCommandEncoder::setVertexBuffer(const std::shared_ptr<MTLBuffer>& buffer,
                                              std::size_t offset, std::size_t index) {
    // A null buffer clears the slot. `_use` also lists the buffer for the snapshot at commit,
    // which `_retain` alone would not do.
    _buffer(kVertexStage, index) = {_commandBuffer->_use(buffer), offset};
}

void MTLRenderCommandEncoder::setFragmentBuffer(const std::shared_ptr<MTLBuffer>& buffer,
                                                std::size_t offset, std::size_t index) {
    _buffer(kFragmentStage, index) = {_commandBuffer->_use(buffer), offset};
}

void MTLRenderCommandEncoder::setVertexBufferOffset(std::size_t offset, std::size_t index) {
    // Only the offset moves. The buffer in the slot was retained when it was bound, so nothing is
    // added to the recording.
    _buffer(kVertexStage, index).offset = offset;
}

void MTLRenderCommandEncoder::setFragmentBufferOffset(std::size_t offset, std::size_t index) {
    _buffer(kFragmentStage, index).offset = offset;
}

void MTLRenderCommandEncoder::setVertexTexture(const std::shared_ptr<MTLTexture>& texture,
                                               const std::shared_ptr<MTLSamplerState>& sampler,
                                               std::size_t index) {
    _texture(kVertexStage, index) = {_commandBuffer->_retain(texture),
                                     _commandBuffer->_retain(sampler)};
}

void MTLRenderCommandEncoder::setFragmentTexture(const std::shared_ptr<MTLTexture>& texture,
                                                 const std::shared_ptr<MTLSamplerState>& sampler,
                                                 std::size_t index) {
    _texture(kFragmentStage, index) = {_commandBuffer->_retain(texture),
                                       _commandBuffer->_retain(sampler)};
}

void MTLRenderCommandEncoder::drawPrimitives(MTLPrimitiveType type, std::size_t vertexStart,
                                             std::size_t vertexCount) {
    _record({.primitive = type, .count = vertexCount, .vertexStart = vertexStart});
}

void MTLRenderCommandEncoder::drawIndexedPrimitives(MTLPrimitiveType type, std::size_t indexCount,
                                                    MTLIndexType indexType,
                                                    const std::shared_ptr<MTLBuffer>& indexBuffer,
                                                    std::size_t indexBufferOffset) {
    const std::size_t indexSize = indexType == MTLIndexType::UInt16 ? 2 : 4;
    // Counted in bytes: 6 UInt16 indices at offset 4 need 4 + 6 * 2 = 16. A shorter or missing
    // buffer drops the draw without an error.
    if (!indexBuffer || indexBufferOffset + indexCount * indexSize > indexBuffer->length()) return;
    _record({.primitive = type,
             .count = indexCount,
             .indices = {_commandBuffer->_use(indexBuffer), indexBufferOffset},
             .indexType = indexType});
}

void MTLRenderCommandEncoder::_record(metal::Draw draw) {
    // `endEncoding` clears the pass, so draws made after it stop here as well.
    if (!_state.pass || !_state.pipeline || draw.count == 0) return;
    draw.state = _state;
    _commandBuffer->_recording.commands.emplace_back(draw);
}

}  // namespace zarvo::platform
