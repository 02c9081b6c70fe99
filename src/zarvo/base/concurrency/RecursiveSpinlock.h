#pragma once

#include <atomic>
#include <thread>

#include "zarvo/base/concurrency/Spinlock.h"

namespace zarvo::base::concurrency {

/// A spin lock that its holder may take again. Only the holder releases it, once for each take.
class RecursiveSpinlock {
public:
    RecursiveSpinlock() = default;
    explicit RecursiveSpinlock(int spinCount) : _lock(spinCount) {}

    void lock() {
        if (!_isHeldByThisThread()) _lock.lock();
        _enter();
    }

    [[nodiscard]] bool try_lock() {
        if (!_isHeldByThisThread() && !_lock.try_lock()) return false;
        _enter();
        return true;
    }

    void unlock() {
        if (--_depth > 0) return;
        _owner.store({}, std::memory_order_relaxed);
        _lock.unlock();
    }

private:
    // Relaxed is enough: a thread can only read its own identifier here if it stored it itself.
    bool _isHeldByThisThread() const {
        return _owner.load(std::memory_order_relaxed) == std::this_thread::get_id();
    }

    void _enter() {
        _owner.store(std::this_thread::get_id(), std::memory_order_relaxed);
        ++_depth;
    }

    Spinlock _lock;
    std::atomic<std::thread::id> _owner;
    int _depth = 0;
};

}  // namespace zarvo::base::concurrency
