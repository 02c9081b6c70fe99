#pragma once

#include "zarvo/app/api/controller/NodeControllerBase.h"

namespace zarvo::app::api::controller {

/// Tilts the camera about the middle of the virtual viewport as two fingers slide up or down. Each
/// step is applied half in its own frame and half in the next.
class TiltCameraController final : public NodeControllerBase {
public:
    TiltCameraController(IAppEngine* engine, view::IRenderView* view, GestureType gestureType);

private:
    void _initCenterPosition() override;
    void _doUpdate() override;
    /// Tilts by the half of the last step that was left for the next frame.
    void _finishGesture() override;
    std::optional<Fling> _doStartAccelation() override;
    void _doUpdateAccelation(double value, double interval) override;

    void _doTilt(double amount);

    base::toolkit::Timer _gestureTimer;
    /// The board's tilt at the last update, which is the sum of the gesture's steps.
    double _lastTilt = 0.0;
    double _lastDelta = 0.0;
    double _carry = 0.0;
};

}  // namespace zarvo::app::api::controller
