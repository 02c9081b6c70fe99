// Run with GALLIUM_NOOP=1 and GALLIUM_THREAD=0 to have Mesa discard the drawing.

#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "tests/support/LogCapture.h"
#include "tests/support/MapViewTest.h"
#include "tests/support/TestHost.h"

using namespace zarvo::openapi;

namespace zarvo::test {
namespace {

using Clock = std::chrono::steady_clock;

UIImage pin() {
    constexpr int kSide = 16;
    const std::vector<std::uint8_t> red = [] {
        std::vector<std::uint8_t> pixels;
        for (int i = 0; i < kSide * kSide; ++i) {
            pixels.insert(pixels.end(), {0xFF, 0, 0, 0xFF});
        }
        return pixels;
    }();
    return *UIImage::fromRGBA(kSide, kSide, red);
}

/// A square of places around the standard position, about 30 metres apart.
std::vector<MapPoint> grid(int count) {
    const auto centre =
        MapCoordConverter::fromWGS84ToWTM(MapviewInfo::standardPosition().wgsCoord());
    const int side = static_cast<int>(std::ceil(std::sqrt(count)));
    std::vector<MapPoint> places;
    places.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        places.emplace_back(MapCoordConverter::fromWTMToWGS84(
            {centre.x + (i % side - side / 2) * 30.0, centre.y + (i / side - side / 2) * 30.0}));
    }
    return places;
}

/// The host's call alone; the POIs are built in the background, and the longest frame while they
/// are shows whether that stays off the frame thread.
void AddPois(benchmark::State& state) {
    const LogCapture quiet;
    const ConfigServer server;
    TestHost host({server.appInfo().serviceBaseUrl, server.appInfo().fontBaseUrl});
    const auto labels = host.map().getLabelManager();
    labels->addPoiStyle({.styleID = "pin", .styles = {{.iconStyle = {.symbol = pin()}}}});
    const auto places = grid(static_cast<int>(state.range(0)));
    host.settle();

    int callbacks = 0;
    double longestFrame = 0;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        labels->removeLabelLayer("pois");
        const auto layer = labels->addLabelLayer({.layerID = "pois"});
        host.finishWork();
        state.ResumeTiming();

        bool built = false;
        layer->addPois({.styleID = "pin"}, places, [&](const Labels<Poi>&) {
            built = true;
            ++callbacks;
        });

        state.PauseTiming();
        layer->showAllPois();
        while (!built) {
            const auto start = Clock::now();
            host.frame();
            const std::chrono::duration<double, std::milli> took = Clock::now() - start;
            longestFrame = std::max(longestFrame, took.count());
        }
        state.ResumeTiming();
    }
    state.counters["callbacks_per_call"] =
        static_cast<double>(callbacks) / static_cast<double>(state.iterations());
    state.counters["longest_frame_ms"] = longestFrame;
}
BENCHMARK(AddPois)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Iterations(5)->Unit(
    benchmark::kMillisecond);

}  // namespace
}  // namespace zarvo::test
