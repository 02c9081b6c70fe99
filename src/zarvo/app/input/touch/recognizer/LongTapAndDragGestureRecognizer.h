#pragma once

#include "zarvo/app/input/touch/recognizer/GestureRecognizerBase.h"

namespace zarvo::app::input::touch {

/// Recognises a finger that rests for half a second and then drags. It writes the board's drag.
class LongTapAndDragGestureRecognizer final : public GestureRecognizerBase {
public:
    LongTapAndDragGestureRecognizer(GestureRecognizerManager& manager, float dpi);

    void update(const TouchEvent& event) override;
    void updateTimer() override;
    /// Only stops the wait; the state stands until the next press or lift.
    void reset() override { _timer.stop(); }

private:
    void _onPress(const TouchEvent& event);
    void _onMove(const Vector2f& position);

    /// The press, and later the end of the last reported step.
    Vector2f _anchor;
};

}  // namespace zarvo::app::input::touch
