#pragma once

#include <list>
#include <memory>
#include <type_traits>
#include <utility>

#include "zarvo/base/event/Event.h"
#include "zarvo/base/functional/Delegate.h"

namespace zarvo::base::event {

/// Hears `dispatch(event)`.
using EventListener = functional::Delegate<void(const Event&)>;
/// Hears `dispatch(event, payload)`.
using PayloadListener =
    functional::Delegate<void(const Event&, const std::shared_ptr<object::IObject>&)>;

using EventListenerList = std::list<std::shared_ptr<EventListener>>;

/// Makes a listener of a callable that takes `()`, `(event)` or `(event, payload)`.
template <class Callable>
[[nodiscard]] auto makeListener(Callable callable) {
    if constexpr (std::is_invocable_v<Callable&, const Event&>) {
        return std::make_shared<EventListener>(std::move(callable));
    } else if constexpr (std::is_invocable_v<Callable&>) {
        return std::make_shared<EventListener>(
            [callable = std::move(callable)](const Event&) mutable { callable(); });
    } else {
        return std::make_shared<PayloadListener>(std::move(callable));
    }
}

/// The same for a member function. The target is not kept alive.
template <class Target, class Method>
[[nodiscard]] auto makeListener(Target* target, Method method) {
    return makeListener(std::bind_front(method, target));
}

/// Keeps a listener registered until it is reset or destroyed. From then on the listener is not
/// called, not even by a running dispatch. It may outlive the dispatcher.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<functional::DelegateHandle> listener)
        : _listener(std::move(listener)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

    void reset();

    /// Whether the listener is still registered.
    explicit operator bool() const { return !_listener.expired(); }

private:
    std::weak_ptr<functional::DelegateHandle> _listener;
};

}  // namespace zarvo::base::event
