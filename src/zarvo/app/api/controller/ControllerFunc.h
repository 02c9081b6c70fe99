#pragma once

#include "zarvo/math/algebra/EulerAngle.h"
#include "zarvo/math/algebra/Quaternion.h"
#include "zarvo/math/algebra/Vector.h"
#include "zarvo/scene/Forward.h"

namespace zarvo::scene::node {
class INode;
}
namespace zarvo::view {
class IRenderView;
}

/// The geometry that everything which moves a map camera shares. A map camera's angles are in
/// roll-pitch form: the yaw is 0, the pitch is the tilt and the roll is the heading.
namespace zarvo::app::api::controller {

[[nodiscard]] scene::node::camera::ICamera& GetCamera(const view::IRenderView& view);

[[nodiscard]] EulerAngled GetEulerAngleRollPitch(const Quaterniond& orientation);
[[nodiscard]] EulerAngled GetEulerAngleRollPitch(const scene::node::INode& node);

/// Tilts, then turns about the vertical. The yaw is ignored.
[[nodiscard]] Quaterniond GetQuaternionRollPitch(const EulerAngled& angles);
[[nodiscard]] Quaternionf GetQuaternionRollPitch(const EulerAnglef& angles);

/// The same rotation with a yaw of 0 and a heading between -π and π.
[[nodiscard]] EulerAngled NormalizeEulerAngle(const EulerAngled& angles);

/// `position`, moved by the horizontal step that would bring `base` under `screenPoint` if the
/// view's camera took it from where it is now.
[[nodiscard]] Vector3d CorrectPositionFromBasePositionWithZUpPlane(const view::IRenderView& view,
                                                                   const Vector3d& position,
                                                                   const Vector3d& base,
                                                                   const Vector2d& screenPoint);
[[nodiscard]] Vector3d CorrectPositionFromBasePositionWithZUpPlane(const view::IRenderView& view,
                                                                   const scene::node::INode& node,
                                                                   const Vector3d& base,
                                                                   const Vector2d& screenPoint);

[[nodiscard]] Vector3d GetBasePositionFromBaseScreenPointWithZUpPlane(const view::IRenderView& view,
                                                                      const Vector2d& screenPoint);

/// From where the camera, looking straight down, just sees both points. `padding` multiplies the
/// height.
[[nodiscard]] Vector3d GetCameraPositionFitScreen(const scene::node::camera::ICamera& camera,
                                                  const Vector3d& a, const Vector3d& b,
                                                  double padding);

/// The scale at which something of extent `size` on the ground spans `size * pixels` on the screen.
[[nodiscard]] Vector3d MakePixelScale(const Vector3d& size, const view::IRenderView& view,
                                      double pixels);

}  // namespace zarvo::app::api::controller
