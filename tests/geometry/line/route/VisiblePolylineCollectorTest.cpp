/*
 * Checks how the visible parts of a route become lines to draw. levelOf packs polylines into one
 * level's points, inclusive ranges, segment lengths and bound tree, and collect() matches that
 * data against a frame's frustum and the widths of the styles in info. The results stay in a pool
 * inside the collector that later calls use again, so getCollectedDataCount(), not the size of the
 * pool, says how many entries belong to the latest call.
 */
#include <gmock/gmock.h>

#include "tests/geometry/line/route/RouteFrames.h"
#include "tests/support/TestStyles.h"
#include "zarvo/geometry/line/collection/VisiblePolylineCollector.h"
#include "zarvo/geometry/line/lod/LodPolyline.h"
#include "zarvo/geometry/style/IStyles.h"

namespace zarvo::geometry::line::collection {
namespace {

using Points = std::vector<Vector2d>;

/// One level's data of polylines that follow one another, each with its style index.
lod::LodPolylineData levelOf(const std::vector<Points>& lines,
                             const std::vector<std::uint8_t>& styles) {
    lod::LodPolylineData data;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto first = static_cast<std::int32_t>(data.points.size());
        data.points.insert(data.points.end(), lines[i].begin(), lines[i].end());
        // A range includes its last point, so two lines of six points give 0 to 5 and 6 to 11.
        data.ranges.emplace_back(first, static_cast<std::int32_t>(data.points.size()) - 1);
        data.styleIndices.push_back(styles[i]);
    }
    data.segmentLengths.assign(data.points.size(), 0);
    // Entry i is the length from point i − 1 to point i, also across the border of two ranges,
    // where ranges that touch get 0. Entry 0 has no segment before it.
    for (std::size_t i = 1; i < data.points.size(); ++i) {
        data.segmentLengths[i] = data.points[i - 1].distance(data.points[i]);
    }
    data.bound = std::make_shared<bound::PolylineBoundNode>();
    data.bound->build(data.points, data.ranges, 6);
    return data;
}

// Spaces the points evenly with both ends included: 0 to 290 in 30 points gives steps of 10. The
// count has to be at least 2, because count − 1 divides.
Points straight(double fromX, double toX, int count, double y = 0) {
    Points points;
    for (int i = 0; i < count; ++i) {
        points.emplace_back(fromX + (toX - fromX) * i / (count - 1), y);
    }
    return points;
}

class VisiblePolylineCollectorTest : public testing::Test {
protected:
    LineInfo info{"route"};
    VisiblePolylineCollector collector;

    VisiblePolylineCollectorTest() {
        // Styles 0 and 1 are equally wide but separate objects, so only their identity can split a
        // line between them. Style 2 is wide enough for short stretches to fall below its width.
        info.styles = zarvo::test::makePalette("route", {{.size = 8}, {.size = 8}, {.size = 30}});
    }

    [[nodiscard]] const style::IStyle* style(std::uint32_t index) const {
        return info.styles->getStyle(index).get();
    }

    // Copies the entries in use only, as the pool can hold older ones behind them.
    [[nodiscard]] std::vector<Points> collected() const {
        std::vector<Points> lines;
        for (int i = 0; i < collector.getCollectedDataCount(); ++i) {
            lines.push_back(collector.getCollectedData()[static_cast<std::size_t>(i)].points);
        }
        return lines;
    }
};

// The frame covers x from 200 to 250, points 20 to 25, yet the line runs from point 17 to the
// last. Visibility goes by spans of points, and the span that starts at point 18 gets the point
// before it as well.
TEST_F(VisiblePolylineCollectorTest, StartsOnePointBeforeAVisibleSpanInsideItsRange) {
    const auto data = levelOf({straight(0, 290, 30)}, {0});
    ASSERT_TRUE(collector.collect(data, info, test::frameOver({200, -50}, {250, 50})));
    ASSERT_EQ(collector.getCollectedDataCount(), 1);
    const auto& line = collector.getCollectedData()[0];
    EXPECT_EQ(line.points, Points(data.points.begin() + 17, data.points.end()));
    EXPECT_EQ(line.heights, std::vector<float>(line.points.size(), 0.0f));
    EXPECT_EQ(line.style, style(0));
    EXPECT_FLOAT_EQ(line.width, 8);

    // The visible span now starts with the range, so there is no earlier point to add.
    ASSERT_TRUE(collector.collect(data, info, test::frameOver({-10, -50}, {20, 50})));
    EXPECT_EQ(collected().front().front(), Vector2d(0, 0));
}

// Points 0 to 5 and 18 to 23 are on the screen and the twelve between them far off. The first line
// goes on to point 6 and the second starts at point 17, so neither ends in view at the gap.
TEST_F(VisiblePolylineCollectorTest, GapWithinARangeGivesTwoLinesThatRunOffTheScreen) {
    Points route = straight(0, 50, 6);
    const Points away = straight(1000, 1100, 12, 1000);
    route.insert(route.end(), away.begin(), away.end());
    const Points back = straight(40, -10, 6, 5);
    route.insert(route.end(), back.begin(), back.end());
    const auto data = levelOf({route}, {0});

    ASSERT_TRUE(collector.collect(data, info, test::frameOver({-10, -10}, {45, 10})));
    const auto lines = collected();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], Points(route.begin(), route.begin() + 7));
    EXPECT_EQ(lines[1], Points(route.begin() + 17, route.end()));
}

TEST_F(VisiblePolylineCollectorTest, JoinsTouchingRangesOfOneStyleAndSplitsOtherStyles) {
    const auto frame = test::frameOver({-10, -50}, {200, 50});
    const auto same = levelOf({straight(0, 50, 6), straight(50, 100, 6)}, {0, 0});
    ASSERT_TRUE(collector.collect(same, info, frame));
    // The point at 50 ends one range and starts the next, and the joined line keeps both copies,
    // twelve points in all.
    EXPECT_EQ(collected(), std::vector<Points>{same.points});

    const auto other = levelOf({straight(0, 50, 6), straight(50, 100, 6)}, {0, 1});
    ASSERT_TRUE(collector.collect(other, info, frame));
    const auto lines = collected();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(collector.getCollectedData()[1].style, style(1));
}

// The 20 units fall short of the next width, 30, and the 100 units are the longer part, so style 2
// and its width hold for the whole line. No point is lost.
TEST_F(VisiblePolylineCollectorTest, StretchShorterThanTheNextWidthJoinsItInTheLongersLook) {
    // 20 units of style 0 before 100 of style 2, which is 30 wide.
    const auto data = levelOf({straight(0, 20, 2), straight(20, 120, 6)}, {0, 2});
    ASSERT_TRUE(collector.collect(data, info, test::frameOver({-10, -50}, {200, 50})));
    ASSERT_EQ(collector.getCollectedDataCount(), 1);
    const auto& line = collector.getCollectedData()[0];
    EXPECT_EQ(line.points, data.points);
    EXPECT_EQ(line.style, style(2));
    EXPECT_FLOAT_EQ(line.width, 30);
}

TEST_F(VisiblePolylineCollectorTest, RouteShorterThanItsWidthsIsDrawnInTheLooksOfItsLongerPart) {
    // Both stretches together are shorter than the second one's width of 30, as a short route of
    // two looks is when the map is zoomed out: it is drawn whole, once, not left out.
    const auto frame = test::frameOver({-10, -50}, {200, 50});
    const auto data = levelOf({straight(0, 10, 2), straight(10, 25, 4)}, {0, 2});
    ASSERT_TRUE(collector.collect(data, info, frame));
    ASSERT_EQ(collector.getCollectedDataCount(), 1);
    // The stretches are 10 and 15 units, 25 together, and the 15 decide the style.
    EXPECT_EQ(collector.getCollectedData()[0].points, data.points);
    EXPECT_EQ(collector.getCollectedData()[0].style, style(2));
    EXPECT_FLOAT_EQ(collector.getCollectedData()[0].width, 30);

    // Short stretches joined at the end of a longer route are its end, and are drawn too.
    const auto tail =
        levelOf({straight(0, 100, 6), straight(100, 104, 2), straight(104, 110, 2)}, {0, 1, 2});
    ASSERT_TRUE(collector.collect(tail, info, frame));
    // The 100 units make one line, and the stretches of 4 and 6 units, each below 30, share the
    // other.
    ASSERT_EQ(collector.getCollectedDataCount(), 2);
    EXPECT_EQ(collector.getCollectedData()[1].points.back(), Vector2d(110, 0));
}

TEST_F(VisiblePolylineCollectorTest, NothingInTheFrustumCollectsNothingAndKeepsThePool) {
    const auto data = levelOf({straight(0, 50, 6), straight(50, 100, 6)}, {0, 1});
    ASSERT_TRUE(collector.collect(data, info, test::frameOver({-10, -50}, {200, 50})));
    EXPECT_FALSE(collector.collect(data, info, test::frameOver({500, 500}, {600, 600})));
    EXPECT_EQ(collector.getCollectedDataCount(), 0);
    // The two entries of the first call are still there although none is in use, so a reader that
    // went by size() would draw stale lines.
    EXPECT_EQ(collector.getCollectedData().size(), 2u);
}

}  // namespace
}  // namespace zarvo::geometry::line::collection
