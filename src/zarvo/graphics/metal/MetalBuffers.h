#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/graphics/buffer/IIndexBuffer.h"
#include "zarvo/graphics/buffer/IVertexBuffer.h"

namespace zarvo::platform {
class MTLBuffer;
}

namespace zarvo::graphics::metal {

class MetalGraphicsDevice;

/// The Metal buffers of one GPU buffer: one for data written once, or one per swap-chain slot for
/// data rewritten from frame to frame, of which a write touches only the slot of the frame that
/// is being encoded or comes next. A frame already committed never sees later writes. Buffers that
/// are given up wait in the resource manager until their slot comes round.
class MetalBufferSlots {
public:
    MetalBufferSlots(MetalGraphicsDevice* device, std::uint32_t byteLength, bool perSlot);
    ~MetalBufferSlots();

    MetalBufferSlots(const MetalBufferSlots&) = delete;
    MetalBufferSlots& operator=(const MetalBufferSlots&) = delete;

    [[nodiscard]] std::uint32_t getByteLength() const { return _byteLength; }

    /// Keeps the bytes for the slots that come later, until each holds them. False, and nothing is
    /// copied, when the copy would overrun the bytes or the buffer.
    bool upload(const std::shared_ptr<base::container::ByteArray>& bytes, std::uint32_t byteOffset,
                std::uint32_t byteCount);
    /// Brings the slot of the frame being encoded up to the last upload; nothing before one.
    void makeSync();
    /// The buffer of the frame being encoded.
    [[nodiscard]] const std::shared_ptr<platform::MTLBuffer>& getBuffer() const;

private:
    [[nodiscard]] std::uint32_t _slotOf(bool forWriting) const;
    void _copyInto(std::uint32_t slot);

    MetalGraphicsDevice* _device;
    std::uint32_t _byteLength;
    std::vector<std::shared_ptr<platform::MTLBuffer>> _buffers;
    /// Whether each slot's buffer holds the last upload.
    std::vector<bool> _current;
    std::shared_ptr<base::container::ByteArray> _lastBytes;
    std::uint32_t _lastOffset = 0;
    std::uint32_t _lastCount = 0;
};

/// A vertex buffer whose Metal buffer a pass can bind.
class IMTLVertexBuffer : public buffer::IVertexBuffer {
public:
    [[nodiscard]] virtual std::shared_ptr<platform::MTLBuffer> getMtlBuffer() = 0;
};

/// An index buffer whose Metal buffer a pass can draw with.
class IMTLIndexBuffer : public buffer::IIndexBuffer {
public:
    [[nodiscard]] virtual std::shared_ptr<platform::MTLBuffer> getMtlBuffer() = 0;
};

/// Vertices in Metal memory: static ones in one buffer, stream ones in a buffer per slot. A stream
/// buffer counts the vertices of its last upload. Frame thread only.
class MetalVertexBuffer final : public base::object::ObjectBase<IMTLVertexBuffer> {
public:
    MetalVertexBuffer(MetalGraphicsDevice* device, std::uint32_t byteLength, BufferUsageType usage);

    void upload(const std::shared_ptr<base::container::ByteArray>& bytes, std::uint32_t byteOffset,
                std::uint32_t vertexCount) override;
    void makeSync() override { _slots.makeSync(); }
    [[nodiscard]] const std::shared_ptr<const buffer::VertexComponent>& getVertexComponent()
        const override {
        return _layout;
    }
    void setVertexComponent(const std::shared_ptr<const buffer::VertexComponent>& layout) override;
    [[nodiscard]] std::uint32_t getByteLength() const override { return _slots.getByteLength(); }
    [[nodiscard]] std::uint32_t getCount() const override { return _count; }
    [[nodiscard]] BufferUsageType getUsageType() const override { return _usage; }
    [[nodiscard]] std::uint32_t getBuffer() const override { return 0; }
    [[nodiscard]] std::uint32_t getByteOffset() const override { return 0; }
    [[nodiscard]] std::shared_ptr<platform::MTLBuffer> getMtlBuffer() override {
        return _slots.getBuffer();
    }

private:
    [[nodiscard]] std::uint32_t _vertexSize() const;

    MetalBufferSlots _slots;
    BufferUsageType _usage;
    std::shared_ptr<const buffer::VertexComponent> _layout;
    std::uint32_t _count = 0;
};

/// Indices of one or two bytes in Metal memory, static or per slot like the vertex buffer.
class MetalIndexBuffer final : public base::object::ObjectBase<IMTLIndexBuffer> {
public:
    MetalIndexBuffer(MetalGraphicsDevice* device, std::uint32_t indexSize, std::uint32_t indexCount,
                     BufferUsageType usage);

    void upload(const std::shared_ptr<base::container::ByteArray>& bytes, std::uint32_t byteOffset,
                std::uint32_t indexCount) override;
    void makeSync() override { _slots.makeSync(); }
    /// The type of the indices in the Metal buffer, which are 16-bit whatever was uploaded.
    [[nodiscard]] DataType getDataType() const override { return DataType::Uint16; }
    [[nodiscard]] std::uint32_t getElementSize() const override { return _indexSize; }
    [[nodiscard]] std::uint32_t getCount() const override { return _count; }
    [[nodiscard]] std::uint32_t getByteLength() const override { return _slots.getByteLength(); }
    [[nodiscard]] std::uint32_t getBuffer() const override { return 0; }
    [[nodiscard]] std::uint32_t getByteOffset() const override { return 0; }
    /// Always of 16-bit indices: single bytes are widened as they are uploaded.
    [[nodiscard]] std::shared_ptr<platform::MTLBuffer> getMtlBuffer() override {
        return _slots.getBuffer();
    }

    [[nodiscard]] BufferUsageType getUsageType() const { return _usage; }

private:
    std::uint32_t _indexSize;
    std::uint32_t _count;
    MetalBufferSlots _slots;
    BufferUsageType _usage;
};

enum class UniformBlockType : std::uint32_t {
    /// Blocks in Metal buffers made at once.
    Owned = 0,
    /// No block until the first `resize`.
    PerRenderable = 1,
};

/// Shader constants of one argument of a pipeline, in blocks of a fixed size, one buffer per slot
/// that only grows. Frame thread only.
class MetalUniformBuffer {
public:
    MetalUniformBuffer(MetalGraphicsDevice* device, UniformBlockType type, std::uint32_t blockSize,
                       std::uint32_t blockCount);
    ~MetalUniformBuffer();

    MetalUniformBuffer(const MetalUniformBuffer&) = delete;
    MetalUniformBuffer& operator=(const MetalUniformBuffer&) = delete;

    /// Makes room for `blockCount` blocks in the current slot.
    void resize(std::uint32_t blockCount);
    /// False, and nothing is written, beyond the current slot's blocks.
    bool update(std::uint32_t offset, std::uint32_t byteCount, const void* source);

    [[nodiscard]] std::uint32_t getSize() const { return getNumBlocks() * _blockSize; }
    [[nodiscard]] std::uint32_t getNumBlocks() const;
    [[nodiscard]] std::uint32_t getBlockSize() const { return _blockSize; }
    [[nodiscard]] UniformBlockType getType() const { return _type; }
    /// The current slot's buffer; none before a block exists.
    [[nodiscard]] const std::shared_ptr<platform::MTLBuffer>& getBuffer() const;

private:
    [[nodiscard]] std::uint32_t _slot() const;

    MetalGraphicsDevice* _device;
    UniformBlockType _type;
    std::uint32_t _blockSize;
    std::vector<std::uint32_t> _blockCounts;
    std::vector<std::shared_ptr<platform::MTLBuffer>> _buffers;
};

}  // namespace zarvo::graphics::metal
