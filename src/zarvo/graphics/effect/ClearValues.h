#pragma once

#include <cstdint>

#include "zarvo/image/Color.h"
#include "zarvo/math/Scalar.h"

namespace zarvo::graphics::effect {

/// What a render pass, a render-target-array pass or a view clears its buffers to.
struct ClearValues {
    image::Color color{0xFFFFFFFFU};
    float depth = 1.0F;
    float stencil = 0.0F;

    /// The stencil value as it is applied: truncated, and 0 when negative.
    [[nodiscard]] std::uint32_t getStencilValue() const {
        return math::saturatingCast<std::uint32_t>(stencil);
    }
};

}  // namespace zarvo::graphics::effect
