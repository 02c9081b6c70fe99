#pragma once

#include "zarvo/math/Forward.h"
#include "zarvo/view/IViewport.h"

// What a view and its camera snapshot share when they unproject, so that their rays agree.
namespace zarvo::view {

/// The normalised device coordinates of a screen point, at depth 0.
[[nodiscard]] Vector3d ToDeviceCoordinates(const Vector2d& screenPoint,
                                           const IViewport::Rectangle& viewport);

/// Aims the ray of a camera at `position`. `offset` is the unprojected point, relative to the
/// camera in world axes.
void AimRay(Rayd& ray, const Vector3d& position, const Quaterniond& orientation,
            const Vector3d& offset, bool orthogonal);

/// Gives the ray its screen point and the area around it in which labels count as touched.
void SetPickArea(Rayd& ray, const Vector2d& screenPoint, float displayScale);

}  // namespace zarvo::view
