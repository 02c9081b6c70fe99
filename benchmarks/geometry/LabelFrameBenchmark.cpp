// The label system's share of a frame: collecting, sorting and placing the candidates, and filling
// the vertex buffer and the atlases. Nothing is drawn.

#include <algorithm>
#include <cmath>
#include <random>

#include <benchmark/benchmark.h>

#include "tests/support/LogCapture.h"
#include "tests/support/Pixels.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TestLabels.h"

namespace zarvo::geometry::label {
namespace {

using style::LayoutType;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

/// Candidates all over the view, in four competing policies. Each has one of sixteen icons, and a
/// text of its own that may stand in four places.
struct Scene {
    explicit Scene(std::int64_t count) {
        std::vector<std::shared_ptr<image::ImageData>> icons(16);
        std::ranges::generate(icons, [] { return test::solidImage(28, 28, 0xCC3333FF); });
        for (int z = 0; z < 4; ++z) {
            labels->addPolicy({.id = "category" + std::to_string(z),
                               .competitionType = policy::deployment::CompetitionType::All,
                               .collectionType = policy::CollectionType::Internal,
                               .zOrder = z});
        }

        std::mt19937 random(1);
        const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
        for (int i = 0; i < count; ++i) {
            candidates.push_back(
                labels->add("category" + std::to_string(i % 4),
                            {.at = Vector2f(below(kWidth), below(kHeight)),
                             .icon = icons[below(16)],
                             .lines = {{test::solidImage(40 + below(100), 24, 0x222222FF)}},
                             .layouts = {LayoutType::Bottom, LayoutType::Right, LayoutType::Left,
                                         LayoutType::Top},
                             .padding = 2,
                             .transition = {},
                             .data = {.score = below(1000)}}));
        }
        view.setTickMilliseconds(16);
        for (int frame = 0; frame < 30; ++frame) {
            runLabelFrame();
        }
    }

    void runLabelFrame() {
        scene::CollectorTable collectors;
        labels->manager().extractShape(collectors);
    }

    void report(benchmark::State& state) const {
        state.SetItemsProcessed(state.iterations() * state.range(0));
        state.counters["shown"] = static_cast<double>(std::ranges::count_if(
            candidates, [](const auto& label) { return !label->isEntrance(); }));
    }

    test::LogCapture quiet;
    test::GLSurface surface{kWidth, kHeight};
    test::TestEngine engine{surface};
    view::IRenderView& view = engine.addView("map", surface.bounds());
    std::shared_ptr<test::TestLabels> labels = test::TestLabels::Install(engine, view);
    std::vector<std::shared_ptr<ILabel>> candidates;
};

void LabelFrameAtRest(benchmark::State& state) {
    Scene scene(state.range(0));
    for ([[maybe_unused]] auto _ : state) {
        scene.runLabelFrame();
    }
    scene.report(state);
}
BENCHMARK(LabelFrameAtRest)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);

/// The camera circles and zooms, so that labels keep winning and losing their places.
void LabelFrameInMotion(benchmark::State& state) {
    Scene scene(state.range(0));
    double phase = 0;
    for ([[maybe_unused]] auto _ : state) {
        phase += 0.03;
        test::lookDown(scene.view, {100 * std::cos(phase), 100 * std::sin(phase), 0},
                       1.0 + 0.15 * std::sin(phase * 0.7));
        scene.runLabelFrame();
    }
    scene.report(state);
}
BENCHMARK(LabelFrameInMotion)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zarvo::geometry::label
