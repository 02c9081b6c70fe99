#include "zarvo/app/api/controller/SmoothNodeControllerBase.h"

#include <utility>

#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api::controller {
namespace {

constexpr std::uint32_t kAnimationDuration = 32;

}  // namespace

SmoothNodeControllerBase::SmoothNodeControllerBase(IAppEngine* engine, view::IRenderView* view,
                                                   GestureType gestureType, std::string name)
    : NodeControllerBase(engine, view, gestureType, std::move(name), EngineEvent::Update) {}

void SmoothNodeControllerBase::_doInitialize() {
    NodeControllerBase::_doInitialize();
    _key->setDuration(animation::InterpolationType::All, kAnimationDuration);
    _animator.addKeyTransform(_key);
    _onAnimatorStopped = _animator.subscribe(animation::TransformAnimatorEvent::Stopped,
                                             [this] { onStopAnimation(); });
}

void SmoothNodeControllerBase::_doEnable() {
    _animator.setNode(_view->getSceneManager()->getCamera());
    NodeControllerBase::_doEnable();
    _animator.update();
}

void SmoothNodeControllerBase::_doDisable() {
    NodeControllerBase::_doDisable();
    _animator.stop();
}

void SmoothNodeControllerBase::_onUpdate() {
    _doUpdate();
    _animator.update();
}

void SmoothNodeControllerBase::stop() {
    _stopPending = _animator.isRunning();
    if (!_stopPending) NodeControllerBase::stop();
}

void SmoothNodeControllerBase::startAccelation() {
    if (const auto fling = _doStartAccelation()) {
        _animator.stop();
        _startFling(*fling);
    } else if (!isBusy()) {
        stop();
    }
}

void SmoothNodeControllerBase::_startAnimation(const Vector3d& position,
                                               const Quaterniond& orientation) {
    _key->setNode(_animator.getNode());
    _key->setPosition(position);
    _key->setOrientation(orientation);
    _animator.setTimeOffset(kAnimationDuration / 2);
    _animator.resetTime();
    _animator.start();
}

void SmoothNodeControllerBase::_finishAnimation() {
    _animator.setTimeOffset(kAnimationDuration);
    _animator.resetTime();
}

void SmoothNodeControllerBase::onStopAnimation() {
    if (_stopPending) stop();
}

}  // namespace zarvo::app::api::controller
