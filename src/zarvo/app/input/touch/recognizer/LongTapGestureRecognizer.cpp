/*
 * Reports a long tap from the timer check in each frame, while the finger still rests. A press
 * starts the timer, and a second finger or too much movement cancels the attempt before it runs
 * out. The lift of the last finger or a rival gesture resets the recogniser.
 */
#include "zarvo/app/input/touch/recognizer/LongTapGestureRecognizer.h"

namespace zarvo::app::input::touch {

namespace {

constexpr float kSlopMillimetres = 2.3F;

}  // namespace

LongTapGestureRecognizer::LongTapGestureRecognizer(GestureRecognizerManager& manager, float dpi)
    : TapGestureRecognizerBase(manager, dpi,
                               {.name = "LongTapGestureRecognizer", .type = GestureType::LongTap},
                               kSlopMillimetres) {}

bool LongTapGestureRecognizer::canRecognize() const {
    using enum GestureType;
    return TapGestureRecognizerBase::canRecognize() &&
           !_isAnyProcessing({Rotate, RotateAndZoom, TapAndPan, Tilt, Zoom});
}

void LongTapGestureRecognizer::update(const TouchEvent& event) {
    if (!canRecognize() || event.touchCount == 0) {
        reset();
    } else if (event.phase == TouchEventPhase::Began) {
        _onPress(event);
    } else if (isLift(event.phase)) {
        _touchStarts.erase(event.id);
    } else if (isRecognizing() && _hasStrayed(event.points)) {
        _fail();
    }
}

void LongTapGestureRecognizer::_onPress(const TouchEvent& event) {
    _touchStarts[event.id] = event.point().position;
    _addToTapPointList(event.point().position);
    if (event.touchCount != getRequiredTouchCount()) {
        _fail();
    } else if (getState() == RecognizerState::Possible) {
        // Starts only from Possible, so after a failure a further press cannot revive the attempt
        // before a reset.
        _setState(RecognizerState::Began);
        _timer.start();
    }
}

void LongTapGestureRecognizer::_fail() {
    _setState(RecognizerState::Cancelled);
    _timer.stop();
}

void LongTapGestureRecognizer::updateTimer() {
    // At exactly 500 ms the finger still waits; from 501 ms it counts.
    if (!_timer.exceeds(kLongPress)) return;
    // Otherwise the next frame would report the same finger again.
    _timer.stop();
    _setState(RecognizerState::Ended);
    if (!_areTapsComplete()) return;
    _doGestureRecognized();
    // The finger is still down, and its lift must not count as a tap as well.
    _requestCancelExclusiveGestures(
        {GestureType::OneFingerSingleTap, GestureType::OneFingerDoubleTap});
}

}  // namespace zarvo::app::input::touch
