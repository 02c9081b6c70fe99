// The per-frame work of a route of many points, seen at street level: collecting what is in view,
// rounding it and making its line and pattern vertices. The device upload is not included. Beside
// it, the one-off build of the route's levels of detail, which simplifies every level, and the
// simplifier alone on the lines that cost it most.

#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "benchmarks/support/AllocationCount.h"
#include "tests/support/TestStyles.h"
#include "zarvo/geometry/factory/StyleFactory.h"
#include "zarvo/geometry/line/RouteFrame.h"
#include "zarvo/geometry/line/collection/VisiblePolylineCollector.h"
#include "zarvo/geometry/line/lod/LodPolyline.h"
#include "zarvo/geometry/line/processing/PolylineSimplifier.h"
#include "zarvo/geometry/line/renderable/PatternToP3T2.h"
#include "zarvo/geometry/line/renderable/PolylineToSDF.h"
#include "zarvo/geometry/line/tesselation/PolylineQuadRoundTesselator.h"
#include "zarvo/geometry/style/IStyles.h"
#include "zarvo/geometry/style/pattern/IPattern.h"
#include "zarvo/image/ImageData.h"
#include "zarvo/math/algebra/Matrix4.h"

namespace zarvo::geometry::line {
namespace {

constexpr int kViewWidth = 1280;
constexpr int kViewHeight = 720;
constexpr int kStreetLevel = 18;
/// Ground units per pixel of level 0; each level halves it.
constexpr double kRootResolution = 156543.0339;
/// Between neighbouring points of the route, in metres.
constexpr double kStep = 10;

/// A route along the x axis, far from the origin as the map's coordinates are: winding gently, or
/// with a sharp zigzag at every point.
LineInfo longRoute(int count, bool zigzag, const std::shared_ptr<style::IStyles>& palette) {
    LineInfo info("long");
    std::vector<Vector2d> points;
    for (int i = 0; i < count; ++i) {
        const double across = zigzag ? 12.0 * (i % 2) : 40 * std::sin(i / 15.0);
        points.emplace_back(14'140'652.0 + i * kStep, 4'508'743.0 + across);
    }
    // Two segments in two styles.
    const auto half = points.begin() + count / 2;
    info.addLine({points.begin(), half + 1}, 0);
    info.addLine({half, points.end()}, 1);
    info.styles = palette;
    return info;
}

/// Looks straight down on `center` at street level.
RouteFrame streetFrame(const Vector2d& center) {
    RouteFrame frame;
    frame.level = kStreetLevel;
    for (int level = 0; level <= kStreetLevel + 2; ++level) {
        frame.levelResolutions.push_back(kRootResolution / std::ldexp(1.0, level));
    }
    const double perPixel = frame.levelResolutions[kStreetLevel];
    frame.distancePerPixel = perPixel;
    Matrix4d view;
    Matrix4d projection;
    Matrix4d::BuildLookAt(&view, {center.x, center.y, 500}, {center.x, center.y, 0}, {0, 1, 0});
    Matrix4d::BuildOrthogonalProjection(&projection, kViewWidth * perPixel, kViewHeight * perPixel,
                                        1, 1000);
    frame.frustum.makeFrustumPlane(projection * view);
    frame.cameraPosition = {center.x, center.y, 500};
    frame.viewport = {0, 0, kViewWidth, kViewHeight};
    frame.project2d = [center, perPixel](const Vector3d& world) {
        return Vector2d((world.x - center.x) / perPixel + kViewWidth / 2.0,
                        (center.y - world.y) / perPixel + kViewHeight / 2.0);
    };
    return frame;
}

std::shared_ptr<style::IStyles> patternPalette(std::shared_ptr<style::IStyles>& atlas) {
    auto pattern = factory::StyleFactory::CreatePattern(
        {.patternImage = std::make_shared<image::ImageData>(12, 10, image::PixelFormat::RGBA),
         .distance = 24,
         .symbolImage = std::make_shared<image::ImageData>(32, 32, image::PixelFormat::RGBA)});
    pattern->makeImage();
    atlas = factory::StyleFactory::CreateAtlasImageStyles("long_p", image::PixelFormat::RGBA);
    atlas->addStyle(10000, pattern);
    atlas->build();
    const style::StyleData look{.color = image::Color(0x2F7DF6FF),
                                .size = 16,
                                .strokeSize = 3,
                                .strokeColor = image::Color(0x1B4FA0FF),
                                .pattern = pattern};
    auto other = look;
    other.color = image::Color(0xF08C1AFF);
    return zarvo::test::makePalette("long", {look, other});
}

void RouteFrameCost(benchmark::State& state) {
    std::shared_ptr<style::IStyles> atlas;
    const auto info =
        longRoute(static_cast<int>(state.range(0)), state.range(1) != 0, patternPalette(atlas));
    const auto frame = streetFrame(info.lines.front().back());

    lod::LodPolyline lod;
    lod.build(info, kStreetLevel, frame, nullptr);
    collection::VisiblePolylineCollector collector;
    tesselation::PolylineQuadRoundTesselator tesselator;
    renderable::PolylineToSDF lines;
    renderable::PatternToP3T2 patterns;

    const auto run = [&] {
        collector.collect(lod.getLodData(frame.level), info, frame);
        tesselator.tesselate(frame.cameraPosition, collector.getCollectedData(),
                             collector.getCollectedDataCount());
        const auto count = static_cast<int>(tesselator.getInfoCount());
        lines.makeVertices(tesselator.getTesselatedPoints(), count);
        patterns.makeVertices(tesselator.getTesselatedPoints(), count, 0, frame,
                              tesselator.getOrigin());
    };
    run();
    const std::size_t before = allocationCount;
    for ([[maybe_unused]] auto _ : state) {
        run();
        benchmark::DoNotOptimize(lines.getVertexCount());
    }
    state.counters["allocations_per_frame"] = benchmark::Counter(
        static_cast<double>(allocationCount - before) / static_cast<double>(state.iterations()));
    state.counters["points_in_view"] = tesselator.getPointCount();
    state.counters["line_vertices"] = lines.getVertexCount();
    state.counters["pattern_quads"] = patterns.getVertexCount() / 4;
    if (lines.getVertexCount() == 0) state.SkipWithError("nothing of the route was in view");
}
BENCHMARK(RouteFrameCost)
    ->ArgNames({"points", "zigzag"})
    ->Args({100'000, 0})
    ->Args({100'000, 1})
    ->Unit(benchmark::kMicrosecond);

/// Builds every level of detail of a long route, down to street level, as adding the route does.
void RouteBuild(benchmark::State& state) {
    std::shared_ptr<style::IStyles> atlas;
    const auto info =
        longRoute(static_cast<int>(state.range(0)), state.range(1) != 0, patternPalette(atlas));
    const auto frame = streetFrame(info.lines.front().back());
    lod::LodPolyline lod;
    for ([[maybe_unused]] auto _ : state) {
        lod.build(info, kStreetLevel, frame, nullptr);
        benchmark::DoNotOptimize(lod.getLodData(kStreetLevel).points.data());
    }
    state.counters["street_level_points"] =
        static_cast<double>(lod.getLodData(kStreetLevel).points.size());
}
BENCHMARK(RouteBuild)
    ->ArgNames({"points", "zigzag"})
    ->Args({100'000, 1})
    ->Args({1'000'000, 0})
    ->Unit(benchmark::kMillisecond);

/// Lines on which Douglas-Peucker splits its runs next to one end, far from the chord's middle.
enum class HardLine {
    /// A zigzag along a diagonal whose one side grows: each split keeps the point next to the end.
    GrowingZigzag,
    /// A spiral of many turns: each split cuts off half a turn.
    Spiral,
    /// Points bunched ever closer at the start, wavering across.
    Bunched,
};

std::vector<Vector2d> hardLine(HardLine shape, int count) {
    const Vector2d origin(14'140'652.0, 4'508'743.0);
    const Vector2d along(0.8, 0.6);
    const Vector2d across(-0.6, 0.8);
    std::vector<Vector2d> points;
    for (int i = 0; i < count; ++i) {
        switch (shape) {
            case HardLine::GrowingZigzag:
                points.push_back(origin + along * (kStep * i) +
                                 across * ((12 + 1e-3 * i) * (i % 2)));
                break;
            case HardLine::Spiral: {
                const double angle = i * 2 * M_PI / 64;
                const double radius = 1 + 20 * angle / (2 * M_PI);
                points.push_back(origin + Vector2d(std::cos(angle), std::sin(angle)) * radius);
                break;
            }
            case HardLine::Bunched: {
                const double share = std::pow(static_cast<double>(i) / count, 8);
                points.push_back(origin + along * (1e6 * share) + across * (3 * std::sin(i * 0.7)));
                break;
            }
        }
    }
    return points;
}

/// Douglas-Peucker within a quarter metre, as the route's levels use it.
void SimplifyHardLine(benchmark::State& state) {
    const auto line =
        hardLine(static_cast<HardLine>(state.range(0)), static_cast<int>(state.range(1)));
    std::vector<Vector2d> output;
    for ([[maybe_unused]] auto _ : state) {
        output.clear();
        processing::PolylineSimplifier::Approximate(output, line.begin(), line.end(), 0.25);
        benchmark::DoNotOptimize(output.data());
    }
    state.counters["kept_points"] = static_cast<double>(output.size());
}
BENCHMARK(SimplifyHardLine)
    ->ArgNames({"line", "points"})
    ->Args({static_cast<int>(HardLine::GrowingZigzag), 100'000})
    ->Args({static_cast<int>(HardLine::Spiral), 100'000})
    ->Args({static_cast<int>(HardLine::Bunched), 100'000})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zarvo::geometry::line
