#pragma once

#include <cstdint>

#include "zarvo/graphics/effect/ClearValues.h"
#include "zarvo/image/Color.h"

namespace zarvo::view {

/// What the buffers of a view, a render pass or a render-target-array pass are cleared to. The
/// passes take it as the clear values of graphics.
struct ClearBufferElements {
    image::Color color{0xFFFFFFFFU};
    float depth = 1.0F;
    float stencil = 0.0F;

    /// The stencil value as it is applied: truncated, and 0 when negative.
    [[nodiscard]] std::uint32_t getStencilValue() const {
        return graphics::effect::ClearValues(*this).getStencilValue();
    }

    /// Implicit, so that a render pass takes the view's record as it is.
    operator graphics::effect::ClearValues() const { return {color, depth, stencil}; }
};

}  // namespace zarvo::view
