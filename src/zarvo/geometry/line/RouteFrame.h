#pragma once

#include <functional>
#include <vector>

#include "zarvo/base/toolkit/RectangleT.h"
#include "zarvo/math/algebra/Vector.h"
#include "zarvo/math/primitive/Frustum.h"

namespace zarvo::geometry::line {

/// What the stages of a route read of their view in one frame. The route's components fill it from
/// the render view before each update; tests fill it by hand.
struct RouteFrame {
    /// The current level of the view's tile system.
    int level = 0;
    /// Ground units per pixel where the camera looks, at the continuous zoom.
    double distancePerPixel = 1;
    /// Ground units per pixel of each level of the tile system, from level 0.
    std::vector<double> levelResolutions;
    /// Screen scale over the reference scale 2.0.
    float displayScale = 1;
    Frustumd frustum;
    /// The camera's absolute position.
    Vector3d cameraPosition;
    /// A world point to pixels from the viewport's top left.
    std::function<Vector2d(const Vector3d&)> project2d;
    base::toolkit::RectangleT<int> viewport;

    /// Ground units per pixel at a level; levels past the table take its last entry.
    [[nodiscard]] double resolutionAt(int level) const {
        if (levelResolutions.empty()) return distancePerPixel;
        if (level < 0) level = 0;
        const auto last = static_cast<int>(levelResolutions.size()) - 1;
        return levelResolutions[static_cast<std::size_t>(level < last ? level : last)];
    }
};

}  // namespace zarvo::geometry::line
