#pragma once

#include "zarvo/base/concurrency/Spinlock.h"

namespace zarvo::app {

/// The lock that the life-cycle calls of all engines in the process take in turn. It owns nothing,
/// so it is never released: a thread may be waiting on it at any time.
class AppEngineGuard {
public:
    static AppEngineGuard& GetInstance() {
        static AppEngineGuard guard;
        return guard;
    }

    void lock() { _lock.lock(); }
    void unlock() { _lock.unlock(); }

private:
    AppEngineGuard() = default;

    base::concurrency::Spinlock _lock;
};

}  // namespace zarvo::app
