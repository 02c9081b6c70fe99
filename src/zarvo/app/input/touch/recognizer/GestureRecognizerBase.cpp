/*
 * Keeps a recogniser's state, switch and clock, and passes each change of state on through
 * _publishState(). Rivals are looked up on the board but cancelled through the manager.
 */
#include "zarvo/app/input/touch/recognizer/GestureRecognizerBase.h"

#include <algorithm>

#include "zarvo/app/input/touch/recognizer/GestureRecognizerManager.h"

namespace zarvo::app::input::touch {

namespace {

// At 254 dpi this makes 10 pixels per millimetre.
constexpr float kMillimetresPerInch = 25.4F;

}  // namespace

GestureRecognizerBase::GestureRecognizerBase(GestureRecognizerManager& manager, float dpi,
                                             const Gesture& gesture)
    : _manager(manager),
      _board(manager.getTouchEventManager()),
      _gesture(gesture),
      _pixelsPerMillimetre(dpi / kMillimetresPerInch) {}

bool GestureRecognizerBase::canRecognize() const {
    // The skip time is on the manager's clock, and recognition is possible again as soon as it is
    // reached.
    return _enabled && _skipUntil <= _manager.getTime();
}

void GestureRecognizerBase::setTime(double time) {
    _time = time;
    ++_updateCount;
}

void GestureRecognizerBase::cancel() {
    // Published before reset() runs, so that the board hears of the cancellation first.
    _setState(RecognizerState::Cancelled);
    reset();
}

void GestureRecognizerBase::disable() {
    // Switched off first, so that canRecognize() is already false while reset() runs.
    _enabled = false;
    reset();
}

void GestureRecognizerBase::_setState(RecognizerState state) {
    _state = state;
    _publishState(state);
}

bool GestureRecognizerBase::_isRunning() const {
    return _state == RecognizerState::Began || _state == RecognizerState::Changed;
}

bool GestureRecognizerBase::_isAnyProcessing(std::initializer_list<GestureType> rivals) const {
    return std::ranges::any_of(rivals, [this](auto rival) { return _board->isProcessing(rival); });
}

void GestureRecognizerBase::_requestCancelExclusiveGestures(std::span<const GestureType> rivals) {
    for (const GestureType rival : rivals) {
        _manager.cancelGesture(rival);
    }
}

}  // namespace zarvo::app::input::touch
