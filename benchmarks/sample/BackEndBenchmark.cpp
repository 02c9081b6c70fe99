// A turning frame of the sample city through the public interface, on each back end. Both read
// every frame back, so that they compare alike.

#include <benchmark/benchmark.h>

#include "sample/SampleServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestHost.h"

namespace zarvo::sample {
namespace {

using openapi::CameraUpdate;
using openapi::RenderMode;

constexpr double kTilt = 0.8;
constexpr double kDegree = 0.0174533;

void TurningFrameOn(benchmark::State& state, RenderMode mode) {
    test::LogCapture quiet;
    SampleServer server;
    test::TestHost host({server.configAddress(), server.fontAddress()},
                        {.size = {1280, 720}, .screenScale = 1, .renderMode = mode});
    auto& map = host.map();
    map.moveCamera(CameraUpdate::makeWithTransform({.deltaTilt = kTilt}));
    host.settle();

    for ([[maybe_unused]] auto _ : state) {
        map.moveCamera(CameraUpdate::makeWithTransform({.deltaRotation = kDegree}));
        if (!host.frame()) state.SkipWithError("a turning frame was not presented");
    }
}
BENCHMARK_CAPTURE(TurningFrameOn, gl, RenderMode::openGL)
    ->Iterations(360)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TurningFrameOn, metal, RenderMode::metal)
    ->Iterations(360)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zarvo::sample
