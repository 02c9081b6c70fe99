/*
 * Holds the vertex, index and uniform buffers of the Metal back end, with one copy per swap chain
 * image where the contents change, so that writing for one frame leaves the copies of others
 * alone. Vertex and index buffers build on MetalBufferSlots: upload() fills the slot being
 * written, and makeSync() brings the current slot up to date before getBuffer() is drawn from.
 * Uniform buffers manage their own slots and do not catch up. Buffers that are given up go through
 * releaseLater().
 */
#include "zarvo/graphics/metal/MetalBuffers.h"

#include <algorithm>
#include <cstring>

#include "platform/metal/MTLResources.h"
#include "zarvo/base/container/ByteArray.h"
#include "zarvo/common/Log.h"
#include "zarvo/graphics/buffer/VertexComponent.h"
#include "zarvo/graphics/metal/MetalGraphicsDevice.h"
#include "zarvo/graphics/metal/MetalRenderingManager.h"
#include "zarvo/graphics/metal/MetalResourceManager.h"

namespace zarvo::graphics::metal {
namespace {

// Metal has no one-byte index type, so indices are stored as 16-bit numbers whatever their size at
// the source.
constexpr std::uint32_t kWideIndexSize = 2;

// At least 1, even without a device or manager, so that taking an index modulo the number of slots
// does not divide by zero.
std::uint32_t slotCountOf(const MetalGraphicsDevice* device) {
    const auto& manager = device ? device->getRenderingManager() : nullptr;
    return manager ? std::max(manager->getSwapChainImageCount(), 1U) : 1U;
}

// Commands already handed to Metal may still read the buffer, so it goes to the resource manager
// with its slot. Without a device or its managers, this reference is simply dropped on return.
void releaseLater(MetalGraphicsDevice* device, std::shared_ptr<platform::MTLBuffer> buffer,
                  std::uint32_t slot) {
    if (!device || !device->getResourceManager() || !device->getRenderingManager()) return;
    device->getResourceManager()->delayedDeleteBuffer(std::move(buffer), slot);
}

}  // namespace

MetalBufferSlots::MetalBufferSlots(MetalGraphicsDevice* device, std::uint32_t byteLength,
                                   bool perSlot)
    : _device(device), _byteLength(byteLength) {
    const std::uint32_t count = perSlot ? slotCountOf(device) : 1;
    for (std::uint32_t slot = 0; slot < count; ++slot) {
        _buffers.push_back(std::make_shared<platform::MTLBuffer>(byteLength));
    }
    _current.assign(count, false);
}

MetalBufferSlots::~MetalBufferSlots() {
    if (_buffers.size() == 1) {
        // A single buffer belongs to no slot in particular, so it is filed under the image that is
        // current now.
        const auto& manager = _device ? _device->getRenderingManager() : nullptr;
        releaseLater(_device, std::move(_buffers.front()),
                     manager ? manager->getCurrentSwapchainIndex() : 0);
        return;
    }
    for (std::uint32_t slot = 0; slot < _buffers.size(); ++slot) {
        releaseLater(_device, std::move(_buffers[slot]), slot);
    }
}

std::uint32_t MetalBufferSlots::_slotOf(bool forWriting) const {
    if (_buffers.size() == 1) return 0;
    // More than one buffer means that the manager existed at construction; it must still exist
    // here.
    const auto& manager = _device->getRenderingManager();
    const auto slot =
        forWriting ? manager->getWriteSwapchainIndex() : manager->getCurrentSwapchainIndex();
    // Keeps the index in range if the swap chain has more images than there were at construction:
    // with 3 buffers, index 4 gives slot 1.
    return slot % static_cast<std::uint32_t>(_buffers.size());
}

bool MetalBufferSlots::upload(const std::shared_ptr<base::container::ByteArray>& bytes,
                              std::uint32_t byteOffset, std::uint32_t byteCount) {
    // Added in 64 bits, since a 32-bit sum could wrap round to a small number and pass the check.
    const std::uint64_t end = std::uint64_t{byteOffset} + byteCount;
    if (!bytes || end > bytes->getLength() || end > _byteLength) {
        common::log2Error(common::kCoreTag, "A buffer upload overruns its source or its buffer.");
        return false;
    }
    // The bytes are shared, not copied, so the caller must leave them unchanged until every slot
    // has taken them over.
    _lastBytes = bytes;
    _lastOffset = byteOffset;
    _lastCount = byteCount;
    // All slots are out of date now; the next line fills the one being written and makeSync() the
    // others as their turn comes.
    _current.assign(_current.size(), false);
    _copyInto(_slotOf(true));
    bytes->setPosition(byteOffset);
    return true;
}

// Call it once the current image is known and before drawing. It copies at most once per slot and
// upload.
void MetalBufferSlots::makeSync() {
    if (!_lastBytes) return;
    const auto slot = _slotOf(false);
    if (!_current[slot]) _copyInto(slot);
}

const std::shared_ptr<platform::MTLBuffer>& MetalBufferSlots::getBuffer() const {
    return _buffers[_slotOf(false)];
}

void MetalBufferSlots::_copyInto(std::uint32_t slot) {
    if (_lastCount != 0) {
        // The offset applies to both sides: with offset 64 and count 32, bytes 64 to 95 of the
        // source land in bytes 64 to 95 of the buffer.
        std::memcpy(_buffers[slot]->contents().data() + _lastOffset,
                    _lastBytes->getBegin() + _lastOffset, _lastCount);
    }
    _current[slot] = true;
    // Once every slot holds them, nothing reads the bytes again.
    if (std::ranges::find(_current, false) == _current.end()) _lastBytes.reset();
}

MetalVertexBuffer::MetalVertexBuffer(MetalGraphicsDevice* device, std::uint32_t byteLength,
                                     BufferUsageType usage)
    : _slots(device, byteLength, usage != BufferUsageType::Static), _usage(usage) {}

void MetalVertexBuffer::upload(const std::shared_ptr<base::container::ByteArray>& bytes,
                               std::uint32_t byteOffset, std::uint32_t vertexCount) {
    // The layout has to be set before the first upload; without one a vertex has size zero and no
    // bytes are copied.
    const std::uint64_t count = std::uint64_t{_vertexSize()} * vertexCount;
    if (count > _slots.getByteLength()) {
        common::log2Error(common::kCoreTag, "A buffer upload overruns its source or its buffer.");
        return;
    }
    if (_slots.upload(bytes, byteOffset, static_cast<std::uint32_t>(count)) &&
        _usage != BufferUsageType::Static) {
        // A static buffer keeps the count that its layout gave it; the others count the vertices
        // of their latest upload.
        _count = vertexCount;
    }
}

void MetalVertexBuffer::setVertexComponent(
    const std::shared_ptr<const buffer::VertexComponent>& layout) {
    _layout = layout;
    const auto size = _vertexSize();
    // Only whole vertices count: 1024 bytes at 20 bytes each make 51. This also replaces the count
    // of an earlier upload.
    _count = size == 0 ? 0 : _slots.getByteLength() / size;
}

std::uint32_t MetalVertexBuffer::_vertexSize() const {
    return _layout ? _layout->getVertexSize() : 0;
}

MetalIndexBuffer::MetalIndexBuffer(MetalGraphicsDevice* device, std::uint32_t indexSize,
                                   std::uint32_t indexCount, BufferUsageType usage)
    : _indexSize(indexSize),
      _count(indexCount),
      _slots(device, kWideIndexSize * indexCount, usage != BufferUsageType::Static),
      _usage(usage) {}

void MetalIndexBuffer::upload(const std::shared_ptr<base::container::ByteArray>& bytes,
                              std::uint32_t byteOffset, std::uint32_t indexCount) {
    if (_indexSize == kWideIndexSize) {
        _slots.upload(bytes, byteOffset, kWideIndexSize * indexCount);
        return;
    }
    // One-byte indices make the byte offset an index number too, so the end can be checked against
    // the count of indices.
    const std::uint64_t end = std::uint64_t{byteOffset} + indexCount;
    if (!bytes || end > bytes->getLength() || end > _count) {
        common::log2Error(common::kCoreTag, "A buffer upload overruns its source or its buffer.");
        return;
    }
    // Widened into a copy laid out as the buffer is, so that later slots can catch up from it.
    auto wide = std::make_shared<base::container::ByteArray>(kWideIndexSize *
                                                             static_cast<std::uint32_t>(end));
    wide->setLength(kWideIndexSize * static_cast<std::uint32_t>(end));
    // With offset 4 and count 6, the copy is 20 bytes long and indices 4 to 9 fill its bytes 8 to
    // 19. What lies before them stays unwritten, as the upload below does not read it.
    for (std::uint32_t i = byteOffset; i < end; ++i) {
        const std::uint16_t index = bytes->getBegin()[i];
        std::memcpy(wide->getBegin() + kWideIndexSize * i, &index, sizeof index);
    }
    if (_slots.upload(wide, kWideIndexSize * byteOffset, kWideIndexSize * indexCount)) {
        // The slots moved the position of the widened copy, so the caller's own bytes are set
        // here.
        bytes->setPosition(byteOffset);
    }
}

// Only an Owned block gets its buffers at once; for the other types they stay empty until
// resize(). PerRenderable also starts at zero blocks, whatever blockCount says.
MetalUniformBuffer::MetalUniformBuffer(MetalGraphicsDevice* device, UniformBlockType type,
                                       std::uint32_t blockSize, std::uint32_t blockCount)
    : _device(device), _type(type), _blockSize(blockSize) {
    const auto slots = slotCountOf(device);
    const auto count = type == UniformBlockType::PerRenderable ? 0 : blockCount;
    _blockCounts.assign(slots, count);
    _buffers.resize(slots);
    if (type == UniformBlockType::Owned) {
        for (auto& buffer : _buffers) {
            buffer = std::make_shared<platform::MTLBuffer>(std::size_t{count} * blockSize);
        }
    }
}

MetalUniformBuffer::~MetalUniformBuffer() {
    for (std::uint32_t slot = 0; slot < _buffers.size(); ++slot) {
        releaseLater(_device, std::move(_buffers[slot]), slot);
    }
}

// Writing and getBuffer() both use the slot being written, so a draw gets the blocks that were
// updated for the same frame.
std::uint32_t MetalUniformBuffer::_slot() const {
    const auto& manager = _device ? _device->getRenderingManager() : nullptr;
    const auto slot = manager ? manager->getWriteSwapchainIndex() : 0;
    return slot % static_cast<std::uint32_t>(_buffers.size());
}

void MetalUniformBuffer::resize(std::uint32_t blockCount) {
    const auto slot = _slot();
    // The buffer is checked as well as the count, because a type that is not Owned can have a
    // count and no buffer. A buffer only grows: from 8 blocks, a request for 5 keeps it and one
    // for 12 replaces it, and the old contents are not carried over.
    if (_buffers[slot] && _blockCounts[slot] >= blockCount) return;
    releaseLater(_device, std::move(_buffers[slot]), slot);
    _buffers[slot] = std::make_shared<platform::MTLBuffer>(std::size_t{blockCount} * _blockSize);
    _blockCounts[slot] = blockCount;
}

// Writes to the current slot alone, so values have to be sent again for each slot. Returns false,
// with nothing written, when the slot has no buffer or the range passes its end.
bool MetalUniformBuffer::update(std::uint32_t offset, std::uint32_t byteCount, const void* source) {
    const auto slot = _slot();
    const auto& buffer = _buffers[slot];
    if (!buffer || std::uint64_t{offset} + byteCount > buffer->length()) return false;
    std::memcpy(buffer->contents().data() + offset, source, byteCount);
    return true;
}

std::uint32_t MetalUniformBuffer::getNumBlocks() const {
    return _blockCounts[_slot()];
}

const std::shared_ptr<platform::MTLBuffer>& MetalUniformBuffer::getBuffer() const {
    return _buffers[_slot()];
}

}  // namespace zarvo::graphics::metal
