#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/graphics/GraphicsFwd.h"
#include "zarvo/graphics/GraphicsTypes.h"
#include "zarvo/graphics/buffer/BufferObject.h"
#include "zarvo/graphics/buffer/IIndexBuffer.h"
#include "zarvo/graphics/buffer/IVertexBuffer.h"

namespace zarvo::graphics::buffer {

class BufferPool;

/// A range of one of a pool's OpenGL ES buffers, which goes back to the pool when it is dropped.
/// A moved-from range holds nothing.
class BufferRange {
public:
    BufferRange(std::shared_ptr<BufferPool> pool, BufferObject& block, std::uint32_t offset,
                std::uint32_t length)
        : _pool(std::move(pool)), _block(&block), _offset(offset), _length(length) {}
    ~BufferRange();

    BufferRange(BufferRange&& other) noexcept
        : _pool(std::move(other._pool)),
          _block(other._block),
          _offset(other._offset),
          _length(other._length) {}
    BufferRange(const BufferRange&) = delete;
    BufferRange& operator=(const BufferRange&) = delete;
    BufferRange& operator=(BufferRange&&) = delete;

    /// Copies a range of `bytes` to the same place in the range; false when either is too short.
    [[nodiscard]] bool upload(base::container::ByteArray& bytes, std::uint32_t byteOffset,
                              std::uint64_t byteSize);

    [[nodiscard]] std::uint32_t getHandle() const { return _block->getHandle(); }
    [[nodiscard]] std::uint32_t getOffset() const { return _offset; }
    [[nodiscard]] std::uint32_t getLength() const { return _length; }

private:
    std::shared_ptr<BufferPool> _pool;
    BufferObject* _block;
    std::uint32_t _offset;
    std::uint32_t _length;
};

/// Small static buffers of one kind, kept as ranges of a few large OpenGL ES buffers: the driver
/// spends several hundred bytes on every buffer whatever its length, which the many small meshes
/// of a host's shapes would otherwise pay each. A large buffer is deleted once it holds no range.
/// The device owns it, and the ranges keep it; frame thread only.
class BufferPool : public std::enable_shared_from_this<BufferPool> {
public:
    /// The longest range that the pool hands out.
    static constexpr std::uint32_t kLargestRange = 16 * 1024;
    /// Bytes of each of its large buffers.
    static constexpr std::uint32_t kBlockLength = 256 * 1024;
    /// Every range begins at a multiple of this, which suits every attribute and index type.
    static constexpr std::uint32_t kAlignment = 16;

    BufferPool(std::shared_ptr<device::IRenderingContext> context, BufferObjectType type)
        : _context(std::move(context)), _type(type) {}

    /// None for an empty range or one longer than `kLargestRange`.
    [[nodiscard]] std::optional<BufferRange> take(std::uint32_t byteLength);

private:
    friend class BufferRange;

    struct Block {
        std::unique_ptr<BufferObject> buffer;
        /// Free ranges by their offset, none touching another.
        std::map<std::uint32_t, std::uint32_t> free;
        std::uint32_t rangesTaken = 0;
    };

    void _giveBack(const BufferObject& block, std::uint32_t offset, std::uint32_t length);
    [[nodiscard]] std::optional<BufferRange> _takeFrom(Block& block, std::uint32_t length);

    std::shared_ptr<device::IRenderingContext> _context;
    BufferObjectType _type;
    std::vector<std::unique_ptr<Block>> _blocks;
};

/// Static vertices in a range of a pool's buffer, drawn from the range's offset.
class PooledVertexBuffer final : public base::object::ObjectBase<IVertexBuffer> {
public:
    PooledVertexBuffer(BufferRange range, std::shared_ptr<const VertexComponent> layout)
        : _range(std::move(range)), _layout(std::move(layout)) {}

    void upload(const std::shared_ptr<base::container::ByteArray>& bytes, std::uint32_t byteOffset,
                std::uint32_t vertexCount) override;
    void makeSync() override {}

    [[nodiscard]] const std::shared_ptr<const VertexComponent>& getVertexComponent()
        const override {
        return _layout;
    }
    void setVertexComponent(const std::shared_ptr<const VertexComponent>& layout) override {
        _layout = layout;
    }

    [[nodiscard]] std::uint32_t getByteLength() const override { return _range.getLength(); }
    [[nodiscard]] std::uint32_t getCount() const override;
    [[nodiscard]] BufferUsageType getUsageType() const override { return BufferUsageType::Static; }
    [[nodiscard]] std::uint32_t getBuffer() const override { return _range.getHandle(); }
    [[nodiscard]] std::uint32_t getByteOffset() const override { return _range.getOffset(); }

private:
    [[nodiscard]] std::uint32_t _vertexSize() const;

    BufferRange _range;
    std::shared_ptr<const VertexComponent> _layout;
};

/// Static 16-bit indices in a range of a pool's buffer.
class PooledIndexBuffer final : public base::object::ObjectBase<IIndexBuffer> {
public:
    explicit PooledIndexBuffer(BufferRange range) : _range(std::move(range)) {}

    void upload(const std::shared_ptr<base::container::ByteArray>& bytes, std::uint32_t byteOffset,
                std::uint32_t indexCount) override;
    void makeSync() override {}

    [[nodiscard]] DataType getDataType() const override { return DataType::Uint16; }
    [[nodiscard]] std::uint32_t getElementSize() const override { return sizeof(std::uint16_t); }
    [[nodiscard]] std::uint32_t getCount() const override {
        return getByteLength() / getElementSize();
    }
    [[nodiscard]] std::uint32_t getByteLength() const override { return _range.getLength(); }
    [[nodiscard]] std::uint32_t getBuffer() const override { return _range.getHandle(); }
    [[nodiscard]] std::uint32_t getByteOffset() const override { return _range.getOffset(); }

private:
    BufferRange _range;
};

/// The vertices and indices of one small static mesh in one allocation, since they live and die
/// together; handles to each share its ownership.
struct PooledMeshBuffers {
    PooledMeshBuffers(BufferRange vertexRange, std::shared_ptr<const VertexComponent> layout,
                      BufferRange indexRange)
        : vertices(std::move(vertexRange), std::move(layout)), indices(std::move(indexRange)) {}

    PooledVertexBuffer vertices;
    PooledIndexBuffer indices;
};

}  // namespace zarvo::graphics::buffer
