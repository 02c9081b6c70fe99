/*
 * A counting semaphore and a serial task queue, each built on one mutex and one condition
 * variable. Tasks pass from `async` through the deque to `_serve` on the queue's own thread, and
 * `drain` watches the same deque run empty.
 */
#include "platform/metal/Dispatch.h"

#include <utility>

namespace zarvo::platform {

void DispatchSemaphore::signal() {
    // Under the lock, because the waiter may destroy the semaphore as soon as it wakes.
    const std::lock_guard guard(_mutex);
    ++_count;
    _signaled.notify_one();
}

void DispatchSemaphore::wait() {
    std::unique_lock lock(_mutex);
    _signaled.wait(lock, [this] { return _count > 0; });
    --_count;
}

bool DispatchSemaphore::waitFor(std::chrono::milliseconds limit) {
    std::unique_lock lock(_mutex);
    if (!_signaled.wait_for(lock, limit, [this] { return _count > 0; })) return false;
    --_count;
    return true;
}

DispatchQueue& DispatchQueue::global() {
    static DispatchQueue queue;
    return queue;
}

DispatchQueue::DispatchQueue() : _thread(&DispatchQueue::_serve, this) {}

DispatchQueue::~DispatchQueue() {
    {
        const std::lock_guard guard(_mutex);
        _closed = true;
    }
    _changed.notify_all();
    _thread.join();
}

void DispatchQueue::async(std::function<void()> task) {
    {
        const std::lock_guard guard(_mutex);
        _tasks.push_back(std::move(task));
    }
    _changed.notify_all();
}

// Called from one of the queue's own tasks this would wait forever, as that task's slot is still
// in the deque.
void DispatchQueue::drain() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _tasks.empty(); });
}

void DispatchQueue::_serve() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [this] { return _closed || !_tasks.empty(); });
        // Empty here means closed as well, so tasks left at destruction run first.
        if (_tasks.empty()) return;

        auto task = std::move(_tasks.front());
        lock.unlock();
        // The temporary dies with this statement, so the task's captures are gone before `drain`
        // can return.
        std::exchange(task, nullptr)();
        lock.lock();
        _tasks.pop_front();
        _changed.notify_all();
    }
}

}  // namespace zarvo::platform
