/*
 * Logs a warning about calls from the wrong thread, at most once per process.
 */
#include "bridge/module/OffTheLoop.h"

#include <atomic>

#include "zarvo/common/Log.h"

namespace zarvo::bridge {

void tellCallOffTheLoop() {
    static std::atomic_flag told;
    // Atomic, so of several threads arriving together just one logs.
    if (told.test_and_set()) return;
    common::log2Warn(common::kApiTag,
                     "a call came from a thread other than the one that turns the run loop; the "
                     "library is not thread-safe, so call it from that thread only (this is said "
                     "once)");
}

}  // namespace zarvo::bridge
