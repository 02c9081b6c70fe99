#pragma once

#include "zarvo/app/api/controller/RotatingControllerBase.h"

namespace zarvo::app::api::controller {

/// Turns the map with two fingers. Each step is applied half in its own frame and half in the next.
class SmoothRotationCameraController final : public RotatingControllerBase {
public:
    SmoothRotationCameraController(IAppEngine* engine, view::IRenderView* view,
                                   GestureType gestureType);

private:
    void _initCenterPosition() override;
    void _doUpdate() override;
    /// Turns the half of the last step that was left for the next frame.
    void _finishGesture() override;
    std::optional<Fling> _doStartAccelation() override;
    void _doUpdateAccelation(double value, double interval) override;

    double _carry = 0.0;
};

}  // namespace zarvo::app::api::controller
