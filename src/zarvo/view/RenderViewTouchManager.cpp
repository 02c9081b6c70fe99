/*
 * Turns touches into events that the owning view itself dispatches.
 */
#include "zarvo/view/RenderViewTouchManager.h"

#include "zarvo/view/event/RenderViewEvents.h"

namespace zarvo::view {

void RenderViewTouchManager::sendTapEvent(const Vector2f& point) {
    _view.dispatch(event::RenderViewInteractionEvent(_view, ViewEvent::Tapped, point));
}

void RenderViewTouchManager::setFocus(bool focused, const Vector2f& point) {
    if (focused == _focused) return;
    // The flag changes before the dispatch, so listeners that ask isFocused get the new state.
    _focused = focused;
    _view.dispatch(event::FocusChangedEvent(_view, focused, point));
}

}  // namespace zarvo::view
