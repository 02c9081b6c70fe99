/*
 * Checks how pieces of a route become lines of points with position, direction, distance and
 * height, ready to be widened. Each `tesselate` call takes the camera, the pieces and how many of
 * them to use, and its result is then read from the tesselator. Corners pass straight through,
 * become an arc or break the line, and the `isStart` and `isEnd` flags tell real ends from joints.
 */
#include <gmock/gmock.h>

#include "tests/support/TestStyles.h"
#include "zarvo/geometry/line/tesselation/PolylineQuadRoundTesselator.h"
#include "zarvo/geometry/style/IStyles.h"

namespace zarvo::geometry::line::tesselation {
namespace {

using Points = std::vector<Vector2d>;

class PolylineQuadRoundTesselatorTest : public testing::Test {
protected:
    // Pieces carry raw style pointers, so the palette is held by the fixture for the whole test.
    std::shared_ptr<style::IStyles> palette =
        zarvo::test::makePalette("route", {{.size = 8}, {.size = 12}});
    PolylineQuadRoundTesselator tesselator;

    [[nodiscard]] PolylineData piece(const Points& points, std::uint32_t style = 0,
                                     float width = 10) const {
        std::vector<float> heights(points.size());
        // Each point's height is its index, so an output height tells which input point it came
        // from.
        for (std::size_t i = 0; i < heights.size(); ++i)
            heights[i] = static_cast<float>(i);
        return {points, heights, palette->getStyle(style).get(), width};
    }

    // The reference points into the tesselator's current result, so fetch it again after each
    // `tesselate` call.
    const PolylineQuadRoundTesselator::Line& line(std::size_t index) const {
        return tesselator.getTesselatedPoints().at(index);
    }
};

TEST_F(PolylineQuadRoundTesselatorTest, StraightPieceIsOneLineRelativeToTheCamerasGround) {
    ASSERT_TRUE(tesselator.tesselate({1000, 2000, 500}, {piece({{1000, 2000}, {1030, 2040}})}, 1));
    ASSERT_EQ(tesselator.getInfoCount(), 1u);
    const auto& points = line(0).points;
    ASSERT_EQ(points.size(), 2u);
    EXPECT_TRUE(line(0).isStart);
    EXPECT_TRUE(line(0).isEnd);
    // Positions are relative to the camera's x and y, which keeps the floats small even far from
    // the origin. The offset (30, 40) gives the distance 50 and the direction (0.6, 0.8).
    EXPECT_EQ(points[0].position, Vector2f(0, 0));
    EXPECT_EQ(points[0].distance, 0);
    EXPECT_EQ(points[1].position, Vector2f(30, 40));
    EXPECT_FLOAT_EQ(points[1].distance, 50);
    EXPECT_EQ(points[1].direction, Vector2f(0.6f, 0.8f));
    EXPECT_EQ(tesselator.getPointCount(), 2u);
}

TEST_F(PolylineQuadRoundTesselatorTest, RightAngleIsRoundedWithSixInnerSamples) {
    ASSERT_TRUE(tesselator.tesselate({}, {piece({{0, 0}, {100, 0}, {100, 100}})}, 1));
    ASSERT_EQ(tesselator.getInfoCount(), 1u);
    const auto& points = line(0).points;
    // Start, the arc's ends and six samples between, the end.
    ASSERT_EQ(points.size(), 10u);
    // The arc starts and ends 1.5 half widths from the corner. A width of 10 gives 1.5 * 5 = 7.5,
    // hence (92.5, 0) and (100, 7.5). All eight arc points take the corner's height of 1, and the
    // small allowance covers float rounding.
    for (std::size_t i = 1; i < 9; ++i) {
        EXPECT_EQ(points[i].height, 1) << i;
        EXPECT_LE(Vector2f(100, 0).distance(points[i].position), 1.5f * 5 + 1e-4f) << i;
    }
    EXPECT_EQ(points[1].position, Vector2f(92.5f, 0));
    EXPECT_EQ(points[8].position, Vector2f(100, 7.5f));
}

TEST_F(PolylineQuadRoundTesselatorTest, TurnsDecideBetweenCornerArcAndBreak) {
    // Nearly straight: only the corner.
    ASSERT_TRUE(tesselator.tesselate({}, {piece({{0, 0}, {100, 0}, {200, 0.5}})}, 1));
    EXPECT_EQ(line(0).points.size(), 3u);

    // Sharper than the threshold: the line ends at the corner and a new one starts there.
    ASSERT_TRUE(tesselator.tesselate({}, {piece({{0, 0}, {100, 0}, {20, 60}})}, 1));
    ASSERT_EQ(tesselator.getInfoCount(), 2u);
    EXPECT_TRUE(line(0).isEnd);
    EXPECT_FALSE(line(1).isStart);
    EXPECT_EQ(line(0).points.back().position, Vector2f(100, 0));
    EXPECT_EQ(line(1).points.front().position, Vector2f(100, 0));

    // A corner whose legs are too short for an arc breaks too.
    ASSERT_TRUE(tesselator.tesselate({}, {piece({{0, 0}, {4, 0}, {4, 4}})}, 1));
    EXPECT_EQ(tesselator.getInfoCount(), 2u);
}

TEST_F(PolylineQuadRoundTesselatorTest, TouchingPiecesOfEqualSizeContinueOneLine) {
    const std::vector pieces{piece({{0, 0}, {100, 0}}, 0), piece({{100, 0}, {100, 100}}, 0)};
    ASSERT_TRUE(tesselator.tesselate({}, pieces, 2));
    ASSERT_EQ(tesselator.getInfoCount(), 2u);
    EXPECT_TRUE(line(0).isStart);
    // Neither line is flagged at the joint, and both hold the shared point, so no gap opens
    // between them.
    EXPECT_FALSE(line(0).isEnd);
    EXPECT_FALSE(line(1).isStart);
    EXPECT_TRUE(line(1).isEnd);
    EXPECT_EQ(line(0).points.back().position, line(1).points.front().position);
    EXPECT_EQ(line(1).style, palette->getStyle(0).get());

    // The second piece starts one unit away and has a different size, so each piece keeps its own
    // start and end.
    const std::vector apart{piece({{0, 0}, {100, 0}}, 0), piece({{100, 1}, {100, 100}}, 1)};
    ASSERT_TRUE(tesselator.tesselate({}, apart, 2));
    EXPECT_TRUE(line(1).isStart);
    EXPECT_TRUE(line(0).isEnd);
}

TEST_F(PolylineQuadRoundTesselatorTest, EmptyInputKeepsTheLastResult) {
    ASSERT_TRUE(tesselator.tesselate({}, {piece({{0, 0}, {100, 0}})}, 1));
    // The return value tells whether there was input, not whether lines came out: no pieces give
    // false and leave the old result, while a lone point gives true and clears it.
    EXPECT_FALSE(tesselator.tesselate({}, {}, 0));
    EXPECT_EQ(tesselator.getInfoCount(), 1u);
    // A lone point counts as input but makes no line.
    EXPECT_TRUE(tesselator.tesselate({}, {piece({{5, 5}})}, 1));
    EXPECT_EQ(tesselator.getInfoCount(), 0u);
    // The count may not exceed the number of pieces passed.
    EXPECT_THROW(tesselator.tesselate({}, {piece({{5, 5}})}, 2), std::out_of_range);
}

}  // namespace
}  // namespace zarvo::geometry::line::tesselation
