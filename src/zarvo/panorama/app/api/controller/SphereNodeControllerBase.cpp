/*
 * Places a panorama camera within its bounds.
 */
#include "zarvo/panorama/app/api/controller/SphereNodeControllerBase.h"

#include "zarvo/app/api/controller/ConstraintorFunc.h"
#include "zarvo/scene/node/camera/ICamera.h"

namespace zarvo::app::api::controller {

void SphereNodeControllerBase::_correctPosition(const Vector3d& position) {
    auto& camera = _camera();
    // The bounded position is set before the clipping planes are fitted, and updateTransform comes
    // last so that it takes up both.
    camera.setPosition(PanoramaConstraintorFunc::ConstraintMinMaxPosition(*_view, position));
    PanoramaConstraintorFunc::ConstraintCameraNearFar(*_view, camera);
    camera.updateTransform();
}

}  // namespace zarvo::app::api::controller
