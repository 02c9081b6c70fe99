// What a tile's road names hold, by the process's resident size: the same roads named in ordinary
// words and in names of 10,000 characters, which no label atlas holds and so are never drawn.

#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "tests/support/LogCapture.h"
#include "tests/support/Pixels.h"
#include "tests/support/TestEngine.h"
#include "zarvo/geometry/builder/PolylineLabelBuilder.h"
#include "zarvo/geometry/label/polyline/PolylineLabel.h"

namespace zarvo::geometry::label {
namespace {

constexpr int kRoads = 8;

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096 / (1024 * 1024);
}

/// A name of `length` characters, each road's its own.
std::string nameOf(int road, std::int64_t length) {
    std::string name = "Road " + std::to_string(road) + " ";
    for (std::size_t i = 0; name.size() < static_cast<std::size_t>(length); ++i) {
        name += static_cast<char>('a' + (i * 7 + road) % 26);
    }
    return name;
}

/// The argument is the length of each name. `resident_mb` is the process's resident size while it
/// holds the roads, `growth_mb` what building them added to it.
void RoadNameMemory(benchmark::State& state) {
    test::LogCapture quiet;
    test::GLSurface surface{1280, 720};
    test::TestEngine engine{surface};
    view::IRenderView& view = engine.addView("map", surface.bounds());
    const style::LabelStyleData style{
        .text = {.formats = {
                     {.size = 26, .color = test::kRed, .stroke = 2, .strokeColor = test::kBlue}}}};

    double resident = 0;
    double growth = 0;
    for ([[maybe_unused]] auto _ : state) {
        // What the benchmarks before this one freed is handed back, so that it is not used again.
        malloc_trim(0);
        const double before = residentMegabytes();
        std::vector<std::shared_ptr<IPolylineLabel>> roads;
        for (int road = 0; road < kRoads; ++road) {
            PolylineLabelData data{.text = {nameOf(road, state.range(0))}};
            data.line = {{-5000.0 * road, 0, 0, 0}, {5000.0 * road + 2000, 300, 0, 0}};
            roads.push_back(builder::PolylineLabelBuilder::BuildLabel(view, data, style));
        }
        resident = residentMegabytes();
        growth = resident - before;
        benchmark::DoNotOptimize(roads.data());
    }
    state.counters["resident_mb"] = resident;
    state.counters["growth_mb"] = growth;
}
BENCHMARK(RoadNameMemory)->Arg(20)->Arg(10'000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zarvo::geometry::label
