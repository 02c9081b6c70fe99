#pragma once

#include "zarvo/app/api/controller/RotatingControllerBase.h"
#include "zarvo/math/algebra/EulerAngle.h"

namespace zarvo::app::api::controller {

/// Turns and zooms at once about the point where the fingers began. Only the turn is flung.
class SmoothRotateZoomCameraController final : public RotatingControllerBase {
public:
    SmoothRotateZoomCameraController(IAppEngine* engine, view::IRenderView* view,
                                     GestureType gestureType);

private:
    void _doInitialize() override;
    void _initCenterPosition() override;
    void _doUpdate() override;
    std::optional<Fling> _doStartAccelation() override;
    void _doUpdateAccelation(double value, double interval) override;

    /// Where the camera is heading; the heading it turns to is in `_cameraAngle`.
    Vector3d _targetPosition;
    double _lastDistance = 0.0;
    /// Both ways count.
    double _totalTurn = 0.0;
};

}  // namespace zarvo::app::api::controller
