/*
 * Recognises single and double taps of one or two fingers with the same steps, driven by a table
 * row for each kind. Presses and lifts count the taps; a complete gesture is reported at the lift
 * if it is immediate, otherwise by the timer check once the tap window is over, which gives a
 * single tap time to yield to a double tap. One timer measures the window from the first press,
 * and another, started at each accepted press, catches a finger that rests too long.
 */
#include "zarvo/app/input/touch/recognizer/TapGestureRecognizer.h"

#include <array>
#include <stdexcept>

#include "zarvo/app/input/touch/recognizer/GestureRecognizerManager.h"

namespace zarvo::app::input::touch {

namespace {

constexpr float kSlopMillimetres = 5.0F;

}  // namespace

struct TapGestureRecognizer::Kind {
    Gesture gesture{};
    /// The double tap that a single tap must leave its second press to.
    GestureType yieldsTo = GestureType::None;
    // The rivals to cancel, by how far the taps have come: at a further press on the same spot, at
    // the lift that completes the taps, and when the window closes on a complete gesture.
    std::vector<GestureType> cancelsOnSecondPress{};
    std::vector<GestureType> cancelsOnCompletion{};
    std::vector<GestureType> cancelsAfterWindow{};
};

const TapGestureRecognizer::Kind& TapGestureRecognizer::_KindOf(TapType type) {
    using enum GestureType;
    // The number of the TapType picks the row, so the order here must match its values. The rows
    // are static because a recogniser refers to its own for as long as it lives.
    static const std::array<Kind, 4> kinds{{
        {.gesture = {"oneFingerSingleTap", OneFingerSingleTap, 1, 1},
         .yieldsTo = OneFingerDoubleTap,
         .cancelsOnCompletion = {LongTapAndDrag, LongTap},
         .cancelsAfterWindow = {OneFingerDoubleTap, TapAndPan}},
        {.gesture = {"oneFingerDoubleTap", OneFingerDoubleTap, 1, 2},
         .cancelsOnSecondPress = {OneFingerSingleTap, LongTap, LongTapAndDrag},
         .cancelsOnCompletion = {OneFingerSingleTap, TapAndPan}},
        {.gesture = {"twoFingerSingleTap", TwoFingerSingleTap, 2, 1},
         .yieldsTo = TwoFingerDoubleTap,
         .cancelsOnCompletion = {TwoFingerDoubleTap}},
        {.gesture = {"twoFingerDoubleTap", TwoFingerDoubleTap, 2, 2}},
    }};
    const auto index = static_cast<std::size_t>(type);
    if (index >= kinds.size()) throw std::logic_error("unknown gesture!!");
    return kinds[index];
}

TapGestureRecognizer::TapGestureRecognizer(GestureRecognizerManager& manager, float dpi,
                                           TapType type, bool immediate)
    : TapGestureRecognizerBase(manager, dpi, _KindOf(type).gesture, kSlopMillimetres),
      _kind(_KindOf(type)),
      _immediate(immediate) {}

bool TapGestureRecognizer::canRecognize() const {
    const auto doubleTap = _manager.getGestureRecognizer(_kind.yieldsTo);
    return TapGestureRecognizerBase::canRecognize() && !(doubleTap && doubleTap->isRecognizing());
}

bool TapGestureRecognizer::isRecognizing() const {
    // A double tap claims the touches only once its first tap is done.
    return getState() == RecognizerState::Began && (getRequiredTapcount() == 1 || _tapsDone > 0);
}

void TapGestureRecognizer::update(const TouchEvent& event) {
    if (event.phase == TouchEventPhase::Began) {
        _onPress(event);
    } else if (isLift(event.phase)) {
        _onLift(event);
    } else if (_hasStrayed(event.points)) {
        cancel();
    }
}

void TapGestureRecognizer::_onPress(const TouchEvent& event) {
    if (event.touchCount > getRequiredTouchCount()) {
        reset();
        return;
    }

    const Vector2f& position = event.point().position;
    if (getState() == RecognizerState::Began) {
        // Keeps the window from closing on the gesture while this finger is down.
        _waiting = false;
        if (!_continuesTaps(position)) return;
    } else {
        // A two-finger tap ignores its first press and begins with the second, when both fingers
        // are down.
        if (!canRecognize() || event.touchCount != getRequiredTouchCount()) return;
        _setState(RecognizerState::Began);
        // Later presses and lifts do not restart it, so the window spans the whole gesture.
        _timer.start();
    }
    _startCancelTimer();
    _touchStarts[event.id] = position;
}

bool TapGestureRecognizer::_continuesTaps(const Vector2f& position) {
    const bool sameSpot = _isOnTapPoint(position);
    if (getRequiredTapcount() > 1) {
        if (sameSpot) {
            _requestCancelExclusiveGestures(_kind.cancelsOnSecondPress);
        } else {
            cancel();
        }
        return sameSpot;
    }

    if (sameSpot || _tapsDone == 0) {
        // A second press on the same spot belongs to the double tap, so the single tap gives up
        // without a report.
        reset();
    } else {
        // No double tap can come of a press elsewhere, so the tap need not wait any longer.
        _doGestureRecognized();
        // All recognisers, this one included, are reset and get this press again, so it can be the
        // first of a new gesture.
        _manager.setResetAllOnce(true);
    }
    return false;
}

void TapGestureRecognizer::_onLift(const TouchEvent& event) {
    if (getState() != RecognizerState::Began) {
        if (event.touchCount == 0) reset();
        return;
    }

    _addToTapPointList(event.point().position);
    _touchStarts.erase(event.id);
    // A two-finger tap counts once, when its last finger lifts.
    if (event.touchCount > 0) return;
    if (_taps.size() != getRequiredTouchCount()) {
        cancel();
        return;
    }

    _stopCancelTimer();
    ++_tapsDone;
    _waiting = true;
    if (!_areTapsComplete()) return;
    _requestCancelExclusiveGestures(_kind.cancelsOnCompletion);
    // Otherwise the state stays at Began and updateTimer makes the report.
    if (_immediate) {
        _doGestureRecognized();
        reset();
    }
}

void TapGestureRecognizer::updateTimer() {
    // A single tap pressed at 0 ms and lifted at 100 ms is reported in the first frame past 450
    // ms. A double tap that has only its first tap by then is cancelled.
    const bool windowOver = _waiting && _timer.exceeds(kTapWindow);
    if (windowOver && _tapsDone == getRequiredTapcount()) {
        _requestCancelExclusiveGestures(_kind.cancelsAfterWindow);
        _doGestureRecognized();
        reset();
    } else if (windowOver || _cancelTimer.exceeds(kLongPress)) {
        // Also ends a press held for more than 500 ms; the lift stops that timer, so it cannot end
        // a tap that is waiting.
        cancel();
    }
}

void TapGestureRecognizer::reset() {
    _waiting = false;
    _stopCancelTimer();
    TapGestureRecognizerBase::reset();
}

}  // namespace zarvo::app::input::touch
