/*
 * While a label is tracked, each engine update puts the camera above it and shifts it so that the
 * label appears at the center of the virtual viewport. The subscriptions need both a label and an
 * enabled manager, so start() and _doEnable each check for the other condition. A pan or a
 * rotation suspends the following until a camera move ends. Meanwhile the pivoting gestures are
 * given a fixed center in MapMultitouchNavigationManager.
 */
#include "zarvo/app/api/MapTrackingManager.h"

#include <utility>

#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/api/MapMultitouchNavigationManager.h"
#include "zarvo/app/api/controller/CameraEvents.h"
#include "zarvo/app/api/controller/ConstraintorFunc.h"
#include "zarvo/app/api/controller/ControllerFunc.h"
#include "zarvo/app/api/label/IPointLabel.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api {
namespace {

using event::CameraMoveEventType;
using input::touch::GestureType;

/// Left to pivot about the fingers, these would pull the camera off the label.
constexpr GestureType kPivotingGestures[] = {GestureType::TapAndPan, GestureType::Zoom,
                                             GestureType::Rotate, GestureType::OneFingerDoubleTap,
                                             GestureType::TwoFingerSingleTap};

}  // namespace

// Stopping first undoes the subscriptions and fixed centers of the former label. The parameter is
// a copy, so restarting with the label already tracked works too, and null simply ends the
// tracking.
void MapTrackingManager::start(std::shared_ptr<label::IPointLabel> label) {
    stop();
    _label = std::move(label);
    if (_label && isEnable()) _addEvent();
}

void MapTrackingManager::stop() {
    _label.reset();
    _removeEvent();
}

void MapTrackingManager::_doEnable() {
    if (_label) _addEvent();
}

// The label is kept, so _doEnable can take up the tracking again.
void MapTrackingManager::_doDisable() {
    _removeEvent();
}

void MapTrackingManager::_doRelease() {
    _label.reset();
}

void MapTrackingManager::_addEvent() {
    // The end of a pan that came while the view was hidden was not heard.
    _gestureMoving = false;
    // Without a dispatcher the label is still followed, but gestures do not suspend it.
    if (const auto moves = controller::GetCameraMoveDispatcher(*_engine, *_view)) {
        _onMoveStarted = moves->subscribe(CameraMoveEventType::MoveStart, this,
                                          &MapTrackingManager::onBeginCamera);
        _onMoveEnded =
            moves->subscribe(CameraMoveEventType::MoveEnd, this, &MapTrackingManager::onEndCamera);
    }
    _onUpdate =
        _engine->subscribe(EngineEvent::Update, this, &MapTrackingManager::_doTrackingLabel);
    _enableFixedCenter();
}

void MapTrackingManager::_removeEvent() {
    _onMoveStarted.reset();
    _onMoveEnded.reset();
    _onUpdate.reset();
    _disableFixedCenter();
}

void MapTrackingManager::_enableFixedCenter() {
    const auto navigation = MapMultitouchNavigationManager::Get(_engine, _view);
    if (!navigation) return;
    for (const GestureType type : kPivotingGestures) {
        // A center that was fixed before is not noted and so stays fixed afterwards. The two taps
        // share a controller: once OneFingerDoubleTap is fixed, TwoFingerSingleTap reports the
        // same, and only the first is noted.
        if (navigation->getEnableFixedCenterPoint(type)) continue;
        navigation->enableFixedCenterPoint(type);
        _centeredGestures.push_back(type);
    }
}

void MapTrackingManager::_disableFixedCenter() {
    const auto navigation = MapMultitouchNavigationManager::Get(_engine, _view);
    // The list is emptied even if the navigation manager is gone, so nothing carries over to the
    // next label.
    for (const GestureType type : std::exchange(_centeredGestures, {})) {
        if (navigation) navigation->disableFixedCenterPoint(type);
    }
}

void MapTrackingManager::onBeginCamera(const base::event::Event& event) {
    const auto cause = static_cast<GestureType>(event.argument);
    // Other causes, such as Zoom, let the following go on.
    if (cause == GestureType::Pan || cause == GestureType::Rotate) _gestureMoving = true;
}

void MapTrackingManager::onEndCamera(const base::event::Event& /*event*/) {
    _gestureMoving = false;
}

void MapTrackingManager::_doTrackingLabel() {
    // A removed label stays where it was last: following it would hold the camera there.
    if (_label->isRemoved()) {
        // This clears `_label`, so the method has to return at once.
        stop();
        return;
    }
    if (_gestureMoving) return;
    const Vector3d& target = _label->getPosition();
    const float angle = _label->getOrientation();

    auto& camera = controller::GetCamera(*_view);
    EulerAngled angles = camera.getEulerOrientation();
    angles.yaw = 0.0;
    // Pitch stays as it is, and so does roll unless trackingRoll is set. A label orientation of
    // 0.5 then gives a roll of -0.5.
    if (trackingRoll) angles.roll = -angle;
    camera.setOrientation(controller::GetQuaternionRollPitch(angles));

    // Only x and y come from the label. The camera keeps its own height, so following does not
    // undo a zoom.
    const Vector3d above(target.xy(), camera.getPosition().z);
    camera.setPosition(above);
    // The correction starts from a camera that already stands above the label, so the transform
    // must be current. When the camera is tilted, the point straight below it is not at the center
    // of the view, and the correction makes up for that.
    camera.updateTransform();
    camera.setPosition(controller::CorrectPositionFromBasePositionWithZUpPlane(
        *_view, above, target, _view->getVirtualViewport().getCenter()));

    // The limits come after the centering and have the last word, so near them the label may sit
    // off center. Near and far are then fitted to the final position.
    controller::ConstraintorFunc::ConstraintCameraPosition(*_view, camera);
    controller::ConstraintorFunc::ConstraintCameraNearFar(*_view, camera);
    camera.updateTransform();
}

}  // namespace zarvo::app::api
