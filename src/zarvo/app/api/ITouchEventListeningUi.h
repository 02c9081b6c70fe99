#pragma once

#include "zarvo/app/input/touch/TouchPoint.h"
#include "zarvo/base/object/IObject.h"

namespace zarvo::app::api {

/// What a manager adds to be fed the raw touches of its view by the engine's touch receiver.
class ITouchEventListeningUi : public virtual base::object::IObject {
public:
    /// `points` are all fingers on the view and `id` is the one that came down or lifted; a move
    /// has no id. True keeps the event from the listeners that follow.
    virtual bool onTouchEvent(input::touch::TouchEventPhase phase, int id,
                              const input::touch::TouchPoints& points) = 0;
    /// The fingers that are down will not be heard of again.
    virtual void resetTouchEvents() = 0;
};

}  // namespace zarvo::app::api
