#include "zarvo/base/concurrency/Spinlock.h"

#include <thread>

namespace zarvo::base::concurrency {

void Spinlock::_lockContended() {
    // The first try has failed. The next spin count - 1 tries follow at once, every later one after
    // a yield. Waiters only read until the lock looks free, which leaves its cache line with the
    // holder.
    for (int failures = 1;;) {
        if (failures >= _spinCount) std::this_thread::yield();
        if (!isLocked() && try_lock()) return;
        if (failures < _spinCount) ++failures;
    }
}

}  // namespace zarvo::base::concurrency
