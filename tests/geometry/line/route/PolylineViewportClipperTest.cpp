/*
 * Checks how route lines are cut to the visible rectangle. `flatView` stands in for the camera
 * with a plain scale and offset, so the expected crossings can be worked out by hand. `clipped`
 * runs either clipper on one line and returns the parts that remain, so the same cases can be put
 * to both. A line that leaves and comes back yields several parts.
 */
#include <gmock/gmock.h>

#include "zarvo/geometry/line/clip/PolylineViewportClipper.h"

namespace zarvo::geometry::line::clip {
namespace {

using Points = std::vector<Vector2d>;
using testing::ElementsAre;

/// A pixel covers `scale` world units from `offset` on, y up alike; the ground lies at height 2.
/// Picked ground points come through floats, as a terrain's do.
ClipView flatView(double scale = 1, double offset = 0) {
    // The functions capture `scale` and `offset` by value, so the view stays usable after this
    // call returns. `viewPosition` undoes `project2d` except for the rounding to float.
    return {.heightAt = [](double, double) { return 2.0; },
            .project2d =
                [=](const Vector3d& world) {
                    return Vector2d((world.x - offset) / scale, (world.y - offset) / scale);
                },
            .viewPosition =
                [=](const Vector2d& screen) {
                    return Vector3d(static_cast<float>(screen.x * scale + offset),
                                    static_cast<float>(screen.y * scale + offset), 2);
                },
            .unproject =
                [=](const Vector2d& screen) {
                    return Rayd({screen.x * scale + offset, screen.y * scale + offset, 100},
                                {0, 0, -1});
                }};
}

// Both constants describe the same square in screen coordinates, so they also fit a view with
// another scale.
const base::toolkit::RectangleT<int> kRectangle{0, 0, 100, 100};
const PolylineViewportClipper::Corners kCorners{Vector2d(0, 0), Vector2d(100, 0),
                                                Vector2d(100, 100), Vector2d(0, 100)};

template <class Clipper>
std::vector<Points> clipped(const Points& points, const ClipView& view = flatView()) {
    Clipper clipper;
    const std::vector input{PolylineData{points, std::vector<float>(points.size()), nullptr, 3}};
    clipper.clip(view, input, 1, kRectangle, kCorners);
    std::vector<Points> lines;
    // The clipper's own count decides how many entries are read. The points are copied out because
    // the clipper ends with this function.
    for (int i = 0; i < clipper.getClippedDataCount(); ++i) {
        const auto& line = clipper.getClippedData()[static_cast<std::size_t>(i)];
        EXPECT_EQ(line.heights.size(), line.points.size());
        EXPECT_EQ(line.width, 3);
        lines.push_back(line.points);
    }
    return lines;
}

TEST(PolylineViewportClipper, KeepsWhatIsInsideAndCutsAtTheBorder) {
    const Points inside{{10, 10}, {50, 20}, {90, 90}};
    EXPECT_THAT(clipped<PolylineViewportClipper>(inside), ElementsAre(inside));
    EXPECT_TRUE(clipped<PolylineViewportClipper>({{-10, -10}, {-50, 200}}).empty());

    // In, out and in again.
    EXPECT_THAT(clipped<PolylineViewportClipper>({{-50, 50}, {50, 50}, {50, 150}, {60, 50}}),
                ElementsAre(ElementsAre(Vector2d(0, 50), Vector2d(50, 50), Vector2d(50, 100)),
                            ElementsAre(Vector2d(55, 100), Vector2d(60, 50))));
}

TEST(PolylineViewportClipper, SegmentThroughTheRectangleKeepsItsDirection) {
    // The edges are found bottom, right, top, left, in whichever order the segment meets them.
    // Far from the origin, picked points are too coarse for their directions to compare equal.
    constexpr double kScale = 1000;
    // Floats near 1e6 are at least 0.0625 apart, so picked crossings lie slightly off the true
    // segment.
    constexpr double kOffset = 1e6;
    const auto view = flatView(kScale, kOffset);
    // The segment from (-50, 50) to (150, 60) enters on the left, the edge found last. Its
    // crossings must be put back in travel order, or the piece would run backwards.
    for (auto [from, to] : {std::pair{Vector2d(-50, 50), Vector2d(150, 60)},
                            std::pair{Vector2d(150, 60), Vector2d(-50, 50)},
                            std::pair{Vector2d(40.1, -50), Vector2d(60.3, 150.7)},
                            std::pair{Vector2d(60.3, 150.7), Vector2d(40.1, -50)}}) {
        from = from * kScale + Vector2d::Splat(kOffset);
        to = to * kScale + Vector2d::Splat(kOffset);
        for (const auto& lines :
             {clipped<PolylineViewportClipper>({from, to}, view),
              clipped<PolylineOnTerrainHeightViewportClipper>({from, to}, view)}) {
            ASSERT_EQ(lines.size(), 1u);
            ASSERT_EQ(lines[0].size(), 2u);
            // A positive dot product proves the order of the two points and tolerates the rounding
            // that an exact comparison of directions would not.
            EXPECT_GT((lines[0][1] - lines[0][0]).dot(to - from), 0) << from.x;
        }
    }
}

TEST(PolylineViewportClipper, TerrainClipperPutsCrossingsOnTheSegmentsHeights) {
    PolylineOnTerrainHeightViewportClipper clipper;
    auto view = flatView();
    // The ground is set to 0 while `viewPosition` still answers with height 2, so a crossing
    // height taken from the picked point would show up in the result.
    view.heightAt = [](double, double) { return 0.0; };
    const std::vector input{PolylineData{{{-50, 50}, {50, 50}}, {0, 0}, nullptr, 1}};
    ASSERT_TRUE(clipper.clip(view, input, 1, kRectangle, kCorners));
    EXPECT_THAT(clipper.getClippedData()[0].heights, ElementsAre(0.0f, 0.0f));
    // A count larger than the input throws.
    EXPECT_THROW(clipper.clip(view, input, 2, kRectangle, kCorners), std::out_of_range);
}

}  // namespace
}  // namespace zarvo::geometry::line::clip
