#pragma once

#include "zarvo/app/api/controller/RecentSteps.h"
#include "zarvo/app/api/controller/SmoothNodeControllerBase.h"

namespace zarvo::app::api::controller {

/// The pinch: moves the camera along its line to the map point between the fingers.
class SmoothZoomCameraController final : public SmoothNodeControllerBase {
public:
    SmoothZoomCameraController(IAppEngine* engine, view::IRenderView* view,
                               GestureType gestureType);

private:
    void _initCenterPosition() override;
    void _doUpdate() override;
    std::optional<Fling> _doStartAccelation() override;
    void _doUpdateAccelation(double value, double interval) override;

    /// Where the camera would be if its distance to the anchor grew by that share of itself.
    [[nodiscard]] Vector3d _getTargetPosition(double ratio) const;

    double _lastDistance = 0.0;
    /// How many pixels the fingers closed in, and by what share the camera backed away for it.
    RecentSteps _deltas;
    RecentSteps _ratios;
};

}  // namespace zarvo::app::api::controller
