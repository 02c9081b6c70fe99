#pragma once

#include <cstddef>
#include <cstdint>

namespace zarvo::app::input::touch {

enum class GestureType : std::uint32_t {
    OneFingerSingleTap = 0,
    OneFingerDoubleTap = 1,
    TwoFingerSingleTap = 2,
    TwoFingerDoubleTap = 3,
    LongTap = 4,
    Pan = 5,
    Rotate = 6,
    Zoom = 7,
    Tilt = 8,
    LongTapAndDrag = 9,
    RotateAndZoom = 10,   ///< No recogniser reports it, but a controller may be bound to it.
    TapAndPan = 11,       ///< The one-finger zoom.
    RotateZoomTilt = 12,  ///< Names the recogniser of those three; never on the board.
    None = 17,
};

/// The size of a table indexed by gesture type.
inline constexpr std::size_t kGestureTypeCount = static_cast<std::size_t>(GestureType::None) + 1;

enum class RecognizerState : std::uint32_t {
    Possible = 0,
    Began = 1,  ///< For taps: a candidate is being timed.
    Changed = 2,
    Ended = 3,
    Cancelled = 4,
    Succeeded = 5,  ///< The fingers lifted in this frame; it turns into Ended afterwards.
};

}  // namespace zarvo::app::input::touch
