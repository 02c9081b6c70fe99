/*
 * Lets the camera follow a gesture through a short animation key instead of jumping to each
 * target. In each frame `_doUpdate` may set a new target, and the animator then moves the camera
 * towards it. While the animator runs, `stop` only records that an end is due, and
 * `onStopAnimation` sends it later. A fling bypasses the animator and moves the camera by itself.
 */
#include "zarvo/app/api/controller/SmoothNodeControllerBase.h"

#include <utility>

#include "zarvo/app/api/controller/ControllerFunc.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api::controller {
SmoothNodeControllerBase::SmoothNodeControllerBase(IAppEngine* engine, view::IRenderView* view,
                                                   GestureType gestureType, std::string name)
    : NodeControllerBase(engine, view, gestureType, std::move(name), EngineEvent::Update) {}

void SmoothNodeControllerBase::_doInitialize() {
    NodeControllerBase::_doInitialize();
    _key->setDuration(animation::InterpolationType::All, kAnimationDuration);
    _animator.addKeyTransform(_key);
    _onAnimatorStarted = _animator.subscribe(animation::TransformAnimatorEvent::Started,
                                             [this] { onStartAnimation(); });
    _onAnimatorStopped = _animator.subscribe(animation::TransformAnimatorEvent::Stopped,
                                             [this] { onStopAnimation(); });
}

void SmoothNodeControllerBase::_doRelease() {
    _onAnimatorStarted.reset();
    _onAnimatorStopped.reset();
    NodeControllerBase::_doRelease();
}

void SmoothNodeControllerBase::_doEnable() {
    // The node and the angles have to be in place before the base is enabled, because that calls
    // `_initCenterPosition`, which may already start an animation.
    _animator.setNode(_view->getSceneManager()->getCamera());
    _updateCameraAngle();
    NodeControllerBase::_doEnable();
    _animator.update();
}

void SmoothNodeControllerBase::_doDisable() {
    // The base goes first: it calls `_finishGesture`, which does nothing once the animator has
    // stopped.
    NodeControllerBase::_doDisable();
    _animator.stop();
}

void SmoothNodeControllerBase::_finishGesture() {
    if (!_animator.isRunning()) return;
    _finishAnimation();
    _animator.update();
}

void SmoothNodeControllerBase::_onUpdate() {
    _doUpdate();
    // Running the animator after the gesture lets a target set in this frame move the camera in
    // this frame.
    _animator.update();
}

void SmoothNodeControllerBase::stop() {
    _stopPending = _animator.isRunning();
    if (!_stopPending) NodeControllerBase::stop();
}

void SmoothNodeControllerBase::startAccelation() {
    if (const auto fling = _doStartAccelation()) {
        // The animator is stopped first, so that it does not pull the camera back to the last
        // target while the fling moves it on.
        _animator.stop();
        _startFling(*fling);
    } else if (!isBusy()) {
        stop();
    }
}

void SmoothNodeControllerBase::_startAnimation(const Vector3d& position,
                                               const Quaterniond& orientation) {
    // Half of 32 ms, so each new target begins 16 ms into its key.
    _animator.setTimeOffset(kAnimationDuration / 2);
    if (_animator.isRunning()) {
        _animator.resetTime();
    } else {
        _animator.start();
    }
    // The key starts from wherever the camera has got to, also when it is already on its way.
    _key->setNode(_animator.getNode());
    // The target is set after `start`, because `onStartAnimation` may fill the key with the
    // camera's own place and would overwrite it.
    _key->setPosition(position);
    _key->setOrientation(orientation);
}

void SmoothNodeControllerBase::_finishAnimation() {
    // An offset of the whole 32 ms puts the next update at the end of the key.
    _animator.setTimeOffset(kAnimationDuration);
    _animator.resetTime();
}

Vector3d SmoothNodeControllerBase::_doZoom(double distance, const Vector3d& direction) const {
    return getCorrectedPosition(_camera().getPosition() + direction * distance);
}

void SmoothNodeControllerBase::onStartAnimation() {
    const auto& camera = _camera();
    _key->setStartPosition(camera.getAbsolutePosition());
    _key->setPosition(camera.getAbsolutePosition());
    _key->setStartOrientation(GetQuaternionRollPitch(_cameraAngle));
    _key->setOrientation(GetQuaternionRollPitch(_cameraAngle));
    _key->setDuration(animation::InterpolationType::All, kAnimationDuration);
}

void SmoothNodeControllerBase::onStopAnimation() {
    _updateCameraAngle();
    // Calls `stop` again now that the animator has come to rest, which lets the delayed end go
    // out.
    if (_stopPending) stop();
}

}  // namespace zarvo::app::api::controller
