#pragma once

#include <cstdint>
#include <memory>

#include "zarvo/base/object/IObject.h"
#include "zarvo/graphics/GraphicsFwd.h"
#include "zarvo/graphics/GraphicsTypes.h"

namespace zarvo::graphics::buffer {

/// Indices on the GPU, of a fixed byte length. Made by the device; used and dropped on the frame
/// thread only.
class IIndexBuffer : public virtual base::object::IObject {
public:
    /// Copies `indexCount` indices from `byteOffset` in `bytes` to the same offset in the buffer,
    /// and leaves the position of `bytes` there. A copy that overruns either side is skipped.
    virtual void upload(const std::shared_ptr<base::container::ByteArray>& bytes,
                        std::uint32_t byteOffset, std::uint32_t indexCount) = 0;
    /// Makes the last upload visible to the frame being drawn, where a back end needs telling.
    virtual void makeSync() = 0;

    [[nodiscard]] virtual DataType getDataType() const = 0;
    /// Bytes of one index.
    [[nodiscard]] virtual std::uint32_t getElementSize() const = 0;
    [[nodiscard]] virtual std::uint32_t getCount() const = 0;
    [[nodiscard]] virtual std::uint32_t getByteLength() const = 0;
    /// The OpenGL ES buffer name; 0 on Metal.
    [[nodiscard]] virtual std::uint32_t getBuffer() const = 0;
    /// Where the indices begin in that buffer: 0, unless they are a range of one that they share.
    /// Indices count from the first vertex of their own vertex buffer all the same.
    [[nodiscard]] virtual std::uint32_t getByteOffset() const = 0;
};

}  // namespace zarvo::graphics::buffer
