/*
 * Turns a screen point into device coordinates, a camera ray and a pick area.
 */
#include "zarvo/view/ScreenRay.h"

#include "zarvo/math/algebra/Quaternion.h"
#include "zarvo/math/intersection/Ray.h"

namespace zarvo::view {
namespace {

// The pick area at display scale 1. Most of it lies above the point, as people touch a little
// below what they aim at.
constexpr double kPickWidth = 6.0;
constexpr double kPickHeight = 12.0;
constexpr double kPickShareAbove = 0.9;
constexpr double kPickShareBelow = 0.1;

}  // namespace

// Counts from the viewport's own top left corner and flips y: in 200 by 100 pixels, (150, 25)
// gives (0.5, 0.5). Width and height must not be zero, as they divide.
Vector3d ToDeviceCoordinates(const Vector2d& screenPoint, const IViewport::Rectangle& viewport) {
    const double width = viewport.width;
    const double height = viewport.height;
    return {(2 * screenPoint.x - width) / width, (2 * (height - screenPoint.y) - height) / height,
            0.0};
}

void AimRay(Rayd& ray, const Vector3d& position, const Quaterniond& orientation,
            const Vector3d& offset, bool orthogonal) {
    if (orthogonal) {
        // Parallel rays differ in origin, not in direction; perspective rays share the origin.
        ray.origin = position + offset;
        ray.direction = -orientation.getAxisZ();
    } else {
        ray.origin = position;
        ray.direction = offset;
        ray.direction.normalize();
    }
    ray.updateRayProperties();
}

void SetPickArea(Rayd& ray, const Vector2d& screenPoint, float displayScale) {
    // At scale 2, the point (50, 100) gets x 44 to 56 and y 78.4 to 102.4.
    const double halfWidth = kPickWidth * displayScale / 2;
    const double height = kPickHeight * displayScale;
    ray.screenPoint = screenPoint;
    ray.pickMin = {screenPoint.x - halfWidth, screenPoint.y - kPickShareAbove * height};
    ray.pickMax = {screenPoint.x + halfWidth, screenPoint.y + kPickShareBelow * height};
}

}  // namespace zarvo::view
