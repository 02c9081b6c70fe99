#include "tests/support/SteppedClock.h"

#include <atomic>

#include "zarvo/base/toolkit/SteadyClock.h"

namespace zarvo::test {
namespace {

using base::toolkit::SteadyClock;

std::atomic<std::int64_t> nanosecondsSinceEpoch{0};

SteadyClock::time_point steppedNow() {
    return SteadyClock::time_point(std::chrono::nanoseconds(nanosecondsSinceEpoch.load()));
}

}  // namespace

SteppedClock::SteppedClock() {
    // Starting on a whole millisecond makes truncated readings the same in every run.
    const auto now = SteadyClock::now().time_since_epoch();
    nanosecondsSinceEpoch = 0;
    advance(std::chrono::ceil<std::chrono::milliseconds>(now));
    SteadyClock::SetSource(steppedNow);
}

SteppedClock::~SteppedClock() {
    SteadyClock::SetSource(nullptr);
}

void SteppedClock::advance(std::chrono::nanoseconds time) {
    nanosecondsSinceEpoch += time.count();
}

}  // namespace zarvo::test
