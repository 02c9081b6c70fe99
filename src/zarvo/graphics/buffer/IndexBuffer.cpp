/*
 * Builds an index buffer after checking its data type, and turns index counts into byte sizes for
 * the copy, logging a warning when the range does not fit.
 */
#include "zarvo/graphics/buffer/IndexBuffer.h"

#include <stdexcept>
#include <utility>

#include "zarvo/common/Log.h"

namespace zarvo::graphics::buffer {
namespace {

BufferObject makeBuffer(std::shared_ptr<device::IRenderingContext> context, DataType type,
                        std::uint32_t byteLength, BufferUsageType usage) {
    // Checked before the OpenGL ES buffer is made, so a throw leaves nothing to delete.
    if (type != DataType::Uint16) throw std::logic_error("invalid index buffer data type");
    // The braces build the result in place; a `BufferObject` can be neither copied nor moved.
    return {std::move(context), BufferObjectType::Index, byteLength, usage};
}

}  // namespace

IndexBuffer::IndexBuffer(std::shared_ptr<device::IRenderingContext> context, DataType type,
                         std::uint32_t byteLength, BufferUsageType usage)
    : _buffer(makeBuffer(std::move(context), type, byteLength, usage)) {}

void IndexBuffer::upload(const std::shared_ptr<base::container::ByteArray>& bytes,
                         std::uint32_t byteOffset, std::uint32_t indexCount) {
    if (_buffer.upload(*bytes, byteOffset, std::uint64_t{getElementSize()} * indexCount)) return;
    common::log2Warn(common::kCoreTag, "invalid index buffer upload parameter: numVertices(%d)",
                     static_cast<int>(indexCount));
}

}  // namespace zarvo::graphics::buffer
