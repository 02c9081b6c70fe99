#pragma once

#include "zarvo/app/api/controller/NodeControllerBase.h"
#include "zarvo/base/toolkit/SteadyClock.h"

namespace zarvo::app::api::controller {

/// The one-finger zoom: after a tap, dragging down zooms in on the middle of the virtual viewport
/// and dragging up zooms out. Each step takes the camera half way, and a frame without one the
/// rest.
class ZoomCameraController final : public NodeControllerBase {
public:
    ZoomCameraController(IAppEngine* engine, view::IRenderView* view, GestureType gestureType);

private:
    void _initCenterPosition() override;
    void _doUpdate() override;
    /// Takes the step that came with the lift, which no frame read, and the rest of the last one.
    void _finishGesture() override;
    /// Takes the board's new zoom value, if it has one.
    bool _takeStep();
    std::optional<Fling> _doStartAccelation() override;
    void _doUpdateAccelation(double value, double interval) override;

    /// Where the camera would be `distance` closer to the anchor.
    [[nodiscard]] Vector3d _doZoom(double distance) const;

    /// Of the zoom being followed, so that a step of the next is not taken for one of it.
    std::uint32_t _sequence = 0;
    double _lastValue = 0.0;
    double _lastDelta = 0.0;
    base::toolkit::SteadyClock::time_point _lastEventTime;
    /// The last step towards the ground, in world units.
    double _speed = 0.0;
    Vector3d _target;
};

}  // namespace zarvo::app::api::controller
