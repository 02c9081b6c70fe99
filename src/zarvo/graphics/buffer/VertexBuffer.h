/*
 * Pairs a `BufferObject` with a replaceable vertex layout. The buffer fixes the byte length; the
 * layout decides how many vertices that length holds and how many bytes an upload copies.
 */
#pragma once

#include "zarvo/base/object/ObjectBase.h"
#include "zarvo/graphics/buffer/BufferObject.h"
#include "zarvo/graphics/buffer/IVertexBuffer.h"

namespace zarvo::graphics::buffer {

/// An OpenGL ES vertex buffer. It counts no vertices until it has a layout.
class VertexBuffer final : public base::object::ObjectBase<IVertexBuffer> {
public:
    VertexBuffer(std::shared_ptr<device::IRenderingContext> context, std::uint32_t byteLength,
                 BufferUsageType usage);

    void upload(const std::shared_ptr<base::container::ByteArray>& bytes, std::uint32_t byteOffset,
                std::uint32_t vertexCount) override;
    // Empty because `upload` hands its bytes to the context at once.
    void makeSync() override {}

    [[nodiscard]] const std::shared_ptr<const VertexComponent>& getVertexComponent()
        const override {
        return _layout;
    }
    // Leaves the stored bytes alone but changes the count: 96 bytes are 8 vertices of 12 bytes, or
    // 4 of 24.
    void setVertexComponent(const std::shared_ptr<const VertexComponent>& layout) override {
        _layout = layout;
    }

    [[nodiscard]] std::uint32_t getByteLength() const override { return _buffer.getByteLength(); }
    [[nodiscard]] std::uint32_t getCount() const override;
    [[nodiscard]] BufferUsageType getUsageType() const override { return _usage; }
    [[nodiscard]] std::uint32_t getBuffer() const override { return _buffer.getHandle(); }
    [[nodiscard]] std::uint32_t getByteOffset() const override { return 0; }

private:
    [[nodiscard]] std::uint32_t _vertexSize() const;

    BufferObject _buffer;
    // Kept here because `BufferObject` does not store the usage.
    BufferUsageType _usage;
    // Null until `setVertexComponent` is called.
    std::shared_ptr<const VertexComponent> _layout;
};

}  // namespace zarvo::graphics::buffer
