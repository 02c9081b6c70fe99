#pragma once

#include <chrono>
#include <optional>

#include "zarvo/base/toolkit/SteadyClock.h"

namespace zarvo::app::input::touch {

/// How long a tap waits to see whether another follows.
inline constexpr std::chrono::milliseconds kTapWindow{450};
/// How long a finger has to rest to be a long tap and no longer a tap.
inline constexpr std::chrono::milliseconds kLongPress{500};

/// A stopwatch that can be off. It counts whole milliseconds.
class GestureTimer {
public:
    void start() { _start = base::toolkit::SteadyClock::now(); }
    void stop() { _start.reset(); }

    [[nodiscard]] bool isRunning() const { return _start.has_value(); }
    /// False while it is off.
    [[nodiscard]] bool exceeds(std::chrono::milliseconds limit) const {
        return _start && std::chrono::floor<std::chrono::milliseconds>(
                             base::toolkit::SteadyClock::now() - *_start) > limit;
    }

private:
    std::optional<base::toolkit::SteadyClock::time_point> _start;
};

}  // namespace zarvo::app::input::touch
