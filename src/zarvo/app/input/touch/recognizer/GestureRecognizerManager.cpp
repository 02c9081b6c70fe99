#include "zarvo/app/input/touch/recognizer/GestureRecognizerManager.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "zarvo/app/input/touch/recognizer/TouchGeometry.h"

namespace zarvo::app::input::touch {

namespace {

GestureType recognizerTypeOf(GestureType type) {
    const bool shared =
        type == GestureType::Rotate || type == GestureType::Zoom || type == GestureType::Tilt;
    return shared ? GestureType::RotateZoomTilt : type;
}

class BoardLock {
public:
    explicit BoardLock(ITouchEventManager& board) : _board(board) { _board.getLock(); }
    ~BoardLock() { _board.releaseLock(); }
    BoardLock(const BoardLock&) = delete;
    BoardLock& operator=(const BoardLock&) = delete;

private:
    ITouchEventManager& _board;
};

}  // namespace

GestureRecognizerManager::GestureRecognizerManager(std::shared_ptr<TouchEventManager> board)
    : _board(std::move(board)) {
    const BoardLock lock(*_board);
    _board->resetTouchCenterPosLocked();
}

// The recognisers

void GestureRecognizerManager::addRecognizer(
    const std::shared_ptr<IGestureRecognizer>& recognizer) {
    if (getGestureRecognizer(recognizer->getType())) return;
    recognizer->enable();
    _recognizers.push_back(recognizer);
}

void GestureRecognizerManager::removeRecognizer(GestureType type) {
    std::erase_if(_recognizers, [type](const auto& each) { return each->getType() == type; });
}

std::shared_ptr<IGestureRecognizer> GestureRecognizerManager::getGestureRecognizer(
    GestureType type) const {
    const auto found =
        std::ranges::find(_recognizers, recognizerTypeOf(type), &IGestureRecognizer::getType);
    return found != _recognizers.end() ? *found : nullptr;
}

void GestureRecognizerManager::releaseInstance() {
    _recognizers.clear();
    _fingers.clear();
    _board.reset();
}

void GestureRecognizerManager::enable(GestureType type) {
    if (const auto recognizer = getGestureRecognizer(type)) recognizer->enable();
}

void GestureRecognizerManager::disable(GestureType type) {
    if (const auto recognizer = getGestureRecognizer(type)) recognizer->disable();
}

bool GestureRecognizerManager::isEnabled(GestureType type) const {
    const auto recognizer = getGestureRecognizer(type);
    return recognizer && recognizer->isEnabled();
}

void GestureRecognizerManager::cancelGesture(GestureType type) {
    if (const auto recognizer = getGestureRecognizer(type)) recognizer->cancel();
}

void GestureRecognizerManager::setSkipGestureTime(GestureType type, double duration) {
    if (const auto recognizer = getGestureRecognizer(type)) {
        recognizer->setSkipGestureTime(_time + duration);
    }
}

// Touches

void GestureRecognizerManager::onTouchEvent(TouchEventPhase phase, int id,
                                            const TouchPoints& points) {
    const bool pressed = phase == TouchEventPhase::Began;
    // A finger that has vanished, or that comes down twice, has lifted unseen.
    const auto isGone = [&points](int finger) { return !points.contains(finger); };
    if (std::ranges::any_of(_fingers, isGone) || (pressed && _fingers.contains(id))) resetAll();
    if (pressed && points.contains(id)) _fingers.insert(id);
    if (phase == TouchEventPhase::Moved ? _fingers.empty() : !_fingers.contains(id)) return;

    TouchEvent event{.phase = phase, .id = id, .points = _followedPoints(points)};
    if (isLift(phase)) _fingers.erase(id);
    event.touchCount = getCurrentTouchCount();

    using Milliseconds = std::chrono::duration<double, std::milli>;
    _time = Milliseconds(base::toolkit::SteadyClock::now() - _creationTime).count();
    _deliver(event);
    _spareEventPoints = std::move(event.points);
}

TouchPoints GestureRecognizerManager::_followedPoints(const TouchPoints& points) {
    // Taken rather than shared: a recogniser may hear of another event while it reads this one.
    TouchPoints followed = std::exchange(_spareEventPoints, {});
    std::erase_if(followed, [this](const auto& each) { return !_fingers.contains(each.first); });
    for (const int finger : _fingers) {
        followed.insert_or_assign(finger, points.at(finger));
    }
    return followed;
}

void GestureRecognizerManager::_deliver(const TouchEvent& event) {
    _feedUntilResetRequested(event);
    if (_resetOnce) {
        _resetRecognizers();
        // A tap has just reached the host, which may have reset the touches: then no recogniser
        // is to follow the fingers that were forgotten.
        if (!_fingers.empty()) _feedAgain(event);
        // Only now: a request that the second feeding raises again is answered by it.
        _resetOnce = false;
    }
    _recordOnBoard(event);
}

void GestureRecognizerManager::_feedUntilResetRequested(const TouchEvent& event) {
    for (std::size_t index = 0; index < _recognizers.size() && !_resetOnce; ++index) {
        const auto recognizer = _recognizers[index];
        recognizer->setTime(_time);
        recognizer->update(event);
    }
}

void GestureRecognizerManager::_feedAgain(const TouchEvent& event) {
    for (std::size_t index = 0; index < _recognizers.size(); ++index) {
        const auto recognizer = _recognizers[index];
        recognizer->update(event);
    }
}

void GestureRecognizerManager::_recordOnBoard(const TouchEvent& event) {
    if (!_board) return;
    const auto center =
        event.phase == TouchEventPhase::Moved ? std::nullopt : centerOf(event.points);

    const BoardLock lock(*_board);
    if (isLift(event.phase)) {
        _board->endFirstTouch(event.id, event.point().position);
    } else if (event.phase == TouchEventPhase::Began &&
               _board->getEventInfo().touchPointCount == 0) {
        _board->startFirstTouch(event.id);
    }
    // The count the manager holds now, which is 0 once the host has reset the touches.
    _board->setTouchPointCount(static_cast<int>(getCurrentTouchCount()));
    if (center) _board->setTouchCenterPosLocked(*center);
    _board->finishWrite();
}

void GestureRecognizerManager::updateTimer() {
    // By index and by value, since the host may release the recognisers when it hears of a tap.
    for (std::size_t index = 0; index < _recognizers.size(); ++index) {
        const auto recognizer = _recognizers[index];
        recognizer->updateTimer();
    }
}

void GestureRecognizerManager::resetAll() {
    if (_board) {
        // No lift will come to end a drag, or to make the next finger the first again.
        const BoardLock lock(*_board);
        _board->resetAll();
        _board->setTouchPointCount(0);
    }
    _resetRecognizers();
    _fingers.clear();
}

void GestureRecognizerManager::_resetRecognizers() {
    for (const auto& recognizer : _recognizers) {
        recognizer->reset();
    }
}

}  // namespace zarvo::app::input::touch
