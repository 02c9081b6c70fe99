#include "zarvo/app/api/label/animator/PointLabelMotions.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/api/label/PointLabel.h"
#include "zarvo/math/algebra/EulerAngle.h"

namespace zarvo::app::api::label {

PointLabelMotion::PointLabelMotion(IAppEngine* engine, PointLabel& label)
    : _label(label), _engine(engine) {}

void PointLabelMotion::enable() {
    if (!std::exchange(_enabled, true) && _running) _listen();
}

void PointLabelMotion::disable() {
    _enabled = false;
    _onFrame.reset();
}

void PointLabelMotion::stop() {
    _running = false;
    _onFrame.reset();
}

void PointLabelMotion::_start(std::uint32_t milliseconds) {
    constexpr std::uint32_t kLongest = std::numeric_limits<std::int32_t>::max();
    _progress.setOption({.duration = static_cast<std::int32_t>(std::min(milliseconds, kLongest)),
                         .method = math::interpolation::InterpolationMethod::Linear});
    _progress.start();
    if (!std::exchange(_running, true) && _enabled) _listen();
}

void PointLabelMotion::_listen() {
    _onFrame = _engine->subscribe(EngineEvent::Update, this, &PointLabelMotion::_onUpdate);
}

void PointLabelMotion::_onUpdate() {
    const auto progress = _progress.getValue();
    _doUpdate(progress.value);
    if (progress.state == base::toolkit::TimeInterpolatorState::Finished) stop();
}

void PointLabelMoveAt::moveAt(const Vector3d& target, std::uint32_t milliseconds) {
    _from = _label.getPosition();
    _to = target;
    _start(milliseconds);
}

void PointLabelMoveAt::_doUpdate(float progress) {
    _label.setPositionFromAnimator(_to + (_from - _to) * (1.0 - progress));
}

void PointLabelRotateAt::rotateAt(float angle, std::uint32_t milliseconds) {
    _from = Quaternionf(EulerAnglef(0.0F, 0.0F, _label.getOrientation()));
    _to = Quaternionf(EulerAnglef(0.0F, 0.0F, angle));
    _start(milliseconds);
}

void PointLabelRotateAt::_doUpdate(float progress) {
    Quaternionf current;
    Quaternionf::Slerp(&current, _from, _to, progress, /*shortestPath=*/true);
    _label.setOrientationFromAnimator(current.toEulerAngle().roll);
}

void PointLabelMoveOnPath::moveOnPath(const PathData& data) {
    _path.setJumpThreshold(data.jumpThreshold);
    _path.setPositionThreshold(data.positionThreshold);
    if (_isRunning()) {
        _path.stitch(data.points, data.cornerRadius, data.baseRadian);
    } else {
        _path.build(data.points, data.cornerRadius, data.baseRadian);
    }

    if (_path.getLinks().empty()) {
        stop();
    } else {
        _start(data.duration);
    }
}

void PointLabelMoveOnPath::_doUpdate(float progress) {
    _moveTo(_path.getLocation(progress));
}

void PointLabelMoveOnPath::_moveTo(const Path::Node& node) {
    _label.setPositionFromAnimator({node.position, _label.getPosition().z});
}

void PointLabelMoveAndRotateOnPath::_moveTo(const Path::Node& node) {
    PointLabelMoveOnPath::_moveTo(node);
    _label.setOrientationFromAnimator(node.radian);
}

}  // namespace zarvo::app::api::label
