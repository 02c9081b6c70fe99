#pragma once

#include "zarvo/app/api/controller/SmoothNodeControllerBase.h"

namespace zarvo::app::api::controller {

/// Zooms one level in about a double tap, or one level out about the middle of the view after a
/// two-finger tap. It is never enabled: the whole move is a fling, which nothing cuts short.
class TapZoomCameraController final : public SmoothNodeControllerBase {
public:
    TapZoomCameraController(IAppEngine* engine, view::IRenderView* view, GestureType zoomIn,
                            GestureType zoomOut);

    [[nodiscard]] bool canStoppable() const override { return false; }

private:
    std::optional<Fling> _doStartAccelation() override;
    void _doUpdateAccelation(double remainingTravel, double interval) override;

    /// The level whose tiles the camera shows from `height`, at most one beyond the finest.
    [[nodiscard]] int _getTerrainLevel(double height) const;
    /// A height between the level's own and the next finer one's, `weight` of the way down.
    [[nodiscard]] double _getTargetHeight(int level, double weight) const;

    GestureType _zoomIn;
    GestureType _zoomOut;
    /// From the anchor to the camera.
    Vector3d _direction;
    double _remainingTravel = 0.0;
};

}  // namespace zarvo::app::api::controller
