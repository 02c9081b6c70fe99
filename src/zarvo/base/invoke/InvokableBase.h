#pragma once

#include <array>

#include "zarvo/base/concurrency/AtomicQueue.h"
#include "zarvo/base/event/EventDispatcherBase.h"
#include "zarvo/base/invoke/IInvokable.h"
#include "zarvo/base/toolkit/TimerT.h"

namespace zarvo::base::invoke {

/// The queues of a command worker. Derived classes decide when and where they are run.
template <class I = IInvokable>
class InvokableBase : public event::EventDispatcherBase<I> {
public:
    /// With `drainOnRelease`, stopping runs the queued commands instead of dropping them.
    explicit InvokableBase(bool drainOnRelease) : _drainOnRelease(drainOnRelease) {}

    void invoke(const std::shared_ptr<command::ICommand>& command,
                Priority priority = Priority::Normal) override {
        if (command) _queues.at(static_cast<std::size_t>(priority)).push(command);
    }

    void setExcutionTime(unsigned int milliseconds) override { _excutionTime = milliseconds; }

    /// Drops the queued commands, leaving their status and the listeners alone.
    void clear() override {
        for (auto& queue : _queues) {
            queue.clear();
        }
    }

    void excute() override {}
    void start() override {}
    void stop() override {}
    void release() override {}

protected:
    using CommandQueue = concurrency::AtomicQueue<std::shared_ptr<command::ICommand>>;

    std::array<CommandQueue, 3> _queues;  ///< Indexed by Priority.
    toolkit::Timer _stopwatch;
    unsigned int _excutionTime = 6;  ///< Milliseconds.
    const bool _drainOnRelease;
};

}  // namespace zarvo::base::invoke
