#pragma once

#include <cstdint>
#include <map>

#include "zarvo/math/algebra/Vector.h"

namespace zarvo::app::input::touch {

enum class TouchEventPhase : std::uint32_t { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

/// Whether the finger leaves the screen in this phase.
[[nodiscard]] constexpr bool isLift(TouchEventPhase phase) {
    return phase == TouchEventPhase::Ended || phase == TouchEventPhase::Cancelled;
}

/// The id that a move event carries, since it is about all points.
inline constexpr int kNoTouchId = -1;
inline constexpr Vector2f kNoPosition{-1.0F, -1.0F};

/// One finger, as of its last event.
struct TouchPoint {
    TouchEventPhase phase = TouchEventPhase::Began;
    Vector2f position = kNoPosition;  ///< In the view's own pixels.
    int id = kNoTouchId;
    double timeStamp = 0.0;       ///< In milliseconds.
    double beganTimeStamp = 0.0;  ///< In milliseconds.

    [[nodiscard]] bool isDown() const { return !isLift(phase); }
};

/// The fingers on one view by id. A lifted one is still there during its own last event.
using TouchPoints = std::map<int, TouchPoint>;

}  // namespace zarvo::app::input::touch
