#include <benchmark/benchmark.h>

#include "benchmarks/support/AllocationCount.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TestTerrain.h"
#include "zarvo/scene/terrain/TileTreeSystem.h"

namespace zarvo::scene::terrain {
namespace {

/// A 1280 x 720 view that is tilted by 70 degrees and moves eight pixels a frame, to and fro.
void TiltedTileUpdate(benchmark::State& state, const TerrainOption& option) {
    test::LogCapture quiet;
    test::GLSurface surface(64, 64);
    test::TestEngine engine(surface);
    auto& view = engine.addView("map", {0, 0, 1280, 720});
    const auto terrain = test::installTerrain(view, option);
    auto& tiles = dynamic_cast<TileTreeSystem&>(*terrain->getTileSystem());

    bool split = false;
    const auto onSplit = tiles.subscribe(TileSystemEvent::Created, [&] { split = true; });
    constexpr int kRoundTrip = 8000;
    int frame = 0;
    const auto step = [&] {
        const double along = std::abs(frame++ % kRoundTrip - kRoundTrip / 2) * 0.4;
        test::flyTo(view, {1111 + along * 0.8, 2222 + along * 0.6}, 16, 70);
        split = false;
        const std::size_t before = allocationCount;
        terrain->update();
        return split ? 0 : allocationCount - before;
    };
    // The lists and pools grow to their size on the first trip.
    while (frame < kRoundTrip) {
        step();
    }

    std::size_t allocations = 0;
    for ([[maybe_unused]] auto _ : state) {
        allocations += step();
    }
    state.counters["nodes"] = tiles.getNodeCount();
    state.counters["allocations_without_split"] = allocations;
}
BENCHMARK_CAPTURE(TiltedTileUpdate, quadtree, test::quadtreeOption())
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TiltedTileUpdate, grid, test::gridOption())->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zarvo::scene::terrain
