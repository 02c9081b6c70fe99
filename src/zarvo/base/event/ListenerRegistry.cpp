/*
 * Keeps listeners in one channel per event type and signature and calls them in list order. A call
 * goes from the registry through the table of its signature to the channel, which counts how
 * deeply its dispatches are nested. While that count is above zero, additions and removals are
 * queued, and the outermost dispatch applies them as it ends. Clearing does not wait: it swaps in
 * a new list at once, and the running loop stops when the current listener returns.
 */
#include "zarvo/base/event/ListenerRegistry.h"

#include <bit>
#include <unordered_map>

namespace zarvo::base::event {
namespace {

/// The listeners of one signature for one event type.
template <class Listener>
class Channel {
public:
    using Handle = std::shared_ptr<Listener>;
    using List = std::list<Handle>;

    // The sweep runs only when the size is a power of two, which keeps its cost per addition low.
    // With 4 listeners, 3 of them disconnected, the next add leaves 2; with 4 connected ones, add
    // sweeps again at 8.
    void add(const Handle& listener) {
        if (_depth > 0) {
            _added.push_back(listener);
            return;
        }
        // Ended subscriptions would pile up on a type that is never dispatched.
        if (std::has_single_bit(_listeners->size())) _dropDisconnected();
        _listeners->push_back(listener);
    }

    void remove(const Handle& listener) {
        if (_depth > 0) {
            _removed.push_back(listener);
        } else {
            _listeners->remove(listener);
        }
    }

    /// Moves every listener to `dropped`. The old list is left empty for whoever still holds it.
    void clearInto(List& dropped) {
        dropped.splice(dropped.end(), *_listeners);
        dropped.splice(dropped.end(), _added);
        dropped.splice(dropped.end(), _removed);
        _listeners = std::make_shared<List>();
    }

    template <class... Args>
    void dispatch(const Args&... args) {
        const DispatchScope scope(*this);
        // A clear() during the dispatch empties this list and replaces it.
        const auto listeners = _listeners;
        for (const Handle& each : *listeners) {
            if (!each) continue;
            // Held here, since a listener's call to clear() drops the list's own handle to it.
            const Handle listener = each;
            if (listener->isConnected()) (*listener)(args...);
            // Erasing here could invalidate the loop of this or an outer dispatch, so the entry is
            // only noted for the sweep at the end.
            _sawDisconnected |= !listener->isConnected();
            // After a clear() the loop's iterator stands on a node moved out of this list, so it
            // must not be advanced.
            if (listeners != _listeners) return;
        }
    }

    const std::shared_ptr<List>& listeners() {
        if (_depth == 0) _dropDisconnected();
        return _listeners;
    }

private:
    struct DispatchScope {
        explicit DispatchScope(Channel& channel) : channel(channel) { ++channel._depth; }
        ~DispatchScope() {
            // A nested dispatch brings the count from 2 to 1 and leaves the queues alone, as the
            // outer loop still walks the list. Being in a destructor, this also runs when a
            // listener throws.
            if (--channel._depth == 0) channel._applyPendingChanges();
        }
        Channel& channel;
    };

    void _applyPendingChanges() {
        // Holds the removed handles until the return, so a listener that dies with its last handle
        // does so after the queues are applied.
        const List removed = std::exchange(_removed, {});
        for (const Handle& listener : removed) {
            _listeners->remove(listener);
        }
        _listeners->splice(_listeners->end(), _added);
        if (std::exchange(_sawDisconnected, false)) _dropDisconnected();
    }

    void _dropDisconnected() {
        // Null entries stay; the dispatch loop skips them.
        _listeners->remove_if([](const Handle& each) { return each && !each->isConnected(); });
    }

    std::shared_ptr<List> _listeners = std::make_shared<List>();
    List _added;
    List _removed;
    int _depth = 0;
    bool _sawDisconnected = false;
};

/// Channels are never erased, so a dispatch can rely on its own staying where it is.
template <class Listener>
using Table = std::unordered_map<std::uint32_t, Channel<Listener>>;

template <class Listener>
Channel<Listener>* find(Table<Listener>& table, std::uint32_t type) {
    const auto found = table.find(type);
    return found == table.end() ? nullptr : &found->second;
}

}  // namespace

struct ListenerRegistry::Tables {
    Table<EventListener> plain;
    Table<PayloadListener> payload;
};

ListenerRegistry::ListenerRegistry() = default;

// The silenced state is not copied either: the copy starts active.
ListenerRegistry::ListenerRegistry(const ListenerRegistry&) {}

// A running dispatch shares the tables and would go on calling listeners; clear() makes it stop.
ListenerRegistry::~ListenerRegistry() {
    clear();
}

void ListenerRegistry::add(EventType type, const std::shared_ptr<EventListener>& listener) {
    _ensureTables().plain[type].add(listener);
}

void ListenerRegistry::add(EventType type, const std::shared_ptr<PayloadListener>& listener) {
    _ensureTables().payload[type].add(listener);
}

void ListenerRegistry::remove(EventType type, const std::shared_ptr<EventListener>& listener) {
    if (!_tables) return;
    if (auto* channel = find(_tables->plain, type)) channel->remove(listener);
}

void ListenerRegistry::remove(EventType type, const std::shared_ptr<PayloadListener>& listener) {
    if (!_tables) return;
    if (auto* channel = find(_tables->payload, type)) channel->remove(listener);
}

void ListenerRegistry::clear() {
    if (!_tables) return;
    // Destroyed last: what a listener captured may call back into the dispatcher as it dies.
    Channel<EventListener>::List plain;
    Channel<PayloadListener>::List payload;
    // Channels stay in the tables and only their lists are replaced, so a dispatch still on the
    // stack keeps a valid channel.
    for (auto& [type, channel] : _tables->plain) {
        channel.clearInto(plain);
    }
    for (auto& [type, channel] : _tables->payload) {
        channel.clearInto(payload);
    }
}

void ListenerRegistry::dispatch(const Event& event) {
    if (!_active || !_tables) return;
    const auto tables = _tables;
    if (auto* channel = find(tables->plain, event.type)) channel->dispatch(event);
}

void ListenerRegistry::dispatch(const Event& event,
                                const std::shared_ptr<object::IObject>& payload) {
    if (!_active || !_tables) return;
    const auto tables = _tables;
    if (auto* channel = find(tables->payload, event.type)) channel->dispatch(event, payload);
}

std::shared_ptr<EventListenerList> ListenerRegistry::plainListeners(EventType type) {
    auto* channel = _tables ? find(_tables->plain, type) : nullptr;
    return channel ? channel->listeners() : std::make_shared<EventListenerList>();
}

ListenerRegistry::Tables& ListenerRegistry::_ensureTables() {
    if (!_tables) _tables = std::make_shared<Tables>();
    return *_tables;
}

}  // namespace zarvo::base::event
