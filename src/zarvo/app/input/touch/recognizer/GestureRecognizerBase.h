#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "zarvo/app/input/touch/TouchEventManager.h"
#include "zarvo/app/input/touch/recognizer/GestureTimer.h"
#include "zarvo/app/input/touch/recognizer/IGestureRecognizer.h"
#include "zarvo/base/object/ObjectBase.h"

namespace zarvo::app::input::touch {

class GestureRecognizerManager;

/// What all recognisers share: a state that is mirrored on the board, the switch, and the means to
/// measure in millimetres and to cancel rivals.
class GestureRecognizerBase : public base::object::ObjectBase<IGestureRecognizer> {
public:
    std::string toString() const override { return _gesture.name; }

    GestureType getType() const override { return _gesture.type; }
    RecognizerState getState() const override { return _state; }
    unsigned int getRequiredTouchCount() const override { return _gesture.touchCount; }
    unsigned int getRequiredTapcount() const override { return _gesture.tapCount; }

    bool canRecognize() const override;
    bool isRecognizing() const override { return _state == RecognizerState::Began; }
    void updateTimer() override {}
    void setTime(double time) override;
    /// The manager's clock at the last event it was fed, in milliseconds.
    [[nodiscard]] double getTime() const { return _time; }
    /// How many events it has been fed, each counted once even when fed again after a reset.
    [[nodiscard]] unsigned int getUpdateCount() const { return _updateCount; }
    void cancel() override;

    void enable() override { _enabled = true; }
    void disable() override;
    bool isEnabled() const override { return _enabled; }
    void setSkipGestureTime(double until) override { _skipUntil = until; }

protected:
    struct Gesture {
        const char* name = "";
        GestureType type = GestureType::None;
        unsigned int touchCount = 1;
        unsigned int tapCount = 1;
    };

    /// The manager must outlive the recogniser's use.
    GestureRecognizerBase(GestureRecognizerManager& manager, float dpi, const Gesture& gesture);

    void _setState(RecognizerState state);
    /// Writes the state to the board, under the recogniser's type unless overridden.
    virtual void _publishState(RecognizerState state) { _board->setState(getType(), state); }
    /// Whether the state is Began or Changed.
    [[nodiscard]] bool _isRunning() const;

    [[nodiscard]] bool _isAnyProcessing(std::initializer_list<GestureType> rivals) const;
    void _requestCancelExclusiveGestures(std::span<const GestureType> rivals);
    void _requestCancelExclusiveGestures(std::initializer_list<GestureType> rivals) {
        _requestCancelExclusiveGestures(std::span(rivals.begin(), rivals.size()));
    }

    [[nodiscard]] float _toMillimetres(float pixels) const { return pixels / _pixelsPerMillimetre; }
    [[nodiscard]] float _millimetresBetween(const Vector2f& from, const Vector2f& to) const {
        return _toMillimetres(from.distance(to));
    }

    GestureRecognizerManager& _manager;
    const std::shared_ptr<TouchEventManager> _board;
    GestureTimer _timer;

private:
    const Gesture _gesture;
    const float _pixelsPerMillimetre;
    RecognizerState _state = RecognizerState::Possible;
    double _time = 0.0;
    unsigned int _updateCount = 0;
    double _skipUntil = 0.0;
    bool _enabled = false;
};

}  // namespace zarvo::app::input::touch
