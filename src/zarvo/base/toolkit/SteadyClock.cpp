/*
 * Reads the system's steady clock unless a replacement function is set, which an atomic pointer
 * shares between threads.
 */
#include "zarvo/base/toolkit/SteadyClock.h"

#include <atomic>

namespace zarvo::base::toolkit {
namespace {

std::atomic<SteadyClock::Source> replacement{nullptr};

}  // namespace

SteadyClock::time_point SteadyClock::now() {
    // Loaded once, so a concurrent reset to null cannot fall between the test and the call.
    const Source source = replacement.load(std::memory_order_acquire);
    return source ? source() : std::chrono::steady_clock::now();
}

void SteadyClock::SetSource(Source source) {
    replacement.store(source, std::memory_order_release);
}

}  // namespace zarvo::base::toolkit
