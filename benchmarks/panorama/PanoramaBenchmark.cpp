#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <numbers>
#include <set>
#include <utility>

#include <benchmark/benchmark.h>

#include "benchmarks/support/AllocationCount.h"
#include "sample/SampleServer.h"
#include "sample/panorama/Street.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"
#include "zarvo/panorama/app/api/PanoramaViewInfoManager.h"
#include "zarvo/panorama/app/api/VialookSceneManager.h"
#include "zarvo/panorama/app/api/controller/CommonSphereNodeControlFunc.h"
#include "zarvo/panorama/scene/factory/PanoramaFactories.h"
#include "zarvo/panorama/scene/terrain/PanoramaSphere.h"
#include "zarvo/panorama/scene/terrain/PanoramaSphereTerrain.h"
#include "zarvo/panorama/scene/terrain/PanoramaSphereTileSystem.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/node/camera/lense/ILense.h"
#include "zarvo/scene/terrain/ITileNode.h"

namespace zarvo::scene::terrain {
namespace {

using namespace std::chrono_literals;

constexpr double kDegree = std::numbers::pi / 180;

/// The geometry of every panorama of a view, built when its terrain is.
void SphereConstruction(benchmark::State& state) {
    test::LogCapture quiet;
    test::GLSurface surface(64, 64);
    test::TestEngine engine(surface);
    auto& view = engine.addView("vialook", {0, 0, 64, 64});
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(PanoramaSphere(*view.getGraphicsDevice()));
    }
}
BENCHMARK(SphereConstruction)->Unit(benchmark::kMillisecond);

/// The field of view narrows and widens again, so that the tiles in view split and merge, on a
/// terrain of its own that no layer loads for.
void SplitAndMerge(benchmark::State& state) {
    test::LogCapture quiet;
    test::GLSurface surface(64, 64);
    test::TestEngine engine(surface);
    auto& view = engine.addView("vialook", {0, 0, 1280, 720});
    auto terrain = factory::PanoramaTerrainFactory::CreatePanoramaSphereTerrain(view);
    terrain->initialize();
    view.getSceneManager()->setTerrain(terrain);
    auto info = std::make_shared<panorama::PanoramaInfo>();
    info->setPanoId("1");
    terrain->requestPanoramaUpdate(info);

    // Level, towards the north, from the sphere's centre.
    auto& camera = *view.getSceneManager()->getCamera();
    camera.getLense()->setNear(1);
    camera.getLense()->setFar(100);
    camera.setPosition({});
    camera.setOrientation(app::api::controller::CommonSphereNodeControlFunc::GetQuaternion(
        {0, std::numbers::pi / 2, 0}));
    camera.updateTransform();
    auto& tiles = *terrain->getSphereTileSystem();
    const auto step = [&](double fov) {
        camera.getLense()->setFov(fov * kDegree);
        terrain->needUpdate();
        terrain->update();
    };
    // Every key in view has been seen once.
    step(70);
    step(40);
    std::map<TileKey, const ITileNode*> seen;
    for (const auto& node : tiles.getLiveNodes()) {
        seen[node->getKey()] = node.get();
    }
    step(70);

    std::size_t allocations = 0;
    std::size_t newNodes = 0;
    std::size_t splits = 0;
    for ([[maybe_unused]] auto _ : state) {
        const std::size_t before = allocationCount;
        step(40);
        step(70);
        allocations += allocationCount - before;
        step(40);
        for (const auto& node : tiles.getLiveNodes()) {
            const auto known = seen.find(node->getKey());
            if (known == seen.end() || known->second != node.get()) ++newNodes;
            if (node->getLevel() == sphere::kFinestLevel) ++splits;
        }
        step(70);
    }
    state.counters["fine_nodes_per_split"] =
        benchmark::Counter(static_cast<double>(splits), benchmark::Counter::kAvgIterations);
    state.counters["new_nodes"] = static_cast<double>(newNodes);
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(SplitAndMerge)->Unit(benchmark::kMicrosecond);

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096 / (1024 * 1024);
}

/// A panorama view walks up and down the sample street, 200 moves in all. The sphere's geometry is
/// there as soon as the view's terrain has started, and is the same after every frame.
void MovesAlongTheStreet(benchmark::State& state) {
    test::LogCapture quiet;
    sample::SampleServer server;
    test::GLSurface surface(256, 192);
    test::TestEngine engine(
        surface, 1.0F,
        {.serviceBaseUrl = server.configAddress(), .fontBaseUrl = server.fontAddress()});
    auto view = app::api::PanoramaViewInfoManager::CreatePanoramaView(
        engine.engine().get(), {.viewName = "vialook", .viewport = surface.bounds()});
    auto& scene = *app::api::VialookSceneManager::Get(engine.engine().get(), view.get());
    const auto terrain = PanoramaSphereTerrain::Of(*view);
    // A sphere and one of its buffers: a new geometry would have new buffers.
    using Geometry = std::pair<const PanoramaSphere*, const graphics::buffer::IVertexBuffer*>;
    std::set<Geometry> geometries;
    const auto lookAtSphere = [&] {
        if (const auto& sphere = terrain->getPanoramaSphere())
            geometries.insert({sphere.get(), sphere->getVertexBuffer({1, 0, 0}).get()});
    };
    lookAtSphere();
    const bool builtAtStart = !geometries.empty();
    const auto frame = [&] {
        engine.frame(1ms);
        lookAtSphere();
    };

    const auto& street = sample::Street::Get().panoramas();
    constexpr int kAlong = sample::Street::kCount;
    int moves = 0;
    bool stalled = false;
    const auto move = [&] {
        // 0, 1, ... 4, 3, ... 1, 0, 1, ...
        const int leg = moves++ % (2 * (kAlong - 1));
        const auto& next = street.at(leg < kAlong ? leg : 2 * (kAlong - 1) - leg);
        scene.requestVialook(next.id, {next.position, 0}, {});
        stalled |= !test::waitUntil([&] {
            frame();
            return terrain->getPanoramaId() == next.id && scene.isReady();
        });
        // The tiles of the new panorama come too.
        for (int i = 0; i < 20; ++i) {
            frame();
        }
        // The server's own record of them is not the view's memory, nor are the captured lines
        // of the log, which gains a warning for every tile whose sides are not powers of two.
        server.server().forgetRequests();
        quiet.clear();
    };

    // Resident memory after the first moves, which fill the caches and pools, after half the
    // rest, and at the end.
    constexpr int kWarmMoves = 20;
    constexpr int kMoves = 200;
    constexpr int kHalfway = (kWarmMoves + kMoves) / 2;
    double warm = 0;
    double halfway = 0;
    double last = 0;
    for ([[maybe_unused]] auto _ : state) {
        while (moves < kMoves) {
            move();
            if (moves == kWarmMoves) warm = residentMegabytes();
            if (moves == kHalfway) halfway = residentMegabytes();
        }
        last = residentMegabytes();
    }
    if (stalled) state.SkipWithError("a move did not finish");
    if (!builtAtStart) state.SkipWithError("the terrain started without its sphere");
    state.counters["rss_growth_mb"] = last - warm;
    state.counters["rss_growth_second_half_mb"] = last - halfway;
    state.counters["rss_mb"] = last;
    state.counters["sphere_builds"] = static_cast<double>(geometries.size());
    state.counters["sphere_rebuilds"] =
        geometries.empty() ? 0 : static_cast<double>(geometries.size() - 1);
}
BENCHMARK(MovesAlongTheStreet)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace zarvo::scene::terrain
