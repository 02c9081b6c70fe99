#pragma once
#pragma GCC visibility push(default)

#include <chrono>
#include <functional>
#include <memory>

#include "zarvo/platform/Registration.h"
#include "zarvo/platform/Visibility.h"

namespace zarvo::platform {

/// Calls back at display refreshes for as long as it is held.
using CADisplayLink = Registration;

/// Calls back at an interval for as long as it is held.
using Timer = Registration;

/// The heartbeat of the library. The host owns the loop: it calls `turn` once per refresh of its
/// display, always on the same thread, which is what the library calls the main thread.
class RunLoop {
public:
    static RunLoop& mainRunLoop();

    /// Lays out resized views, then runs the timers and display links that are due. Maps update
    /// and draw in here, and all of the host's callbacks come from here.
    void turn();

    /// Whether the calling thread is the one that turns the loop, or the loop has not turned yet.
    /// Any thread.
    [[nodiscard]] bool isTurnedHere() const;

    /// The rate is rounded to a whole fraction of the screen's; 0 means every refresh.
    CADisplayLink addDisplayLink(int preferredFramesPerSecond, std::function<void()> callback);

    /// The timer fires at most once a turn and does not make up for the times that it missed.
    Timer addTimer(std::chrono::duration<double> interval, std::function<void()> callback);

private:
    struct Sources;

    ZARVO_LIBRARY_ONLY RunLoop();
    ~RunLoop();

    std::unique_ptr<Sources> _sources;
};

}  // namespace zarvo::platform

#pragma GCC visibility pop
