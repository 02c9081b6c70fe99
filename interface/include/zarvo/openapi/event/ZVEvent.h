#pragma once
#pragma GCC visibility push(default)

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace zarvo::openapi {

/// Stands for one registration of an event handler, which the host may keep as long as it likes.
/// Dropping it changes nothing.
class DisposableEventHandler {
public:
    virtual ~DisposableEventHandler() = default;

    /// Removes the handler. An event that is being raised right now still calls it.
    virtual void dispose() = 0;
};

using EventHandle = std::shared_ptr<DisposableEventHandler>;

/// Handlers that are called with a `Param`, in the order they were added. The object that raises
/// it owns it. Main thread only; it is raised during turns of the run loop.
///
/// Every `add...EventHandler` of the library takes what `addHandler` takes.
template <class Param>
class ZVEvent {
public:
    ZVEvent() = default;
    ZVEvent(const ZVEvent&) = delete;
    ZVEvent& operator=(const ZVEvent&) = delete;

    /// The target is held weakly, and the handler is skipped once the target is gone. The handler
    /// is a member function of the target that takes `(const Param&)`, or a lambda that takes
    /// `(Target&, const Param&)` or `(const Param&)`.
    template <class Target, class Handler>
    EventHandle addHandler(const std::shared_ptr<Target>& target, Handler handler) {
        auto call = [weak = std::weak_ptr(target),
                     handler = std::move(handler)](const Param& param) mutable {
            const auto alive = weak.lock();
            if (!alive) return;
            if constexpr (std::is_invocable_v<Handler&, Target&, const Param&>) {
                std::invoke(handler, *alive, param);
            } else {
                handler(param);
            }
        };
        if (!_eventHandlers) _eventHandlers = std::make_shared<EventHandlers>();
        return _eventHandlers->emplace_back(
            std::make_shared<ZVEventHandlerWrapper>(std::move(call), _eventHandlers));
    }

    /// Handlers may add and dispose of handlers, and even destroy the event.
    void raise(const Param& param) const {
        if (!_eventHandlers) return;
        const EventHandlers records = *_eventHandlers;
        for (const auto& record : records) {
            record->invoke(param);
        }
    }

    void removeAllHandlers() { _eventHandlers.reset(); }

private:
    class ZVEventHandlerWrapper;
    using EventHandlers = std::vector<std::shared_ptr<ZVEventHandlerWrapper>>;

    class ZVEventHandlerWrapper final : public DisposableEventHandler {
    public:
        ZVEventHandlerWrapper(std::function<void(const Param&)> call,
                              std::weak_ptr<EventHandlers> owner)
            : _call(std::move(call)), _owner(std::move(owner)) {}

        void invoke(const Param& param) const { _call(param); }

        void dispose() override {
            if (const auto records = _owner.lock()) {
                std::erase_if(*records,
                              [this](const auto& record) { return record.get() == this; });
            }
        }

    private:
        std::function<void(const Param&)> _call;
        std::weak_ptr<EventHandlers> _owner;
    };

    // Made by the first handler: a map may hold many thousands of items that never get one.
    std::shared_ptr<EventHandlers> _eventHandlers;
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
