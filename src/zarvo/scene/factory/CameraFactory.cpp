/*
 * Creates cameras and lenses and returns them as interfaces, so callers need not know the concrete
 * classes.
 */
#include "zarvo/scene/factory/CameraFactory.h"

#include "zarvo/scene/node/camera/Camera.h"
#include "zarvo/scene/node/camera/lense/OrthogonalLense.h"
#include "zarvo/scene/node/camera/lense/PerspectiveLense.h"

namespace zarvo::scene::factory {

using namespace node::camera;

std::shared_ptr<ICamera> CameraFactory::CreateCamera() {
    // Nothing is passed in, so the camera starts with the lens and position it gives itself.
    return std::make_shared<Camera>();
}

std::shared_ptr<lense::ILense> CameraFactory::CreatePerspectiveLense() {
    return std::make_shared<lense::PerspectiveLense>();
}

std::shared_ptr<lense::ILense> CameraFactory::CreateOrthogonalLense(const ICamera& camera) {
    return std::make_shared<lense::OrthogonalLense>(camera);
}

}  // namespace zarvo::scene::factory
