#include "zarvo/app/input/touch/recognizer/TapGestureRecognizerBase.h"

#include <algorithm>

namespace zarvo::app::input::touch {

namespace {

constexpr std::size_t kMaxTapPoints = 10;

}  // namespace

TapGestureRecognizerBase::TapGestureRecognizerBase(GestureRecognizerManager& manager, float dpi,
                                                   const Gesture& gesture, float slop)
    : GestureRecognizerBase(manager, dpi, gesture), _slop(slop) {
    _board->setState(gesture.type, RecognizerState::Possible);
}

void TapGestureRecognizerBase::reset() {
    _taps.clear();
    _touchStarts.clear();
    _tapsDone = 0;
    _timer.stop();
    _setState(RecognizerState::Possible);
}

bool TapGestureRecognizerBase::_isWithinSlop(const Vector2f& from, const Vector2f& to) const {
    return _millimetresBetween(from, to) <= _slop;
}

void TapGestureRecognizerBase::_addToTapPointList(const Vector2f& position) {
    const auto spot = std::ranges::find_if(
        _taps, [&](const TapPoint& tap) { return _isWithinSlop(tap.position, position); });
    if (spot != _taps.end()) {
        ++spot->tapCount;
    } else if (_taps.size() < kMaxTapPoints) {
        _taps.push_back({.position = position});
    }
}

bool TapGestureRecognizerBase::_isOnTapPoint(const Vector2f& position) const {
    return std::ranges::any_of(
        _taps, [&](const TapPoint& tap) { return _isWithinSlop(tap.position, position); });
}

bool TapGestureRecognizerBase::_areTapsComplete() const {
    const auto isComplete = [this](const TapPoint& tap) {
        return tap.tapCount == static_cast<int>(getRequiredTapcount());
    };
    return _taps.size() == getRequiredTouchCount() && std::ranges::all_of(_taps, isComplete);
}

bool TapGestureRecognizerBase::_hasStrayed(const TouchPoints& points) const {
    return std::ranges::any_of(_touchStarts, [&](const auto& start) {
        const auto now = points.find(start.first);
        return now != points.end() && !_isWithinSlop(start.second, now->second.position);
    });
}

void TapGestureRecognizerBase::_doGestureRecognized() {
    _board->setTapPos(_taps, getType());
}

}  // namespace zarvo::app::input::touch
