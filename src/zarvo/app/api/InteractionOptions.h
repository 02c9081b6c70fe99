#pragma once

#include <cstdint>

namespace zarvo::app::api {

/// What a finger did to an object of an interaction layer. The layer dispatches it as the argument
/// of a LayerEventType::Picked, with the object's hit as payload.
enum class TouchAction : std::int32_t { Press = 13, End = 14, Cancel = 15, Drag = 16 };

/// How a layer's objects react to fingers.
struct InteractionOptions {
    /// Keeps a finger that pressed an object from the gestures.
    bool consumeTouch = false;
    /// Sends a cancel for every move while the finger is off the object that it pressed.
    bool cancelOnLeave = false;
    /// Cannot be pressed while another finger is down.
    bool singleTouchOnly = false;
    /// Keeps the tap from also selecting what lies beneath.
    bool blockSelection = false;
    /// Sends a drag for every move, and the end wherever the finger lifts.
    bool draggable = false;
};

/// The behaviour of a button, which widget and billboard layers have.
inline constexpr InteractionOptions kButtonInteraction{
    .cancelOnLeave = true, .singleTouchOnly = true, .blockSelection = true};

}  // namespace zarvo::app::api
