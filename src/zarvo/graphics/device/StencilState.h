#pragma once

#include <cstdint>

#include "zarvo/graphics/GraphicsTypes.h"

namespace zarvo::graphics::device {

/// The stencil test. The defaults are those of a new OpenGL ES context.
struct StencilState {
    bool enabled = false;
    std::uint32_t writeMask = 0xFFFFFFFF;
    CompareMode compare = CompareMode::Always;
    std::int32_t reference = 0;
    std::uint32_t readMask = 0xFFFFFFFF;
    StencilOperation stencilFail = StencilOperation::Keep;
    StencilOperation depthFail = StencilOperation::Keep;
    StencilOperation pass = StencilOperation::Keep;

    bool operator==(const StencilState&) const = default;
};

}  // namespace zarvo::graphics::device
