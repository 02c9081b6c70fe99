#pragma once

#include "zarvo/graphics/GraphicsTypes.h"

namespace zarvo::graphics::device {

/// How a fragment is mixed with the pixel beneath it. By default it replaces it.
struct BlendState {
    BlendFactor sourceColor = BlendFactor::One;
    BlendFactor destinationColor = BlendFactor::Zero;
    BlendFactor sourceAlpha = BlendFactor::One;
    BlendFactor destinationAlpha = BlendFactor::Zero;
    BlendMode colorMode = BlendMode::Add;
    BlendMode alphaMode = BlendMode::Add;

    /// The default factors switch blending off, whatever the modes are.
    [[nodiscard]] constexpr bool isEnabled() const {
        return sourceColor != BlendFactor::One || destinationColor != BlendFactor::Zero ||
               sourceAlpha != BlendFactor::One || destinationAlpha != BlendFactor::Zero;
    }

    bool operator==(const BlendState&) const = default;
};

}  // namespace zarvo::graphics::device
