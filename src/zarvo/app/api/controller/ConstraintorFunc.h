#pragma once

#include "zarvo/math/algebra/Vector.h"
#include "zarvo/scene/Forward.h"

namespace zarvo::view {
class IRenderView;
}

/// The corrections that end every move of a map camera. None of them updates its transform.
namespace zarvo::app::api::controller::ConstraintorFunc {

/// `position` held between a floor above the terrain and the height of the coarsest level that the
/// camera may reach, and so that what it sees stays inside the terrain's area.
[[nodiscard]] Vector3d ConstraintMinMaxPosition(const view::IRenderView& view,
                                                const Vector3d& position);
void ConstraintCameraPosition(const view::IRenderView& view, scene::node::camera::ICamera& camera);
/// The lowest height that the two above allow where the camera now stands.
[[nodiscard]] double GetCameraFloor(const view::IRenderView& view);

/// The heights that `ConstraintMinMaxPosition` keeps a camera within over flat ground, in metres.
struct HeightRange {
    double lowest;
    double highest;
};
/// Unbounded without a terrain.
[[nodiscard]] HeightRange GetHeightRange(const view::IRenderView& view);

/// Fits the clipping planes to the camera's height and tilt.
void ConstraintCameraNearFar(const view::IRenderView& view, scene::node::camera::ICamera& camera);

}  // namespace zarvo::app::api::controller::ConstraintorFunc

/// The same for a panorama, whose ceiling is that of the terrain's own coarsest level and whose
/// near plane is fixed.
namespace zarvo::app::api::controller::PanoramaConstraintorFunc {

[[nodiscard]] Vector3d ConstraintMinMaxPosition(const view::IRenderView& view,
                                                const Vector3d& position);
void ConstraintCameraPosition(const view::IRenderView& view, scene::node::camera::ICamera& camera);
void ConstraintCameraNearFar(const view::IRenderView& view, scene::node::camera::ICamera& camera);

}  // namespace zarvo::app::api::controller::PanoramaConstraintorFunc
