#pragma once

#include "zarvo/base/event/Event.h"
#include "zarvo/math/algebra/Vector.h"
#include "zarvo/view/IRenderView.h"

namespace zarvo::view::event {

/// A touch on a render view, which is the event's sender.
class RenderViewInteractionEvent : public base::event::Event {
public:
    RenderViewInteractionEvent(IRenderView& view, ViewEvent type, const Vector2f& centerPoint)
        : Event(&view, type), _view(&view), _centerPoint(centerPoint) {}

    [[nodiscard]] IRenderView* getRenderView() const { return _view; }
    /// In pixels from the view's top left corner.
    [[nodiscard]] const Vector2f& getCenterPoint() const { return _centerPoint; }

private:
    IRenderView* _view;
    Vector2f _centerPoint;
};

/// A touch gave a render view the focus or took it away.
class FocusChangedEvent : public RenderViewInteractionEvent {
public:
    FocusChangedEvent(IRenderView& view, bool focused, const Vector2f& centerPoint)
        : RenderViewInteractionEvent(view, ViewEvent::FocusChanged, centerPoint),
          _focused(focused) {}

    [[nodiscard]] bool isFocused() const { return _focused; }

private:
    bool _focused;
};

}  // namespace zarvo::view::event
