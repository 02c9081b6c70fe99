#pragma once

#include "zarvo/app/api/controller/SmoothNodeControllerBase.h"

namespace zarvo::app::api::controller {

/// Keeps the map point that was first touched under the finger, and flings after a quick lift.
class SmoothPanCameraController final : public SmoothNodeControllerBase {
public:
    SmoothPanCameraController(IAppEngine* engine, view::IRenderView* view, GestureType gestureType);

private:
    void _doInitialize() override;
    /// The pan gives the key its start and target itself.
    void onStartAnimation() override;
    void _initCenterPosition() override;
    void _doUpdate() override;
    std::optional<Fling> _doStartAccelation() override;
    void _doUpdateAccelation(double value, double interval) override;

    Vector2d _touchPoint;
    /// The milliseconds that the finger's last step took.
    double _stepTime = 1.0;
    /// Of the camera at that step, in world units per millisecond.
    Vector3d _velocity;
    /// Of the finger at its last two steps, in millimetres per millisecond.
    double _speed = 0.0;
    double _previousSpeed = 0.0;
};

}  // namespace zarvo::app::api::controller
