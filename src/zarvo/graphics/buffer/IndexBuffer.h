/*
 * Presents a whole `BufferObject` as an index buffer: sizes and handle come from that object,
 * while the element type is fixed.
 */
#pragma once

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/graphics/buffer/BufferObject.h"
#include "zarvo/graphics/buffer/IIndexBuffer.h"

namespace zarvo::graphics::buffer {

/// An OpenGL ES buffer of 16-bit indices.
class IndexBuffer final : public base::object::ObjectBase<IIndexBuffer> {
public:
    /// Throws `std::logic_error` for any `type` but `DataType::Uint16`.
    IndexBuffer(std::shared_ptr<device::IRenderingContext> context, DataType type,
                std::uint32_t byteLength, BufferUsageType usage);

    void upload(const std::shared_ptr<base::container::ByteArray>& bytes, std::uint32_t byteOffset,
                std::uint32_t indexCount) override;
    // Nothing to do here, because `upload` has already passed the bytes to the rendering context.
    void makeSync() override {}

    [[nodiscard]] DataType getDataType() const override { return DataType::Uint16; }
    [[nodiscard]] std::uint32_t getElementSize() const override { return sizeof(std::uint16_t); }
    // Rounds down: 7 bytes hold 3 indices.
    [[nodiscard]] std::uint32_t getCount() const override {
        return getByteLength() / getElementSize();
    }
    [[nodiscard]] std::uint32_t getByteLength() const override { return _buffer.getByteLength(); }
    [[nodiscard]] std::uint32_t getBuffer() const override { return _buffer.getHandle(); }
    // The indices have the buffer to themselves, so they begin at its start.
    [[nodiscard]] std::uint32_t getByteOffset() const override { return 0; }

private:
    // Held by value, so the OpenGL ES buffer is deleted together with this object.
    BufferObject _buffer;
};

}  // namespace zarvo::graphics::buffer
