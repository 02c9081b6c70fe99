#pragma once

#include <memory>
#include <string>

#include "zarvo/app/api/animation/KeyTransform.h"
#include "zarvo/app/api/animation/TransformAnimator.h"
#include "zarvo/app/api/controller/NodeControllerBase.h"

namespace zarvo::app::api::controller {

/// A controller that updates before the frame is drawn, and that can have the camera trail its
/// target by half a step to even out the jitter of touch input. A move is not announced as ended
/// while the camera is still on its way.
class SmoothNodeControllerBase : public NodeControllerBase {
public:
    void stop() override;
    /// Replaces a running fling. A gesture that earns none ends its move at once.
    void startAccelation() override;

protected:
    SmoothNodeControllerBase(IAppEngine* engine, view::IRenderView* view, GestureType gestureType,
                             std::string name);

    void _doInitialize() override;
    void _doRelease() override;
    void _doEnable() override;
    void _doDisable() override;
    void _onUpdate() override;
    /// The camera may still be on its way to the fingers' last place: it gets there.
    void _finishGesture() override;

    /// Anchors the gesture without taking the camera's angles.
    void _setCenterPoint(const Vector2d& point) override { _setAnchor(point); }
    using NodeControllerBase::_setCenterPoint;

    /// When the animator starts: the key holds the camera where it is, with the angles last
    /// taken, until the controller gives it a target.
    virtual void onStartAnimation();
    /// When the animator stops: the camera's angles are taken afresh, and a pending end is sent.
    virtual void onStopAnimation();

    /// Sends the camera from where it is to a new target. This frame takes it half way through the
    /// key.
    void _startAnimation(const Vector3d& position, const Quaterniond& orientation);
    /// Has this frame take the camera the rest of the way.
    void _finishAnimation();
    /// The camera's position moved `distance` along `direction`, with the anchor kept under its
    /// screen point and within the constraints. The camera is not touched.
    [[nodiscard]] Vector3d _doZoom(double distance, const Vector3d& direction) const;

    animation::PassiveTransformAnimator _animator;
    const std::shared_ptr<animation::KeyTransform> _key =
        std::make_shared<animation::KeyTransform>();

    /// Of every key, in milliseconds.
    static constexpr std::uint32_t kAnimationDuration = 32;

private:
    base::event::Subscription _onAnimatorStarted;
    base::event::Subscription _onAnimatorStopped;
    bool _stopPending = false;
};

}  // namespace zarvo::app::api::controller
