/*
 * Adds the movement of the fingers' centre to the board's pan, step by step. A press or lift that
 * brings the finger count to the required number sets Possible, moves past a threshold lead to
 * Began and then Changed, and a press or lift that leaves another number ends the pan. Steps are
 * measured from the previous centre, which stays put while the movement is too small to send.
 */
#include "zarvo/app/input/touch/recognizer/PanGestureRecognizer.h"

#include "zarvo/app/input/touch/recognizer/GestureRecognizerManager.h"
#include "zarvo/app/input/touch/recognizer/TouchGeometry.h"

namespace zarvo::app::input::touch {

namespace {

constexpr float kStartMillimetres = 0.55F;
constexpr float kStepMillimetres = 0.1F;

}  // namespace

PanGestureRecognizer::PanGestureRecognizer(GestureRecognizerManager& manager, float dpi,
                                           unsigned int touchCount)
    : GestureRecognizerBase(
          manager, dpi,
          {.name = "PanGestureRecognizer", .type = GestureType::Pan, .touchCount = touchCount}) {}

bool PanGestureRecognizer::canRecognize() const {
    return GestureRecognizerBase::canRecognize() && !_isAnyProcessing({GestureType::TapAndPan});
}

void PanGestureRecognizer::update(const TouchEvent& event) {
    if (event.phase == TouchEventPhase::Moved) {
        _onMove(event);
    } else if (event.touchCount == getRequiredTouchCount()) {
        _begin(event);
    } else {
        _end(event);
    }
}

void PanGestureRecognizer::_begin(const TouchEvent& event) {
    _setState(RecognizerState::Possible);
    _center = centerOf(event.points).value_or(_center);
    _initGestureInfo(event);
}

void PanGestureRecognizer::_initGestureInfo(const TouchEvent& event) {
    _board->initPan(_center, event.firstPoint().beganTimeStamp);
    _previousCenter = _center;
}

void PanGestureRecognizer::_end(const TouchEvent& event) {
    const bool lifted = isLift(event.phase);
    // Two fingers lifted one after the other come here twice. The second lift records its later
    // time too, unless a move in between has set the length back to zero.
    if (lifted && _pathLength > 0.0F) {
        _manager.setGestureInfo({.time = _manager.getTime(), .pathLength = _pathLength});
    }
    if (_isRunning()) {
        _setState(RecognizerState::Ended);
    } else if (!lifted && getState() == RecognizerState::Possible) {
        // With two fingers required, the first press lands here and the second sets Possible again
        // in _begin.
        _setState(RecognizerState::Cancelled);
    }
}

void PanGestureRecognizer::_onMove(const TouchEvent& event) {
    const bool waiting = getState() == RecognizerState::Possible;
    if (event.touchCount != getRequiredTouchCount() || !canRecognize() ||
        !(waiting || _isRunning())) {
        reset();
        return;
    }

    _center = centerOf(event.points).value_or(_center);
    if (_manager.hasPanDelay()) {
        // Keeps the reference at the fingers, so that the pan does not jump by the swallowed
        // distance once the delay is cleared.
        _previousCenter = _center;
        return;
    }
    const float threshold = waiting ? kStartMillimetres : kStepMillimetres;
    // Leaves the reference alone: once the pan runs, three moves of 0.04 mm in one direction go
    // out as one step of 0.12 mm.
    if (_millimetresBetween(_previousCenter, _center) < threshold) return;
    _setState(waiting ? RecognizerState::Began : RecognizerState::Changed);
    _doGestureRecognized(event.firstPoint().timeStamp);
}

void PanGestureRecognizer::_doGestureRecognized(double timeStamp) {
    _requestCancelExclusiveGestures(
        {GestureType::OneFingerSingleTap, GestureType::OneFingerDoubleTap});
    const Vector2f step = _center - _previousCenter;
    _board->addPan(step, timeStamp);
    // Measures the way travelled, not the distance from the start: 30 pixels right and 30 back
    // make 60.
    _pathLength += step.length();
    _previousCenter = _center;
}

void PanGestureRecognizer::cancel() {
    // Drops movement not yet reported, which a later move would otherwise send.
    _previousCenter = _center;
    reset();
}

void PanGestureRecognizer::reset() {
    _setState(RecognizerState::Possible);
    _pathLength = 0.0F;
}

}  // namespace zarvo::app::input::touch
