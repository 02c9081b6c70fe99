#pragma once

#include "zarvo/app/input/touch/GestureType.h"
#include "zarvo/app/input/touch/TouchPoint.h"
#include "zarvo/base/object/IObject.h"

namespace zarvo::app::input::touch {

/// One touch event as the recognisers see it.
struct TouchEvent {
    TouchEventPhase phase = TouchEventPhase::Began;
    int id = kNoTouchId;
    /// Never empty: a lifted finger is still among them.
    TouchPoints points{};
    /// The fingers that are down after the event.
    unsigned int touchCount = 0;

    /// The finger that came down or lifted. Not for a move.
    [[nodiscard]] const TouchPoint& point() const { return points.at(id); }
    /// The finger with the lowest id.
    [[nodiscard]] const TouchPoint& firstPoint() const { return points.begin()->second; }
};

/// Watches a view's touches for one gesture and writes what it finds to the gesture board.
/// A GestureRecognizerManager owns it and runs it during the frame's input step.
class IGestureRecognizer : public virtual base::object::IObject {
public:
    [[nodiscard]] virtual GestureType getType() const = 0;
    [[nodiscard]] virtual RecognizerState getState() const = 0;
    [[nodiscard]] virtual unsigned int getRequiredTouchCount() const = 0;
    [[nodiscard]] virtual unsigned int getRequiredTapcount() const = 0;

    /// False while it is disabled, told to skip, or a rival gesture is under way.
    [[nodiscard]] virtual bool canRecognize() const = 0;
    [[nodiscard]] virtual bool isRecognizing() const = 0;

    /// The manager's clock, in milliseconds, at the event it is about to feed.
    virtual void setTime(double time) = 0;
    virtual void update(const TouchEvent& event) = 0;
    /// Once per frame, for what the passing of time decides.
    virtual void updateTimer() = 0;
    /// Gives way to another gesture.
    virtual void cancel() = 0;
    virtual void reset() = 0;

    virtual void enable() = 0;
    virtual void disable() = 0;
    [[nodiscard]] virtual bool isEnabled() const = 0;
    /// Refuses to recognise until that time of the manager's clock.
    virtual void setSkipGestureTime(double until) = 0;
};

}  // namespace zarvo::app::input::touch
