/*
 * Zooms with one finger: a tap, then a second press near it that drags. The state stays at
 * Possible through both presses, and the number of presses tells them apart; a drag on the second
 * leads to Began and then Changed, where steps write the zoom to the board. A cancelled or ended
 * attempt ignores further presses until a reset, which comes with the last lift, a rival gesture
 * or the end of the tap window.
 */
#include "zarvo/app/input/touch/recognizer/TapAndPanGestureRecognizer.h"

#include <cmath>

namespace zarvo::app::input::touch {

namespace {

constexpr float kSlopMillimetres = 7.0F;
constexpr float kStartMillimetres = 0.5F;
constexpr float kStepMillimetres = 0.1F;
constexpr float kZoomPerPixel = 4.5F;

}  // namespace

TapAndPanGestureRecognizer::TapAndPanGestureRecognizer(GestureRecognizerManager& manager, float dpi)
    : TapGestureRecognizerBase(
          manager, dpi,
          {.name = "TapAndPanGestureRecognizer", .type = GestureType::TapAndPan, .tapCount = 2},
          kSlopMillimetres) {}

bool TapAndPanGestureRecognizer::canRecognize() const {
    return TapGestureRecognizerBase::canRecognize() &&
           !_isAnyProcessing({GestureType::LongTapAndDrag, GestureType::LongTap});
}

void TapAndPanGestureRecognizer::update(const TouchEvent& event) {
    if (!canRecognize()) {
        reset();
    } else if (event.phase == TouchEventPhase::Began) {
        _onPress(event);
    } else if (isLift(event.phase)) {
        _onLift(event);
    } else if (getState() == RecognizerState::Possible && event.touchCount != 1) {
        _setState(RecognizerState::Cancelled);
    } else {
        _onMove(event.firstPoint().position);
    }
}

void TapAndPanGestureRecognizer::_onPress(const TouchEvent& event) {
    switch (getState()) {
        case RecognizerState::Possible:
            // The second press came in time, so the window must not run out and reset the gesture
            // during the drag.
            _timer.stop();
            if (event.touchCount == 1) {
                _countPress(event.point().position);
            } else {
                _setState(RecognizerState::Cancelled);
            }
            break;
        // A further finger cancels a zoom that has only begun, but ends one that has already
        // reported steps.
        case RecognizerState::Began: _setState(RecognizerState::Cancelled); break;
        case RecognizerState::Changed: _setState(RecognizerState::Ended); break;
        default: break;
    }
}

void TapAndPanGestureRecognizer::_countPress(const Vector2f& position) {
    _updateTouchPoints(position, true);
    if (++_tapsDone == 1) {
        _firstPress = position;
        _initGestureInfo();
        // Limits how long the first press may be held; its lift starts the window anew.
        _timer.start();
    } else if (_tapsDone == getRequiredTapcount() && _isWithinSlop(_firstPress, position)) {
        // The double tap is not among these, since a second press without a drag may still
        // complete it.
        _requestCancelExclusiveGestures(
            {GestureType::OneFingerSingleTap, GestureType::LongTapAndDrag, GestureType::LongTap});
    } else {
        _setState(RecognizerState::Cancelled);
    }
}

void TapAndPanGestureRecognizer::_onMove(const Vector2f& position) {
    _updateTouchPoints(position, false);
    const float moved = _millimetresBetween(_lastStep, _position);
    if (_isRunning()) {
        if (moved <= kStepMillimetres) return;
        _setState(RecognizerState::Changed);
        _updateGestureInfo();
        _lastStep = _position;
    } else if (getState() == RecognizerState::Possible && moved > kStartMillimetres) {
        const bool secondPress = _tapsDone == getRequiredTapcount();
        // Past 0.5 mm the first press is no tap and cancels, while the same movement on the second
        // press starts the zoom.
        _setState(secondPress ? RecognizerState::Began : RecognizerState::Cancelled);
        if (secondPress) _initGestureInfo();
    }
}

void TapAndPanGestureRecognizer::_updateTouchPoints(const Vector2f& position, bool init) {
    _position = position;
    if (init) _lastPress = _lastStep = position;
}

// At the first press the amount is 0; when the drag starts, it is the height covered since the
// second press.
void TapAndPanGestureRecognizer::_initGestureInfo() {
    // Before the first step the step reference is the last press, where the finger came down.
    _board->initZoom(_lastStep.y - _position.y, _lastStep);
}

void TapAndPanGestureRecognizer::_updateGestureInfo() {
    // Measured from the second press and not from the last step, so each call passes the whole
    // zoom: a y that has fallen by 20 pixels gives 90, and after 10 more it gives 135.
    const float rise = _lastPress.y - _position.y;
    _board->addZoom(rise * kZoomPerPixel, _lastStep);
    // Movement sideways does not count here, so the double tap and the pan are cancelled only once
    // the finger is more than 0.5 mm above or below the press.
    if (_toMillimetres(std::abs(rise)) > kStartMillimetres) {
        _requestCancelExclusiveGestures({GestureType::OneFingerDoubleTap, GestureType::Pan});
    }
}

void TapAndPanGestureRecognizer::_onLift(const TouchEvent& event) {
    const bool waiting = getState() == RecognizerState::Possible;
    if (waiting && _tapsDone == 1) {
        // A first press lifted after 300 ms leaves the second one until 750 ms after the first.
        _timer.start();
    } else if (waiting || _isRunning() || event.touchCount == 0) {
        reset();
    }
}

void TapAndPanGestureRecognizer::updateTimer() {
    if (_timer.exceeds(kTapWindow)) reset();
}

}  // namespace zarvo::app::input::touch
