#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace zarvo::platform {

/// A counting semaphore. Any thread.
class DispatchSemaphore {
public:
    explicit DispatchSemaphore(long count) : _count(count) {}

    void signal();
    void wait();

    /// False when the time ran out first.
    bool waitFor(std::chrono::milliseconds limit);

private:
    std::mutex _mutex;
    std::condition_variable _signaled;
    long _count;
};

/// Runs tasks on a background thread, in the order they were given. Any thread.
class DispatchQueue {
public:
    static DispatchQueue& global();

    DispatchQueue();

    /// Runs the tasks that are left.
    ~DispatchQueue();

    /// The task must not throw.
    void async(std::function<void()> task);

    /// Returns when all tasks given so far have run and are destroyed.
    void drain();

private:
    void _serve();

    std::mutex _mutex;
    std::condition_variable _changed;

    /// The running task keeps its place until it is done.
    std::deque<std::function<void()>> _tasks;
    bool _closed = false;
    std::thread _thread;
};

}  // namespace zarvo::platform
