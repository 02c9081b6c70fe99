// A tile's label document of 100,000 labels, built as its reader builds them and then drawn in
// whole frames at 1280 x 720: the process's resident size at its peak above the empty map, and
// the frames' 99th percentile, which the bench holds against the sample city's.

#include <algorithm>
#include <chrono>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TestLabels.h"
#include "zarvo/geometry/builder/PointLabelBuilder.h"
#include "zarvo/geometry/label/point/PointLabelData.h"

namespace zarvo::geometry::label {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096 / (1024 * 1024);
}

/// The argument is the number of labels. `peak_above_empty_mb` is the largest resident size while
/// the labels are built and drawn, less that of the map before them.
void LabelDocumentFrame(benchmark::State& state) {
    test::LogCapture quiet;
    test::GLSurface surface{kWidth, kHeight};
    test::TestEngine engine{surface};
    view::IRenderView& view = engine.addView("map", surface.bounds());
    const auto labels = test::TestLabels::Install(engine, view);
    labels->addPolicy({.id = "places",
                       .competitionType = policy::deployment::CompetitionType::All,
                       .collectionType = policy::CollectionType::Internal});
    for (int frame = 0; frame < 10; ++frame) {
        engine.frame();
    }
    glFinish();
    // What the benchmarks before this one freed is handed back, so that it is not used again.
    malloc_trim(0);
    const double empty = residentMegabytes();
    double peak = empty;

    // A place name in one of two lines, as a document's display names come.
    const style::LabelStyleData style{
        .text = {.formats = {{.size = 12,
                              .color = image::Color(0x222222FF),
                              .stroke = 1,
                              .strokeColor = image::Color(0xFFFFFFFF)}}}};
    std::mt19937 random(1);
    for (int i = 0; i < state.range(0); ++i) {
        const Vector2f at(static_cast<float>(random() % kWidth),
                          static_cast<float>(random() % kHeight));
        const Vector2d position = labels->mapPositionAt(at);
        PointLabelData data{.position = {position.x, position.y, 0, 0},
                            .label = {.id = std::to_string(i), .idType = "place", .score = i}};
        data.text.lines.push_back({.text = "Place " + std::to_string(i)});
        if (i % 3 == 0) data.text.lines.push_back({.text = "Street " + std::to_string(i % 977)});
        labels->add("places", builder::PointLabelBuilder::BuildLabel(view, data, style));
        if (i % 10'000 == 0) peak = std::max(peak, residentMegabytes());
    }
    peak = std::max(peak, residentMegabytes());

    std::vector<double> frames;
    for ([[maybe_unused]] auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine.frame();
        glFinish();
        frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        peak = std::max(peak, residentMegabytes());
    }
    std::ranges::sort(frames);
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["peak_above_empty_mb"] = peak - empty;
}
BENCHMARK(LabelDocumentFrame)->Arg(100'000)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zarvo::geometry::label
