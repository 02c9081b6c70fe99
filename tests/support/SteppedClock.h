#pragma once

#include <chrono>

namespace zarvo::test {

/// Stops the library's steady clock, on every thread, for as long as it lives. One at a time.
/// Time budgets do not run out on a stopped clock.
class SteppedClock {
public:
    SteppedClock();
    SteppedClock(const SteppedClock&) = delete;
    SteppedClock& operator=(const SteppedClock&) = delete;
    ~SteppedClock();

    void advance(std::chrono::nanoseconds time);
};

}  // namespace zarvo::test
