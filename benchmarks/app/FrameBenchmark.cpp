// Run with GALLIUM_NOOP=1 to have Mesa discard the drawing, which leaves the engine's own cost.

#include <benchmark/benchmark.h>

#include "benchmarks/support/GLCallCount.h"
#include "tests/support/CityMap.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TestLayers.h"

namespace zarvo::app {
namespace {

using bench::glCallCount;

/// What the frames of a benchmark asked of the driver beyond drawing, from its start on.
class DriverWork {
public:
    explicit DriverWork(benchmark::State& state) : _state(state) {}
    DriverWork(const DriverWork&) = delete;
    DriverWork& operator=(const DriverWork&) = delete;

    ~DriverWork() {
        const auto perFrame = [](long now, long before) {
            return benchmark::Counter(static_cast<double>(now - before),
                                      benchmark::Counter::kAvgIterations);
        };
        _state.counters["shaders_compiled_per_frame"] =
            perFrame(glCallCount.compiledShaders + glCallCount.linkedPrograms, _compiled);
        _state.counters["redundant_state_per_frame"] =
            perFrame(glCallCount.redundantState, _redundant);
    }

private:
    benchmark::State& _state;
    long _compiled = glCallCount.compiledShaders + glCallCount.linkedPrograms;
    long _redundant = glCallCount.redundantState;
};

/// One view of as many quads as asked for, each with buffers and a texture of its own.
struct Scene {
    explicit Scene(std::int64_t quadCount) {
        auto& view = engine.addView("map", surface.bounds());
        engine.useEffect(view, "textured");
        test::bindLayer(view, "textured", "ground");
        for (int index = 0; index < quadCount; ++index) {
            test::addQuad(view, "ground",
                          {.center = Vector3d(index % 32 * 8 - 128, index / 32 * 8 - 128, 0),
                           .size = {4, 4}});
        }
        engine.frame();
    }

    test::LogCapture quiet;
    test::GLSurface surface{256, 256};
    test::TestEngine engine{surface};
};

void IdleFrame(benchmark::State& state) {
    Scene scene(1000);
    for ([[maybe_unused]] auto _ : state) {
        if (scene.engine.frame()) state.SkipWithError("an idle frame drew");
    }
}
BENCHMARK(IdleFrame);

/// The sample city through the bundle's technique, with labels, once everything has settled.
void IdleCityFrame(benchmark::State& state) {
    const test::LogCapture quiet;
    const sample::SampleServer server;
    test::GLSurface surface{1280, 720};
    test::CityMap map(surface, server);
    map.open("map", {.tilt = 50});
    (void)map.settle();
    for ([[maybe_unused]] auto _ : state) {
        if (map.frame()) state.SkipWithError("an idle frame drew");
    }
}
BENCHMARK(IdleCityFrame);

void DrawnFrame(benchmark::State& state) {
    Scene scene(state.range(0));
    const DriverWork work(state);
    for ([[maybe_unused]] auto _ : state) {
        scene.engine.engine()->needDrawing();
        benchmark::DoNotOptimize(scene.engine.frame());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(DrawnFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

/// The sample city tilted and turning a degree a frame, through the bundle's technique with all
/// its passes; tiles come and go from the caches.
void TurningCityFrame(benchmark::State& state) {
    const test::LogCapture quiet;
    const sample::SampleServer server;
    test::GLSurface surface{1280, 720};
    test::CityMap map(surface, server);
    map.open();
    for (double heading = 0; heading <= 360; heading += 30) {
        map.show({.tilt = 45, .heading = heading});
        map.finishLoading();
    }

    double heading = 0;
    const DriverWork work(state);
    for ([[maybe_unused]] auto _ : state) {
        map.show({.tilt = 45, .heading = ++heading});
        if (!map.frame()) state.SkipWithError("a turning frame did not draw");
    }
}
BENCHMARK(TurningCityFrame)->Iterations(360)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zarvo::app
