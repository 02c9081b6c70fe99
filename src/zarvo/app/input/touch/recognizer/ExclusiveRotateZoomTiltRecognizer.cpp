/*
 * Turns the movement of two fingers into a rotation, a zoom or a tilt and writes it to the gesture
 * board. When two fingers are down, _begin() records where they start; moves are then measured in
 * multiples of each gesture's threshold until one clear leader becomes _chosen. Later moves are
 * reported for that gesture alone, once they make a full step. _chosen also decides which states
 * _publishState() writes, so the order of _setState() and _chosen.reset() matters. A finished
 * gesture starts a timer that holds the pan back until updateTimer() or reset() lets it go.
 */
#include "zarvo/app/input/touch/recognizer/ExclusiveRotateZoomTiltRecognizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "zarvo/app/input/touch/recognizer/GestureRecognizerManager.h"
#include "zarvo/app/input/touch/recognizer/TouchGeometry.h"

namespace zarvo::app::input::touch {

namespace {

constexpr unsigned int kFingerCount = 2;
constexpr GestureType kGestures[] = {GestureType::Rotate, GestureType::Zoom, GestureType::Tilt};

// The millimetres that a finger has to travel for each gesture to start.
constexpr double kRotateStart = 0.85;
constexpr double kZoomStart = 0.9;
constexpr double kTiltStart = 1.0;
/// The share of that which makes a further step.
constexpr double kStepShare = 0.1;
/// By how much a gesture's factor has to exceed the others' for it to be chosen.
constexpr double kLead = 0.8;
/// How much of a turn counts against a tilt.
constexpr double kTiltTurnShare = 0.9;
constexpr float kTiltPerPixel = 0.0025F;
constexpr std::chrono::milliseconds kPanDelay{200};

/// The angle between two directions, without the jump where they lie either side of the half turn.
double turnBetween(const Vector2f& from, const Vector2f& to) {
    constexpr double kWrapLimit = 4.7;
    const double angle = Vector2f::getSignedAngle(from, to);
    // A raw angle of 6.2 becomes 6.2 - 6.283 = -0.083, a small turn the other way.
    return std::abs(angle) > kWrapLimit ? angle - std::copysign(2 * std::numbers::pi, angle)
                                        : angle;
}

}  // namespace

double ExclusiveRotateZoomTiltRecognizer::Factors::of(GestureType gesture) const {
    if (gesture == GestureType::Rotate) return rotate;
    return gesture == GestureType::Zoom ? zoom : tilt;
}

// A gesture must reach its own threshold and beat the stronger rival by more than kLead. With
// rotate 1.5, zoom 0.6 and tilt 0.2 the rotation leads, as 1.5 > 1.4; with zoom at 0.8 nothing
// leads yet. At most one can qualify, so the order of the tests does not matter.
std::optional<GestureType> ExclusiveRotateZoomTiltRecognizer::Factors::leader() const {
    const auto leads = [](double factor, double rival, double otherRival) {
        return factor >= 1.0 && factor > std::max(rival, otherRival) + kLead;
    };
    if (leads(rotate, zoom, tilt)) return GestureType::Rotate;
    if (leads(zoom, rotate, tilt)) return GestureType::Zoom;
    if (leads(tilt, rotate, zoom)) return GestureType::Tilt;
    return std::nullopt;
}

ExclusiveRotateZoomTiltRecognizer::ExclusiveRotateZoomTiltRecognizer(
    GestureRecognizerManager& manager, float dpi)
    : GestureRecognizerBase(manager, dpi,
                            {.name = "ExclusiveRotateZoomTiltRecognizer",
                             .type = GestureType::RotateZoomTilt,
                             .touchCount = kFingerCount}) {}

ExclusiveRotateZoomTiltRecognizer::FingerPair ExclusiveRotateZoomTiltRecognizer::_PairOf(
    const TouchEvent& event) {
    const auto [first, second] = firstTwoDownPositions(event.points);
    return {first, second};
}

// A pan in progress blocks both the choice and the further steps.
bool ExclusiveRotateZoomTiltRecognizer::canRecognize() const {
    return GestureRecognizerBase::canRecognize() && !_isAnyProcessing({GestureType::Pan});
}

// Before the choice all three gestures get the state; after it only the chosen one does, and the
// others keep what they had.
void ExclusiveRotateZoomTiltRecognizer::_publishState(RecognizerState state) {
    for (const GestureType gesture : kGestures) {
        if (!_chosen || gesture == *_chosen) _board->setState(gesture, state);
    }
}

void ExclusiveRotateZoomTiltRecognizer::update(const TouchEvent& event) {
    const bool twoFingers = event.touchCount == kFingerCount;
    if (event.phase == TouchEventPhase::Moved) {
        if (twoFingers) _onMove(_PairOf(event));
    } else if (twoFingers) {
        // The manager counts after taking out a lifted finger, so this is reached by a second
        // finger coming down and also by a third going up.
        _begin(_PairOf(event));
    } else if (isLift(event.phase)) {
        _onLift();
    } else {
        // A press that does not make two fingers, such as a third one, drops the gesture without a
        // Succeeded.
        reset();
    }
}

void ExclusiveRotateZoomTiltRecognizer::_begin(const FingerPair& fingers) {
    // Cleared first, so that Possible is written for all three gestures.
    _chosen.reset();
    _setState(RecognizerState::Possible);
    _start = _previous = _reported = fingers;
    _initGestureInfo(fingers);
}

void ExclusiveRotateZoomTiltRecognizer::_initGestureInfo(const FingerPair& fingers) {
    _rotationSum = 0.0F;
    _tiltSum = 0.0F;
    _board->initRotation(fingers.center(), fingers.span().length());
    _board->initTilt(fingers.center());
    _board->initZoom(fingers.span().length(), fingers.center());
}

void ExclusiveRotateZoomTiltRecognizer::_onLift() {
    if (_isRunning()) {
        // Written while _chosen is still set, so that only the chosen gesture succeeds on the
        // board.
        _setState(RecognizerState::Succeeded);
        // A delay that is already set is left alone and does not start over.
        if (!_manager.hasPanDelay()) {
            _manager.setPanDelay();
            _timer.start();
        }
    }
    _chosen.reset();
}

void ExclusiveRotateZoomTiltRecognizer::_onMove(const FingerPair& fingers) {
    if (getState() == RecognizerState::Possible && canRecognize()) {
        _chosen = _measure(fingers).leader();
        if (_chosen) {
            _setState(RecognizerState::Began);
            _doGestureRecognized(fingers);
        }
    } else if (_chosen && canRecognize() && _measure(fingers).of(*_chosen) >= 1.0) {
        _setState(RecognizerState::Changed);
        _doGestureRecognized(fingers);
    }
    // Updated last, since the measuring and reporting above compare with the move before.
    _previous = fingers;
}

ExclusiveRotateZoomTiltRecognizer::Factors ExclusiveRotateZoomTiltRecognizer::_measure(
    const FingerPair& fingers) const {
    // Once running, a step takes a tenth of the starting threshold: a zoom starts at 0.9 mm of
    // spread and goes on at 0.09 mm.
    const double share = _isRunning() ? kStepShare : 1.0;
    const Vector2f span = fingers.span();
    const Vector2f reportedSpan = _reported.span();

    const double turn = std::abs(turnBetween(_start.span(), span));
    // The turn that carries a finger kRotateStart sideways, so fingers far apart need a smaller
    // angle: at 40 mm it is atan(0.85 / 40), about 0.021 rad. With a span of 0, atan2 still gives
    // a quarter turn.
    const double startTurn = std::atan2(kRotateStart, _toMillimetres(_previous.span().length()));
    const double spread = _toMillimetres(std::abs(span.length() - reportedSpan.length()));

    // The finger that has moved further up or down counts. Turning the pair moves fingers up and
    // down too, so a share for that is taken off below.
    const float rise = std::max(std::abs(fingers.first.y - _start.first.y),
                                std::abs(fingers.second.y - _start.second.y));
    // Millimetres taken from pixels, which keeps the discount small; the thresholds are tuned to
    // it.
    const double riseByTurning =
        std::tan(kTiltTurnShare * std::abs(turnBetween(reportedSpan, span))) *
        _toMillimetres(reportedSpan.length());
    const double tilt = _toMillimetres(rise - static_cast<float>(riseByTurning));

    return {.rotate = turn / (startTurn * share),
            .zoom = spread / (kZoomStart * share),
            .tilt = tilt / (kTiltStart * share)};
}

void ExclusiveRotateZoomTiltRecognizer::_doGestureRecognized(const FingerPair& fingers) {
    const float distance = fingers.span().length();
    if (_chosen == GestureType::Rotate) {
        _rotationSum += static_cast<float>(turnBetween(_previous.span(), fingers.span()));
        _board->addRotation(_rotationSum, fingers.center(), distance);
    } else if (_chosen == GestureType::Zoom) {
        // The zoom takes the whole distance in pixels, as initZoom() did, and so needs no running
        // sum.
        _board->addZoom(distance, _previous.center());
    } else {
        // A centre whose y falls from 500 to 460 adds 40 * 0.0025 = 0.1.
        _tiltSum += (_previous.center().y - fingers.center().y) * kTiltPerPixel;
        _board->addTilt(_tiltSum);
    }
    _reported = fingers;
    _requestCancelExclusiveGestures(
        {GestureType::TwoFingerSingleTap, GestureType::TwoFingerDoubleTap});
}

void ExclusiveRotateZoomTiltRecognizer::updateTimer() {
    if (_timer.exceeds(kPanDelay)) _endPanDelay();
}

// The manager's delay and the timer end together, since reset() takes a running timer as the sign
// that this recogniser set the delay.
void ExclusiveRotateZoomTiltRecognizer::_endPanDelay() {
    _manager.clearPanDelay();
    _timer.stop();
}

void ExclusiveRotateZoomTiltRecognizer::cancel() {
    // The state stays Cancelled, so the fingers that are down cannot be chosen again until
    // _begin() or reset() makes it Possible.
    _setState(RecognizerState::Cancelled);
    _chosen.reset();
}

void ExclusiveRotateZoomTiltRecognizer::reset() {
    _setState(RecognizerState::Possible);
    _chosen.reset();
    if (_timer.isRunning()) _endPanDelay();
}

}  // namespace zarvo::app::input::touch
