/*
 * Carries out camera commands for one view, either as a jump within the call or as a chain of
 * animated steps. The animated commands become a Step and go to _submit, which refuses it, jumps,
 * or appends it to _steps. The front step is the one being played and stays there until the
 * animator reports Stopped, when onEndAnimation takes it off and plays the next. _start and _end
 * frame a chain with MoveStart and MoveEnd. Listeners may call back in while an event is sent, so
 * the order of state changes and sends matters throughout.
 */
#include "zarvo/app/api/MapCameraManager.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "zarvo/app/api/animation/CameraPlanner.h"
#include "zarvo/app/api/animation/NodeConstraintor.h"
#include "zarvo/app/api/animation/TransformAnimator.h"
#include "zarvo/app/api/controller/CameraEvents.h"
#include "zarvo/app/api/controller/CameraFloorKeeper.h"
#include "zarvo/app/api/controller/ConstraintorFunc.h"
#include "zarvo/app/api/controller/ControllerFunc.h"
#include "zarvo/app/api/label/IPointLabel.h"
#include "zarvo/app/api/label/ViewQueries.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/math/intersection/Intersection.h"
#include "zarvo/math/primitive/Plane.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/terrain/ITileSystem.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::app::api {
namespace {

using controller::GetCamera;
using controller::GetEulerAngleRollPitch;
using event::CameraMoveEventType;

/// The cause that the manager's own moves carry.
constexpr auto kCommand = input::touch::GestureType::None;

/// Added to the size of an icon or an info window that is brought into sight, in pixels at display
/// scale 1.
constexpr float kIconMargin = 50.0F;

/// The terrain point in the middle of the virtual viewport, at the camera's height.
Vector3d lookedAtTerrain(const view::IRenderView& view) {
    // With the camera's height as z, the result can serve as the target of a jump or move that
    // keeps the height.
    return {view.getViewPosition(view.getVirtualViewport().getCenter()).xy(),
            GetCamera(view).getPosition().z};
}

/// The same on the plane z = 0, which is where a commanded position is taken to lie.
Vector3d lookedAtGround(const view::IRenderView& view) {
    const Vector3d& eye = GetCamera(view).getPosition();
    Rayd ray;
    view.unproject(ray, view.getVirtualViewport().getCenter());
    double distance = 0.0;
    // A view towards or above the horizon may miss the plane; the camera's own position then
    // stands in.
    if (!Intersectiond::Intersect(&distance, ray, Planed::ZUpPlane())) return eye;
    return {ray.pointAt(distance).xy(), eye.z};
}

/// How far a span has to shift to lie within another. One that is too long aligns its start.
double shiftInto(double start, double length, double outerStart, double outerLength) {
    // In an outer span from 0 to 100, a span of length 20 that starts at -5 shifts by 5, one at 90
    // by min(100 - 110, 0) = -10, and one at 40 by min(100 - 60, 0) = 0.
    if (start < outerStart) return outerStart - start;
    return std::min(outerStart + outerLength - (start + length), 0.0);
}

}  // namespace

MapCameraManager::MapCameraManager(IAppEngine* engine, view::IRenderView* view, bool stopOnGesture)
    : ApiManager(engine, view), _stopOnGesture(stopOnGesture) {}

void MapCameraManager::_doInitialize() {
    _animator = std::make_shared<animation::TransformAnimator>(*_engine);
    // Position first, then near and far, the same order as in jumpAt.
    _animator->addConstraintor(std::make_shared<animation::CameraPositionConstraintor>(*_view));
    _animator->addConstraintor(std::make_shared<animation::CameraNearFarConstraintor>(*_view));
    _floorKeeper = std::make_shared<controller::CameraFloorKeeper>(*_engine, *_view);
}

void MapCameraManager::_doEnable() {
    _floorKeeper->enable();
}

void MapCameraManager::_doDisable() {
    // Ends a running chain with its notices, so that no animation goes on while the manager is
    // disabled.
    _stop();
    _floorKeeper->disable();
}

void MapCameraManager::_doRelease() {
    // The chain has to be over by now, since _end uses the animator without a check.
    _animator.reset();
    _floorKeeper.reset();
}

void MapCameraManager::setStopOnGesture(bool stopOnGesture) {
    // A running chain subscribed, or did not, by the old value in _start, so it is ended before
    // the value changes.
    _stop();
    _stopOnGesture = stopOnGesture;
}

// Jumps

void MapCameraManager::jumpAt(const Vector3d& position, const EulerAngled& orientation,
                              bool notice) {
    // A running chain sends its notices and its MoveEnd before this jump sends MoveStart.
    _stop();
    _send(CameraMoveEventType::MoveStart);

    // The position is the point to look at, with the height in z, so the planner has to work out
    // where the camera itself stands.
    const auto pose = animation::CameraPlanner(*_engine, *_view).poseFor(position, orientation);
    auto& camera = GetCamera(*_view);
    camera.setPosition(pose.position);
    camera.setOrientation(controller::GetQuaternionRollPitch(pose.angles));
    // The constraints correct the pose just set, so they run after the setters and before the
    // transform is updated.
    controller::ConstraintorFunc::ConstraintCameraPosition(*_view, camera);
    controller::ConstraintorFunc::ConstraintCameraNearFar(*_view, camera);
    camera.updateTransform();

    // A jump sends MoveEnd before its Callback, whereas a chain sends its last notices before
    // MoveEnd.
    _send(CameraMoveEventType::MoveEnd);
    if (notice) _send(CameraMoveEventType::Callback);
}

void MapCameraManager::jumpAt(const Vector3d& position, const Quaterniond& orientation,
                              bool notice) {
    jumpAt(position, GetEulerAngleRollPitch(orientation), notice);
}

void MapCameraManager::jumpAt(const Vector3d& position, bool notice) {
    jumpAt(position, GetEulerAngleRollPitch(GetCamera(*_view)), notice);
}

void MapCameraManager::jumpAt(const EulerAngled& orientation, bool notice) {
    // Turns about the point in the middle of the view, which stays where it is.
    jumpAt(lookedAtTerrain(*_view), controller::NormalizeEulerAngle(orientation), notice);
}

// Animated commands

void MapCameraManager::moveAt(const Vector3d& position, const EulerAngled& orientation,
                              const CameraMoveOption& option) {
    _submit({Step::Kind::MoveAt, position, orientation, option});
}

void MapCameraManager::moveAt(const Vector3d& position, const Quaterniond& orientation,
                              const CameraMoveOption& option) {
    moveAt(position, GetEulerAngleRollPitch(orientation), option);
}

void MapCameraManager::moveAt(const Vector3d& position, const CameraMoveOption& option) {
    moveAt(position, GetEulerAngleRollPitch(GetCamera(*_view)), option);
}

void MapCameraManager::moveBy(const Vector3d& offset, const EulerAngled& turn,
                              const CameraMoveOption& option) {
    // Offset and turn are kept as differences. _resolve adds them to the camera's state when the
    // step begins, so a waiting step builds on where the one before it ended.
    _submit({Step::Kind::MoveBy, offset, turn, option});
}

void MapCameraManager::rotateAt(const EulerAngled& orientation, const CameraMoveOption& option) {
    _submit({.kind = Step::Kind::RotateAt, .orientation = orientation, .option = option});
}

void MapCameraManager::getBackNorth(bool notice) {
    const auto& camera = GetCamera(*_view);
    if (!camera.isTilt()) {
        rotateAt(EulerAngled::Zero(), {.notice = notice});
        return;
    }
    const double heading = camera.getEulerOrientation().roll;
    const bool facesNorth = math::nearlyEqual(heading, 0.0);
    // A tilted camera is levelled first and turned north second. At a heading of 30 degrees with a
    // notice wanted, this step carries none and the next one does, so the caller hears a single
    // Callback; at heading 0 this is the only step and carries it. Without a notice the step is
    // not consecutive and cuts a running chain short.
    rotateAt({0.0, 0.0, heading}, {.consecutive = notice, .notice = notice && facesNorth});
    // Consecutive, as it would otherwise cut the levelling short.
    if (!facesNorth) rotateAt(EulerAngled::Zero(), {.consecutive = true, .notice = notice});
}

void MapCameraManager::moveToEnteringViewport(const Vector3d& position, const Vector2f& anchor,
                                              const base::toolkit::SizeT<unsigned int>& size,
                                              std::uint32_t duration, bool notice) {
    const Vector2d point = _view->project2d(position);
    const double width = size.width;
    const double height = size.height;
    const auto& area = _view->getVirtualViewport().getRectangle();
    // The anchor is the share of the size that lies before the point. With the point at x = 30,
    // anchor 0.5 and width 100, the box starts at -20; in an area that starts at 0 the shift is
    // 20.
    const Vector2d shift(
        shiftInto(std::trunc(point.x - anchor.x * width), width, area.x, area.width),
        shiftInto(std::trunc(point.y - anchor.y * height), height, area.y, area.height));
    // The box is in sight already, so there is no MoveStart or MoveEnd and a running chain goes
    // on, but a caller waiting for the notice still gets it.
    if (shift == Vector2d::Zero()) {
        if (notice) _send(CameraMoveEventType::Callback);
        return;
    }
    // The position is to appear at the shifted pixel. If it has x = 100 and that pixel now shows x
    // = 130, the offset is -30: seen from straight above, moving the camera by -30 makes the pixel
    // show 100.
    const Vector2d offset = position.xy() - _view->getViewPosition(point + shift).xy();
    moveAt(lookedAtTerrain(*_view) + Vector3d(offset, 0.0),
           {.duration = duration, .autoElevation = true, .notice = notice});
}

void MapCameraManager::moveToEnteringViewport(const label::IPointLabel& label,
                                              std::uint32_t duration, bool notice) {
    // Held in a local, since `icon` points into it.
    const auto style = label.getLabelData().style;
    const auto* icon = style ? &style->getData(label::GetCurrentLevel(*_view)).icon : nullptr;
    // Without an icon image there is no size to bring into sight, so only the notice is sent.
    if (!icon || !icon->image) {
        if (notice) _send(CameraMoveEventType::Callback);
        return;
    }
    const float scale = label::GetDisplayScale(*_engine);
    const auto withMargin = [scale](std::uint32_t pixels) {
        // An icon 40 pixels wide at scale 1.5 gives 60 + 75 = 135. The margin is part of the box,
        // so the anchor divides it too: at 0.5, half of it lies on either side.
        return static_cast<unsigned int>(static_cast<float>(pixels) * scale +
                                         std::trunc(kIconMargin * scale));
    };
    moveToEnteringViewport(
        label.getPosition(), icon->anchor,
        {withMargin(icon->image->getWidth()), withMargin(icon->image->getHeight())}, duration,
        notice);
}

unsigned int MapCameraManager::_windowMargin() const {
    // Cut to whole pixels like the icon's margin: at scale 1.25, 62.5 becomes 62.
    return static_cast<unsigned int>(std::trunc(kIconMargin * label::GetDisplayScale(*_engine)));
}

// The chain of steps

void MapCameraManager::_submit(Step step) {
    step.orientation = controller::NormalizeEulerAngle(step.orientation);

    const bool rotates = step.kind == Step::Kind::RotateAt;
    // Switching animation off turns moves into jumps, but not rotations, which are animated
    // whenever the manager is enabled.
    const bool animates = rotates ? isEnable() : isEnable() && _animationEnabled;
    // A step that starts now is asked now, before it cuts a running one short; one that waits is
    // asked when the step before it ends.
    if ((!animates || !step.option.consecutive || _steps.empty()) && _refuses(step)) {
        // Leaves before _stop is reached, so a refused command does not disturb a running chain.
        refuse(step.option.notice);
        return;
    }
    if (rotates && !isEnable()) {
        jumpAt(step.orientation, step.option.notice);
    } else if (!rotates && !(isEnable() && _animationEnabled)) {
        // jumpAt takes absolute targets, so a relative step is worked out from the present camera
        // first.
        const Step target = _resolve(step);
        jumpAt(target.position, target.orientation, step.option.notice);
    } else {
        if (!step.option.consecutive) _stop();
        _steps.push_back(step);
        // A size of 1 means that no chain is running; otherwise the step waits for onEndAnimation.
        // The step is added before _start, because _playFrontStep reads it from the queue.
        if (_steps.size() == 1) _start();
    }
}

bool MapCameraManager::_refuses(const Step& step) const {
    // Only a relative move with an `accepts` test can be refused. The test gets the ground point
    // that the camera looks at now, not the target.
    return step.kind == Step::Kind::MoveBy && step.option.accepts &&
           !step.option.accepts(lookedAtGround(*_view));
}

void MapCameraManager::refuse(bool notice) {
    if (notice) _send(CameraMoveEventType::Refused);
}

auto MapCameraManager::_resolve(const Step& step) const -> Step {
    if (step.kind != Step::Kind::MoveBy) return step;
    // Looking at (100, 200) from height 500, an offset of (10, 0, -50) gives the target (110, 200,
    // 450). The turn is added to the present angles in the same way.
    return {Step::Kind::MoveAt, lookedAtGround(*_view) + step.position,
            GetEulerAngleRollPitch(GetCamera(*_view)) + step.orientation, step.option};
}

void MapCameraManager::_start() {
    _send(CameraMoveEventType::MoveStart);
    if (const auto moves = controller::GetCameraMoveDispatcher(*_engine, *_view);
        moves && _stopOnGesture) {
        // Listens for moves by others, such as gestures, for as long as the chain lasts; _end
        // drops the subscription.
        _onMoveStarted = moves->subscribe(CameraMoveEventType::MoveStart, this,
                                          &MapCameraManager::onBeginCamera);
    }
    _onAnimatorStopped = _animator->subscribe(animation::TransformAnimatorEvent::Stopped, this,
                                              &MapCameraManager::onEndAnimation);
    _playFrontStep();
}

void MapCameraManager::_playFrontStep() {
    // A listener may have ended the chain.
    if (_steps.empty()) return;
    // Resolved only now, when the camera stands where the previous step left it.
    const Step step = _resolve(_steps.front());
    const animation::CameraPlanner planner(*_engine, *_view);
    const auto keys = step.kind == Step::Kind::RotateAt
                          ? planner.planRotation(step.orientation, step.option.duration)
                          : planner.planMove(step.position, step.orientation,
                                             {.duration = step.option.duration,
                                              .autoElevation = step.option.autoElevation,
                                              .northAtViaPoint = _northAtViaPoint});
    // The animator still holds the keys of the previous step, which must not mix with the new
    // ones.
    _animator->clearKeyTransform();
    for (const auto& key : keys) {
        _animator->addKeyTransform(key);
    }
    _animator->setNode(_view->getSceneManager()->getCamera());
    _animator->start();
}

void MapCameraManager::onEndAnimation() {
    if (_steps.empty()) return;
    // The finished step, then those after it that refuse to start from where it ended.
    std::vector<CameraMoveEventType> notices;
    const auto takeFront = [&](CameraMoveEventType notice) {
        if (_steps.front().option.notice) notices.push_back(notice);
        _steps.pop_front();
    };
    takeFront(CameraMoveEventType::Callback);
    // If A has finished, B refuses and C does not, A and B leave the queue with a Callback and a
    // Refused, each only if its option wants a notice, and C is played.
    while (!_steps.empty() && _refuses(_steps.front())) {
        takeFront(CameraMoveEventType::Refused);
    }
    if (_steps.empty()) {
        _end(notices);
        return;
    }
    // Started before the notices go out, so a listener that submits a consecutive command finds a
    // chain in progress and its step queues behind it.
    _playFrontStep();
    for (const CameraMoveEventType notice : notices)
        _send(notice);
}

void MapCameraManager::onBeginCamera(const base::event::Event& event) {
    // The argument is the cause of the move. The manager's own moves carry kCommand and must not
    // end the chain that they belong to.
    if (event.argument != static_cast<std::int32_t>(kCommand)) _stop();
}

void MapCameraManager::_stop() {
    // With no chain there is nothing to end and no MoveEnd to send. Jumps also rely on this while
    // there is no animator.
    if (_steps.empty()) return;
    std::vector<CameraMoveEventType> notices;
    // The queue is emptied before any notice goes out, so a listener that causes another _stop
    // finds nothing left to end. Steps that never ran report a Callback too: of three queued
    // steps, two of which want a notice, two Callbacks are sent.
    for (const Step& step : std::exchange(_steps, {})) {
        if (step.option.notice) notices.push_back(CameraMoveEventType::Callback);
    }
    _end(notices);
}

void MapCameraManager::_end(const std::vector<CameraMoveEventType>& notices) {
    _onMoveStarted.reset();
    // Dropped before the animator is stopped, so that its Stopped event is not taken for the end
    // of a step.
    _onAnimatorStopped.reset();
    _animator->stop();
    _animator->clearKeyTransform();

    // By now the queue is empty and the animator has stopped, which matters because a listener may
    // submit a new command at once.
    for (const CameraMoveEventType notice : notices)
        _send(notice);
    _send(CameraMoveEventType::MoveEnd);
}

void MapCameraManager::_send(CameraMoveEventType type) {
    controller::SendCameraMoveEvent(*_engine, *_view, *this, type, kCommand);
}

// Questions

double MapCameraManager::getCameraHeightPerLevel(int level) const {
    const auto& terrain = _view->getSceneManager()->getTerrain();
    // A height of 0 means that the view has no terrain.
    return terrain ? terrain->getTileSystem()->getTileInfoPerLevel(level).height : 0.0;
}

Vector3d MapCameraManager::getCameraPositionFitScreen(const Vector3d& a, const Vector3d& b,
                                                      double padding) const {
    return controller::GetCameraPositionFitScreen(GetCamera(*_view), a, b, padding);
}

Vector3d MapCameraManager::getCameraPositionFitScreen(const std::vector<Vector3d>& positions,
                                                      double padding) const {
    // Fewer than two points span no area to fit, so the camera's present position is the answer.
    if (positions.size() < 2) return GetCamera(*_view).getPosition();
    Vector3d lowest = positions.front();
    Vector3d highest = positions.front();
    for (const Vector3d& position : positions) {
        // Works per component: (1, 5, 0) and (4, 2, 0) give the corners (1, 2, 0) and (4, 5, 0),
        // neither of which need be one of the points.
        lowest.floor(position);
        highest.ceil(position);
    }
    return getCameraPositionFitScreen(lowest, highest, padding);
}

}  // namespace zarvo::app::api
