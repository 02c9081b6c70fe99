#pragma once

#include <memory>
#include <string>

#include "zarvo/app/api/controller/RecentSteps.h"
#include "zarvo/app/api/controller/SmoothNodeControllerBase.h"

namespace zarvo::app::api::animation {
class RotatedCameraPositionConstraintor;
}

namespace zarvo::app::api::controller {

/// A controller that turns the map about its anchor. Its flings are in radians per millisecond.
class RotatingControllerBase : public SmoothNodeControllerBase {
protected:
    RotatingControllerBase(IAppEngine* engine, view::IRenderView* view, GestureType gestureType,
                           std::string name);

    /// Anchors the turn at a screen point, or at the fixed centre if that is in use, and takes the
    /// camera's angles afresh.
    void _setCenterPoint(const Vector2d& point) override;
    using SmoothNodeControllerBase::_setCenterPoint;
    /// Anchors it where the fingers began to turn.
    void _setPivotFromGesture();
    /// Adds `angle` to the heading last taken, and turns the camera there at once.
    void _turnBy(double angle);

    /// Starts counting the fingers' turns from nothing.
    void _resetTurns();
    /// Notes how far the fingers have turned since the last call, and returns it.
    double _takeTurn();
    /// The milliseconds that the last turn took, at least 1.
    [[nodiscard]] double _turnTime() const;

    const std::shared_ptr<animation::RotatedCameraPositionConstraintor> _pivot;
    double _lastAngle = 0.0;
    RecentSteps _turns;
};

}  // namespace zarvo::app::api::controller
