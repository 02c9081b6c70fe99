#pragma once

#include "zarvo/app/input/touch/recognizer/GestureRecognizerBase.h"

namespace zarvo::app::input::touch {

/// Follows the centre of a fixed number of fingers and adds its movement to the board's pan.
class PanGestureRecognizer final : public GestureRecognizerBase {
public:
    PanGestureRecognizer(GestureRecognizerManager& manager, float dpi, unsigned int touchCount);

    bool canRecognize() const override;
    void update(const TouchEvent& event) override;
    void cancel() override;
    void reset() override;

private:
    void _begin(const TouchEvent& event);
    /// Starts the board's pan at the centre.
    void _initGestureInfo(const TouchEvent& event);
    void _end(const TouchEvent& event);
    void _onMove(const TouchEvent& event);
    /// Reports the step from the previous centre to the centre.
    void _doGestureRecognized(double timeStamp);

    Vector2f _center;
    /// Where the last reported step ended, so that movement too small to report adds up.
    Vector2f _previousCenter;
    float _pathLength = 0.0F;
};

}  // namespace zarvo::app::input::touch
