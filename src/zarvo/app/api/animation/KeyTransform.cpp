/*
 * Moves a node from a recorded start to a target. Each channel turns time into a progress, and the
 * sampling methods blend start and target by it and report whether their channels are over.
 * KeyTransform writes the enabled components to the node, while CameraTiltTransform writes the
 * orientation and derives the position from it. Both write through the node, so it has to be set
 * before the first step.
 */
#include "zarvo/app/api/animation/KeyTransform.h"

#include <algorithm>
#include <cmath>

#include "zarvo/app/api/controller/ControllerFunc.h"
#include "zarvo/app/api/controller/TiltLimit.h"
#include "zarvo/scene/node/INode.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api::animation {
namespace {

constexpr std::uint32_t kDefaultDuration = 500;

}  // namespace

KeyTransformBase::KeyTransformBase() {
    for (auto& channel : _channels) {
        // Channels yield a share of the way, not a coordinate, so one end value suits every
        // component.
        channel.setEndValue(1.0);
    }
    KeyTransformBase::setDuration(InterpolationType::All, kDefaultDuration);
}

void KeyTransformBase::setNode(const std::shared_ptr<scene::node::INode>& node) {
    _node = node;
    // Read once, so later changes to the node do not move the start. The node must not be null.
    _start = {node->getPosition(), node->getOrientation(), node->getScale()};
}

bool KeyTransformBase::_Selects(InterpolationType type, int channel) {
    switch (type) {
        case InterpolationType::PositionX: return channel == X;
        case InterpolationType::PositionY: return channel == Y;
        case InterpolationType::PositionZ: return channel == Z;
        // Relies on X, Y and Z being numbered before the other channels.
        case InterpolationType::Position: return channel <= Z;
        case InterpolationType::Scale: return channel == Scale;
        case InterpolationType::Rotation: return channel == Rotation;
        case InterpolationType::All: break;
    }
    return true;
}

void KeyTransformBase::setInterpolationMethod(InterpolationType type,
                                              math::interpolation::InterpolationMethod method) {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (_Selects(type, channel)) _channels[channel].setMethod(method);
    }
}

void KeyTransformBase::setDuration(InterpolationType type, std::uint32_t duration) {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (_Selects(type, channel)) _channels[channel].setDuration(duration);
    }
    // From the default 500, setting PositionZ to 300 leaves the key at 500 and setting it to 800
    // raises it to 800; setting All to 200 brings it down to 200.
    _duration = type == InterpolationType::All ? duration : std::max(_duration, duration);
}

auto KeyTransformBase::_progressAt(int channel, std::uint32_t time) -> Sample<double> {
    // Has to run before the value is read, because it is the step that brings the channel to
    // `time`.
    const bool finished = _channels[channel].interpolate(time);
    return {_channels[channel].getCurrentValue(), finished};
}

auto KeyTransformBase::_positionAt(std::uint32_t time) -> Sample<Vector3d> {
    Sample<Vector3d> position{{}, true};
    for (const int axis : {X, Y, Z}) {
        const auto [progress, finished] = _progressAt(axis, time);
        position.value[axis] = std::lerp(_start.position[axis], _target.position[axis], progress);
        // Axes may have different durations; the position is over when the slowest of them is.
        position.finished &= finished;
    }
    return position;
}

auto KeyTransformBase::_orientationAt(std::uint32_t time) -> Sample<Quaterniond> {
    const auto [progress, finished] = _progressAt(Rotation, time);
    Quaterniond orientation;
    Quaterniond::Slerp(&orientation, _start.orientation, _target.orientation, progress, true);
    return {orientation, finished};
}

auto KeyTransformBase::_scaleAt(std::uint32_t time) -> Sample<Vector3d> {
    const auto [progress, finished] = _progressAt(Scale, time);
    return {_start.scale + (_target.scale - _start.scale) * progress, finished};
}

bool KeyTransform::animate(std::uint32_t time) {
    // Components that are switched off are not sampled and cannot hold the key open. With all
    // three off, the key is over at its first step.
    bool finished = true;
    const auto take = [&finished](const auto& sample) {
        finished &= sample.finished;
        return sample.value;
    };
    if (_translates) _node->setPosition(take(_positionAt(time)));
    if (_scales) _node->setScale(take(_scaleAt(time)));
    if (_rotates) _node->setOrientation(take(_orientationAt(time)));
    return finished;
}

void CameraTiltTransform::setPosition(const Vector3d& position) {
    KeyTransformBase::setPosition(position);
    // Captured from the view as it is now, so the view should already look at the point that the
    // turn has to keep centred.
    _basePosition = _view.getViewPosition(_view.getVirtualViewport().getCenter());
}

bool CameraTiltTransform::animate(std::uint32_t time) {
    const auto [orientation, finished] = _orientationAt(time);
    EulerAngled angles = controller::GetEulerAngleRollPitch(orientation);
    // Limited at every step and not just at the target, so poses in between stay within the limit
    // too.
    angles.pitch = controller::LimitTilt(_engine, _view, angles.pitch);

    // Orientation goes first, because the position correction is given the node and has to find it
    // already turned.
    _node->setOrientation(controller::GetQuaternionRollPitch(angles));
    _node->setPosition(controller::CorrectPositionFromBasePositionWithZUpPlane(
        _view, *_node, _basePosition, _view.getVirtualViewport().getCenter()));
    // The rotation channel alone decides; durations set for position or scale have no effect on
    // when this key ends.
    return finished;
}

}  // namespace zarvo::app::api::animation
