#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "zarvo/base/invoke/InvokableBase.h"

namespace zarvo::base::invoke {

/// A worker with a thread of its own, created stopped. A command's exception is logged.
/// A command must not stop, release or destroy the worker that runs it.
class AsyncInvokableWorker : public InvokableBase<IInvokable> {
public:
    /// A started, idle thread sleeps until a command arrives or its state changes, so an idle
    /// worker costs no processor time.
    explicit AsyncInvokableWorker(bool drainOnRelease);
    /// Waits for the running command and drops the rest.
    ~AsyncInvokableWorker() override;

    void invoke(const std::shared_ptr<command::ICommand>& command,
                Priority priority = Priority::Normal) override;

    void start() override;
    /// Returns once the thread has run or dropped everything queued before the call.
    void stop() override;
    void release() override;

private:
    enum class State { Stopped, Started, Stopping, Released };

    void _serve();
    bool _runMostUrgent();
    void _emptyQueues();
    void _endThread();

    std::mutex _mutex;
    std::condition_variable _wakeThread;
    std::condition_variable _stopped;
    State _state = State::Stopped;
    bool _commandArrived = false;
    std::thread _thread;
};

}  // namespace zarvo::base::invoke
