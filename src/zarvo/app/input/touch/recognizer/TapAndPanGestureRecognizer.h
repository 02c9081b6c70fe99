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
    void _reportStep(const Vector2f& position);

    Vector2f _firstPress;
    Vector2f _lastPress;
    Vector2f _lastStep;
};

}  // namespace zarvo::app::input::touch
