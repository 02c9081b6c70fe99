/*
 * Checks how routes are thinned for coarser map levels: first the simplifier alone, then the table
 * of levels that `LodPolyline` builds from a `LineInfo`. The helpers make the inputs: `routeOf`
 * wraps point lists into a styled route, `halvingFrame` fixes the units per pixel of each level,
 * and `zigzag` gives lines whose detail has a known size. Simplified output is judged in two ways,
 * by its distance from the input line and by an exact match with a slow reference search. The
 * level tests call `build` first and then read single levels back through `getLodData`.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include <gmock/gmock.h>

#include "tests/geometry/line/route/RouteFrames.h"
#include "tests/support/TestStyles.h"
#include "zarvo/geometry/line/lod/LodPolyline.h"
#include "zarvo/geometry/line/processing/PolylineSimplifier.h"

namespace zarvo::geometry::line::lod {
namespace {

using processing::PolylineSimplifier;
using Points = std::vector<Vector2d>;
using testing::ElementsAre;
using testing::Pair;

// Line i gets style index i, so the style indices of a built level tell which input line survived.
// The palette has three styles, which limits the indices that have a style to 0, 1 and 2.
LineInfo routeOf(const std::vector<Points>& lines) {
    LineInfo info("route");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        info.addLine(lines[i], static_cast<std::uint8_t>(i));
    }
    info.styles = zarvo::test::makePalette("route", {{.size = 8}, {.size = 8}, {.size = 8}});
    return info;
}

/// Level L has 2^(10 - L) units per pixel, so its tolerance is 12.5 times that.
RouteFrame halvingFrame() {
    auto frame = test::frameOver({0, 0}, {100, 100});
    for (std::size_t level = 0; level < frame.levelResolutions.size(); ++level) {
        // Level 8 gets 4 units per pixel, level 10 gets 1 and level 18 gets 1/256.
        frame.levelResolutions[level] = std::ldexp(1.0, 10 - static_cast<int>(level));
    }
    return frame;
}

// Even points lie on y = 0 and odd ones at `amplitude`. An odd `count` therefore ends on the base
// line, so the chord from end to end is level and each peak lies the full amplitude away from it.
Points zigzag(int count, double step, double amplitude) {
    Points points;
    for (int i = 0; i < count; ++i) {
        points.emplace_back(i * step, (i % 2) * amplitude);
    }
    return points;
}

// The style index must be dropped together with its line. If 3 or 4 stayed in the list, the
// remaining line would be paired with the wrong style.
TEST(LineInfo, LeavesOutPolylinesOfFewerThanTwoPoints) {
    LineInfo info("a");
    info.addLine({{1, 1}}, 3);
    info.addLine({}, 4);
    info.addLine({{0, 0}, {1, 0}}, 5);
    EXPECT_EQ(info.lineCount, 1u);
    EXPECT_THAT(info.styleIndices, ElementsAre(5));
}

// The chord from (0, 0) to (30, 20) is about 36 long and passes about 16.6 from (30, 0), so that
// corner is kept. The other inner points then lie exactly on one of the two new chords and are
// dropped.
TEST(PolylineSimplifier, DouglasPeuckerKeepsCornersAndDropsStraightRuns) {
    const Points line{{0, 0}, {10, 0}, {20, 0}, {30, 0}, {30, 10}, {30, 20}};
    Points output;
    EXPECT_EQ(PolylineSimplifier::SimplifyDouglasPeucker(output, line.begin(), line.end(), 1, 0.25),
              1);
    EXPECT_THAT(output, ElementsAre(Vector2d(0, 0), Vector2d(30, 0), Vector2d(30, 20)));
}

/// The distance from `point` to the nearest segment of `line`.
double distanceToLine(const Vector2d& point, const Points& line) {
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vector2d ab = line[i] - line[i - 1];
        // Clamping `t` to 0..1 measures a point that lies past a segment's end to that end, not to
        // the endless line through the segment.
        const double t = std::clamp((point - line[i - 1]).dot(ab) / ab.lengthSquared(), 0.0, 1.0);
        nearest = std::min(nearest, point.distance(line[i - 1] + ab * t));
    }
    return nearest;
}

TEST(PolylineSimplifier, ZigzagKeepsWhatTheToleranceRequires) {
    // Along a diagonal far from the origin, as map coordinates are, so the sides tie only within
    // rounding.
    const Vector2d origin(14'140'652.0, 4'508'743.0);
    // `along` and `across` are perpendicular unit vectors, so offsets given in steps and
    // amplitudes keep their true lengths on the diagonal.
    const Vector2d along(0.8, 0.6);
    const Vector2d across(-0.6, 0.8);
    struct Case {
        double amplitude;
        double tolerance;
    };
    // The first case has 12 > 2 * 0.25 and keeps all 4001 points. In the other two, the peaks of
    // 12 and 0.2 stay within tolerances of 20 and 0.25, so just the two ends remain.
    for (const auto [amplitude, tolerance] : {Case{12, 0.25}, Case{12, 20}, Case{0.2, 0.25}}) {
        Points line;
        for (int i = 0; i < 4001; ++i) {
            line.push_back(origin + along * (10.0 * i) + across * (amplitude * (i % 2)));
        }
        Points output;
        PolylineSimplifier::Approximate(output, line.begin(), line.end(), tolerance);
        if (amplitude > 2 * tolerance) {
            EXPECT_EQ(output, line) << amplitude << " " << tolerance;
        } else {
            // Within the tolerance the whole zigzag is one straight run.
            EXPECT_THAT(output, ElementsAre(line.front(), line.back()));
        }
        for (const auto& point : line) {
            ASSERT_LE(distanceToLine(point, output), tolerance) << amplitude << " " << tolerance;
        }
    }
}

// The sine swings 5 units to each side, far beyond the tolerance of 0.25, so the output has to
// follow the bends while still dropping some points.
TEST(PolylineSimplifier, LongWindingRouteStaysWithinTheTolerance) {
    // Long enough that the farthest points of its first runs are searched node by node.
    Points line;
    for (int i = 0; i < 4001; ++i) {
        line.emplace_back(14'140'652.0 + 10.0 * i, 4'508'743.0 + 5 * std::sin(i / 15.0));
    }
    constexpr double kTolerance = 0.25;
    Points output;
    PolylineSimplifier::Approximate(output, line.begin(), line.end(), kTolerance);
    EXPECT_LT(output.size(), line.size());
    for (const auto& point : line) {
        ASSERT_LE(distanceToLine(point, output), kTolerance);
    }
}

/// Douglas-Peucker the plain way, every run searched point by point: the farthest point from the
/// chord is kept when it lies beyond the tolerance, and of the points within rounding of the
/// farthest, the one nearest the middle of the run, the earlier on a draw.
Points plainDouglasPeucker(const Points& line, double tolerance) {
    // Measures point i to the segment between the ends of its run, with the same clamping as
    // `distanceToLine`.
    const auto distance = [&](std::size_t i, std::size_t from, std::size_t to) {
        const Vector2d ab = line[to] - line[from];
        const double lengthSquared = ab.lengthSquared();
        // A run can start and end on the same spot, where the projection would divide by zero. The
        // distance to that spot is used instead.
        if (lengthSquared <= 0) return line[i].distance(line[from]);
        const double t = std::clamp((line[i] - line[from]).dot(ab) / lengthSquared, 0.0, 1.0);
        return line[i].distance(line[from] + ab * t);
    };
    std::vector<char> keep(line.size(), 0);
    keep.front() = keep.back() = 1;
    // Runs wait on an explicit stack, so a line that splits off one point at a time cannot exhaust
    // the call stack. `line` must not be empty, as `size() - 1` would wrap around.
    std::vector<std::pair<std::size_t, std::size_t>> runs{{0, line.size() - 1}};
    while (!runs.empty()) {
        const auto [from, to] = runs.back();
        runs.pop_back();
        double farthest = 0;
        for (std::size_t i = from + 1; i < to; ++i)
            farthest = std::max(farthest, distance(i, from, to));
        if (farthest <= tolerance) continue;
        const double scale = std::max({std::abs(line[from].x), std::abs(line[from].y),
                                       std::abs(line[to].x), std::abs(line[to].y), farthest});
        // Points this close to the farthest count as tied. With coordinates near 14,140,652 the
        // band is about 2e-7 wide. Near 1e15 it is about 14 units, which could reach below the
        // tolerance, so the lower bound is held just above the tolerance and a point within it
        // cannot become the split.
        const double least =
            std::max(farthest - 64 * std::numeric_limits<double>::epsilon() * scale,
                     std::nextafter(tolerance, std::numeric_limits<double>::infinity()));
        const std::size_t middle = from + (to - from) / 2;
        // `from` stands for "none found yet", since the loop starts one past it. The farthest
        // point itself always passes the `least` test, so a split is found and both new runs are
        // shorter than this one.
        std::size_t split = from;
        for (std::size_t i = from + 1; i < to; ++i) {
            const auto offset = [middle](std::size_t j) {
                return j < middle ? middle - j : j - middle;
            };
            // The strict comparison keeps the earlier point on a draw. In a run from 0 to 4 the
            // middle is 2, so if points 1 and 3 tie, point 1 is kept.
            if (distance(i, from, to) >= least && (split == from || offset(i) < offset(split))) {
                split = i;
            }
        }
        keep[split] = 1;
        // The runs share the split point as an end but are searched independently, so the order in
        // which they are pushed does not change which points are kept.
        runs.emplace_back(split, to);
        runs.emplace_back(from, split);
    }
    Points kept;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (keep[i]) kept.push_back(line[i]);
    }
    return kept;
}

// The match must be exact, ties included, so a faster search may not settle for a different point
// that is merely just as far away.
TEST(PolylineSimplifier, KeepsWhatAPlainSearchKeepsOnLinesOfEveryShape) {
    // Long enough that runs are searched node by node, and that some nodes' hulls are coarsened.
    constexpr int kCount = 1500;
    const Vector2d origin(14'140'652.0, 4'508'743.0);
    const Vector2d along(0.8, 0.6);
    const Vector2d across(-0.6, 0.8);
    // The fixed seed makes the random walk repeat from one run of the test to the next.
    std::mt19937 random(11);
    std::normal_distribution<double> step(0, 10);
    struct Shape {
        std::string name;
        double tolerance;
        std::function<Vector2d(int)> point;
    };
    // The walk carries its position from call to call, so its shape function must be called once
    // per index and in order.
    Vector2d walker = origin;
    const std::vector<Shape> shapes{
        // Each split keeps the point next to the end of its run.
        {"zigzag growing on one side", 0.25,
         [&](int i) { return origin + along * (10.0 * i) + across * ((12 + 1e-3 * i) * (i % 2)); }},
        {"spiral", 0.25,
         [&](int i) {
             const double angle = i * 2 * M_PI / 64;
             return origin +
                    Vector2d(std::cos(angle), std::sin(angle)) * (1 + 20 * angle / (2 * M_PI));
         }},
        {"circle turning many times", 0.25,
         [&](int i) {
             const double angle = i * 2 * M_PI / 700;
             return origin + Vector2d(std::cos(angle), std::sin(angle)) * 1000.0;
         }},
        {"circle of fine steps", 0.25,
         [&](int i) {
             const double angle = i * 2 * M_PI / kCount;
             return origin + Vector2d(std::cos(angle), std::sin(angle)) * 1e5;
         }},
        {"points bunched at the start", 0.25,
         [&](int i) {
             return origin + along * (1e5 * std::pow(double(i) / kCount, 8)) +
                    across * (3 * std::sin(i * 0.7));
         }},
        {"random walk", 0.25,
         [&](int) {
             walker += Vector2d(step(random), step(random));
             return walker;
         }},
        {"zigzag of equal sides", 0.25,
         [&](int i) { return origin + along * (10.0 * i) + across * (12.0 * (i % 2)); }},
        {"straight stretches", 0.25,
         [&](int i) { return origin + along * (10.0 * i) + across * (i / 500 % 2 ? 30.0 : 0.0); }},
        {"repeated points", 0.25,
         [&](int i) { return origin + Vector2d(i / 100 % 2 * 50.0, i / 200 % 2 * 50.0); }},
        {"huge coordinates", 1,
         [&](int i) {
             // Doubles near 1e15 are 0.125 apart, so rounding is large compared with the tolerance
             // of 1.
             return Vector2d(1e15, 1e15) + along * (1e3 * i) + across * (1e3 * std::sin(i / 15.0));
         }},
        {"tiny coordinates", 1e-12,
         [&](int i) { return Vector2d(1e-9 * i, 1e-10 * std::sin(i / 3.0)); }},
    };
    for (const auto& shape : shapes) {
        Points line;
        for (int i = 0; i < kCount; ++i)
            line.push_back(shape.point(i));
        // Both tolerances, for example 0.25 and 10, work on the line generated above. Generating
        // it again would move the random walk on.
        for (const double tolerance : {shape.tolerance, shape.tolerance * 40}) {
            Points output;
            PolylineSimplifier::Approximate(output, line.begin(), line.end(), tolerance);
            const Points expected = plainDouglasPeucker(line, tolerance);
            ASSERT_EQ(output.size(), expected.size()) << shape.name << " " << tolerance;
            for (std::size_t i = 0; i < output.size(); ++i) {
                ASSERT_TRUE(output[i].x == expected[i].x && output[i].y == expected[i].y)
                    << shape.name << " " << tolerance << " at " << i;
            }
        }
    }
}

// The line is 2 long, exactly half of 4, so equality already refuses it. The return value of 0
// reports this, and the point already in `output` must survive.
TEST(PolylineSimplifier, RefusesPiecesNoLongerThanHalfTheTolerance) {
    const Points shortLine{{0, 0}, {1, 0}, {2, 0}};
    Points output{{-5, -5}};
    EXPECT_EQ(PolylineSimplifier::SimplifyDouglasPeucker(output, shortLine.begin(), shortLine.end(),
                                                         4, 0.25),
              0);
    EXPECT_THAT(output, ElementsAre(Vector2d(-5, -5)));
}

TEST(PolylineSimplifier, CurveWithoutAPositiveStepGivesItsEnds) {
    // A step of 5 is longer than the 4 units between the ends. NaN is listed separately because it
    // compares false with any number, so a plain `step <= 0` check would let it through.
    for (const double step : {0.0, -1.0, 5.0, std::nan("")}) {
        Points output;
        PolylineSimplifier::MakeCurvePoints(output, {0, 0}, {4, 0}, 0.5, step);
        EXPECT_THAT(output, ElementsAre(Vector2d(0, 0), Vector2d(4, 0))) << step;
    }
    Points straight;
    // With no bend, 4 units in steps of 1 give five points, both ends included.
    PolylineSimplifier::MakeCurvePoints(straight, {0, 0}, {4, 0}, 0, 1);
    EXPECT_EQ(straight.size(), 5u);
    for (const auto& point : straight)
        EXPECT_DOUBLE_EQ(point.y, 0);
}

TEST(LodPolyline, CapsTheTopLevelAtTheFramesTableAndClampsLookups) {
    auto frame = halvingFrame();
    // Twelve entries cover levels 0 to 11, so the requested top level of 18 is cut to 11.
    frame.levelResolutions.resize(12);
    LodPolyline lod;
    lod.build(routeOf({zigzag(50, 10, 3)}), 18, frame, nullptr);
    EXPECT_EQ(lod.getMaxLevel(), 11);
    // Comparing addresses shows that an out-of-range level yields the very same stored object as
    // the nearest valid one.
    EXPECT_EQ(&lod.getLodData(-5), &lod.getLodData(0));
    EXPECT_EQ(&lod.getLodData(40), &lod.getLodData(11));
}

// `addLine` drops the single point, so the route reaches `build` without a line. With no level to
// clamp to, the lookup throws.
TEST(LodPolyline, RouteWithoutLinesHasNoLevels) {
    LodPolyline lod;
    lod.build(routeOf({{{1, 1}}}), 18, halvingFrame(), nullptr);
    EXPECT_TRUE(lod.isEmpty());
    EXPECT_THROW((void)lod.getLodData(3), std::out_of_range);
}

TEST(LodPolyline, SecondBuildReplacesTheFirst) {
    const auto info = routeOf({zigzag(50, 10, 3)});
    LodPolyline lod;
    lod.build(info, 18, halvingFrame(), nullptr);
    // `once` is a copy, so the second build cannot change what it is compared with.
    const auto once = lod.getLodData(18).points;
    lod.build(info, 18, halvingFrame(), nullptr);
    EXPECT_EQ(lod.getLodData(18).points, once);
}

// Goes from fine to coarse so that each level is compared with the next finer one. `previous` has
// no meaning before level 18 has been read, hence the check on `level`.
TEST(LodPolyline, CoarserLevelsKeepFewerPointsAndTheRoutesEnds) {
    const Points line = zigzag(401, 10, 30);
    LodPolyline lod;
    lod.build(routeOf({line}), 18, halvingFrame(), nullptr);
    std::size_t previous = 0;
    for (int level = 18; level >= 0; --level) {
        const auto& data = lod.getLodData(level);
        ASSERT_GE(data.points.size(), 2u) << level;
        EXPECT_EQ(data.points.front(), line.front()) << level;
        EXPECT_EQ(data.points.back(), line.back()) << level;
        // Ranges hold inclusive point indices, so the last one ends at size - 1.
        EXPECT_EQ(data.ranges.back().second, static_cast<int>(data.points.size()) - 1);
        EXPECT_EQ(data.segmentLengths.size(), data.points.size());
        EXPECT_EQ(data.segmentLengths.front(), 0.0);
        if (level < 18) {
            EXPECT_LE(data.points.size(), previous) << level;
        }
        previous = data.points.size();
    }
    // Level 18 keeps detail down to 12.5 / 256 units; level 0 drops everything below 12,800.
    EXPECT_EQ(lod.getLodData(18).points.size(), line.size());
    EXPECT_THAT(lod.getLodData(0).ranges, ElementsAre(Pair(0, 1)));
}

TEST(LodPolyline, LevelWhereEveryLineVanishesKeepsTheFarthestOfTwoPoints) {
    // 40 units is below half the tolerance of level 8 (12.5 x 4 = 50), so it vanishes there.
    const Points line{{0, 0}, {30, 0}, {10, 0}};
    LodPolyline lod;
    lod.build(routeOf({line}), 18, halvingFrame(), nullptr);
    const auto& data = lod.getLodData(8);
    // The line turns back, so its last point (10, 0) is nearer to the start than (30, 0). The
    // farther point is the one kept.
    EXPECT_THAT(data.points, ElementsAre(Vector2d(0, 0), Vector2d(30, 0)));
    EXPECT_THAT(data.ranges, ElementsAre(Pair(0, 1)));
}

TEST(LodPolyline, VanishedFirstRangeLeavesTheLevelStartingAtTheRoutesStart) {
    // At level 9 (tolerance 25) the first line of 30 units vanishes and the second stays.
    const Points first{{0, 0}, {30, 0}};
    const Points second{{30, 0}, {1030, 0}};
    LodPolyline lod;
    lod.build(routeOf({first, second}), 18, halvingFrame(), nullptr);
    EXPECT_THAT(lod.getLodData(18).ranges, ElementsAre(Pair(0, 1), Pair(2, 3)));
    // Level 7 has 8 units per pixel, so its tolerance is 100 and pieces up to 50 long vanish. The
    // first line is 30 long and goes, while the second is 1000 long and stays.
    const auto& data = lod.getLodData(7);
    EXPECT_EQ(data.points.front(), Vector2d(0, 0));
    // The surviving range covers three points because the route's start is put in front of the
    // second line. Its style index stays that of the second line.
    EXPECT_THAT(data.ranges, ElementsAre(Pair(0, 2)));
    EXPECT_THAT(data.styleIndices, ElementsAre(1));
}

}  // namespace
}  // namespace zarvo::geometry::line::lod
