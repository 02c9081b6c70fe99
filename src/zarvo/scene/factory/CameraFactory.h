#pragma once

#include <memory>

#include "zarvo/scene/node/camera/ICamera.h"

namespace zarvo::scene::factory {

class CameraFactory {
public:
    /// With a perspective lens.
    [[nodiscard]] static std::shared_ptr<node::camera::ICamera> CreateCamera();
    [[nodiscard]] static std::shared_ptr<node::camera::lense::ILense> CreatePerspectiveLense();

    /// The lens follows the camera's height and must not outlive it.
    [[nodiscard]] static std::shared_ptr<node::camera::lense::ILense> CreateOrthogonalLense(
        const node::camera::ICamera& camera);
};

}  // namespace zarvo::scene::factory
