/*
 * Plays a list of key transforms on one node, one after another. An engine subscription or the
 * owner triggers each step, which adds the time since the previous one, lets the current key pose
 * the node, applies the constraints and updates the transform. Elapsed time counts from the start
 * of the current key, not of the whole animation.
 */
#include "zarvo/app/api/animation/TransformAnimator.h"

#include <algorithm>

#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/api/animation/IKeyTransform.h"
#include "zarvo/app/api/animation/NodeConstraintor.h"
#include "zarvo/scene/node/INode.h"

namespace zarvo::app::api::animation {

using Status = TransformAnimatorStatus;

TransformAnimatorBase::~TransformAnimatorBase() {
    stop();
}

void TransformAnimatorBase::start() {
    if (isRunning()) return;
    _keyIndex = 0;
    // With no key added this throws std::out_of_range, before the status changes.
    _key = _keys.at(0);
    _key->setNode(_node);
    resetTime();

    _enter(Status::Running);
    if (_engine && _elapsed != 0) _doUpdate();
    dispatch({this, TransformAnimatorEvent::Started});
}

void TransformAnimatorBase::pause() {
    if (!isRunning()) return;
    _enter(Status::Paused);
    dispatch({this, TransformAnimatorEvent::Paused});
}

void TransformAnimatorBase::resume() {
    if (_status != Status::Paused) return;
    _enter(Status::Running);
    dispatch({this, TransformAnimatorEvent::Resumed});
    // Restarting the timer keeps the paused time out of the next step.
    _frameTimer.start();
}

void TransformAnimatorBase::stop() {
    if (!isRunning()) return;
    _enter(Status::Stopped);
    dispatch({this, TransformAnimatorEvent::Stopped});
}

void TransformAnimatorBase::_enter(Status status) {
    _status = status;
    _onFrame.reset();
    if (_engine && isRunning()) {
        _onFrame = _engine->subscribe(EngineEvent::Update, [this] { _doUpdate(); });
    }
}

void TransformAnimatorBase::resetTime() {
    _elapsed = _timeOffset;
    _frameTimer.start();
}

void TransformAnimatorBase::_doUpdate() {
    if (!isRunning()) return;
    _elapsed += static_cast<std::uint32_t>(_frameTimer.getElapsedTime());
    _frameTimer.start();
    if (_animate(_elapsed)) _leaveKey();
}

bool TransformAnimatorBase::_animate(std::uint32_t time) {
    const bool finished = _key->animate(time);
    // Constraints run in the order they were added, each seeing the result of the one before.
    for (const auto& constraintor : _constraintors) {
        constraintor->constraint(*_node);
    }
    _node->updateTransform();
    return finished;
}

// With keys of 500, 100 and 300 ms, 650 ms elapsed in the first leaves 150, which passes over the
// second and poses the third at 50.
void TransformAnimatorBase::_leaveKey() {
    const std::size_t finishedIndex = _keyIndex;
    do {
        // A key whose longest component is disabled is over before its duration.
        _elapsed -= std::min(_elapsed, _key->getDuration());
        if (++_keyIndex >= _keys.size()) break;
        _key = _keys[_keyIndex];
    } while (_key->getDuration() <= _elapsed);

    if (_keyIndex < _keys.size()) {
        _key->setNode(_node);
        // A self-stepping animator leaves a key that starts on the frame for the next frame; one
        // stepped by its owner poses the node now, as its owner reads it straight after.
        if (_elapsed != 0 || !_engine) _animate(_elapsed);
        return;
    }
    // A last key that was passed over never posed the node, so its end pose is applied here; one
    // that finished by itself has already done so.
    const bool skippedLastKey = _keyIndex > finishedIndex + 1;
    if (skippedLastKey) {
        _key->setNode(_node);
        _animate(_key->getDuration());
    }
    stop();
}

}  // namespace zarvo::app::api::animation
