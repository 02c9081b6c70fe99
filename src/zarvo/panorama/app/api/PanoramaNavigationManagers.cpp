/*
 * Moves the panorama camera by touch gestures and by programmed moves. The gesture manager polls
 * the touch board on engine updates, gives the camera to one gesture's controller at a time and
 * lets that controller coast when its gesture ends. The camera manager plays moves through one
 * animator, a single key at a time, while appended moves wait in a queue. A whole run is framed by
 * one MoveStart and one MoveEnd, and with stopOnGesture set, a MoveStart from another sender ends
 * it.
 */
#include "zarvo/panorama/app/api/PanoramaNavigationManagers.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/api/animation/KeyTransform.h"
#include "zarvo/app/api/animation/TransformAnimator.h"
#include "zarvo/app/api/controller/CameraEvents.h"
#include "zarvo/app/api/controller/INodeController.h"
#include "zarvo/app/input/touch/EventInfo.h"
#include "zarvo/app/input/touch/ITouchEventManager.h"
#include "zarvo/panorama/app/api/controller/CommonSphereNodeControlFunc.h"
#include "zarvo/panorama/app/api/controller/SphereCameraControllers.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api {
namespace {

using controller::CommonSphereNodeControlFunc;
using event::CameraMoveEventType;
using input::touch::GestureType;

// In order of precedence: a pan wins over a zoom that is in progress at the same time.
constexpr GestureType kOwners[] = {GestureType::Pan, GestureType::Zoom,
                                   GestureType::OneFingerDoubleTap};
/// Level, towards the north.
constexpr EulerAngled kNorthLevel{0, std::numbers::pi / 2, 0};
// In radians; an angle this close to level or north counts as being there.
constexpr double kStraight = 1e-7;

std::size_t indexOf(GestureType type) {
    return static_cast<std::size_t>(type);
}

void stopCoasting(controller::INodeController& controller) {
    if (!controller.isBusy()) return;
    controller.stopAccelation();
    controller.stop();
}

}  // namespace

// Gestures

PanoramaMultitouchNavigationManager::PanoramaMultitouchNavigationManager(IAppEngine* engine,
                                                                         view::IRenderView* view,
                                                                         bool withDoubleTap)
    : ApiManager(engine, view), _withDoubleTap(withDoubleTap) {
    _enabledGestures.set();
}

void PanoramaMultitouchNavigationManager::_doInitialize() {
    _board = _engine->getTouchEventManager(_view);
    const auto add = [this](GestureType type, Controller made) {
        made->initialize();
        // The enum value is the index. Gestures without a controller leave a null slot, which
        // _isInProgress checks for.
        _controllers[indexOf(type)] = std::move(made);
    };
    add(GestureType::Pan,
        std::make_shared<controller::SpherePanCameraController>(_engine, _view, GestureType::Pan));
    add(GestureType::Zoom, std::make_shared<controller::SphereZoomCameraController>(
                               _engine, _view, GestureType::Zoom));
    if (_withDoubleTap) {
        add(GestureType::OneFingerDoubleTap,
            std::make_shared<controller::VialookDoubleTapCameraController>(
                _engine, _view, GestureType::OneFingerDoubleTap));
    }
}

void PanoramaMultitouchNavigationManager::_doEnable() {
    _onFrame = _engine->subscribe(EngineEvent::Update, this,
                                  &PanoramaMultitouchNavigationManager::_onUpdate);
}

void PanoramaMultitouchNavigationManager::_doDisable() {
    // The gesture is cut off without startAccelation, so no coasting follows from it.
    if (const auto current = std::exchange(_current, nullptr)) {
        current->disable();
        current->stop();
    }
    stopAccelation();
    _onFrame.reset();
}

void PanoramaMultitouchNavigationManager::_doRelease() {
    for (auto& controller : _controllers) {
        if (const auto held = std::exchange(controller, nullptr)) held->release();
    }
    _current.reset();
    _coasting.reset();
    _board.reset();
}

void PanoramaMultitouchNavigationManager::_setGestureEnabled(GestureType type, bool enabled) {
    // std::bitset::set throws for a position out of range, so such a type is ignored here.
    if (indexOf(type) >= _enabledGestures.size()) return;
    _enabledGestures.set(indexOf(type), enabled);
}

PanoramaMultitouchNavigationManager::Controller
PanoramaMultitouchNavigationManager::getGestureController(GestureType type) const {
    return indexOf(type) < _controllers.size() ? _controllers[indexOf(type)] : nullptr;
}

void PanoramaMultitouchNavigationManager::stopAccelation() {
    // A controller that cannot be stopped yet stays in _coasting, so a later call can try again.
    if (!_coasting || !_coasting->canStoppable()) return;
    stopCoasting(*std::exchange(_coasting, nullptr));
}

bool PanoramaMultitouchNavigationManager::_isInProgress(GestureType type) const {
    // A gesture that is disabled midway fails this test at the next update and then ends as if the
    // fingers had lifted.
    return _enabledGestures.test(indexOf(type)) && _controllers[indexOf(type)] &&
           _board->isProcessing(type);
}

void PanoramaMultitouchNavigationManager::_onUpdate() {
    if (!_view->isValid()) return;
    // A new touch halts the coasting at once, before it has been recognised as any gesture.
    if (_board->isFirstTouchStarted()) stopAccelation();

    // The first gesture in progress owns the camera, however long the others have run. A gesture
    // that begins right after one of its kind ended takes its controller afresh.
    for (const GestureType type : kOwners) {
        if (!_isInProgress(type)) continue;
        const auto& owner = _controllers[indexOf(type)];
        const std::uint32_t sequence = _sequenceOf(type);
        // The sequence number tells two pans apart when one ends and the next begins between
        // updates: the controller is the same, but 4 has become 5.
        if (owner != _current || sequence != _currentSequence) _switchTo(owner, sequence);
        return;
    }
    // No gesture is in progress any more. A controller that is still busy after startAccelation is
    // coasting and is remembered, so that the next touch can stop it; otherwise it is stopped
    // here.
    if (const auto ended = std::exchange(_current, nullptr)) {
        ended->disable();
        ended->startAccelation();
        if (ended->isBusy()) {
            _coasting = ended;
        } else {
            ended->stop();
        }
    }
}

std::uint32_t PanoramaMultitouchNavigationManager::_sequenceOf(GestureType type) const {
    const auto& gestures = _board->getEventInfo();
    switch (type) {
        case GestureType::Pan: return gestures.pan.sequence;
        case GestureType::Zoom: return gestures.zoom.sequence;
        // A double tap has no number, so a second one is taken afresh only after an update that
        // saw no gesture or another owner.
        default: return 0;
    }
}

void PanoramaMultitouchNavigationManager::_switchTo(const Controller& next,
                                                    std::uint32_t sequence) {
    // The previous controller may be the same as next, which then goes through a full stop before
    // it is started again.
    if (const auto previous = std::exchange(_current, nullptr)) {
        previous->disable();
        previous->stop();
    }
    stopAccelation();
    _current = next;
    _currentSequence = sequence;
    _current->enable();
    _current->start();
}

// Programmed moves

PanoramaCameraManager::PanoramaCameraManager(IAppEngine* engine, view::IRenderView* view,
                                             bool stopOnGesture)
    : ApiManager(engine, view), _stopOnGesture(stopOnGesture) {}

PanoramaCameraManager::~PanoramaCameraManager() = default;

void PanoramaCameraManager::_doInitialize() {
    _running = false;
    _animator = std::make_shared<animation::TransformAnimator>(*_engine);
    _animator->setNode(_view->getSceneManager()->getCamera());
}

void PanoramaCameraManager::_doRelease() {
    // This needs the animator, so it comes before the reset; a run still going gets its MoveEnd.
    stop();
    _animator.reset();
}

// The manager names itself as the sender, by which _onBeginCamera recognises its own events.
void PanoramaCameraManager::_announce(std::uint32_t type) {
    controller::SendCameraMoveEvent(*_engine, *_view, *this, static_cast<CameraMoveEventType>(type),
                                    GestureType::None);
}

void PanoramaCameraManager::jumpAt(const Vector3d& position, const Quaterniond& orientation) {
    // The flag is cleared before stop, because a listener to the end event may begin a move that
    // sets it again.
    if (std::exchange(_wanted, false)) stop();
    _announce(static_cast<std::uint32_t>(CameraMoveEventType::MoveStart));
    auto& camera = *_view->getSceneManager()->getCamera();
    camera.setPosition(position);
    camera.setOrientation(orientation);
    // The transform is brought up to date before MoveEnd, so listeners see the camera in its new
    // place.
    camera.updateTransform();
    _announce(static_cast<std::uint32_t>(CameraMoveEventType::MoveEnd));
    _engine->needDrawing();
}

void PanoramaCameraManager::moveAt(const Vector3d& position, const Quaterniond& orientation,
                                   std::uint32_t duration, bool flag, bool append) {
    moveAt(position, CommonSphereNodeControlFunc::GetEulerAngle(orientation), duration, flag,
           append);
}

void PanoramaCameraManager::moveAt(const Vector3d& position, const EulerAngled& angles,
                                   std::uint32_t duration, bool, bool append) {
    const Move move{.position = position, .angles = angles, .duration = duration};
    // Appending matters only during a run. Otherwise the move plays at once, and _play drops a run
    // in progress together with its queue.
    if (append && _running) {
        _queue.push_back(move);
        return;
    }
    _play(move);
}

void PanoramaCameraManager::rotateAt(const EulerAngled& angles, double, std::uint32_t duration,
                                     bool append) {
    // The panorama camera turns where it stands, at the middle of its sphere.
    const Move move{.position = std::nullopt, .angles = angles, .duration = duration};
    if (append && _running) {
        _queue.push_back(move);
        return;
    }
    _play(move);
}

void PanoramaCameraManager::getBackNorth() {
    auto& camera = *_view->getSceneManager()->getCamera();
    // Here roll carries the heading, and a pitch of a quarter turn is level.
    const EulerAngled now = CommonSphereNodeControlFunc::GetEulerAngle(camera.getOrientation());
    if (std::abs(now.pitch - kNorthLevel.pitch) <= kStraight) {
        rotateAt(kNorthLevel, 0, 0, false);
        return;
    }
    // Level first, where it looks; then round to the north.
    rotateAt({0, kNorthLevel.pitch, now.roll}, 0, 0, false);
    // From pitch 1.2 and roll 0.5, the camera first goes to level at roll 0.5, and this appended
    // move then takes the roll to 0. If the first move is already over, it plays at once.
    if (std::abs(now.roll) > kStraight) rotateAt(kNorthLevel, 0, 1, true);
}

void PanoramaCameraManager::setStopOnGesture(bool stopOnGesture) {
    // The setting is read when a run starts, so a run begun under the old one is ended.
    if (std::exchange(_wanted, false)) stop();
    _stopOnGesture = stopOnGesture;
}

void PanoramaCameraManager::_play(const Move& move) {
    if (std::exchange(_wanted, false)) stop();
    // Sent before _setKey reads the camera, so a rotation keeps whatever position the listeners
    // leave it in.
    _announce(static_cast<std::uint32_t>(CameraMoveEventType::MoveStart));
    _setKey(move);
    // Without this flag start does nothing.
    _wanted = true;
    start();
}

void PanoramaCameraManager::_setKey(const Move& move) {
    const auto& camera = _view->getSceneManager()->getCamera();
    auto key = std::make_shared<animation::KeyTransform>();
    key->setNode(camera);
    // A rotation has no position of its own and takes the camera's when its key is made, so a
    // queued one turns where the move before it ended.
    key->setPosition(move.position.value_or(camera->getPosition()));
    key->setOrientation(CommonSphereNodeControlFunc::GetQuaternion(move.angles));
    key->setDuration(animation::InterpolationType::All, move.duration);
    key->setInterpolationMethod(animation::InterpolationType::All,
                                math::interpolation::InterpolationMethod::Linear);
    _animator->clearKeyTransform();
    _animator->addKeyTransform(key);
}

void PanoramaCameraManager::start() {
    if (!_wanted || _running) return;
    if (_stopOnGesture) {
        if (const auto moves = controller::GetCameraMoveDispatcher(*_engine, *_view)) {
            _onBegin = moves->subscribe(CameraMoveEventType::MoveStart, this,
                                        &PanoramaCameraManager::_onBeginCamera);
        }
    }
    _onEnd = _animator->subscribe(animation::TransformAnimatorEvent::Stopped, this,
                                  &PanoramaCameraManager::_onEndAnimation);
    // Set before the animator starts, since _onEndAnimation ignores a Stopped event while this is
    // false.
    _running = true;
    _animator->start();
}

void PanoramaCameraManager::_onEndAnimation() {
    if (!_running) return;
    // Queued moves follow one another without events; stop sends the MoveEnd after the last.
    if (_queue.empty()) {
        _wanted = false;
        stop();
        return;
    }
    // Copied, because pop_front destroys the element.
    const Move next = _queue.front();
    _queue.pop_front();
    _setKey(next);
    _animator->start();
}

void PanoramaCameraManager::_onBeginCamera(const base::event::Event& event) {
    if (event.sender == this) return;
    if (std::exchange(_wanted, false)) stop();
}

void PanoramaCameraManager::stop() {
    // Clearing the flag first makes a nested or repeated call return at once, so each run has one
    // MoveEnd.
    if (!std::exchange(_running, false)) return;
    // A listener may start the next move from the end event, which must find this one gone.
    _onBegin.reset();
    // Unsubscribed before the animator stops, so that this stop is not taken for a move that has
    // finished.
    _onEnd.reset();
    _queue.clear();
    _animator->stop();
    _animator->clearKeyTransform();
    // Sent last, when the queue and the key are gone and a new run can begin.
    _announce(static_cast<std::uint32_t>(CameraMoveEventType::MoveEnd));
}

}  // namespace zarvo::app::api
