// Triangulating areas of the largest size that 16-bit indices name: an ordinary wobbly coast, a
// lake of a thousand islands, and the tangles whose cost the triangulator bounds: random points and
// a footprint whose every ear spans it.

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "zarvo/geometry/polygon/processing/Triangulator.h"

namespace zarvo::geometry::polygon::processing {
namespace {

using Point = math::algebra::Vector2T<float, float>;

struct Area {
    void add(const std::vector<Point>& ring) {
        points.insert(points.end(), ring.begin(), ring.end());
        ringSizes.push_back(static_cast<std::uint16_t>(ring.size()));
    }

    std::vector<Point> points;
    std::vector<std::uint16_t> ringSizes;
};

std::vector<Point> roundRing(Point center, int corners, auto radiusAt) {
    std::vector<Point> ring;
    for (int i = 0; i < corners; ++i) {
        const double angle = 2 * std::numbers::pi * i / corners;
        const double radius = radiusAt(angle);
        ring.push_back({float(std::round(center.x + radius * std::cos(angle))),
                        float(std::round(center.y + radius * std::sin(angle)))});
    }
    return ring;
}

Area coast() {
    Area area;
    area.add(roundRing({0, 0}, 65535, [](double angle) {
        return 20000 + 3000 * std::sin(37 * angle) + 500 * std::sin(501 * angle);
    }));
    return area;
}

Area lake() {
    std::mt19937 random(1);
    Area area;
    area.add(roundRing({2048, 2048}, 800,
                       [](double angle) { return 1950 + 40 * std::sin(31 * angle); }));
    for (int cell = 0; cell < 1600 && area.ringSizes.size() <= 1000; ++cell) {
        const Point center(2048 + 65 * (cell % 40 - 19.5f), 2048 + 65 * (cell / 40 - 19.5f));
        if ((center - Point(2048, 2048)).length() > 1250) continue;
        const double radius = 8 + random() % 18;
        area.add(roundRing(center, 6 + int(random() % 9), [&](double) { return radius; }));
    }
    return area;
}

Area tangle(int holes) {
    std::mt19937 random(4);
    std::uniform_int_distribution<int> cell(-1000, 1000);
    const auto ring = [&](int size) {
        std::vector<Point> points(size);
        for (Point& point : points)
            point = {float(cell(random)), float(cell(random))};
        return points;
    };
    Area area;
    area.add(ring(65535 - holes * 20));
    for (int hole = 0; hole < holes; ++hole)
        area.add(ring(20));
    return area;
}

/// A footprint whose corners go round a circle 7,919 apart: every ear spans the circle, so each
/// test of one looks at thousands of corners, and none is ever crossed out.
Area tangledFootprint() {
    Area area;
    std::vector<Point> ring;
    constexpr int kCorners = 65535;
    for (long i = 0; i < kCorners; ++i) {
        const double angle = 2 * std::numbers::pi * (i * 7919 % kCorners) / kCorners;
        ring.push_back(
            {float(std::round(1000 * std::cos(angle))), float(std::round(1000 * std::sin(angle)))});
    }
    area.add(ring);
    return area;
}

void Triangulate(benchmark::State& state, Area (*make)()) {
    const Area area = make();
    std::vector<std::uint16_t> indices;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            TriangulatorT<float>::EarCut(indices, area.points, area.ringSizes));
        benchmark::DoNotOptimize(indices.data());
    }
    state.counters["triangles"] = double(indices.size() / 3);
}

BENCHMARK_CAPTURE(Triangulate, coast, coast)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Triangulate, lake, lake)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Triangulate, knot, [] { return tangle(0); })->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Triangulate, riddled, [] { return tangle(254); })->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Triangulate, tangledFootprint, tangledFootprint)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zarvo::geometry::polygon::processing
