// Run with GALLIUM_NOOP=1 to have Mesa discard the drawing, which leaves the engine's own cost.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>
#include <vector>

#include <benchmark/benchmark.h>

#include "benchmarks/support/AllocationCount.h"
#include "tests/support/Fingers.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MapViewTest.h"
#include "tests/support/TestEngine.h"
#include "zarvo/app/api/MapViewInfoManager.h"
#include "zarvo/app/api/controller/ControllerFunc.h"
#include "zarvo/app/input/touch/ITouchEventReceiver.h"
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
        _home = eye();
    }

    /// Listeners run in order, so this comes after the controller has been enabled.
    void startMeasuring() {
        auto measuring = measureFromHere();
        std::ranges::move(measuring, std::back_inserter(_listeners));
    }

    /// Measures from now on, after every listener there is, for as long as the result is kept.
    [[nodiscard]] std::vector<base::event::Subscription> measureFromHere() {
        std::vector<base::event::Subscription> measuring;
        for (const auto phase : kPhases) {
            measuring.push_back(engine.engine()->subscribe(phase, [this] {
                time += Clock::now() - _phaseStart;
                allocations += allocationCount - _allocationsBefore;
            }));
        }
        return measuring;
    }

    /// Puts the camera back where it was at the start, looking straight down.
    void goHome() {
        auto& camera = controller::GetCamera(*_view);
        camera.setPosition(_home);
        camera.setOrientation(Quaterniond::Identity());
        camera.updateTransform();
        engine.runFor(std::chrono::milliseconds(100));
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
    Vector3d _home;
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

/// The drag of a one-finger zoom, whose tap comes first.
Fingers::Positions dragAfterTap(float step) {
    return {{0, kCenter - Vector2f(0, 10 * step)}};
}

/// What the controllers cost in a frame that brings a touch, as the fingers go to and fro.
void ControllerFrame(benchmark::State& state, Path path, bool tapFirst = false) {
    constexpr int kSteps = 10;
    // Keeps the fingers clear of where they came down, near which a tilt is not recognised.
    constexpr int kLeadIn = 4;
    MeasuredMap map;
    if (tapFirst) {
        map.fingers.down(0, path(0).at(0));
        map.engine.frame();
        map.fingers.up(0);
        map.engine.frame();
    }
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
        if (tapFirst && map.eye().z == before.z) state.SkipWithError("the drag did not zoom");
    }
    state.counters["allocations"] = static_cast<double>(map.allocations);
    if (map.allocations > 0) state.SkipWithError("a controller allocated");
}
BENCHMARK_CAPTURE(ControllerFrame, pan, pan)->UseManualTime()->Iterations(500);
BENCHMARK_CAPTURE(ControllerFrame, pinch, pinch)->UseManualTime()->Iterations(500);
BENCHMARK_CAPTURE(ControllerFrame, rotate, rotate)->UseManualTime()->Iterations(500);
BENCHMARK_CAPTURE(ControllerFrame, tilt, tilt)->UseManualTime()->Iterations(500);
BENCHMARK_CAPTURE(ControllerFrame, tapAndDrag, dragAfterTap, true)
    ->UseManualTime()
    ->Iterations(500);

/// Plays a gesture quick enough to fling at the end.
using Flick = void (*)(Fingers& fingers);

void panFlick(Fingers& fingers) {
    fingers.drag(kCenter, kCenter + Vector2f(240, 0));
}

void pinchFlick(Fingers& fingers) {
    fingers.pinch(kCenter, 100, 280, {.steps = 5});
}

void rotateFlick(Fingers& fingers) {
    fingers.rotate(kCenter, 200, 1.5F);
}

void tiltFlick(Fingers& fingers) {
    fingers.tilt(kCenter + Vector2f(0, 150), 200, 190, {.steps = 5});
}

void tapAndDragFlick(Fingers& fingers) {
    fingers.tapAndDrag(kCenter, kCenter + Vector2f(0, 75));
}

void doubleTap(Fingers& fingers) {
    fingers.doubleTap(kCenter);
}

/// What a frame costs while the camera coasts after the fingers have lifted. The frame after the
/// lift is not counted: a two-finger fling begins there and registers for the frames to come. The
/// last frame, which announces the end of the move, counts.
void FlingFrame(benchmark::State& state, Flick flick) {
    MeasuredMap map;
    std::size_t frames = 0;
    for ([[maybe_unused]] auto _ : state) {
        map.goHome();
        flick(map.fingers);
        if (!map.engine.frame()) state.SkipWithError("there was no fling");
        const auto measuring = map.measureFromHere();
        map.time = {};
        std::size_t coasted = 0;
        while (map.engine.frame()) {
            ++coasted;
        }
        if (coasted < 2) state.SkipWithError("there was no fling");
        frames += coasted;
        state.SetIterationTime(map.time.count() /
                               static_cast<double>(std::max<std::size_t>(coasted, 1)));
    }
    state.counters["frames"] =
        static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["allocations"] = static_cast<double>(map.allocations);
    if (map.allocations > 0) state.SkipWithError("a controller allocated");
}
BENCHMARK_CAPTURE(FlingFrame, pan, panFlick)->UseManualTime()->Iterations(20);
BENCHMARK_CAPTURE(FlingFrame, pinch, pinchFlick)->UseManualTime()->Iterations(20);
BENCHMARK_CAPTURE(FlingFrame, rotate, rotateFlick)->UseManualTime()->Iterations(20);
BENCHMARK_CAPTURE(FlingFrame, tilt, tiltFlick)->UseManualTime()->Iterations(20);
BENCHMARK_CAPTURE(FlingFrame, tapAndDrag, tapAndDragFlick)->UseManualTime()->Iterations(20);
BENCHMARK_CAPTURE(FlingFrame, doubleTap, doubleTap)->UseManualTime()->Iterations(20);

/// One move of a pan or a pinch, from the receiver through every recogniser to the board.
void TouchMove(benchmark::State& state) {
    const test::LogCapture quiet;
    test::GLSurface surface{kSide, kSide};
    test::TestEngine engine{surface};
    const auto gestures =
        test::recognizeGestures(*engine.engine(), engine.addView("map", surface.bounds()));

    auto& receiver = *engine.engine()->getTouchEventReceiver();
    for (int id = 0; id < state.range(0); ++id) {
        receiver.eventOccured(input::touch::TouchEventPhase::Began, id, 100.0F + 200.0F * id, 256,
                              0);
    }
    int step = 0;
    const auto move = [&] {
        ++step;
        receiver.pointMoved(0, 100.0F + 20.0F * (step % 2), 256, step * 8.0);
        receiver.moveEventOccured();
    };
    // The first moves start the gesture.
    for (int count = 0; count < 10; ++count) {
        move();
    }
    const std::size_t before = allocationCount;
    for ([[maybe_unused]] auto _ : state) {
        move();
    }
    const std::size_t allocations = allocationCount - before;
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations > 0) state.SkipWithError("a move allocated");
}
BENCHMARK(TouchMove)->ArgName("fingers")->Arg(1)->Arg(2);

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
