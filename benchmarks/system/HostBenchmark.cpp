// A host on the public interface alone, over the sample city, on the real clock: the engine spends
// at most its command budget per frame, and an idle map must cost next to nothing.

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <zarvo/ZarvoMapOpenAPI.h>

#include "sample/SampleServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using namespace zarvo::openapi;
using namespace std::chrono_literals;

namespace zarvo::test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kRefreshPeriod = 16667us;
constexpr auto kQuietTime = 1s;
constexpr auto kLongestSettling = 60s;
constexpr int kQueuedCalls = 10000;

double cpuSeconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// The city at 1280 x 720 points, driven as a host's display would drive it.
class CityHost {
public:
    CityHost() {
        Bundle& bundle = Bundle::mainBundle();
        bundle.setValue(Bundle::kIdentifierKey, "com.example.benchmark");
        bundle.setValue(kAppKey, "benchmark");
        bundle.setValue(kServiceAddressKey, _server.configAddress());
        bundle.setValue(kFontAddressKey, _server.fontAddress());
        FileManager::defaultManager().setCachesDirectory(_folder.path("caches"));
        FileManager::defaultManager().setDocumentsDirectory(_folder.path("documents"));
        UIScreen::mainScreen().scale = 1;

        _container = std::make_shared<ZVViewContainer>(CGRect{.size = {1280, 720}});
        _container->setPresentHandler([this](const PresentedFrame&) { ++presented; });
        _controller.emplace(_container);
        _controller->initEngine();
        _controller->startEngine();
        if (_controller->addView(MapviewInfo{.viewName = "map"}, CGSize{1280, 720}) !=
            AddViewResult::created) {
            throw std::runtime_error("the sample city did not come");
        }
        _controller->startRendering();
        settle();
    }

    ~CityHost() {
        _controller.reset();
        _container.reset();
        Bundle::mainBundle() = {};
        FileManager::defaultManager() = {};
        UIScreen::mainScreen() = {};
    }

    ZarvoMap& map() { return *_controller->getView<ZarvoMap>("map"); }

    /// One refresh; true if it presented a frame.
    bool turn() {
        const int before = presented;
        RunLoop::mainRunLoop().turn();
        return presented != before;
    }

    /// Turns at the display's pace until nothing has been presented for a while.
    void settle() {
        const auto deadline = Clock::now() + kLongestSettling;
        for (auto lastFrame = Clock::now(); Clock::now() - lastFrame < kQuietTime;) {
            if (Clock::now() > deadline) throw std::runtime_error("the city did not settle");
            const auto next = Clock::now() + kRefreshPeriod;
            if (turn()) lastFrame = Clock::now();
            std::this_thread::sleep_until(next);
        }
    }

    int presented = 0;

private:
    LogCapture _quiet;
    TempFolder _folder;
    sample::SampleServer _server;
    std::shared_ptr<ZVViewContainer> _container;
    std::optional<ZVController> _controller;
};

/// A public call only queues; the engine works through the queue over the following frames, in
/// order, a budget's worth at a time: it begins no call once the calls have had their budget in
/// that frame. Each call reports when it has run, and the next one begins as it ends, so a frame's
/// calls began from its first report, less one call (the frame's mean), to its last report but
/// one. What the frame does before the queue, and its drawing, are not the calls' time.
void QueuedCallsDrainInOrderOverFrames(benchmark::State& state) {
    using Milliseconds = std::chrono::duration<double, std::milli>;
    CityHost host;
    ZarvoMap& map = host.map();
    const CameraUpdate there = CameraUpdate::makeWithZoomLevel(map.zoomLevel(), map);
    std::vector<int> order;
    std::vector<Clock::time_point> ran;
    order.reserve(kQueuedCalls);
    ran.reserve(kQueuedCalls);

    Milliseconds longestOnCalls{};
    Milliseconds longestFromFrameStart{};
    for ([[maybe_unused]] auto _ : state) {
        order.clear();
        ran.clear();
        const auto queueStart = Clock::now();
        for (int call = 0; call < kQueuedCalls; ++call) {
            map.moveCamera(there, [&order, &ran, call] {
                order.push_back(call);
                ran.push_back(Clock::now());
            });
        }
        const std::chrono::duration<double, std::micro> queueing = Clock::now() - queueStart;

        int frames = 0;
        Milliseconds longest{};
        while (order.size() < kQueuedCalls && frames < kQueuedCalls) {
            const std::size_t before = ran.size();
            const auto frameStart = Clock::now();
            host.turn();
            longest = std::max<Milliseconds>(longest, Clock::now() - frameStart);
            if (const std::size_t calls = ran.size() - before; calls > 1) {
                const Milliseconds first = ran[before] - frameStart;
                const Milliseconds oneCall = (ran.back() - ran[before]) / (calls - 1);
                const Milliseconds lastBegan = ran.end()[-2] - frameStart;
                longestOnCalls = std::max(longestOnCalls, lastBegan - first + oneCall);
                longestFromFrameStart =
                    std::max<Milliseconds>(longestFromFrameStart, ran.back() - frameStart);
            }
            ++frames;
        }
        if (order.size() != kQueuedCalls || !std::ranges::is_sorted(order)) {
            state.SkipWithError("the calls did not all run in the order of calling");
            break;
        }
        state.counters["us_per_call"] = queueing.count() / kQueuedCalls;
        state.counters["frames"] = frames;
        state.counters["longest_frame_ms"] = longest.count();
        host.settle();
    }
    // In one frame, until its last call began, which the budget bounds.
    state.counters["longest_calls_ms"] = longestOnCalls.count();
    // From the frame's start to the end of its last call.
    state.counters["longest_until_last_call_ms"] = longestFromFrameStart.count();
}
BENCHMARK(QueuedCallsDrainInOrderOverFrames)->Iterations(3)->Unit(benchmark::kMillisecond);

/// A settled map at the display's pace: what the whole process spends on it, in a share of one
/// core.
void IdleMapAtTheDisplaysPace(benchmark::State& state) {
    CityHost host;
    for ([[maybe_unused]] auto _ : state) {
        const int before = host.presented;
        const double processStart = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const double threadStart = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        const auto start = Clock::now();
        for (auto next = start; Clock::now() - start < 3s;) {
            next += kRefreshPeriod;
            host.turn();
            std::this_thread::sleep_until(next);
        }
        const std::chrono::duration<double> wall = Clock::now() - start;
        if (host.presented != before) state.SkipWithError("an idle map presented a frame");
        const auto share = [&](clockid_t clock, double start) {
            return 100 * (cpuSeconds(clock) - start) / wall.count();
        };
        state.counters["core_percent"] = share(CLOCK_PROCESS_CPUTIME_ID, processStart);
        state.counters["frame_thread_percent"] = share(CLOCK_THREAD_CPUTIME_ID, threadStart);
    }
}
BENCHMARK(IdleMapAtTheDisplaysPace)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zarvo::test
