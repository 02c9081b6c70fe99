/*
 * Serves three command queues on one thread, steered by a state that `_mutex` guards. Callers
 * change the state or queue a command and then wake the thread; `_serve` reacts by sleeping,
 * running one command or emptying the queues. Commands run with the mutex unlocked, because a
 * command may call `invoke`, which takes it. `stop` waits for the thread to report back, while
 * `release` also ends the loop for good.
 */
#include "zarvo/base/invoke/AsyncInvokableWorker.h"

#include <exception>

#include "zarvo/common/Log.h"

namespace zarvo::base::invoke {
namespace {

void runLoggingFailure(command::ICommand& command) {
    try {
        command.excute();
    } catch (const std::exception& error) {
        common::log2Error(common::kCoreTag, "Command failed on a worker thread: %s", error.what());
    } catch (...) {
        common::log2Error(common::kCoreTag, "Command failed on a worker thread.");
    }
}

}  // namespace

// `_thread` is declared last, so the mutex, conditions and state exist before `_serve` first uses
// them.
AsyncInvokableWorker::AsyncInvokableWorker(bool drainOnRelease)
    : InvokableBase(drainOnRelease), _thread([this] { _serve(); }) {}

AsyncInvokableWorker::~AsyncInvokableWorker() {
    _endThread();
    _thread.join();
    // While the worker is still whole, since a dying command may invoke another.
    InvokableBase::clear();
}

void AsyncInvokableWorker::invoke(const std::shared_ptr<command::ICommand>& command,
                                  Priority priority) {
    const std::lock_guard guard(_mutex);
    InvokableBase::invoke(command, priority);
    _commandArrived = true;
    _wakeThread.notify_one();
}

void AsyncInvokableWorker::start() {
    std::unique_lock guard(_mutex);
    _stopped.wait(guard, [this] { return _state != State::Stopping; });
    if (_state == State::Stopped) _state = State::Started;
    _wakeThread.notify_one();
}

void AsyncInvokableWorker::stop() {
    std::unique_lock guard(_mutex);
    if (_state == State::Started) _state = State::Stopping;
    _wakeThread.notify_one();
    _stopped.wait(guard, [this] { return _state != State::Stopping; });
}

void AsyncInvokableWorker::release() {
    stop();
    _endThread();
}

void AsyncInvokableWorker::_endThread() {
    const std::lock_guard guard(_mutex);
    _state = State::Released;
    _wakeThread.notify_one();
    _stopped.notify_all();
}

void AsyncInvokableWorker::_serve() {
    std::unique_lock guard(_mutex);
    while (_state != State::Released) {
        if (_state == State::Stopped) {
            _wakeThread.wait(guard);
        } else if (_state == State::Stopping) {
            guard.unlock();
            _emptyQueues();
            guard.lock();
            // Released may have been set while the mutex was free; overwriting it would leave the
            // destructor's join waiting forever.
            if (_state == State::Stopping) _state = State::Stopped;
            _stopped.notify_all();
        } else {
            // Lowered before the scan, so a command that lands in an already scanned queue raises
            // it again and the wait below returns at once.
            _commandArrived = false;
            guard.unlock();
            const bool ran = _runMostUrgent();
            guard.lock();
            if (ran) continue;
            // Every command arrives through `invoke`, which wakes the thread.
            _wakeThread.wait(guard, [this] { return _commandArrived || _state != State::Started; });
        }
    }
}

bool AsyncInvokableWorker::_runMostUrgent() {
    // Starts from High on each call, so a High command queued while a Low one runs goes ahead of
    // the remaining Low ones.
    for (auto& queue : _queues) {
        if (const auto command = queue.pop()) {
            runLoggingFailure(*command);
            return true;
        }
    }
    return false;
}

void AsyncInvokableWorker::_emptyQueues() {
    if (!_drainOnRelease) {
        clear();
        return;
    }
    for (auto& queue : _queues) {
        while (const auto command = queue.pop()) {
            runLoggingFailure(*command);
        }
    }
}

}  // namespace zarvo::base::invoke
