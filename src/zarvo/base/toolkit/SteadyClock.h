#pragma once

#include <chrono>

namespace zarvo::base::toolkit {

/// The library's only source of monotonic time, so that tests can step it. Safe on any thread.
class SteadyClock {
public:
    using duration = std::chrono::steady_clock::duration;
    using time_point = std::chrono::steady_clock::time_point;
    using Source = time_point (*)();

    [[nodiscard]] static time_point now();

    /// Makes now() ask `source`; null goes back to the system's clock.
    static void SetSource(Source source);
};

}  // namespace zarvo::base::toolkit
