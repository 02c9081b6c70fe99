// Run with GALLIUM_NOOP=1 to have Mesa discard the drawing, which leaves the engine's own cost.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "benchmarks/support/AllocationCount.h"
#include "tests/support/Fingers.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MapViewTest.h"
#include "zarvo/app/api/MapViewInfoManager.h"
#include "zarvo/app/api/controller/ControllerFunc.h"
#include "zarvo/scene/node/camera/ICamera.h"

namespace zarvo::app::api {
namespace {

using Clock = std::chrono::steady_clock;
using test::Fingers;

constexpr int kSide = 512;
constexpr Vector2f kCenter{kSide / 2.0F, kSide / 2.0F};

/// A map view that measures the two phases of a frame in which the camera controllers run.
struct MeasuredMap {
    MeasuredMap() {
        for (const auto phase : kPhases) {
            _listeners.push_back(engine.engine()->subscribe(phase, [this] {
                _allocationsBefore = allocationCount;
                _phaseStart = Clock::now();
            }));
        }
        _view = MapViewInfoManager::CreateMapView(
            engine.engine().get(), {.viewName = "map", .viewport = surface.bounds()});
    }

    /// Listeners run in order, so this comes after the controller has been enabled.
    void startMeasuring() {
        for (const auto phase : kPhases) {
            _listeners.push_back(engine.engine()->subscribe(phase, [this] {
                time += Clock::now() - _phaseStart;
                allocations += allocationCount - _allocationsBefore;
            }));
        }
    }

    [[nodiscard]] Vector3d eye() const { return controller::GetCamera(*_view).getPosition(); }

    test::LogCapture quiet;
    test::ConfigServer server;
    test::GLSurface surface{kSide, kSide};
    test::TestEngine engine{surface, 1.0F, server.appInfo()};
    Fingers fingers{engine};
    std::chrono::duration<double> time{};
    std::size_t allocations = 0;

private:
    static constexpr EngineEvent kPhases[] = {EngineEvent::Update, EngineEvent::PostUpdate};

    std::shared_ptr<view::IRenderView> _view;
    std::vector<base::event::Subscription> _listeners;
    Clock::time_point _phaseStart;
    std::size_t _allocationsBefore = 0;
};

/// Where the fingers are after so many steps of a gesture.
using Path = Fingers::Positions (*)(float step);

Fingers::Positions pair(const Vector2f& center, const Vector2f& reach) {
    return {{0, center - reach}, {1, center + reach}};
}

Fingers::Positions pan(float step) {
    return {{0, kCenter + Vector2f(15 * step, 0)}};
}

Fingers::Positions pinch(float step) {
    return pair(kCenter, {60 + 10 * step, 0});
}

Fingers::Positions rotate(float step) {
    return pair(kCenter + Vector2f(50, 0),
                Vector2f(std::cos(step / 10), std::sin(step / 10)) * 100.0F);
}

Fingers::Positions tilt(float step) {
    return pair(kCenter - Vector2f(0, 20 * step), {100, 0});
}

/// What the controllers cost in a frame that brings a touch, as the fingers go to and fro.
void ControllerFrame(benchmark::State& state, Path path) {
    constexpr int kSteps = 10;
    // Keeps the fingers clear of where they came down, near which a tilt is not recognised.
    constexpr int kLeadIn = 4;
    MeasuredMap map;
    for (const auto& [id, position] : path(0)) {
        map.fingers.down(id, position);
    }
    int frame = 0;
    const auto step = [&] {
        // The way back is quicker, so that the two halves of a smoothed step never cancel out.
        const int phase = frame++ % (kSteps + kSteps / 2);
        map.fingers.move(
            path(static_cast<float>(kLeadIn + std::min(phase, 3 * kSteps - 2 * phase))));
        map.engine.frame();
    };
    while (frame <= kSteps) {
        step();
    }

    map.startMeasuring();
    for ([[maybe_unused]] auto _ : state) {
        const Vector3d before = map.eye();
        map.time = {};
        step();
        state.SetIterationTime(map.time.count());
        if (map.eye() == before) state.SkipWithError("a touch did not move the camera");
    }
    state.counters["allocations"] = static_cast<double>(map.allocations);
    if (map.allocations > 0) state.SkipWithError("a controller allocated");
}
BENCHMARK_CAPTURE(ControllerFrame, pan, pan)->UseManualTime()->Iterations(500);
BENCHMARK_CAPTURE(ControllerFrame, pinch, pinch)->UseManualTime()->Iterations(500);
BENCHMARK_CAPTURE(ControllerFrame, rotate, rotate)->UseManualTime()->Iterations(500);
BENCHMARK_CAPTURE(ControllerFrame, tilt, tilt)->UseManualTime()->Iterations(500);

void FrameAfterFling(benchmark::State& state) {
    MeasuredMap map;
    map.fingers.drag(kCenter, kCenter + Vector2f(240, 0));
    if (!map.engine.frame()) state.SkipWithError("there was no fling");
    map.engine.runFor(std::chrono::milliseconds(750));
    for ([[maybe_unused]] auto _ : state) {
        if (map.engine.frame()) state.SkipWithError("a frame drew after the fling had ended");
    }
}
BENCHMARK(FrameAfterFling);

}  // namespace
}  // namespace zarvo::app::api
