#pragma once

#include <numbers>
#include <string>
#include <utility>

#include "zarvo/app/api/controller/NodeControllerBase.h"

namespace zarvo::app::api::controller {

/// What the camera controllers of a panorama share. The camera stands at the centre of the sphere
/// and only turns, so its position is never moved to keep an anchor under the fingers, only kept
/// within the panorama's own bounds. They update after the frame's update, like the map's direct
/// controllers. Frame thread only.
class SphereNodeControllerBase : public NodeControllerBase {
public:
    /// The narrowest and the widest field of view of a panorama, in radians.
    static constexpr double MIN_FOV = 30 * std::numbers::pi / 180;
    static constexpr double MAX_FOV = 90 * std::numbers::pi / 180;

protected:
    SphereNodeControllerBase(IAppEngine* engine, view::IRenderView* view, GestureType gestureType,
                             std::string name)
        : NodeControllerBase(engine, view, gestureType, std::move(name)) {}

    /// `position` as it is: a panorama keeps no anchor under the fingers.
    [[nodiscard]] Vector3d getCorrectedPosition(const Vector3d& position) const { return position; }
    /// Puts the camera at `position` within the panorama's bounds, fits its clipping planes and
    /// updates it.
    void _correctPosition(const Vector3d& position);
};

}  // namespace zarvo::app::api::controller
