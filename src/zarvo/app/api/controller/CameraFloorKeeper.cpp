#include "zarvo/app/api/controller/CameraFloorKeeper.h"

#include <algorithm>

#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/api/controller/CameraEvents.h"
#include "zarvo/app/api/controller/ConstraintorFunc.h"
#include "zarvo/app/api/controller/ControllerFunc.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api::controller {
namespace {

using event::CameraMoveEventType;

/// A lift is no one's gesture, as the moves that the host asks for are not.
constexpr auto kLiftCause = input::touch::GestureType::None;

}  // namespace

void CameraFloorKeeper::enable() {
    _moving.clear();
    _onFrame = _engine.subscribe(EngineEvent::Update, this, &CameraFloorKeeper::_keepAboveFloor);
    if (const auto moves = GetCameraMoveDispatcher(_engine, _view)) {
        _onStarted = moves->subscribe(CameraMoveEventType::MoveStart, this,
                                      &CameraFloorKeeper::_onMoveStarted);
        _onEnded =
            moves->subscribe(CameraMoveEventType::MoveEnd, this, &CameraFloorKeeper::_onMoveEnded);
    }
}

void CameraFloorKeeper::disable() {
    _onFrame.reset();
    _onStarted.reset();
    _onEnded.reset();
    _moving.clear();
}

void CameraFloorKeeper::_onMoveStarted(const base::event::Event& event) {
    if (event.sender == this || std::ranges::find(_moving, event.sender) != _moving.end()) return;
    _moving.push_back(event.sender);
}

void CameraFloorKeeper::_onMoveEnded(const base::event::Event& event) {
    std::erase(_moving, event.sender);
}

void CameraFloorKeeper::_keepAboveFloor() {
    if (!_moving.empty() || !_view.isValid()) return;
    // On flat ground the floor changes only with the camera, which every move corrects.
    const auto& terrain = _view.getSceneManager()->getTerrain();
    if (!terrain || !terrain->hasHeight()) return;
    auto& camera = GetCamera(_view);
    if (camera.getPosition().z >= ConstraintorFunc::GetCameraFloor(_view)) return;

    // Those told of the move may release the camera manager, which owns this.
    const auto self = sharedFrom(this);
    SendCameraMoveEvent(_engine, _view, *this, CameraMoveEventType::MoveStart, kLiftCause);
    ConstraintorFunc::ConstraintCameraPosition(_view, camera);
    ConstraintorFunc::ConstraintCameraNearFar(_view, camera);
    camera.updateTransform();
    SendCameraMoveEvent(_engine, _view, *this, CameraMoveEventType::MoveEnd, kLiftCause);
}

}  // namespace zarvo::app::api::controller
