/*
 * Creates a vertex buffer and converts vertex counts to bytes and back through the layout that is
 * currently set.
 */
#include "zarvo/graphics/buffer/VertexBuffer.h"

#include <utility>

#include "zarvo/common/Log.h"
#include "zarvo/graphics/buffer/VertexComponent.h"

namespace zarvo::graphics::buffer {

VertexBuffer::VertexBuffer(std::shared_ptr<device::IRenderingContext> context,
                           std::uint32_t byteLength, BufferUsageType usage)
    : _buffer(std::move(context), BufferObjectType::Vertex, byteLength, usage), _usage(usage) {}

void VertexBuffer::upload(const std::shared_ptr<base::container::ByteArray>& bytes,
                          std::uint32_t byteOffset, std::uint32_t vertexCount) {
    // The layout must be set first, as it gives the size of a vertex. The product is formed in 64
    // bits, so a large count cannot wrap to a small size.
    if (_buffer.upload(*bytes, byteOffset, std::uint64_t{_vertexSize()} * vertexCount)) return;
    common::log2Debug(common::kCoreTag, "invalid vertex buffer upload parameter: numVertices(%d)",
                      static_cast<int>(vertexCount));
}

std::uint32_t VertexBuffer::getCount() const {
    return _vertexSize() == 0 ? 0 : getByteLength() / _vertexSize();
}

std::uint32_t VertexBuffer::_vertexSize() const {
    return _layout ? _layout->getVertexSize() : 0;
}

}  // namespace zarvo::graphics::buffer
