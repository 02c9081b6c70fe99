/*
 * Ends subscriptions by disconnecting the listener itself, so the dispatcher need not be known or
 * alive.
 */
#include "zarvo/base/event/EventListener.h"

namespace zarvo::base::event {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Disconnects the listener held so far, which would otherwise stay connected.
        reset();
        _listener = std::move(other._listener);
    }
    return *this;
}

Subscription::~Subscription() {
    reset();
}

void Subscription::reset() {
    if (const auto listener = _listener.lock()) listener->disconnect();
    _listener.reset();
}

}  // namespace zarvo::base::event
