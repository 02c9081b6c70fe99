// Run with GALLIUM_NOOP=1 to have Mesa discard the drawing, which leaves the engine's own cost.
// Add GALLIUM_THREAD=0: Mesa 22's discarding driver crashes on buffer updates from its own thread.

#include <algorithm>
#include <chrono>
#include <vector>

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "sample/city/Landscape.h"
#include "sample/city/Planner.h"
#include "sample/city/Streets.h"
#include "tests/support/CityMap.h"
#include "tests/support/LogCapture.h"

namespace zarvo::sample {
namespace {

constexpr double kTilt = 50;

/// The benchmark's argument is the screen scale.
struct Scene {
    explicit Scene(const benchmark::State& state) : map(surface, server, state.range(0) / 2.0F) {}

    test::LogCapture quiet;
    SampleServer server;
    test::GLSurface surface{1280, 720};
    test::CityMap map;
};

void LayOutCity(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        Planner planner;
        layOutLandscape(planner);
        layOutStreets(planner);
        benchmark::DoNotOptimize(planner.finish());
    }
}
BENCHMARK(LayOutCity)->Unit(benchmark::kMillisecond);

/// Tilted, with buildings and labels, a degree a frame. Tiles come and go, from the caches.
void TurningFrame(benchmark::State& state) {
    Scene scene(state);
    scene.map.open();
    for (double heading = 0; heading <= 360; heading += 30) {
        scene.map.show({.tilt = kTilt, .heading = heading});
        scene.map.finishLoading();
    }

    double heading = 0;
    std::vector<double> frames;
    for ([[maybe_unused]] auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        scene.map.show({.tilt = kTilt, .heading = ++heading});
        if (!scene.map.frame()) state.SkipWithError("a turning frame did not draw");
        glFinish();
        frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    // The 99th percentile, which a label document's frames are held to.
    std::ranges::sort(frames);
    if (!frames.empty()) state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
}
BENCHMARK(TurningFrame)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(360)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// From adding the view to the last tile drawn, with empty caches. It includes the server's work.
void ColdStart(benchmark::State& state) {
    benchmark::DoNotOptimize(City::Get());
    for ([[maybe_unused]] auto _ : state) {
        Scene scene(state);
        const auto start = std::chrono::steady_clock::now();
        scene.map.open("map", {.tilt = kTilt});
        scene.map.finishLoading();
        glFinish();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(ColdStart)->Arg(1)->Arg(2)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zarvo::sample
