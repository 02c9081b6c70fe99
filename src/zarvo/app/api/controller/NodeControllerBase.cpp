/*
 * Drives the camera from the view's gesture board while the controller is enabled, and from a
 * decaying value during a fling. Enabling subscribes `_onUpdate` to one phase of the frame and
 * lets `_initCenterPosition` take up the gesture. The anchor set by `_setAnchor` is what
 * `getCorrectedPosition` later holds on to. A fling has a subscription of its own, and `_busy` is
 * true from its start until its value runs out or `stopAccelation` cuts it short.
 */
#include "zarvo/app/api/controller/NodeControllerBase.h"

#include <utility>

#include "zarvo/app/api/controller/ConstraintorFunc.h"
#include "zarvo/app/api/controller/ControllerFunc.h"
#include "zarvo/app/input/touch/ITouchEventManager.h"
#include "zarvo/graphics/device/GraphicsDeviceInfo.h"
#include "zarvo/graphics/device/IGraphicsDevice.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api::controller {
namespace {

constexpr double kMillimetersPerInch = 25.4;
/// A fling's first step covers a whole frame, so that the camera does not stall at the lift.
constexpr double kFirstFlingInterval = 16.67;
constexpr long long kRestMilliseconds = 100;

}  // namespace

NodeControllerBase::NodeControllerBase(IAppEngine* engine, view::IRenderView* view,
                                       GestureType gestureType, std::string name, EngineEvent phase)
    : NodeControllerUiBase(engine, view, gestureType, std::move(name)), _phase(phase) {}

void NodeControllerBase::_doInitialize() {
    NodeControllerUiBase::_doInitialize();
    _board = _engine->getTouchEventManager(_view);
}

void NodeControllerBase::_doRelease() {
    stopAccelation();
    _board.reset();
    NodeControllerUiBase::_doRelease();
}

void NodeControllerBase::_doEnable() {
    // A fling still running here would move the camera along with the new gesture.
    stopAccelation();
    _onFrame = _engine->subscribe(_phase, [this] {
        if (_view->isValid()) _onUpdate();
    });
    _initCenterPosition();
    _engine->needDrawing();
}

void NodeControllerBase::_doDisable() {
    if (_view->isValid()) _finishGesture();
    stopAccelation();
    _onFrame.reset();
}

// The fling

void NodeControllerBase::startAccelation() {
    if (_busy) return;
    if (const auto fling = _doStartAccelation()) _startFling(*fling);
}

bool NodeControllerBase::_hasRested() const {
    return _sinceMovement.getElapsedTime() > kRestMilliseconds;
}

void NodeControllerBase::_startFling(const Fling& fling) {
    _flingValue.setStartValue(fling.startValue);
    _flingValue.setDuration(fling.duration);
    _flingValue.setMethod(fling.method);
    _flingTimer.start();
    _lastFlingTime = -kFirstFlingInterval;

    // Has to be set before the first step: a fling that ends in that very step is stopped through
    // `stopAccelation`, which does nothing while `_busy` is false.
    _busy = true;
    _onFlingFrame =
        _engine->subscribe(EngineEvent::Update, this, &NodeControllerBase::onAccelationUpdate);
    _stepFling();
}

void NodeControllerBase::stopAccelation() {
    // Clearing the flag first makes a repeated call do nothing, so enabling, disabling and
    // releasing can each call this without asking whether a fling is running.
    if (!std::exchange(_busy, false)) return;
    _doStopAccelation();
    _onFlingFrame.reset();
}

void NodeControllerBase::onAccelationUpdate() {
    if (!_view->isValid()) return;
    _stepFling();
    // The step clears `_busy` when the value has run out, and only then is the end of the move
    // announced from here.
    if (!_busy) stop();
}

void NodeControllerBase::_stepFling() {
    const auto time = static_cast<double>(_flingTimer.getElapsedTime());
    // The last step is still taken after the stop, so a subclass gets the final value after its
    // `_doStopAccelation`. With readings of 0 and 17 ms the intervals are 0 - (-16.67) = 16.67 and
    // 17 - 0 = 17.
    if (_flingValue.interpolate(time)) stopAccelation();
    _doUpdateAccelation(_flingValue.getCurrentValue(), time - std::exchange(_lastFlingTime, time));
}

// The anchor and the camera

void NodeControllerBase::_setCenterPoint(const Vector2d& point) {
    _setAnchor(point);
    _updateCameraAngle();
}

void NodeControllerBase::_setAnchor(const Vector2d& point) {
    _centerPoint = _usingFixedCenterPoint ? _viewportCenter() : point;
    _basePosition = _view->getViewPosition(_centerPoint);
}

void NodeControllerBase::_updateCameraAngle() {
    _cameraAngle = GetEulerAngleRollPitch(_camera());
}

Vector3d NodeControllerBase::getCorrectedPosition(const Vector3d& position) const {
    // The limits are applied last and so win over the anchor: at the edge of the permitted range
    // the map point may leave its screen point.
    return ConstraintorFunc::ConstraintMinMaxPosition(
        *_view,
        CorrectPositionFromBasePositionWithZUpPlane(*_view, position, _basePosition, _centerPoint));
}

void NodeControllerBase::_moveCamera(const Vector3d& position) {
    auto& camera = _camera();
    camera.setPosition(position);
    ConstraintorFunc::ConstraintCameraNearFar(*_view, camera);
    camera.updateTransform();
}

scene::node::camera::ICamera& NodeControllerBase::_camera() const {
    return GetCamera(*_view);
}

const input::touch::EventInfo& NodeControllerBase::_gestures() const {
    return _board->getEventInfo();
}

Vector2d NodeControllerBase::_viewportCenter() const {
    return _view->getVirtualViewport().getCenter();
}

double NodeControllerBase::_viewportDiagonal() const {
    return _view->getViewport().getRectangle().getDiagonalLength();
}

double NodeControllerBase::_pixelsPerMillimeter() const {
    return _view->getGraphicsDevice()->getInfo().dpi / kMillimetersPerInch;
}

}  // namespace zarvo::app::api::controller
