/*
 * Turns one finger's touches into a drag that starts only after a rest. A press stores the anchor
 * and starts the timer; the timer check in each frame moves the state from Possible to Began, and
 * moves then take it to Changed and send steps to the board. Moving too early or adding a finger
 * ends the attempt until the next press of a single finger.
 */
#include "zarvo/app/input/touch/recognizer/LongTapAndDragGestureRecognizer.h"

namespace zarvo::app::input::touch {

namespace {

constexpr float kStartMillimetres = 0.5F;
constexpr float kStepMillimetres = 0.1F;

}  // namespace

LongTapAndDragGestureRecognizer::LongTapAndDragGestureRecognizer(GestureRecognizerManager& manager,
                                                                 float dpi)
    : GestureRecognizerBase(
          manager, dpi,
          {.name = "LongTapAndDragGestureRecognizer", .type = GestureType::LongTapAndDrag}) {
    _board->setState(GestureType::LongTapAndDrag, RecognizerState::Possible);
}

void LongTapAndDragGestureRecognizer::update(const TouchEvent& event) {
    if (event.phase == TouchEventPhase::Began) {
        _onPress(event);
    } else if (isLift(event.phase)) {
        _timer.stop();
        _setState(event.touchCount == 0 ? RecognizerState::Possible : RecognizerState::Ended);
    } else if (event.touchCount == 1 && canRecognize()) {
        _onMove(event.firstPoint().position);
    }
}

void LongTapAndDragGestureRecognizer::_onPress(const TouchEvent& event) {
    if (event.touchCount != 1) {
        _timer.stop();
        if (_isRunning()) _setState(RecognizerState::Ended);
        return;
    }
    _setState(RecognizerState::Possible);
    _anchor = event.point().position;
    _board->initLongTapAndDrag(_anchor);
    _timer.start();
}

void LongTapAndDragGestureRecognizer::_onMove(const Vector2f& position) {
    const RecognizerState state = getState();
    const float moved = _millimetresBetween(_anchor, position);
    if (state == RecognizerState::Possible && moved > kStartMillimetres) {
        // The finger moved before the wait was over, say by 0.6 mm. With the timer off, resting
        // again does not start a drag.
        _timer.stop();
        _setState(RecognizerState::Ended);
    } else if (state == RecognizerState::Began && moved >= kStartMillimetres) {
        // Sends nothing yet. The anchor stays at the press, so the next step carries the whole
        // distance: 0.6 mm here and 0.2 mm further on give one step of 0.8 mm.
        _setState(RecognizerState::Changed);
    } else if (state == RecognizerState::Changed && moved >= kStepMillimetres) {
        _board->addLongTapAndDrag(position - _anchor);
        _anchor = position;
    }
}

void LongTapAndDragGestureRecognizer::updateTimer() {
    if (!_timer.exceeds(kLongPress)) return;
    // Without this the next frame would set Began again and undo a drag already in Changed.
    _timer.stop();
    _setState(RecognizerState::Began);
}

}  // namespace zarvo::app::input::touch
