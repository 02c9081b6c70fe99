/*
 * Holds the gesture board of one view: a state for each gesture type and the running values in
 * `_info`. For a moving gesture, an init method replaces the old values and raises the sequence
 * number, and the add methods then update them and note the step's time; the state is set
 * separately through `setState`. Readers ask `isProcessing` during the frame, after which
 * `finishRead` and `clearSucceeded` drop what was meant for that frame only. The init, add,
 * `setState` and `setTapPos` methods take `_lock` themselves, while the reading and end-of-frame
 * methods do not.
 */
#include "zarvo/app/input/touch/TouchEventManager.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/input/touch/ITouchEventReceiver.h"
#include "zarvo/common/Log.h"
#include "zarvo/view/IRenderView.h"
#include "zarvo/view/IRenderViewTouchManager.h"

namespace zarvo::app::input::touch {
namespace {

using base::toolkit::SteadyClock;

// Steps closer together than this count as one.
constexpr std::chrono::milliseconds kShortestStep{6};
// Shorter than for the other gestures, so rotation steps 5 ms apart are still told apart.
constexpr std::chrono::milliseconds kShortestRotationStep{3};

template <class Time>
StepTimes<Time> startingAt(Time now) {
    // All three are equal, so both the last step and the total read as 0 until a step is recorded.
    return {.start = now, .previous = now, .latest = now};
}

template <class Time, class Duration>
void recordStep(StepTimes<Time>& times, Time now, Duration shortestStep) {
    // With a shortest step of 6, a start at 100 and steps at 110 and 113 leave `previous` at 100
    // and `latest` at 113, a step of 13. The next one at 125 moves `previous` to 113. A gap of
    // exactly 6 still counts as quick.
    if (now - times.latest > shortestStep) times.previous = times.latest;
    times.latest = now;
}

std::size_t fingerCountOfTap(GestureType type) {
    switch (type) {
        case GestureType::OneFingerSingleTap:
        case GestureType::OneFingerDoubleTap:
        case GestureType::LongTap:
        case GestureType::TapAndPan: return 1;
        case GestureType::TwoFingerSingleTap:
        case GestureType::TwoFingerDoubleTap: return 2;
        default: throw std::logic_error("invalid parameter");
    }
}

}  // namespace

// Reading

bool TouchEventManager::isProcessing(GestureType type) {
    const auto found = _states.find(type);
    // A type that was never set, or was forgotten by `resetAll`, is not processed.
    if (found == _states.end()) return false;

    const RecognizerState state = found->second;
    const bool changed = state == RecognizerState::Changed;
    const bool running = changed || state == RecognizerState::Began;
    const bool ended = state == RecognizerState::Ended;
    switch (type) {
        case GestureType::OneFingerSingleTap:
        case GestureType::OneFingerDoubleTap:
        case GestureType::TwoFingerSingleTap:
        case GestureType::TwoFingerDoubleTap:
        // For taps the state only has to exist. The answer comes from the tap positions, so it
        // stays the same for every asker until `finishRead`.
        case GestureType::LongTap: return _hasTap(type);
        case GestureType::Pan:
            // A pan is due from `Began` on, a drag only from `Changed`. Neither is due while
            // `Succeeded`; what is left of the movement is reported once the state is `Ended`.
            return _panReport.isDue(running, ended, _info.pan.sequence, _info.pan.delta);
        case GestureType::Rotate:
        case GestureType::Zoom:
        // `Succeeded` still counts, so that the last values before the lift are acted on in that
        // frame.
        case GestureType::Tilt: return running || state == RecognizerState::Succeeded;
        case GestureType::LongTapAndDrag:
            return _dragReport.isDue(changed, ended, _info.drag.sequence, _info.drag.delta);
        default: return changed;
    }
}

// Remembers the delta last told, to find movement that came between the last reading and the lift.
// If a pan was read at (10, 0) and ended at (14, 0), the first asker afterwards gets true and the
// next gets false. A pan that began and ended between two readings is compared with zero, so it is
// not lost.
bool TouchEventManager::MovementReport::isDue(bool running, bool ended, std::uint32_t sequence,
                                              const Vector2f& delta) {
    // A gesture that no reading has seen yet has been told of no movement.
    const Vector2f told = _deltaSequence == sequence ? _delta : Vector2f{};
    if (running) {
        _deltaSequence = sequence;
        _delta = delta;
        return true;
    }
    // The exchange marks this end as handled even when the answer turns out to be false. It runs
    // only for an ended gesture, as the left side is tested first.
    if (!ended || std::exchange(_endedSequence, sequence) == sequence) return false;
    _deltaSequence = sequence;
    _delta = delta;
    return told != delta;
}

bool TouchEventManager::_hasTap(GestureType type) const {
    const auto isSet = [](const Vector2f& position) { return position != kNoPosition; };
    return type == _tapType && std::ranges::any_of(_info.tapPositions, isSet);
}

Vector2f TouchEventManager::getFirstTouchPoint() const {
    const auto* receiver = _engine ? _engine->getTouchEventReceiver() : nullptr;
    const Vector2f current = receiver ? receiver->getTouchPoint(_firstTouch.id) : kNoPosition;
    // The receiver no longer knows the finger once it has lifted, hence the position kept by
    // `endFirstTouch`.
    return current != kNoPosition ? current : _firstTouch.endPosition;
}

Vector2f TouchEventManager::getTouchPoint(int /*index*/) const {
    const auto* receiver = _engine ? _engine->getTouchEventReceiver() : nullptr;
    const Vector2f point = receiver ? receiver->getTouchPoint(_firstTouch.id) : kNoPosition;
    common::log2Error(common::kCoreTag, "!!!!!! getTouchPoint %f, %f", point.x, point.y);
    return point;
}

RecognizerState TouchEventManager::getState(GestureType type) const {
    const auto found = _states.find(type);
    // An unknown type reads as `Cancelled`, so `isStarted` and `isFinished` are both false for it.
    return found != _states.end() ? found->second : RecognizerState::Cancelled;
}

bool TouchEventManager::isStarted(GestureType type) const {
    return getState(type) == RecognizerState::Began;
}

bool TouchEventManager::isFinished(GestureType type) const {
    return getState(type) == RecognizerState::Ended;
}

base::toolkit::RectangleT<int> TouchEventManager::getViewport() const {
    return _view ? _view->getViewport().getRectangle() : base::toolkit::RectangleT<int>::Zero();
}

// The end of a frame

void TouchEventManager::finishRead() {
    _firstTouch.started = false;
    _firstTouch.ended = false;
    // The tap type and `tapSequence` stay; clearing the positions is enough to make `_hasTap`
    // false.
    _info.tapPositions.fill(kNoPosition);
}

void TouchEventManager::clearSucceeded() {
    for (auto& [type, state] : _states) {
        if (state == RecognizerState::Succeeded) state = RecognizerState::Ended;
    }
}

// Writing

void TouchEventManager::setState(GestureType type, RecognizerState state) {
    const std::lock_guard lock(_lock);
    _states[type] = state;
}

void TouchEventManager::setTapPos(std::span<const TapPoint> taps, GestureType type) {
    // Only a view of the caller's taps, which must therefore stay valid until the listener call
    // below has returned.
    std::span<const TapPoint> reported;
    {
        const std::lock_guard lock(_lock);
        // A refused kind still takes the frame's earlier tap away.
        _info.tapPositions.fill(kNoPosition);
        // Three taps reported as a one-finger tap are cut to one. The limit of two also keeps the
        // copy within `tapPositions`. For a type that is not a tap, `fingerCountOfTap` throws,
        // with the positions already cleared but the sequence and type unchanged.
        reported = taps.first(std::min(taps.size(), fingerCountOfTap(type)));
        std::ranges::transform(reported, _info.tapPositions.begin(), &TapPoint::position);
        ++_info.tapSequence;
        _tapType = type;
    }
    // Outside the lock: the host's listener may reset the touches, which writes to the board.
    if (type == GestureType::OneFingerSingleTap && _view && !reported.empty()) {
        const Vector2f position = reported.front().position;
        _view->getRenderViewTouchManager()->sendTapEvent(position);
    }
}

void TouchEventManager::initPan(const Vector2f& start, double timeStamp) {
    const std::lock_guard lock(_lock);
    // The old sequence is read before the assignment replaces the struct. The delta must be set to
    // zero here because its default is `kNoPosition`, which `addPan` would add to.
    _info.pan = {.sequence = _info.pan.sequence + 1,
                 .start = start,
                 .delta = {},
                 .times = startingAt(timeStamp)};
}

void TouchEventManager::addPan(const Vector2f& step, double timeStamp) {
    const std::lock_guard lock(_lock);
    // Steps add up: (5, 0) and then (3, 2) give (8, 2). Zoom, rotation and tilt take the total
    // value instead.
    _info.pan.delta += step;
    // Pan times are plain milliseconds from the touches, not clock readings, so the limit is
    // turned into a double.
    recordStep(_info.pan.times, timeStamp, static_cast<double>(kShortestStep.count()));
}

void TouchEventManager::initLongTapAndDrag(const Vector2f& start) {
    const std::lock_guard lock(_lock);
    _info.drag = {.sequence = _info.drag.sequence + 1,
                  .start = start,
                  .delta = {},
                  .times = startingAt(SteadyClock::now())};
}

void TouchEventManager::addLongTapAndDrag(const Vector2f& step) {
    const std::lock_guard lock(_lock);
    _info.drag.delta += step;
    recordStep(_info.drag.times, SteadyClock::now(), kShortestStep);
}

void TouchEventManager::initRotation(const Vector2f& center, float fingerDistance) {
    const std::lock_guard lock(_lock);
    // The angle is left out and so returns to 0.
    _info.rotation = {.sequence = _info.rotation.sequence + 1,
                      .fingerDistance = fingerDistance,
                      .center = center,
                      .startCenter = center,
                      .times = startingAt(SteadyClock::now())};
}

void TouchEventManager::addRotation(float angle, const Vector2f& center, float fingerDistance) {
    const std::lock_guard lock(_lock);
    _info.rotation.angle = angle;
    _info.rotation.center = center;
    _info.rotation.fingerDistance = fingerDistance;
    recordStep(_info.rotation.times, SteadyClock::now(), kShortestRotationStep);
}

void TouchEventManager::initZoom(float value, const Vector2f& center) {
    const std::lock_guard lock(_lock);
    // Value and start value begin equal, so a comparison of the two shows no zoom before the first
    // `addZoom`.
    _info.zoom = {.sequence = _info.zoom.sequence + 1,
                  .value = value,
                  .startValue = value,
                  .center = center,
                  .startCenter = center,
                  .times = startingAt(SteadyClock::now())};
}

void TouchEventManager::addZoom(float value, const Vector2f& center) {
    const std::lock_guard lock(_lock);
    _info.zoom.value = value;
    _info.zoom.center = center;
    recordStep(_info.zoom.times, SteadyClock::now(), kShortestStep);
}

void TouchEventManager::initTilt(const Vector2f& center) {
    const std::lock_guard lock(_lock);
    _info.tilt = {.sequence = _info.tilt.sequence + 1,
                  .center = center,
                  .times = startingAt(SteadyClock::now())};
}

void TouchEventManager::addTilt(float value) {
    const std::lock_guard lock(_lock);
    _info.tilt.value = value;
    // Unlike the other gestures, a tilt measures only from the first step of a quick succession.
    auto& times = _info.tilt.times;
    const auto now = SteadyClock::now();
    // With `latest` at 100, a step at 110 sets both times to 110, so `getTiltDeltaTime` gives 0; a
    // step at 113 then gives 3.
    if (now - times.latest > kShortestStep) times.previous = now;
    times.latest = now;
}

void TouchEventManager::startFirstTouch(int id) {
    _firstTouch.id = id;
    _firstTouch.started = true;
}

void TouchEventManager::endFirstTouch(int id, const Vector2f& position) {
    // Lifts of other fingers are ignored. After the first finger has lifted, the id matches no
    // remaining finger until `startFirstTouch` sets a new one.
    if (id != _firstTouch.id) return;
    _firstTouch.id = kNoTouchId;
    _firstTouch.ended = true;
    _firstTouch.endPosition = position;
}

void TouchEventManager::resetAll() {
    // The values and sequence numbers in `_info` stay, so the next gesture still gets a number
    // that `MovementReport` has not seen.
    _states.clear();
    resetTouchCenterPosLocked();
}

}  // namespace zarvo::app::input::touch
