/*
 * Carves small requests out of shared OpenGL ES buffers and joins the pieces again when their
 * owners drop them. `take` looks for a gap through `_takeFrom` and adds a block when none fits;
 * the destructor of a range leads back to `_giveBack`. A range stores the length that was asked
 * for, so taking and giving back must round it in the same way.
 */
#include "zarvo/graphics/buffer/BufferPool.h"

#include <algorithm>
#include <utility>

#include "zarvo/common/Log.h"
#include "zarvo/graphics/buffer/VertexComponent.h"

namespace zarvo::graphics::buffer {
namespace {

// Rounds up to a multiple of 16: 20 becomes 32, and 32 stays 32.
std::uint32_t aligned(std::uint32_t length) {
    return (length + BufferPool::kAlignment - 1) / BufferPool::kAlignment * BufferPool::kAlignment;
}

}  // namespace

BufferRange::~BufferRange() {
    // A moved-from range has a null `_pool`, so a piece goes back once however often it was moved.
    // `_pool` is released after this body, which keeps the pool alive during the call.
    if (_pool) _pool->_giveBack(*_block, _offset, _length);
}

bool BufferRange::upload(base::container::ByteArray& bytes, std::uint32_t byteOffset,
                         std::uint64_t byteSize) {
    // Stops a copy from running into the neighbouring range, which the block's own check would let
    // through.
    if (std::uint64_t{byteOffset} + byteSize > _length) return false;
    return _block->uploadTo(_offset + byteOffset, bytes, byteOffset, byteSize);
}

std::optional<BufferRange> BufferPool::take(std::uint32_t byteLength) {
    if (byteLength == 0 || byteLength > kLargestRange) return std::nullopt;
    // The newest buffers first: while a batch is added, only the last one has room.
    for (auto block = _blocks.rbegin(); block != _blocks.rend(); ++block) {
        if (auto range = _takeFrom(**block, byteLength)) return range;
    }
    auto& block = *_blocks.emplace_back(std::make_unique<Block>());
    block.buffer =
        std::make_unique<BufferObject>(_context, _type, kBlockLength, BufferUsageType::Static);
    block.free.emplace(0, kBlockLength);
    // Cannot fail for want of room: the new block is one gap of 256 KiB, and requests end at 16
    // KiB.
    return _takeFrom(block, byteLength);
}

std::optional<BufferRange> BufferPool::_takeFrom(Block& block, std::uint32_t byteLength) {
    const std::uint32_t length = aligned(byteLength);
    const auto fit =
        std::ranges::find_if(block.free, [&](const auto& range) { return range.second >= length; });
    if (fit == block.free.end()) return std::nullopt;
    // Copies the pair, since the erase destroys the map entry.
    const auto [offset, room] = *fit;
    block.free.erase(fit);
    if (room > length) block.free.emplace(offset + length, room - length);
    ++block.rangesTaken;
    return std::optional<BufferRange>(std::in_place, shared_from_this(), *block.buffer, offset,
                                      byteLength);
}

void BufferPool::_giveBack(const BufferObject& buffer, std::uint32_t offset,
                           std::uint32_t byteLength) {
    const auto found = std::ranges::find_if(
        _blocks, [&](const auto& block) { return block->buffer.get() == &buffer; });
    if (found == _blocks.end()) return;
    Block& block = **found;
    if (--block.rangesTaken == 0) {
        _blocks.erase(found);
        return;
    }
    std::uint32_t start = offset;
    std::uint32_t end = offset + aligned(byteLength);
    // Gaps are joined on both sides to keep them from touching. With 0 to 32 and 48 to 64 free,
    // returning 32 to 48 first grows to 32 to 64, then to 0 to 64.
    auto next = block.free.lower_bound(start);
    if (next != block.free.end() && next->first == end) {
        end += next->second;
        next = block.free.erase(next);
    }
    // `next` is still the first gap after the returned piece, even after the erase, so the one
    // before it is the only other candidate.
    if (next != block.free.begin()) {
        const auto before = std::prev(next);
        if (before->first + before->second == start) {
            start = before->first;
            block.free.erase(before);
        }
    }
    block.free.emplace(start, end - start);
}

void PooledVertexBuffer::upload(const std::shared_ptr<base::container::ByteArray>& bytes,
                                std::uint32_t byteOffset, std::uint32_t vertexCount) {
    if (_range.upload(*bytes, byteOffset, std::uint64_t{_vertexSize()} * vertexCount)) return;
    common::log2Debug(common::kCoreTag, "invalid vertex buffer upload parameter: numVertices(%d)",
                      static_cast<int>(vertexCount));
}

std::uint32_t PooledVertexBuffer::getCount() const {
    return _vertexSize() == 0 ? 0 : getByteLength() / _vertexSize();
}

// Without a layout the size is 0, which `getCount` must test before it divides.
std::uint32_t PooledVertexBuffer::_vertexSize() const {
    return _layout ? _layout->getVertexSize() : 0;
}

void PooledIndexBuffer::upload(const std::shared_ptr<base::container::ByteArray>& bytes,
                               std::uint32_t byteOffset, std::uint32_t indexCount) {
    if (_range.upload(*bytes, byteOffset, std::uint64_t{getElementSize()} * indexCount)) return;
    common::log2Warn(common::kCoreTag, "invalid index buffer upload parameter: numVertices(%d)",
                     static_cast<int>(indexCount));
}

}  // namespace zarvo::graphics::buffer
