#include "zarvo/base/concurrency/Spinlock.h"

#include <thread>

namespace zarvo::base::concurrency {

void Spinlock::_lockContended() {
    // Waiters only read until the lock looks free, which leaves its cache line with the holder.
    for (int failures = 1; isLocked() || !try_lock();) {
        if (failures < _spinCount) {
            ++failures;
        } else {
            std::this_thread::yield();
        }
    }
}

}  // namespace zarvo::base::concurrency
