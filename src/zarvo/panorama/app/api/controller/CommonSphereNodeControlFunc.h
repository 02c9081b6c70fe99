#pragma once

#include "zarvo/math/algebra/EulerAngle.h"
#include "zarvo/math/algebra/Quaternion.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::scene::node::camera {
class ICamera;
}
namespace zarvo::view {
class IRenderView;
}

namespace zarvo::app::api::controller {

/// Angles of a panorama camera, in radians. A pan is measured from north (+y) towards the west
/// (-x), from 0 to 2 pi; a tilt is positive above the horizon. Orientations are held as
/// EulerAngled(0, pitch, heading): the pitch about x is pi/2 for a level view, the heading about z
/// is the pan. Engine thread only.
class CommonSphereNodeControlFunc {
public:
    CommonSphereNodeControlFunc() = delete;

    [[nodiscard]] static Quaterniond MakeQuaternion(const Vector3d& axis, double angle);
    /// (pan, tilt, 0) of the view ray through a point of the view, in pixels.
    [[nodiscard]] static EulerAngled GetScreenPointPanTiltAngle(const view::IRenderView& view,
                                                                const Vector2d& point);
    /// The same for the middle of the viewport.
    [[nodiscard]] static EulerAngled GetCameraPanTiltAngle(const view::IRenderView& view);
    /// The orientation's (0, pitch, heading).
    [[nodiscard]] static EulerAngled GetEulerAngle(const Quaterniond& orientation);
    /// Rz(heading) Rx(pitch) Ry(first angle) of (first, pitch, heading).
    [[nodiscard]] static Quaterniond GetQuaternion(const EulerAngled& angles);
    /// Where the view ray through a point of the view, in pixels, goes: its heading clockwise from
    /// north, from 0 to 2 pi, and its angle from straight up.
    [[nodiscard]] static Vector2d GetViewScreenCoord(const view::IRenderView& view,
                                                     const Vector2f& point);
    /// The level-headed orientation in which the camera looks at a world point.
    [[nodiscard]] static Quaterniond GetOrientationFromWorldCoord(
        const scene::node::camera::ICamera& camera, const Vector3d& point);
    /// `meters` from the position in the direction of the angles; never more than 2.5 m below it.
    [[nodiscard]] static Vector3d GetWtmCoordWithMetersAndPanTilt(const Vector3d& position,
                                                                  const EulerAngled& angles,
                                                                  double meters);
};

}  // namespace zarvo::app::api::controller
