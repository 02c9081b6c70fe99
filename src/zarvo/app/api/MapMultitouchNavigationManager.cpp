/*
 * On each engine update this asks the touch board which gestures are in progress, picks one leader
 * by precedence and gives that gesture's controller the camera. `_pending` points to the
 * controller whose gesture is in progress, and _endGesture moves it to `_current`, where it may
 * coast on. A leader that was not active in the frame before, or whose sequence number has
 * changed, goes through _beginGesture, which settles the former owner first. Updates arrive only
 * between _doEnable and _doDisable, and they rely on the board and controllers that _doInitialize
 * sets up.
 */
#include "zarvo/app/api/MapMultitouchNavigationManager.h"

#include <algorithm>
#include <utility>

#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/api/controller/ConstraintorFunc.h"
#include "zarvo/app/api/controller/ControllerFunc.h"
#include "zarvo/app/api/controller/SmoothPanCameraController.h"
#include "zarvo/app/api/controller/SmoothRotateZoomCameraController.h"
#include "zarvo/app/api/controller/SmoothRotationCameraController.h"
#include "zarvo/app/api/controller/SmoothZoomCameraController.h"
#include "zarvo/app/api/controller/TapZoomCameraController.h"
#include "zarvo/app/api/controller/TiltCameraController.h"
#include "zarvo/app/api/controller/ZoomCameraController.h"
#include "zarvo/app/input/touch/ITouchEventManager.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api {
namespace {

using input::touch::GestureType;
using input::touch::kGestureTypeCount;

constexpr auto kZoomInTap = GestureType::OneFingerDoubleTap;
constexpr auto kZoomOutTap = GestureType::TwoFingerSingleTap;

/// Asking the board changes it, so every gesture is asked about once per frame, in this order.
constexpr std::array kReadingOrder{
    GestureType::Pan,  GestureType::Tilt,      GestureType::Rotate, GestureType::RotateAndZoom,
    GestureType::Zoom, GestureType::TapAndPan, kZoomInTap,          kZoomOutTap};

/// An earlier gesture takes the camera from a later one.
constexpr std::array kPrecedence{GestureType::Zoom, GestureType::Rotate, GestureType::RotateAndZoom,
                                 GestureType::Tilt, GestureType::Pan,    GestureType::TapAndPan,
                                 kZoomInTap,        kZoomOutTap};

// Makes no range check. A type that comes from a caller is compared with kGestureTypeCount before
// it is used as an index.
constexpr std::size_t indexOf(GestureType type) {
    return static_cast<std::size_t>(type);
}

}  // namespace

template <class Controller>
void MapMultitouchNavigationManager::_addController(GestureType type) {
    _controllers[indexOf(type)] = std::make_shared<Controller>(_engine, _view, type);
}

void MapMultitouchNavigationManager::_doInitialize() {
    enableAllGestures();
    _board = _engine->getTouchEventManager(_view);

    _addController<controller::SmoothPanCameraController>(GestureType::Pan);
    _addController<controller::SmoothZoomCameraController>(GestureType::Zoom);
    _addController<controller::SmoothRotationCameraController>(GestureType::Rotate);
    _addController<controller::SmoothRotateZoomCameraController>(GestureType::RotateAndZoom);
    _addController<controller::ZoomCameraController>(GestureType::TapAndPan);
    _addController<controller::TiltCameraController>(GestureType::Tilt);
    // One object sits in both tap slots, so a loop over `_controllers` reaches it twice.
    _controllers[indexOf(kZoomInTap)] = _controllers[indexOf(kZoomOutTap)] =
        std::make_shared<controller::TapZoomCameraController>(_engine, _view, kZoomInTap,
                                                              kZoomOutTap);
    for (const auto& each : _controllers) {
        // Gestures that do not move the camera, such as LongTap, leave their slot null.
        if (each) each->initialize();
    }

    // A map starts out seen from straight above, north up.
    auto& camera = controller::GetCamera(*_view);
    camera.setOrientation(Quaterniond::Identity());
    controller::ConstraintorFunc::ConstraintCameraNearFar(*_view, camera);
    camera.updateTransform();
}

void MapMultitouchNavigationManager::_doEnable() {
    // With the last frame forgotten, a gesture that is still in progress counts as new in the
    // first update and is begun again.
    _previouslyActive.reset();
    _onFrame =
        _engine->subscribe(EngineEvent::Update, this, &MapMultitouchNavigationManager::_onUpdate);
}

// A tap's zoom can be running while neither pointer leads to it: stopAccelation() leaves it alone,
// and the _endGesture() of a following pan then overwrites `_current`. That is why the tap
// controller is listed by itself here.
void MapMultitouchNavigationManager::_doDisable() {
    _onFrame.reset();
    // The scene may be about to be replaced, so no move carries on.
    for (auto* active : {std::exchange(_pending, nullptr), std::exchange(_current, nullptr),
                         _controllers[indexOf(kZoomInTap)].get()}) {
        if (!active) continue;
        active->disable();
        active->stopAccelation();
        active->stop();
    }
}

void MapMultitouchNavigationManager::_doRelease() {
    // The table is emptied before the first release(), so a lookup made meanwhile finds null and
    // not a controller that is being taken down.
    for (const auto& each : std::exchange(_controllers, {})) {
        if (each) each->release();
    }
    _board.reset();
}

// Settings

std::shared_ptr<controller::INodeController> MapMultitouchNavigationManager::getGestureController(
    GestureType type) const {
    return indexOf(type) < kGestureTypeCount ? _controllers[indexOf(type)] : nullptr;
}

// Takes effect in the next update. If the leading gesture is switched off and no other is active,
// _endGesture runs as if the fingers had been lifted, and a fling may follow.
void MapMultitouchNavigationManager::_setGestureEnabled(GestureType type, bool enabled) {
    if (indexOf(type) < kGestureTypeCount) _enabledGestures[indexOf(type)] = enabled;
}

void MapMultitouchNavigationManager::_setFixedCenterPoint(GestureType type, bool fixed) {
    // The two taps share a controller, so setting this for one of them sets it for the other.
    if (const auto found = getGestureController(type)) found->setUsingFixedCenterPoint(fixed);
}

bool MapMultitouchNavigationManager::getEnableFixedCenterPoint(GestureType type) const {
    const auto found = getGestureController(type);
    return found && found->getUsingFixedCenterPoint();
}

// The frame

void MapMultitouchNavigationManager::_onUpdate() {
    if (!_view->isValid()) return;
    const Gestures active = _readActiveGestures();
    // The stored set is already masked by the enabled gestures, so one that is switched on in the
    // middle of its movement counts as new.
    const Gestures previouslyActive = std::exchange(_previouslyActive, active);
    // A finger that touches down halts a coasting camera, even before any gesture is recognized.
    if (_board->isFirstTouchStarted()) stopAccelation();

    const auto leader = std::ranges::find_if(
        kPrecedence, [&active](GestureType type) { return active[indexOf(type)]; });
    if (leader == kPrecedence.end()) {
        _endGesture();
    } else if (const auto index = indexOf(*leader);
               !previouslyActive[index] || _sequences[index] != _sequenceOf(*leader)) {
        // The sequence catches a gesture that ended and began again between two updates: it is
        // active in both, but `_sequences` holds, say, 5 and the board says 6. Types without a
        // sequence compare 0 with 0, so only becoming active begins them.
        _beginGesture(*leader);
    }
}

auto MapMultitouchNavigationManager::_readActiveGestures() -> Gestures {
    Gestures active;
    for (const GestureType type : kReadingOrder) {
        active[indexOf(type)] = _board->isProcessing(type);
    }
    // The mask comes after the loop, so the board is asked about disabled gestures too and its
    // state advances in the same way for them.
    return active & _enabledGestures;
}

std::uint32_t MapMultitouchNavigationManager::_sequenceOf(GestureType type) const {
    const auto& gestures = _board->getEventInfo();
    switch (type) {
        case GestureType::Pan: return gestures.pan.sequence;
        case GestureType::Zoom: return gestures.zoom.sequence;
        case GestureType::Rotate: return gestures.rotation.sequence;
        case GestureType::Tilt: return gestures.tilt.sequence;
        default: return 0;
    }
}

void MapMultitouchNavigationManager::_beginGesture(GestureType type) {
    // Without this the next update would find the numbers different and begin the same gesture
    // over again.
    _sequences[indexOf(type)] = _sequenceOf(type);
    auto& chosen = *_controllers[indexOf(type)];
    // A gesture that is taken over announces no end; the camera stops when its successor does. A
    // gesture that begins again right after it ended has ended all the same.
    if (auto* superseded = std::exchange(_pending, nullptr)) {
        superseded->disable();
        if (superseded == &chosen) chosen.stop();
    }
    stopAccelation();

    if (type == kZoomInTap || type == kZoomOutTap) {
        // The move of an earlier tap ends where this one takes over.
        chosen.stop();
        // A tap is over as soon as it is recognized, so it goes straight to `_current`. `_pending`
        // stays null, and _endGesture finds nothing to end.
        _current = &chosen;
        chosen.startAccelation();
        if (chosen.isBusy()) chosen.start();
    } else {
        _pending = &chosen;
        chosen.enable();
        chosen.start();
    }
}

void MapMultitouchNavigationManager::_endGesture() {
    auto* ended = std::exchange(_pending, nullptr);
    // Updates without an active gesture all come here, and only the first one after a gesture
    // finds a controller to end.
    if (!ended) return;
    ended->disable();
    _current = ended;
    ended->startAccelation();
    // With no fling to play the controller is stopped at once. Otherwise it runs on, and
    // `_current` lets stopAccelation() find it at the next touch.
    if (!ended->isBusy()) ended->stop();
}

void MapMultitouchNavigationManager::stopAccelation() {
    if (!_current || !_current->canStoppable()) return;
    // The pointer is cleared first, so a call that comes back here from within stop() does not end
    // the same fling twice.
    auto* flinging = std::exchange(_current, nullptr);
    flinging->stopAccelation();
    flinging->stop();
}

}  // namespace zarvo::app::api
