#pragma once

#include <cstdint>
#include <memory>

#include "zarvo/graphics/GraphicsFwd.h"
#include "zarvo/graphics/GraphicsTypes.h"

namespace zarvo::graphics::buffer {

/// Owns one OpenGL ES buffer of a fixed length, for a vertex or an index buffer.
class BufferObject {
public:
    BufferObject(std::shared_ptr<device::IRenderingContext> context, BufferObjectType type,
                 std::uint32_t byteLength, BufferUsageType usage);
    ~BufferObject();

    BufferObject(const BufferObject&) = delete;
    BufferObject& operator=(const BufferObject&) = delete;

    /// Copies a range of `bytes` to the same place in the buffer; false when either is too short.
    [[nodiscard]] bool upload(base::container::ByteArray& bytes, std::uint32_t byteOffset,
                              std::uint64_t byteSize) {
        return uploadTo(byteOffset, bytes, byteOffset, byteSize);
    }
    /// Copies a range of `bytes` to `bufferOffset` in the buffer; false when either is too short.
    [[nodiscard]] bool uploadTo(std::uint32_t bufferOffset, base::container::ByteArray& bytes,
                                std::uint32_t byteOffset, std::uint64_t byteSize);

    [[nodiscard]] std::uint32_t getHandle() const { return _handle; }
    [[nodiscard]] std::uint32_t getByteLength() const { return _byteLength; }

private:
    std::shared_ptr<device::IRenderingContext> _context;
    BufferObjectType _type;
    std::uint32_t _byteLength;
    std::uint32_t _handle;
};

}  // namespace zarvo::graphics::buffer
