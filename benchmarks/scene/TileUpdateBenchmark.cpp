#include <cmath>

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

/// A view tilted by 60 degrees flies east until the tree has made 10,000 nodes, and ends with as
/// many as a new tree makes for the view where it stopped.
void FlightAcrossTiles(benchmark::State& state, const TerrainOption& option) {
    constexpr std::size_t kTilesMade = 10'000;
    constexpr int kLevel = 15;
    constexpr double kPitch = 60;
    test::LogCapture quiet;
    test::GLSurface surface(64, 64);
    test::TestEngine engine(surface);
    auto& view = engine.addView("map", {0, 0, 1280, 720});
    // Until the tree stops changing, since a tree may grow by a level at a time.
    const auto nodesFor = [&](ITerrain& terrain, const Vector2d& target) {
        test::flyTo(view, target, kLevel, kPitch);
        auto& tiles = dynamic_cast<TileTreeSystem&>(*terrain.getTileSystem());
        std::size_t nodes = 0;
        do {
            nodes = tiles.getNodeCount();
            terrain.needUpdate();
            terrain.update();
        } while (tiles.getNodeCount() != nodes);
        return nodes;
    };

    Vector2d target{1111, 2222};
    std::size_t nodes = 0;
    for ([[maybe_unused]] auto _ : state) {
        const auto terrain = test::installTerrain(view, option);
        auto& tiles = *terrain->getTileSystem();
        std::size_t made = 0;
        const auto counting = tiles.subscribe(TileSystemEvent::Created,
                                              [&] { made += tiles.getCreatedNode().size(); });
        while (made < kTilesMade) {
            test::flyTo(view, target, kLevel, kPitch);
            terrain->update();
            target.x += 40;
        }
        nodes = nodesFor(*terrain, target);
        state.counters["tiles_made"] = static_cast<double>(made);
    }
    const std::size_t needed = nodesFor(*test::installTerrain(view, option), target);
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["nodes_needed"] = static_cast<double>(needed);
    // More nodes than needed are a leak; fewer, holes.
    state.counters["nodes_unneeded_or_missing"] =
        std::abs(static_cast<double>(nodes) - static_cast<double>(needed));
}
BENCHMARK_CAPTURE(FlightAcrossTiles, quadtree, test::quadtreeOption())
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FlightAcrossTiles, grid, test::gridOption())
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zarvo::scene::terrain
