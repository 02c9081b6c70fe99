#pragma once

#include <optional>

#include "zarvo/app/input/touch/recognizer/GestureRecognizerBase.h"

namespace zarvo::app::input::touch {

/// Watches two fingers, decides once whether they rotate, zoom or tilt, and from then on reports
/// only that. Afterwards it holds the pan back a moment, so that a finger left on the screen does
/// not jerk the map.
class ExclusiveRotateZoomTiltRecognizer final : public GestureRecognizerBase {
public:
    ExclusiveRotateZoomTiltRecognizer(GestureRecognizerManager& manager, float dpi);

    bool canRecognize() const override;
    void update(const TouchEvent& event) override;
    void updateTimer() override;
    void cancel() override;
    void reset() override;

private:
    struct FingerPair {
        Vector2f first{};
        Vector2f second{};

        [[nodiscard]] Vector2f center() const { return (first + second) * 0.5F; }
        [[nodiscard]] Vector2f span() const { return first - second; }
    };

    /// How far each gesture has come, in multiples of its threshold.
    struct Factors {
        double rotate = 0.0;
        double zoom = 0.0;
        double tilt = 0.0;

        [[nodiscard]] double of(GestureType gesture) const;
        /// The gesture that has passed its threshold and is clearly ahead of the others.
        [[nodiscard]] std::optional<GestureType> leader() const;
    };

    static FingerPair _PairOf(const TouchEvent& event);

    void _publishState(RecognizerState state) override;

    void _begin(const FingerPair& fingers);
    /// Starts the board's rotation, tilt and zoom from the fingers as they are.
    void _initGestureInfo(const FingerPair& fingers);
    void _onLift();
    void _onMove(const FingerPair& fingers);
    [[nodiscard]] Factors _measure(const FingerPair& fingers) const;
    /// Reports a step of the chosen gesture.
    void _doGestureRecognized(const FingerPair& fingers);
    void _endPanDelay();

    std::optional<GestureType> _chosen;
    FingerPair _start;
    FingerPair _previous;  ///< At the last move.
    FingerPair _reported;  ///< At the last move that was a step.
    float _rotationSum = 0.0F;
    float _tiltSum = 0.0F;
};

}  // namespace zarvo::app::input::touch
