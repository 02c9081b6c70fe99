/*
 * Makes one OpenGL ES buffer on construction, copies checked byte ranges into it, and deletes it
 * through the same context on destruction.
 */
#include "zarvo/graphics/buffer/BufferObject.h"

#include <utility>

#include "zarvo/base/container/ByteArray.h"
#include "zarvo/graphics/device/IRenderingContext.h"

namespace zarvo::graphics::buffer {

// The parameter is moved from before the handle is made, so `_context` must stay declared before
// `_handle`.
BufferObject::BufferObject(std::shared_ptr<device::IRenderingContext> context,
                           BufferObjectType type, std::uint32_t byteLength, BufferUsageType usage)
    : _context(std::move(context)),
      _type(type),
      _byteLength(byteLength),
      _handle(_context->makeBufferObject(type, byteLength, usage)) {}

BufferObject::~BufferObject() {
    _context->deleteBufferObject(_type, _handle);
}

bool BufferObject::uploadTo(std::uint32_t bufferOffset, base::container::ByteArray& bytes,
                            std::uint32_t byteOffset, std::uint64_t byteSize) {
    // Both ends are checked before the position moves, so a refused copy leaves `bytes` where it
    // was.
    if (std::uint64_t{byteOffset} + byteSize > bytes.getCapacity() ||
        std::uint64_t{bufferOffset} + byteSize > _byteLength) {
        return false;
    }

    bytes.setPosition(byteOffset);
    _context->updateBufferObject(_handle, _type, bytes.getBuffer(), bufferOffset,
                                 static_cast<std::uint32_t>(byteSize));
    return true;
}

}  // namespace zarvo::graphics::buffer
