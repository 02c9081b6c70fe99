/*
 * Forwards the dispatcher interface to one registry held by value, so that a class gains event
 * dispatch by deriving from the template. The type of the listener picks the overload, and with it
 * the plain or the payload group; each of the two dispatch calls reaches one group. Listeners can
 * be added and removed while dispatch is deactivated.
 */
#pragma once

#include "zarvo/base/event/IEventDispatcher.h"
#include "zarvo/base/event/ListenerRegistry.h"
#include "zarvo/base/object/ObjectBase.h"

namespace zarvo::base::event {

/// Implements IEventDispatcher for I, an interface derived from it.
template <class I = IEventDispatcher>
class EventDispatcherBase : public object::ObjectBase<I> {
public:
    void addEventListener(EventType type, const std::shared_ptr<EventListener>& listener) override {
        _listenerRegistry.add(type, listener);
    }
    void addEventListener(EventType type,
                          const std::shared_ptr<PayloadListener>& listener) override {
        _listenerRegistry.add(type, listener);
    }

    void removeEventListener(EventType type,
                             const std::shared_ptr<EventListener>& listener) override {
        _listenerRegistry.remove(type, listener);
    }
    void removeEventListener(EventType type,
                             const std::shared_ptr<PayloadListener>& listener) override {
        _listenerRegistry.remove(type, listener);
    }

    void clear() override { _listenerRegistry.clear(); }

    void dispatch(const Event& event) override { _listenerRegistry.dispatch(event); }
    void dispatch(const Event& event, const std::shared_ptr<object::IObject>& payload) override {
        _listenerRegistry.dispatch(event, payload);
    }

    void activateDispatch() override { _listenerRegistry.setActive(true); }
    // Later dispatches return at once, but one that is already running still reaches its remaining
    // listeners.
    void deactivateDispatch() override { _listenerRegistry.setActive(false); }

    std::shared_ptr<EventListenerList> getEventListeners(EventType type) override {
        return _listenerRegistry.plainListeners(type);
    }

private:
    // A copied registry starts empty and active; assigning to one leaves its own listeners in
    // place.
    ListenerRegistry _listenerRegistry;
};

}  // namespace zarvo::base::event
