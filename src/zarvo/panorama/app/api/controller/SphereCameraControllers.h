#pragma once

#include <optional>

#include "zarvo/panorama/app/api/controller/SphereNodeControllerBase.h"

namespace zarvo::app::api::controller {

/// Turns the panorama camera with a one-finger drag, so that the point under the finger stays
/// under it, and lets it coast after the finger lifts. The view never tips more than 60 degrees
/// above or below the horizon.
class SpherePanCameraController final : public SphereNodeControllerBase {
public:
    SpherePanCameraController(IAppEngine* engine, view::IRenderView* view, GestureType gestureType);

private:
    void _doInitialize() override;
    void _initCenterPosition() override;
    void _doUpdate() override;
    std::optional<Fling> _doStartAccelation() override;
    void _doUpdateAccelation(double value, double interval) override;
    void _doStopAccelation() override;

    /// Turns the camera for the drag that has come to `step` pixels from its start.
    void _updateCamera(const Vector2d& step);
    [[nodiscard]] Vector3d _directionThrough(const Vector2d& offset) const;
    void _lookAlong(const Vector3d& direction);

    double _flingThreshold = 0;
    Vector2d _panStep;
    Vector2d _previousPanStep;
    /// The look-ahead steps of the last two updates, newest first.
    Vector2d _lastSteps[2];
    Vector2d _flingDirection;
};

/// Narrows and widens the panorama camera's field of view with a pinch, between MIN_FOV and
/// MAX_FOV.
class SphereZoomCameraController final : public SphereNodeControllerBase {
public:
    SphereZoomCameraController(IAppEngine* engine, view::IRenderView* view,
                               GestureType gestureType);

private:
    void _initCenterPosition() override;
    void _doUpdate() override;

    double _lastZoomValue = 0;
};

/// Walks towards a double-tapped spot: the panorama's depth map tells how far away it is, and the
/// panorama nearest to it is asked for.
class VialookDoubleTapCameraController final : public SphereNodeControllerBase {
public:
    VialookDoubleTapCameraController(IAppEngine* engine, view::IRenderView* view,
                                     GestureType gestureType);

private:
    void _initCenterPosition() override { _hasWalked = false; }
    void _doUpdate() override;

    /// One walk for each double tap.
    bool _hasWalked = false;
};

}  // namespace zarvo::app::api::controller
