#pragma once

#include "zarvo/app/input/touch/EventInfo.h"
#include "zarvo/app/input/touch/GestureType.h"
#include "zarvo/base/event/IEventDispatcher.h"

namespace zarvo::app::input::touch {

/// The gesture board of one view, as its readers see it. The recognisers write it during a frame's
/// input step, and camera controllers and managers read it later in that frame.
class ITouchEventManager : public virtual base::event::IEventDispatcher {
public:
    /// Whether the gesture is to be acted on in this frame. Asking is not free of effect: a pan or
    /// drag that ended with movement left over is reported to the first asker only.
    virtual bool isProcessing(GestureType type) = 0;
    [[nodiscard]] virtual const EventInfo& getEventInfo() const = 0;
    /// The gesture that the tap positions belong to.
    [[nodiscard]] virtual GestureType getTapType() const = 0;

    // Whether the first finger of a sequence came down or lifted in this frame.
    [[nodiscard]] virtual bool isFirstTouchStarted() const = 0;
    [[nodiscard]] virtual bool isFirstTouchEnded() const = 0;
    /// Where the first finger is, or where it lifted.
    [[nodiscard]] virtual Vector2f getFirstTouchPoint() const = 0;

    // Keeps the recognisers from writing in between. The lock is not recursive.
    virtual void getLock() = 0;
    virtual void releaseLock() = 0;

    /// Ends the writing of one touch event.
    virtual void finishWrite() = 0;
    /// Forgets what holds for one frame only: the taps and the first-touch flags.
    virtual void finishRead() = 0;
    /// Turns every RecognizerState::Succeeded into Ended.
    virtual void clearSucceeded() = 0;
};

}  // namespace zarvo::app::input::touch
