#pragma once

#include "zarvo/base/event/EventListener.h"

namespace zarvo::base::event {

/// The listeners of one dispatcher. Allocates nothing until the first is added, since most scene
/// nodes never get one. A copy starts empty: listeners registered with one object, not its clones.
class ListenerRegistry {
public:
    ListenerRegistry();
    ListenerRegistry(const ListenerRegistry&);
    ListenerRegistry& operator=(const ListenerRegistry&) { return *this; }
    ~ListenerRegistry();

    void add(EventType type, const std::shared_ptr<EventListener>& listener);
    void add(EventType type, const std::shared_ptr<PayloadListener>& listener);
    void remove(EventType type, const std::shared_ptr<EventListener>& listener);
    void remove(EventType type, const std::shared_ptr<PayloadListener>& listener);
    void clear();

    void dispatch(const Event& event);
    void dispatch(const Event& event, const std::shared_ptr<object::IObject>& payload);
    void setActive(bool active) { _active = active; }

    [[nodiscard]] std::shared_ptr<EventListenerList> plainListeners(EventType type);

private:
    struct Tables;

    Tables& _ensureTables();

    // Shared with running dispatches, because a listener may destroy the dispatcher.
    std::shared_ptr<Tables> _tables;
    bool _active = true;
};

}  // namespace zarvo::base::event
