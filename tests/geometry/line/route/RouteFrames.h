#pragma once

#include <vector>

#include "zarvo/geometry/line/RouteFrame.h"
#include "zarvo/math/algebra/Matrix4.h"

namespace zarvo::geometry::line::test {

/// A frame that looks straight down on the ground rectangle from `min` to `max`, one world unit
/// to the pixel, with the screen's y downwards.
inline RouteFrame frameOver(const Vector2d& min, const Vector2d& max, int level = 10) {
    RouteFrame frame;
    frame.level = level;
    frame.distancePerPixel = 1;
    frame.levelResolutions.assign(19, 1.0);
    const Vector2d center = (min + max) * 0.5;
    Matrix4d view;
    Matrix4d projection;
    Matrix4d::BuildLookAt(&view, {center.x, center.y, 100}, {center.x, center.y, 0}, {0, 1, 0});
    Matrix4d::BuildOrthogonalProjection(&projection, max.x - min.x, max.y - min.y, 1, 1000);
    frame.frustum.makeFrustumPlane(projection * view);
    frame.cameraPosition = {center.x, center.y, 100};
    frame.viewport = {0, 0, static_cast<int>(max.x - min.x), static_cast<int>(max.y - min.y)};
    frame.project2d = [min, max](const Vector3d& world) {
        return Vector2d(world.x - min.x, max.y - world.y);
    };
    return frame;
}

}  // namespace zarvo::geometry::line::test
