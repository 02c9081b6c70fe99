#pragma once

#include "zarvo/app/input/touch/recognizer/TapGestureRecognizerBase.h"

namespace zarvo::app::input::touch {

/// Recognises a single or double tap of one or two fingers. A cancelled touch counts as a lift.
class TapGestureRecognizer final : public TapGestureRecognizerBase {
public:
    /// An `immediate` tap is reported at its last lift; any other waits out the tap window, in
    /// case a further tap follows. Throws std::logic_error for TapType::LongTap.
    TapGestureRecognizer(GestureRecognizerManager& manager, float dpi, TapType type,
                         bool immediate);

    bool canRecognize() const override;
    bool isRecognizing() const override;
    void update(const TouchEvent& event) override;
    void updateTimer() override;
    void reset() override;

private:
    struct Kind;

    static const Kind& _KindOf(TapType type);

    void _onPress(const TouchEvent& event);
    /// Settles what a further press means for the taps so far; true if it carries them on.
    bool _continuesTaps(const Vector2f& position);
    void _onLift(const TouchEvent& event);
    void _startCancelTimer() { _cancelTimer.start(); }
    void _stopCancelTimer() { _cancelTimer.stop(); }

    const Kind& _kind;
    const bool _immediate;
    /// All fingers are up and the tap window, which `_timer` counts from the first press, decides.
    bool _waiting = false;
    /// Runs while a finger is down: one that rests too long makes no tap.
    GestureTimer _cancelTimer;
};

}  // namespace zarvo::app::input::touch
