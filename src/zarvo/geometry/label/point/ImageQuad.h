#pragma once

#include "zarvo/base/toolkit/PointT.h"
#include "zarvo/base/toolkit/SizeT.h"
#include "zarvo/geometry/label/LabelVertexData.h"
#include "zarvo/math/primitive/AxisAlignedBox.h"

namespace zarvo::geometry::label {

[[nodiscard]] inline Vector2f ToVector2f(const base::toolkit::SizeT<unsigned int>& size) {
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

/// A quad over `box` that shows the `size` pixels at `position` in the atlas. It samples half a
/// texel inside their edge, so that filtering never reaches a neighbour.
[[nodiscard]] inline LabelQuad MakeImageQuad(const Box2f& box,
                                             const base::toolkit::PointT<int>& position,
                                             const Vector2f& size, const Vector2f& texelSize,
                                             const LabelVertexData::Color& color) {
    constexpr Vector2f kInset{0.5f, 0.5f};
    const Vector2f corner(static_cast<float>(position.x), static_cast<float>(position.y));
    const Vector2f uvMin = (corner + kInset) * texelSize;
    const Vector2f uvMax = (corner + size - kInset) * texelSize;
    return {{{{box.min.x, box.max.y}, {uvMin.x, uvMax.y}, color},
             {box.min, uvMin, color},
             {{box.max.x, box.min.y}, {uvMax.x, uvMin.y}, color},
             {box.max, uvMax, color}}};
}

}  // namespace zarvo::geometry::label
