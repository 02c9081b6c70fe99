#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "zarvo/app/input/touch/TapPoint.h"
#include "zarvo/app/input/touch/recognizer/GestureRecognizerBase.h"

namespace zarvo::app::input::touch {

/// The kinds of tap. Each has the number of its GestureType.
enum class TapType : std::uint32_t {
    OneFingerSingleTap = 0,
    OneFingerDoubleTap = 1,
    TwoFingerSingleTap = 2,
    TwoFingerDoubleTap = 3,
    LongTap = 4,
};

/// Keeps track of where fingers came down and which spots were tapped how often.
class TapGestureRecognizerBase : public GestureRecognizerBase {
public:
    void reset() override;

protected:
    /// `slop` is the radius in millimetres within which touches are at the same spot.
    TapGestureRecognizerBase(GestureRecognizerManager& manager, float dpi, const Gesture& gesture,
                             float slop);

    [[nodiscard]] bool _isWithinSlop(const Vector2f& from, const Vector2f& to) const;
    /// Counts a tap at the spot near the position, or at a new one.
    void _addToTapPointList(const Vector2f& position);
    [[nodiscard]] bool _isOnTapPoint(const Vector2f& position) const;
    /// Whether there is a spot for each finger, each tapped just as often as the gesture needs.
    [[nodiscard]] bool _areTapsComplete() const;
    /// Whether a finger has left the spot where it came down.
    [[nodiscard]] bool _hasStrayed(const TouchPoints& points) const;
    /// Reports the tap: puts the tapped spots on the board for this frame.
    void _doGestureRecognized();

    std::map<int, Vector2f> _touchStarts;
    std::vector<TapPoint> _taps;
    unsigned int _tapsDone = 0;

private:
    const float _slop;
};

}  // namespace zarvo::app::input::touch
