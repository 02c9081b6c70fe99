/*
 * Checks the tree of boxes that finds which stretches of a route lie in view. `build` cuts each
 * range of points into leaves and groups them under parents, and `extractVisibleLines` collects
 * the leaf spans a frustum touches, grouped by range. Spans and ranges are inclusive index pairs.
 */
#include <gmock/gmock.h>

#include "tests/geometry/line/route/RouteFrames.h"
#include "zarvo/geometry/line/bound/PolylineBoundNode.h"

namespace zarvo::geometry::line::bound {
namespace {

using testing::ElementsAre;
using testing::Pair;

std::vector<Vector2d> straight(int count, double step = 10) {
    std::vector<Vector2d> points;
    for (int i = 0; i < count; ++i)
        points.emplace_back(i * step, 0);
    return points;
}

// Walks the tree depth first, so spans come out in the order of the children. The range index
// stored with each span is dropped.
std::vector<Span> leafSpans(const PolylineBoundNode& node) {
    std::vector<Span> spans;
    if (node.isLeaf()) {
        for (const auto& [range, span] : node.getLineSpans())
            spans.push_back(span);
    }
    for (const auto& child : node.getChildren()) {
        const auto below = leafSpans(*child);
        spans.insert(spans.end(), below.begin(), below.end());
    }
    return spans;
}

TEST(PolylineBoundNode, LeavesHoldAtMostSixPointsAndNeverALoneLastPoint) {
    struct Case {
        int points;
        std::vector<Span> leaves;
    };
    // Seven points would leave index 6 alone after a leaf of six, so it joins that leaf as {0, 6}.
    // In the same way, 13 points end with {6, 12}.
    for (const auto& [count, leaves] :
         std::vector<Case>{{2, {{0, 1}}}, {6, {{0, 5}}}, {7, {{0, 6}}}, {13, {{0, 5}, {6, 12}}}}) {
        PolylineBoundNode root;
        root.build(straight(count), {{0, count - 1}}, 6);
        EXPECT_EQ(leafSpans(root), leaves) << count;
    }
}

TEST(PolylineBoundNode, SingleLeafMakesTheRootALeafAndThreeLeavesAPairOfParents) {
    PolylineBoundNode single;
    single.build(straight(4), {{0, 3}}, 6);
    EXPECT_TRUE(single.isLeaf());
    // The points span x from 0 to 30 on y = 0. The box is one unit larger on each side in x and y,
    // so a level line still has an area.
    EXPECT_EQ(single.getBox().min, Vector3d(-1, -1, 0));
    EXPECT_EQ(single.getBox().max, Vector3d(31, 1, 1));

    PolylineBoundNode three;
    three.build(straight(18), {{0, 17}}, 6);
    ASSERT_EQ(three.getChildren().size(), 2u);
    EXPECT_FALSE(three.getChildren()[0]->isLeaf());
    EXPECT_EQ(three.getChildren()[0]->getChildren().size(), 2u);
    EXPECT_EQ(three.getChildren()[1]->getChildren().size(), 1u);
}

TEST(PolylineBoundNode, FrustumOverTheMiddleGivesTheMiddleLeaves) {
    PolylineBoundNode root;
    const auto points = straight(60);
    root.build(points, {{0, 29}, {30, 59}}, 6);
    VisibleLines visible;
    root.extractVisibleLines(visible, test::frameOver({200, -50}, {330, 50}).frustum);
    // Whole leaves are returned, not cut at the frame: the leaf 18 to 23 spans x from 180 to 230,
    // although the view starts at 200. Leaves do not cross ranges, so a new one starts at 30.
    EXPECT_THAT(visible, ElementsAre(Pair(0, ElementsAre(Pair(18, 23), Pair(24, 29))),
                                     Pair(1, ElementsAre(Pair(30, 35)))));
}

TEST(PolylineBoundNode, EmptyOrReversedRangesBuildNothing) {
    PolylineBoundNode root;
    // A reversed range is skipped quietly, while an end index beyond the points throws.
    root.build(straight(3), {{2, 1}}, 6);
    VisibleLines visible;
    root.extractVisibleLines(visible, test::frameOver({-100, -100}, {100, 100}).frustum);
    EXPECT_TRUE(visible.empty());
    EXPECT_THROW(root.build(straight(3), {{0, 5}}, 6), std::out_of_range);
}

TEST(PolylineBoundNode, PartitionSplitsTheLongerSide) {
    PolylineBoundNode root({0, 0, 0}, {10, 4, 1});
    root.buildPartition(5);
    ASSERT_EQ(root.getChildren().size(), 2u);
    for (const auto& child : root.getChildren()) {
        EXPECT_TRUE(child->isLeaf());
        // Halving the side of 10 gives two boxes 5 wide, which the limit of 5 does not split
        // further.
        EXPECT_DOUBLE_EQ(child->getBox().max.x - child->getBox().min.x, 5);
    }
}

}  // namespace
}  // namespace zarvo::geometry::line::bound
