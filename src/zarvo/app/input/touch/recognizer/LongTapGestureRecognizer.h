#pragma once

#include "zarvo/app/input/touch/recognizer/TapGestureRecognizerBase.h"

namespace zarvo::app::input::touch {

/// Recognises one finger that rests for half a second, and reports it while it is still down.
class LongTapGestureRecognizer final : public TapGestureRecognizerBase {
public:
    LongTapGestureRecognizer(GestureRecognizerManager& manager, float dpi);

    bool canRecognize() const override;
    void update(const TouchEvent& event) override;
    void updateTimer() override;

private:
    void _onPress(const TouchEvent& event);
    void _fail();
};

}  // namespace zarvo::app::input::touch
