#pragma once

#include "zarvo/math/Forward.h"

namespace zarvo::view {

class IRenderView;

/// Where something must stand to be drawn at a screen point: on the ground under the point or,
/// where the point lies above the horizon and shows no ground, on its ray as far from the eye as
/// `lifted`, the place that the thing is lifted from.
[[nodiscard]] Vector3d GetPositionShownAt(const IRenderView& view, const Vector2d& screenPoint,
                                          const Vector3d& lifted);

}  // namespace zarvo::view
