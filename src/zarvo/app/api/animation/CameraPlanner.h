#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "zarvo/math/algebra/EulerAngle.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::app {
class IAppEngine;
}
namespace zarvo::view {
class IRenderView;
}

namespace zarvo::app::api::animation {

class IKeyTransform;

/// Works out where a camera command leaves a map view's camera, and the keys that take it there
/// from where it is. A `target` is a ground point with the camera's height as z. A duration of 0
/// is chosen from how far the camera has to move and turn.
class CameraPlanner {
public:
    using Keys = std::vector<std::shared_ptr<IKeyTransform>>;

    struct Pose {
        Vector3d position{};
        EulerAngled angles{};
    };

    struct MoveOption {
        std::uint32_t duration = 0;
        bool autoElevation = false;
        bool northAtViaPoint = false;
    };

    CameraPlanner(const IAppEngine& engine, const view::IRenderView& view)
        : _engine(engine), _view(view) {}

    /// The pose, within the tilt limits, that shows the target in the middle of the virtual
    /// viewport.
    [[nodiscard]] Pose poseFor(const Vector3d& target, const EulerAngled& angles) const;
    [[nodiscard]] Keys planMove(const Vector3d& target, const EulerAngled& angles,
                                const MoveOption& option) const;
    [[nodiscard]] Keys planRotation(const EulerAngled& angles, std::uint32_t duration) const;

private:
    [[nodiscard]] EulerAngled _withinLimits(const EulerAngled& angles) const;
    [[nodiscard]] std::uint32_t _turningTime(const EulerAngled& angles) const;
    /// The way to `position` in diagonals of the viewport, at the level half way there.
    [[nodiscard]] double _screensTo(const Vector3d& position) const;
    [[nodiscard]] Keys _planElevatedMove(const Pose& destination, std::uint32_t duration,
                                         bool northAtViaPoint) const;

    const IAppEngine& _engine;
    const view::IRenderView& _view;
};

}  // namespace zarvo::app::api::animation
