#pragma once

#include "zarvo/base/event/EventListener.h"

namespace zarvo::base::event {

/// Calls listeners by event type, in the order they were added. Belongs to one thread.
///
/// Changes to the type being dispatched wait until that dispatch ends, removals before additions.
/// So a removed listener may be called once more; a Subscription's never is.
class IEventDispatcher : public virtual object::IObject {
public:
    virtual void addEventListener(EventType type,
                                  const std::shared_ptr<EventListener>& listener) = 0;
    virtual void addEventListener(EventType type,
                                  const std::shared_ptr<PayloadListener>& listener) = 0;

    /// Removes every registration of the listener for the type.
    virtual void removeEventListener(EventType type,
                                     const std::shared_ptr<EventListener>& listener) = 0;
    virtual void removeEventListener(EventType type,
                                     const std::shared_ptr<PayloadListener>& listener) = 0;

    /// Removes all listeners, which ends any running dispatch.
    virtual void clear() = 0;

    /// Calls the plain listeners only.
    virtual void dispatch(const Event& event) = 0;
    /// Calls the payload listeners only.
    virtual void dispatch(const Event& event, const std::shared_ptr<object::IObject>& payload) = 0;

    virtual void activateDispatch() = 0;
    /// Silences the dispatcher; its listeners stay registered.
    virtual void deactivateDispatch() = 0;

    /// The live list of the type's plain listeners, or a detached empty one. It must not be
    /// changed while the type is being dispatched.
    virtual std::shared_ptr<EventListenerList> getEventListeners(EventType type) = 0;

    /// Listens for as long as the result is kept. Takes what makeListener() takes:
    ///
    ///     _onUpdate = engine.subscribe(EngineEvent::Update, this, &Animator::_step);
    template <class... Callable>
    Subscription subscribe(EventType type, Callable&&... callable) {
        const auto listener = makeListener(std::forward<Callable>(callable)...);
        addEventListener(type, listener);
        return Subscription(listener);
    }
};

}  // namespace zarvo::base::event
