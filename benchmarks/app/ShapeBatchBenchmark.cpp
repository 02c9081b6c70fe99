// What a batch of shapes costs the frame thread, which only hands them to the background thread,
// and how long they take to be built there.

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "tests/support/LogCapture.h"
#include "tests/support/MapViewTest.h"
#include "zarvo/app/api/MapVectorManager.h"
#include "zarvo/app/api/MapViewInfoManager.h"

namespace zarvo::app::api::shape {
namespace {

constexpr int kViewSide = 512;
/// Points of each circle.
constexpr int kRingPoints = 91;

MapPolygonData circleAt(int index, const std::shared_ptr<style::PolygonStyle>& style) {
    MapPolygonData data{.id = std::to_string(index), .style = style};
    auto& ring = data.polygons.emplace_back().exteriorRing;
    // Circles stand in rows of 40, 30 units apart; with a radius of 10, neighbours leave a gap of
    // 10. Index 41 is shifted by (30, 30).
    const Vector2d centre = kDefaultViewPosition.xy() + Vector2d(index % 40, index / 40) * 30.0;
    for (int i = 0; i < kRingPoints; ++i) {
        // The 91 points make 90 steps of 4 degrees, so the last one, at a full turn, falls back on
        // the first, give or take rounding, and closes the ring.
        const double angle = 2 * M_PI * i / (kRingPoints - 1);
        ring.push_back(centre + Vector2d(std::sin(angle), std::cos(angle)) * 10.0);
    }
    return data;
}

// The benchmark's timer runs only while shapes are handed over. The wait for their callbacks is
// measured with a separate clock and reported as a counter.
void ShapeBatch(benchmark::State& state) {
    test::LogCapture quiet;
    test::ConfigServer server;
    test::GLSurface surface(kViewSide, kViewSide);
    test::TestEngine engine(surface, 1.0F, server.appInfo());
    const auto view = MapViewInfoManager::CreateMapView(
        engine.engine().get(), {.viewName = "map", .viewport = surface.bounds()});
    engine.frame();
    auto& shapes = *MapVectorManager::Get(engine.engine().get(), view.get());
    const auto style = shapes.addPolygonStyle(style::PolygonStyleDatas{.id = "look"});
    const auto count = static_cast<int>(state.range(0));

    double buildSeconds = 0;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        const auto layer = shapes.addLayer({.id = "batch"});
        std::vector<MapPolygonData> batch;
        // Filled anew in each round, because the timed loop moves the data out of the batch.
        for (int i = 0; i < count; ++i)
            batch.push_back(circleAt(i, style));
        int built = 0;
        state.ResumeTiming();

        for (auto& data : batch)
            layer->addPolygon(std::move(data), [&] { ++built; });

        state.PauseTiming();
        // Started after the last shape has been handed over, so building that went on during the
        // timed loop is not part of this figure.
        const auto start = std::chrono::steady_clock::now();
        if (!engine.runUntil([&] { return built == count; })) {
            state.SkipWithError("the shapes were not built");
        }
        buildSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Removed while the timer is stopped, so that the next round can add a layer of the same
        // id without these shapes.
        shapes.removeLayer("batch");
        state.ResumeTiming();
    }
    // An average per round: five rounds that waited 0.5 s in total give 100 ms.
    state.counters["build_ms"] =
        benchmark::Counter(buildSeconds * 1000 / static_cast<double>(state.iterations()));
}
BENCHMARK(ShapeBatch)->Arg(1000)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zarvo::app::api::shape
