#pragma once

#include <cstdint>

#include "zarvo/base/object/IObject.h"

namespace zarvo::graphics::buffer {

/// An image of a render target that shaders cannot read.
class IRenderBuffer : public virtual base::object::IObject {
public:
    /// The size it was made with; resizing its target does not change these.
    [[nodiscard]] virtual std::uint32_t getWidth() const = 0;
    [[nodiscard]] virtual std::uint32_t getHeight() const = 0;
    /// The OpenGL ES render buffer name.
    [[nodiscard]] virtual std::uint32_t getHandle() const = 0;
};

}  // namespace zarvo::graphics::buffer
