// Run with GALLIUM_NOOP=1 and GALLIUM_THREAD=0 to have Mesa discard the drawing, which leaves the
// engine's own cost.

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "tests/support/LogCapture.h"
#include "tests/support/MapViewTest.h"
#include "zarvo/app/api/MapCameraManager.h"
#include "zarvo/app/api/MapRouteManager.h"
#include "zarvo/app/api/MapViewInfoManager.h"

namespace zarvo::app::api::route {
namespace {

constexpr int kViewWidth = 1280;
constexpr int kViewHeight = 720;
/// Between neighbouring points, in metres.
constexpr double kStep = 10;
/// Street level: the camera's height above the route.
constexpr double kStreetHeight = 400;

/// A frame of a map view whose camera looks down on the middle of a route of `range(0)` points,
/// or of an empty map for 0.
void RouteFrame(benchmark::State& state) {
    test::LogCapture quiet;
    test::ConfigServer server;
    test::GLSurface surface(kViewWidth, kViewHeight);
    test::TestEngine engine(surface, 1.0F, server.appInfo());
    const auto view = MapViewInfoManager::CreateMapView(
        engine.engine().get(), {.viewName = "map", .viewport = surface.bounds()});
    engine.frame();

    const auto count = static_cast<int>(state.range(0));
    std::vector<Vector2d> points;
    for (int i = 0; i < count; ++i) {
        points.emplace_back(kDefaultViewPosition.x + (i - count / 2) * kStep,
                            kDefaultViewPosition.y + 40 * std::sin(i / 15.0));
    }
    const auto routes = MapRouteManager::Get(engine.engine().get(), view.get());
    const auto style = routes->addRouteStyle(
        style::RouteStyleDatas{.id = "look",
                               .styles = {{.data = {.width = 16,
                                                    .color = image::Color(0x2F7DF6FF),
                                                    .strokeWidth = 3,
                                                    .strokeColor = image::Color(0x1B4FA0FF)}}}});
    const auto layer = routes->addLayer({.id = "trips"});
    bool built = count == 0;
    if (count > 0) {
        layer
            ->addRoute({.id = "long", .segments = {{points, 0}}, .style = style},
                       [&] { built = true; })
            ->show();
    }
    MapCameraManager::Get(engine.engine().get(), view.get())
        ->jumpAt({kDefaultViewPosition.xy(), kStreetHeight}, false);
    if (!engine.runUntil([&] { return built; })) state.SkipWithError("the route was not built");
    engine.runFor(std::chrono::milliseconds(200));
    // Mesa draws nothing when it is told to discard.
    if (count > 0 && !std::getenv("GALLIUM_NOOP")) {
        const auto picture = engine.draw();
        int drawn = 0;
        for (int y = 0; y < kViewHeight; ++y) {
            drawn += picture.at(kViewWidth / 2, y) == image::Color(0x2F7DF6FF) ? 1 : 0;
        }
        if (drawn == 0) state.SkipWithError("the route is not in view");
    }

    for ([[maybe_unused]] auto _ : state) {
        engine.engine()->needDrawing();
        engine.frame();
    }
}
BENCHMARK(RouteFrame)->Arg(0)->Arg(100'000)->Iterations(500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zarvo::app::api::route
