#include "zarvo/graphics/buffer/BufferObject.h"

#include <utility>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/graphics/device/IRenderingContext.h"

namespace zarvo::graphics::buffer {

BufferObject::BufferObject(std::shared_ptr<device::IRenderingContext> context,
                           BufferObjectType type, std::uint32_t byteLength, BufferUsageType usage)
    : _context(std::move(context)),
      _type(type),
      _byteLength(byteLength),
      _handle(_context->makeBufferObject(type, byteLength, usage)) {}

BufferObject::~BufferObject() {
    _context->deleteBufferObject(_type, _handle);
}

bool BufferObject::upload(base::container::ByteArray& bytes, std::uint32_t byteOffset,
                          std::uint64_t byteSize) {
    const std::uint64_t end = byteOffset + byteSize;
    if (end > bytes.getCapacity() || end > _byteLength) return false;

    bytes.setPosition(byteOffset);
    _context->updateBufferObject(_handle, _type, bytes.getBuffer(), byteOffset,
                                 static_cast<std::uint32_t>(byteSize));
    return true;
}

}  // namespace zarvo::graphics::buffer
