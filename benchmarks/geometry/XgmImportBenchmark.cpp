#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include "sample/tile/XgmEncoder.h"
#include "tests/support/TestStyles.h"
#include "zarvo/base/container/ByteArray.h"
#include "zarvo/geometry/polygon/processing/Triangulator.h"
#include "zarvo/geometry/serialization/xgm/VectorMeshShapeData.h"
#include "zarvo/geometry/serialization/xgm/VectorShapeData.h"
#include "zarvo/geometry/serialization/xgm/XgmImporter.h"

namespace zarvo::geometry {
namespace {

using sample::TilePath;
using sample::XgmEncoder;
using sample::XgmKind;

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

/// Features scattered over a tile, the same on every run.
class Scatter {
public:
    /// A road that bends at most of its points.
    TilePath road(int pointCount) {
        TilePath path{_place()};
        float heading = _between(0, kTurn);
        while (std::ssize(path) < pointCount) {
            heading += _between(-0.3f, 0.3f);
            path.push_back(
                {path.back().x + 40 * std::cos(heading), path.back().y + 40 * std::sin(heading)});
        }
        return path;
    }

    TilePath ring(int cornerCount) {
        const sample::TilePoint center = _place();
        TilePath path;
        for (int i = 0; i < cornerCount; ++i) {
            const float radius = _between(40, 90);
            path.push_back({center.x + radius * std::cos(kTurn * i / cornerCount),
                            center.y + radius * std::sin(kTurn * i / cornerCount)});
        }
        return path;
    }

private:
    float _between(float low, float high) {
        return std::uniform_real_distribution(low, high)(_random);
    }
    sample::TilePoint _place() { return {_between(-4096, 4096), _between(-4096, 4096)}; }

    std::mt19937 _random{1};
};

/// The page faults that the process has taken so far: the kernel hands out each fresh page in one.
long countPageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

/// A dense tile builds some 26 MB of vertices and indices. In a map that has been running, the
/// allocator reuses what dropped tiles left; at the start it needs fresh pages, which can cost more
/// than the import. When one tile is imported over and over, the processor's last-level cache keeps
/// much of what a small tile built from one run to the next, which the work between two imports in
/// a map does not leave; cold runs start with the caches emptied, so that they show how the cost of
/// the import itself grows.
enum class Memory { Reused, Cold, Fresh };

/// Reads through more memory than the processor's caches hold, which leaves them without any of the
/// last run's bytes and with nothing to write back.
void evictCaches() {
    static const std::vector<std::uint64_t> other((64 << 20) / sizeof(std::uint64_t), 1);
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < other.size(); i += 8) {
        sum += other[i];
    }
    benchmark::DoNotOptimize(sum);
}

double countBytes(const serialization::xgm::BufferSet& batch) {
    return batch.vertices->getLength() + batch.indices->getLength();
}

/// The vertex and index bytes that a tile of lines and areas or of buildings has built.
double countBuiltBytes(const serialization::IImporter& importer) {
    using namespace serialization::xgm;
    double bytes = 0;
    if (const auto tile = std::dynamic_pointer_cast<VectorShapeData>(importer.getShapeData())) {
        for (const auto& [name, batches] : tile->vectorData) {
            for (const auto& batch : batches) {
                bytes += countBytes(batch->bufferSet);
            }
        }
    } else if (const auto buildings =
                   std::dynamic_pointer_cast<VectorMeshShapeData>(importer.getShapeData())) {
        for (const auto& [name, batches] : buildings->meshes) {
            for (const auto& batch : batches) {
                bytes += countBytes(batch->mesh) + countBytes(batch->outline);
            }
        }
    }
    return bytes;
}

void measureImport(benchmark::State& state, Memory memory, const XgmEncoder& encoder) {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);

    const auto palette = test::makePalette("map", {{.size = 6, .strokeSize = 1}});
    const auto stylesSet = test::makeStylesSet("base", {palette});
    const auto bytes = base::container::ByteArray::CopyOf(encoder.finish());
    const long faultsBefore = countPageFaults();
    double builtBytes = 0;
    for (auto _ : state) {
        if (memory == Memory::Fresh) {
            state.PauseTiming();
            malloc_trim(0);
            state.ResumeTiming();
        } else if (memory == Memory::Cold) {
            state.PauseTiming();
            evictCaches();
            state.ResumeTiming();
        }
        serialization::xgm::XgmImporter importer({.stylesSet = stylesSet});
        bytes->setPosition(0);
        importer.import(bytes, nullptr);
        if (!importer.getShapeData()) state.SkipWithError("the tile did not import");
        state.PauseTiming();
        builtBytes = countBuiltBytes(importer);
        state.ResumeTiming();
    }
    state.counters["MB"] = builtBytes / (1 << 20);
    state.counters["faults"] = benchmark::Counter(
        static_cast<double>(countPageFaults() - faultsBefore), benchmark::Counter::kAvgIterations);
}

/// Cased roads of so many points in all, and one twelve-cornered area for every 25 of them: 5,000
/// points build some 2.6 MB, 20,000 some 10 MB, 50,000 some 26 MB and 200,000 some 102 MB.
void ImportVectorTile(benchmark::State& state, Memory memory) {
    constexpr int kPointsPerRoad = 25;
    Scatter scatter;
    std::vector<sample::XgmPolyline> roads;
    std::vector<sample::XgmPolygon> areas;
    for (int points = 0; points < state.range(); points += kPointsPerRoad) {
        roads.push_back({.points = scatter.road(kPointsPerRoad)});
        areas.push_back({.rings = {scatter.ring(12)}});
    }
    measureImport(state, memory,
                  XgmEncoder(XgmKind::Vector).addPolygons("map", areas).addPolylines("map", roads));
}
BENCHMARK_CAPTURE(ImportVectorTile, reused, Memory::Reused)
    ->Arg(5000)
    ->Arg(20000)
    ->Arg(50000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ImportVectorTile, cold, Memory::Cold)
    ->Arg(5000)
    ->Arg(20000)
    ->Arg(50000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ImportVectorTile, fresh, Memory::Fresh)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond);

void ImportBuildingTile(benchmark::State& state, Memory memory) {
    Scatter scatter;
    std::vector<sample::XgmFootprint> footprints;
    for (int i = 0; i < state.range(); ++i) {
        footprints.push_back({.rings = {scatter.ring(4 + i % 9)}});
    }
    measureImport(state, memory, XgmEncoder(XgmKind::Building).addFootprints("map", footprints));
}
BENCHMARK_CAPTURE(ImportBuildingTile, reused, Memory::Reused)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ImportBuildingTile, cold, Memory::Cold)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ImportBuildingTile, fresh, Memory::Fresh)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);

/// A coastline: bays and headlands of every size down to the spacing of its points.
void TriangulateLargePolygon(benchmark::State& state) {
    const auto count = static_cast<std::uint16_t>(state.range());
    std::vector<Vector2f> points;
    for (int i = 0; i < count; ++i) {
        const double angle = double{kTurn} * i / count;
        double radius = 20000;
        for (int waves = 3; waves < count / 2; waves = 2 * waves + 1) {
            radius += 12000.0 / waves * std::sin(waves * (angle + 1));
        }
        points.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }

    std::vector<std::uint16_t> indices;
    for (auto _ : state) {
        if (!polygon::processing::TriangulatorT<float>::EarCut(indices, points, {&count, 1})) {
            state.SkipWithError("the polygon was given up");
        }
        benchmark::DoNotOptimize(indices.data());
    }
}
BENCHMARK(TriangulateLargePolygon)->Arg(600)->Arg(6000)->Arg(60000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zarvo::geometry
