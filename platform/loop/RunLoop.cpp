#include "zarvo/platform/RunLoop.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <utility>

#include "platform/loop/Registry.h"
#include "zarvo/base/toolkit/SteadyClock.h"
#include "zarvo/platform/UIScreen.h"
#include "zarvo/platform/UIView.h"

namespace zarvo::platform {
namespace {

using Clock = base::toolkit::SteadyClock;

struct LinkSource {
    std::function<void()> callback;
    long turnsPerCall = 1;
    long turnsToWait = 0;

    void onTurn() {
        if (turnsToWait-- > 0) return;
        turnsToWait = turnsPerCall - 1;
        callback();
    }
};

struct TimerSource {
    std::function<void()> callback;
    Clock::duration interval;
    Clock::time_point due;

    void onTurn(Clock::time_point now) {
        if (now < due) return;
        due += interval * ((now - due) / interval + 1);
        callback();
    }
};

long turnsPerFrame(int framesPerSecond) {
    if (framesPerSecond <= 0) return 1;
    const double refreshRate = UIScreen::mainScreen().maximumFramesPerSecond;
    return std::max(1L, std::lround(refreshRate / framesPerSecond));
}

}  // namespace

struct RunLoop::Sources {
    Registry<TimerSource> timers;
    Registry<LinkSource> links;
    std::atomic<std::thread::id> turner{};
};

RunLoop::RunLoop() : _sources(std::make_unique<Sources>()) {}

RunLoop::~RunLoop() = default;

RunLoop& RunLoop::mainRunLoop() {
    static RunLoop loop;
    return loop;
}

void RunLoop::turn() {
    _sources->turner.store(std::this_thread::get_id(), std::memory_order_relaxed);
    UIView::layoutPendingViews();
    _sources->timers.forEach([now = Clock::now()](TimerSource& timer) { timer.onTurn(now); });
    _sources->links.forEach([](LinkSource& link) { link.onTurn(); });
}

bool RunLoop::isTurnedHere() const {
    const std::thread::id turner = _sources->turner.load(std::memory_order_relaxed);
    return turner == std::thread::id() || turner == std::this_thread::get_id();
}

CADisplayLink RunLoop::addDisplayLink(int preferredFramesPerSecond,
                                      std::function<void()> callback) {
    return _sources->links.add({std::move(callback), turnsPerFrame(preferredFramesPerSecond)});
}

Timer RunLoop::addTimer(std::chrono::duration<double> interval, std::function<void()> callback) {
    const auto ticks =
        std::max(std::chrono::duration_cast<Clock::duration>(interval), Clock::duration(1));
    return _sources->timers.add({std::move(callback), ticks, Clock::now() + ticks});
}

}  // namespace zarvo::platform
