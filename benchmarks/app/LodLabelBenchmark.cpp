// Run with GALLIUM_NOOP=1 and GALLIUM_THREAD=0 to have Mesa discard the drawing, which leaves the
// engine's own cost.

#include <cmath>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "tests/support/LogCapture.h"
#include "tests/support/MapViewTest.h"
#include "tests/support/Pixels.h"
#include "zarvo/app/api/MapLabelManager.h"
#include "zarvo/app/api/MapViewInfoManager.h"
#include "zarvo/geometry/IGeometryManager.h"
#include "zarvo/geometry/label/ILabelManager.h"
#include "zarvo/geometry/label/policy/ILabelPolicy.h"

namespace zarvo::app::api::label {
namespace {

constexpr int kViewSide = 512;
constexpr int kIconSide = 16;
/// Between neighbours, in metres; about 30 pixels from the default camera.
constexpr double kSpacing = 60.0;

/// A square of labels around the default position.
std::vector<PointLabelData> makeGrid(int count,
                                     const std::shared_ptr<style::IPointLabelStyle>& style) {
    const int side = static_cast<int>(std::ceil(std::sqrt(count)));
    std::vector<PointLabelData> datas;
    for (int i = 0; i < count; ++i) {
        const int column = i % side - side / 2;
        const int row = i / side - side / 2;
        datas.push_back(
            {.style = style,
             .id = std::to_string(i),
             .rank = (column * 31 + row * 17) & 0xFF,
             .position = {kDefaultViewPosition.xy() + Vector2d(column, row) * kSpacing, 0.0}});
    }
    return datas;
}

/// The density on the screen is the same for every count, and so should be the time.
void LodLabelFrame(benchmark::State& state) {
    test::LogCapture quiet;
    test::ConfigServer server;
    test::GLSurface surface(kViewSide, kViewSide);
    test::TestEngine engine(surface, 1.0F, server.appInfo());
    const auto view = MapViewInfoManager::CreateMapView(
        engine.engine().get(), {.viewName = "map", .viewport = surface.bounds()});

    const auto labels = MapLabelManager::Get(engine.engine().get(), view.get());
    style::PointLabelStyleData look;
    look.unit.icon.image = test::solidImage(kIconSide, kIconSide, 0xFF0000FF);
    const auto style = labels->addStyle({"pin", {look}});
    const auto group =
        labels->addLodGroup({.layerId = "lod", .competitionType = CompetitionType::Same});
    bool built = false;
    group->addLabels(makeGrid(static_cast<int>(state.range(0)), style), [&] { built = true; });
    group->showAllLabels();
    if (!engine.runUntil([&] { return built; })) state.SkipWithError("the labels were not built");
    engine.runFor(std::chrono::seconds(1));

    for ([[maybe_unused]] auto _ : state) {
        engine.engine()->needDrawing();
        engine.frame();
    }
    const auto quads =
        view->getGeometryManager()->getLabelManager()->getPolicy("host:lod")->getLength();
    state.counters["labels_drawn"] = quads;
    if (quads == 0) state.SkipWithError("no label was drawn");
}
BENCHMARK(LodLabelFrame)->Arg(10'000)->Arg(100'000)->Iterations(500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zarvo::app::api::label
