#pragma once
#pragma GCC visibility push(default)

#include <functional>
#include <utility>

#include "zarvo/platform/Geometry.h"

namespace zarvo::platform {

enum class UIGestureRecognizerState {
    possible = 0,
    began = 1,
    changed = 2,
    ended = 3,
    cancelled = 4
};

/// Reports continuous scrolling with a pointer device, such as two fingers on a touchpad, to the
/// view that it was added to. Main thread only.
class UIPanGestureRecognizer {
public:
    using Action = std::function<void(const UIPanGestureRecognizer&)>;

    explicit UIPanGestureRecognizer(Action action) : _action(std::move(action)) {}

    [[nodiscard]] UIGestureRecognizerState state() const { return _state; }

    /// The way scrolled since the gesture began, in points.
    [[nodiscard]] CGPoint translation() const { return _translation; }

    /// In points per second.
    [[nodiscard]] CGPoint velocity() const { return _velocity; }

    /// Takes the next state of the gesture and runs the action.
    void update(UIGestureRecognizerState state, CGPoint translation, CGPoint velocity) {
        _state = state;
        _translation = translation;
        _velocity = velocity;
        _action(*this);
    }

private:
    Action _action;
    UIGestureRecognizerState _state = UIGestureRecognizerState::possible;
    CGPoint _translation;
    CGPoint _velocity;
};

}  // namespace zarvo::platform

#pragma GCC visibility pop
