#pragma once

#include <memory>
#include <optional>
#include <string>

#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/api/controller/NodeControllerUiBase.h"
#include "zarvo/base/toolkit/TimerT.h"
#include "zarvo/math/algebra/EulerAngle.h"
#include "zarvo/math/algebra/Vector.h"
#include "zarvo/math/interpolation/Interpolator.h"
#include "zarvo/scene/Forward.h"

namespace zarvo::app::input::touch {
struct EventInfo;
}

namespace zarvo::app::api::controller {

/// A value that dies away after the fingers have lifted.
struct Fling {
    double startValue = 0.0;
    /// In milliseconds.
    double duration = 0.0;
    math::interpolation::InterpolationMethod method =
        math::interpolation::InterpolationMethod::Linear;
};

/// A controller that reads the view's gesture board once per frame while it is enabled, keeps a
/// map point under a screen point, and can follow its gesture with a fling. Frames in which the
/// view is not valid are skipped.
class NodeControllerBase : public NodeControllerUiBase {
public:
    void startAccelation() override;
    void stopAccelation() final;
    [[nodiscard]] bool isBusy() const final { return _busy; }
    [[nodiscard]] bool canStoppable() const override { return true; }

    void setUsingFixedCenterPoint(bool fixed) override { _usingFixedCenterPoint = fixed; }
    [[nodiscard]] bool getUsingFixedCenterPoint() const override { return _usingFixedCenterPoint; }

protected:
    /// `phase` is when in the frame it updates.
    NodeControllerBase(IAppEngine* engine, view::IRenderView* view, GestureType gestureType,
                       std::string name, EngineEvent phase = EngineEvent::PostUpdate);

    void _doInitialize() override;
    void _doRelease() override;
    void _doEnable() override;
    void _doDisable() override;

    /// Takes up a new gesture.
    virtual void _initCenterPosition() {}
    /// Follows the gesture for one frame.
    virtual void _doUpdate() {}
    /// Takes the camera the rest of the way that the fingers went, when the gesture lets go of it.
    /// It is not called while the view is hidden or going.
    virtual void _finishGesture() {}
    virtual void _onUpdate() { _doUpdate(); }

    /// The fling that the gesture has earned, if any.
    [[nodiscard]] virtual std::optional<Fling> _doStartAccelation() { return std::nullopt; }
    /// One frame of the fling, `interval` milliseconds after the one before. The last gets 0.
    virtual void _doUpdateAccelation(double /*value*/, double /*interval*/) {}
    virtual void _doStopAccelation() {}
    /// Notes that the fingers moved in this frame.
    void _noteMovement() { _sinceMovement.start(); }
    /// Whether they have been still for so long that their last step says nothing of their speed.
    [[nodiscard]] bool _hasRested() const;
    /// Starts the fling, in place of any that is running, and takes its first step.
    void _startFling(const Fling& fling);

    /// Anchors the gesture at a screen point, or at the fixed centre if that is in use, and takes
    /// the camera's angles afresh.
    virtual void _setCenterPoint(const Vector2d& point);
    void _setCenterPoint(const Vector2f& point) { _setCenterPoint(Vector2d(point.x, point.y)); }
    /// Keeps `point`, or the fixed centre, and the map point under it.
    void _setAnchor(const Vector2d& point);
    /// Takes the camera's present angles, in roll-pitch form, into `_cameraAngle`.
    void _updateCameraAngle();
    /// `position` with the anchor kept under its screen point, within the constraints.
    [[nodiscard]] Vector3d getCorrectedPosition(const Vector3d& position) const;
    /// Puts the camera at the corrected `position`, fits its clipping planes and updates it.
    void _correctPosition(const Vector3d& position) { _moveCamera(getCorrectedPosition(position)); }
    /// Puts the camera at `position`, fits its clipping planes and updates it.
    void _moveCamera(const Vector3d& position);

    [[nodiscard]] scene::node::camera::ICamera& _camera() const;
    [[nodiscard]] const input::touch::EventInfo& _gestures() const;
    [[nodiscard]] Vector2d _viewportCenter() const;
    [[nodiscard]] double _viewportDiagonal() const;
    [[nodiscard]] double _pixelsPerMillimeter() const;

    std::shared_ptr<input::touch::ITouchEventManager> _board;
    /// The anchor on the screen, and the map point that lay under it when it was set.
    Vector2d _centerPoint;
    Vector3d _basePosition;
    /// The camera's angles as last taken, with the heading in the roll.
    EulerAngled _cameraAngle;

private:
    void onAccelationUpdate();
    void _stepFling();

    EngineEvent _phase;
    base::event::Subscription _onFrame;
    bool _usingFixedCenterPoint = false;

    base::toolkit::Timer _sinceMovement;
    base::event::Subscription _onFlingFrame;
    math::interpolation::InterpolatorT<double, double> _flingValue;
    base::toolkit::Timer _flingTimer;
    double _lastFlingTime = 0.0;
    bool _busy = false;
};

}  // namespace zarvo::app::api::controller
