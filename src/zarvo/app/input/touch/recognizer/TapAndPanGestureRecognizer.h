#pragma once

#include "zarvo/app/input/touch/recognizer/TapGestureRecognizerBase.h"

namespace zarvo::app::input::touch {

/// Recognises the one-finger zoom: a tap, and a second press near it that drags up or down.
/// It writes the board's zoom.
class TapAndPanGestureRecognizer final : public TapGestureRecognizerBase {
public:
    TapAndPanGestureRecognizer(GestureRecognizerManager& manager, float dpi);

    bool canRecognize() const override;
    void update(const TouchEvent& event) override;
    void updateTimer() override;

private:
    void _onPress(const TouchEvent& event);
    void _countPress(const Vector2f& position);
    void _onMove(const Vector2f& position);
    void _onLift(const TouchEvent& event);
    /// Takes the finger's position; at a press, also as the press and the step reference.
    void _updateTouchPoints(const Vector2f& position, bool init);
    /// Starts the board's zoom at the step reference.
    void _initGestureInfo();
    /// Reports the zoom that the finger has dragged since the second press.
    void _updateGestureInfo();

    /// Of the finger, at the last event.
    Vector2f _position;
    Vector2f _firstPress;
    Vector2f _lastPress;
    Vector2f _lastStep;
};

}  // namespace zarvo::app::input::touch
