// What large batches cost a host on the public interface: how long until their callback, how much
// the process grows while it holds them, and how much of that it gives back when they are removed.
// Memory is the process's resident size, read in this process before and after, on the same back
// end.

#include <chrono>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "tests/support/LogCapture.h"
#include "tests/support/MapViewTest.h"
#include "tests/support/TestHost.h"

using namespace zarvo::openapi;

namespace zarvo::test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBatch = 100'000;
constexpr auto kLongestWait = std::chrono::minutes(3);
/// Metres between neighbours of a batch.
constexpr double kSpacing = 30;

double residentMegabytes() {
    long size = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

UIImage pin() {
    constexpr int kSide = 16;
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < kSide * kSide; ++i) {
        pixels.insert(pixels.end(), {0xFF, 0, 0, 0xFF});
    }
    return *UIImage::fromRGBA(kSide, kSide, pixels);
}

/// A square of places around the standard position, `kSpacing` metres apart, shifted by `offset`
/// metres.
std::vector<MapPoint> grid(int count, CGPoint offset = {}) {
    const auto centre =
        MapCoordConverter::fromWGS84ToWTM(MapviewInfo::standardPosition().wgsCoord());
    const int side = static_cast<int>(std::ceil(std::sqrt(count)));
    std::vector<MapPoint> places;
    places.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        places.emplace_back(MapCoordConverter::fromWTMToWGS84(
            {centre.x + (i % side - side / 2) * kSpacing + offset.x,
             centre.y + (i / side - side / 2) * kSpacing + offset.y}));
    }
    return places;
}

/// Runs frames as fast as they come until the condition holds; how many that took, or a negative
/// number if it never did.
template <typename Condition>
int framesUntil(TestHost& host, Condition condition) {
    const auto start = Clock::now();
    int frames = 0;
    for (; !condition(); ++frames) {
        if (Clock::now() - start > kLongestWait) return -1;
        host.frame();
    }
    return frames;
}

/// The resident size once the work has been done and drawn, and what the frames handed to the
/// background thread, such as giving freed memory back, is done too.
double settledMegabytes(TestHost& host) {
    host.finishWork();
    for (int i = 0; i < 20; ++i) {
        host.frame();
    }
    host.finishWork();
    return residentMegabytes();
}

void report(benchmark::State& state, double callbackSeconds, double empty, double held,
            double removed) {
    state.counters["callback_s"] = callbackSeconds;
    state.counters["empty_mb"] = empty;
    state.counters["held_mb"] = held;
    state.counters["removed_mb"] = removed;
    state.counters["above_empty_mb"] = held - empty;
    state.counters["removed_against_before"] = removed / empty;
}

/// 100,000 POIs of one style, added in one batch to a label layer (0), or one at a time to a
/// level-of-detail layer (1), until the last callback; then all removed in one call.
void PoiBatchMemory(benchmark::State& state) {
    const bool oneByOne = state.range(0) == 1;
    const LogCapture quiet;
    const ConfigServer server;
    TestHost host({server.appInfo().serviceBaseUrl, server.appInfo().fontBaseUrl});
    const auto labels = host.map().getLabelManager();
    labels->addPoiStyle({.styleID = "pin", .styles = {{.iconStyle = {.symbol = pin()}}}});
    const auto places = grid(kBatch);
    LabelIDs ids;
    ids.reserve(kBatch);
    const double empty = settledMegabytes(host);

    for ([[maybe_unused]] auto _ : state) {
        int called = 0;
        double callbackSeconds = 0;
        std::shared_ptr<LabelLayer> layer;
        std::shared_ptr<LodLabelLayer> lodLayer;
        const auto start = Clock::now();
        if (oneByOne) {
            lodLayer = labels->addLodLabelLayer({.layerID = "pois"});
            for (const MapPoint& place : places) {
                ids.push_back(lodLayer
                                  ->addLodPoi({.styleID = "pin"}, place,
                                              [&](const std::shared_ptr<LodPoi>&) { ++called; })
                                  ->itemID());
            }
        } else {
            layer = labels->addLabelLayer({.layerID = "pois"});
            for (const auto& poi : layer->addPois({.styleID = "pin"}, places,
                                                  [&](const Labels<Poi>&) { ++called; })) {
                ids.push_back(poi->itemID());
            }
        }
        const int expected = oneByOne ? kBatch : 1;
        const int frames = framesUntil(host, [&] { return called == expected; });
        if (frames < 0) {
            state.SkipWithError("the POIs did not call back");
            return;
        }
        state.counters["frames_until_callback"] = frames;
        callbackSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        oneByOne ? lodLayer->showAllLodPois() : layer->showAllPois();
        const double held = settledMegabytes(host);

        bool removed = false;
        const auto done = [&] { removed = true; };
        oneByOne ? lodLayer->removeLodPois(ids, done) : layer->removePois(ids, done);
        ids = {};
        if (framesUntil(host, [&] { return removed; }) < 0) {
            state.SkipWithError("the removal did not call back");
            return;
        }
        report(state, callbackSeconds, empty, held, settledMegabytes(host));
    }
}
BENCHMARK(PoiBatchMemory)
    ->ArgName("oneByOne")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

/// 100,000 triangles in one batch of shapes, until its callback; then their layer removed.
void TriangleBatchMemory(benchmark::State& state) {
    const LogCapture quiet;
    const ConfigServer server;
    TestHost host({server.appInfo().serviceBaseUrl, server.appInfo().fontBaseUrl});
    const auto shapes = host.map().getShapeManager();
    shapes->addPolygonStyleSet({"look", {{{{.color = UIColor::fromRGB(0x2F7DF6, 0.5)}}}}});
    std::vector<MapPolygonShapeOptions> triangles;
    triangles.reserve(kBatch);
    const auto corners = {grid(kBatch), grid(kBatch, {10, 0}), grid(kBatch, {0, 10})};
    for (int i = 0; i < kBatch; ++i) {
        MapPolygon triangle;
        for (const auto& places : corners) {
            triangle.exteriorRing.push_back(places[static_cast<std::size_t>(i)]);
        }
        triangles.push_back({.styleID = "look", .polygons = {std::move(triangle)}});
    }
    const double empty = settledMegabytes(host);

    for ([[maybe_unused]] auto _ : state) {
        bool called = false;
        const auto start = Clock::now();
        const auto layer = shapes->addShapeLayer("triangles", 10001);
        layer->addMapPolygonShapes(triangles, [&](const auto&) { called = true; });
        const int frames = framesUntil(host, [&] { return called; });
        if (frames < 0) {
            state.SkipWithError("the shapes did not call back");
            return;
        }
        state.counters["frames_until_callback"] = frames;
        const double callbackSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        layer->showAllShapes();
        const double held = settledMegabytes(host);
        shapes->removeShapeLayer("triangles");
        report(state, callbackSeconds, empty, held, settledMegabytes(host));
    }
}
BENCHMARK(TriangleBatchMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

/// 600 views added beside the map and removed again, one after another: the process must come
/// to a level and stay there.
void ViewCyclesMemory(benchmark::State& state) {
    constexpr int kCycles = 600;
    const LogCapture quiet;
    const ConfigServer server;
    TestHost host({server.appInfo().serviceBaseUrl, server.appInfo().fontBaseUrl});
    (void)host.map();
    host.finishWork();

    for ([[maybe_unused]] auto _ : state) {
        double halfway = 0;
        for (int cycle = 1; cycle <= kCycles; ++cycle) {
            if (host.controller().addView(MapviewInfo{.viewName = "cycle"},
                                          host.container()->bounds().size) !=
                AddViewResult::created) {
                state.SkipWithError("a view was not added");
                return;
            }
            host.frame();
            host.controller().removeView("cycle");
            host.frame();
            if (cycle == kCycles / 2) halfway = settledMegabytes(host);
        }
        const double last = settledMegabytes(host);
        state.counters["halfway_mb"] = halfway;
        state.counters["last_mb"] = last;
        state.counters["growth_second_half_mb"] = last - halfway;
    }
}
BENCHMARK(ViewCyclesMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zarvo::test
