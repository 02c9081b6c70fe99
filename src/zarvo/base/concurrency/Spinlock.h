#pragma once

#include <atomic>
#include <mutex>

namespace zarvo::base::concurrency {

/// Failed tries after which a waiting thread yields before each further try.
inline constexpr int kDefaultSpinCount = 200;

/// A busy-waiting lock for critical sections of a few instructions; use it with std::lock_guard.
/// It has no owner: any thread may release it.
class Spinlock {
public:
    Spinlock() = default;
    explicit Spinlock(int spinCount) : _spinCount(spinCount) {}

    void lock() {
        if (!try_lock()) _lockContended();
    }
    [[nodiscard]] bool try_lock() { return !_locked.exchange(true, std::memory_order_acquire); }
    void unlock() { _locked.store(false, std::memory_order_release); }
    [[nodiscard]] bool isLocked() const { return _locked.load(std::memory_order_acquire); }

private:
    void _lockContended();

    std::atomic<bool> _locked{false};
    int _spinCount = kDefaultSpinCount;
};

}  // namespace zarvo::base::concurrency
