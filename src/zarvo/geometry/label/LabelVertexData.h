#pragma once

#include <array>
#include <cstdint>

#include "zarvo/math/algebra/Vector.h"

namespace zarvo::geometry::label {

/// A corner of a label's quad, in the "P4Cb4" layout.
struct LabelVertexData {
    using Color = std::array<std::uint8_t, 4>;

    /// The label shader reads the first byte as the dimmed flag and the last as the opacity.
    [[nodiscard]] static constexpr Color MakeColor(bool dimmed, float alpha) {
        return {dimmed, 255, 255, static_cast<std::uint8_t>(static_cast<int>(alpha * 255.0f))};
    }

    /// In pixels, y downwards.
    Vector2f position{};
    Vector2f texCoord{};
    Color color{255, 255, 255, 255};
};
static_assert(sizeof(LabelVertexData) == 20);

/// Left bottom, left top, right top, right bottom.
using LabelQuad = std::array<LabelVertexData, 4>;

}  // namespace zarvo::geometry::label
