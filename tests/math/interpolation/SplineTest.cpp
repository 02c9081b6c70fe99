/*
 * Tests three ways of making a curve from points: cardinal splines on the Hermite basis, quadratic
 * Bezier curves with tabulated weights, and paths of straight links joined by rounded corners. A
 * round joint path is stateful: build or stitch lays out the links, and getLocation then walks
 * along them by a share of the total length. The order of the getLocation calls therefore matters,
 * and several tests depend on it.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "zarvo/math/interpolation/BezierSpline.h"
#include "zarvo/math/interpolation/CardinalSpline.h"
#include "zarvo/math/interpolation/RoundJointSpline.h"

namespace zarvo::math::interpolation {
namespace {

using Bezier = BezierSpline2T<double, double>;
using Path = RoundJointSpline2T<double, double>;

// Corners are cut 2 before and after the point. The heading of -0.5 shows up where no link
// supplies one, as in the jump test.
Path pathThrough(const std::vector<Vector2d>& points) {
    Path path;
    path.build(points, 2, -0.5f);
    return path;
}

TEST(Hermite, WeighsTheStartAtZeroAndTheEndAtOne) {
    using Basis = HermiteT<double>;
    EXPECT_EQ(Vector4d(Basis::h1(0), Basis::h2(0), Basis::h3(0), Basis::h4(0)),
              Vector4d(1, 0, 0, 0));
    EXPECT_EQ(Vector4d(Basis::h1(1), Basis::h2(1), Basis::h3(1), Basis::h4(1)),
              Vector4d(0, 1, 0, 0));
    // h1 and h2 weigh the two end points and add up to 1, while h3 and h4 weigh the tangents there
    // and have opposite signs in the middle.
    EXPECT_EQ(Vector4d(Basis::h1(0.5), Basis::h2(0.5), Basis::h3(0.5), Basis::h4(0.5)),
              Vector4d(0.5, 0.5, 0.125, -0.125));
    EXPECT_DOUBLE_EQ(HermiteT<float>::h1(0.3f) + HermiteT<float>::h2(0.3f), 1);
}

TEST(CardinalSpline, PassesThroughItsPoints) {
    CardinalSpline2T<double> spline;
    spline.points = {{0, 0}, {3, 0}, {3, 4}};
    // Three points are too few: build needs at least four and throws otherwise.
    EXPECT_THROW(spline.build(), std::logic_error);

    spline.points.push_back({0, 4});
    spline.tension = 5;
    spline.build();
    // In the plane the tangents come out as long as the tension, 5. An inner one follows the chord
    // between its neighbours, such as (3, 4) from the first point to the third; an outer one
    // follows its only segment.
    EXPECT_EQ(spline.tangents, (std::vector<Vector2d>{{5, 0}, {3, 4}, {-3, 4}, {-5, 0}}));
    EXPECT_EQ(spline.getInterplatedPoint(1, 0), Vector2d(3, 0));
    // Half of (3, 0) and (3, 4) gives (3, 2); an eighth of the tangent difference, (6, 0), adds
    // (0.75, 0).
    EXPECT_EQ(spline.getInterplatedPoint(1, 0.5), Vector2d(3.75, 2));
    EXPECT_EQ(spline.getInterplatedPoint(2, 1), Vector2d(0, 4));
    // Four points make the segments 0 to 2, so 3 is out of range.
    EXPECT_THROW(spline.getInterplatedPoint(3, 0), std::out_of_range);
}

TEST(CardinalSpline, TensionShortensTangentsInSpace) {
    CardinalSpline3T<double, double> spline;
    spline.points = {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}};
    spline.tension = 4;
    spline.build();
    // In space a larger tension gives shorter tangents: the chord of length 2 between two
    // neighbours, divided by 4, is 0.5, and the ends get the same.
    EXPECT_EQ(spline.tangents, std::vector(4, Vector3d(0, 0, 0.5)));
}

TEST(BezierSpline, RunsFromTheFirstPointToTheThird) {
    const Vector2d start(0, 0), control(16, 0), end(16, 16);
    // At 0.25 the control point weighs 2 * 0.25 * 0.75 = 0.375 and the end 0.0625, so x is 6 + 1
    // and y is 1.
    EXPECT_EQ(Bezier::GetPoint(start, control, end, 0.25), Vector2d(7, 1));
    EXPECT_EQ(Bezier::GetPoint(start, control, end, Bezier::Coefficients::OneCoefficient()), end);
}

TEST(BezierSpline, TabulatesEvenlySpacedWeights) {
    using Coefficients = Bezier::Coefficients;
    for (int count = 0; count <= 20; ++count) {
        const auto& row = Coefficients::GetCoefficients(count);
        ASSERT_EQ(std::ssize(row), count);
        for (int k = 0; k < count; ++k) {
            // b1 is the square of the curve parameter, so its root should lie near (k + 1) /
            // (count + 1), the even spacing without both ends.
            EXPECT_NEAR(std::sqrt(row[k].b1), (k + 1.0) / (count + 1), 1e-3) << count;
        }
    }
    EXPECT_NEAR(Coefficients::GetCoefficients(2)[0].b2, 0.444888, 1e-6);
    // Rounded corners are tessellated at these, not at the nearest thousandths.
    const struct {
        int row, index;
        // For example, 1 / 11 is 0.091 to the nearest thousandth, but the table holds 0.09.
        double t;
    } odd[] = {{2, 0, 0.334}, {5, 1, 0.334},  {10, 0, 0.09}, {10, 1, 0.181}, {11, 10, 0.916},
               {12, 2, 0.23}, {18, 0, 0.052}, {18, 3, 0.21}, {20, 7, 0.38}};
    for (const auto& each : odd) {
        const auto& weights = Coefficients::GetCoefficients(each.row)[each.index];
        EXPECT_EQ(weights.b1, each.t * each.t) << each.row << " " << each.index;
        EXPECT_EQ(weights.b3, (1 - each.t) * (1 - each.t)) << each.row << " " << each.index;
    }
    EXPECT_EQ((BezierCoefficients2T<float, float>::GetCoefficients(1)[0].b2), 0.5f);
    // A count above 20 gets the row of 20, while a negative one throws.
    EXPECT_EQ(Coefficients::GetCoefficients(25).size(), 20u);
    EXPECT_THROW(Coefficients::GetCoefficients(-1), std::out_of_range);
}

TEST(RoundJointSpline, RoundsACornerAndStopsShortOfTheEnd) {
    Path path = pathThrough({{0, 0}, {10, 0}, {10, 10}});
    // The links are 8 straight, 4 for the corner, counted as 2 + 2 along its legs and not along
    // the curve, and 6 straight up to 2 before the end.
    EXPECT_EQ(path.getTotalLength(), 18);
    EXPECT_EQ(path.getLocation(0).position, Vector2d(0.002, 0));
    EXPECT_EQ(path.getLocation(0.25).position, Vector2d(4.5, 0));

    const auto corner = path.getLocation(0.5);
    // Half of 18 is 9, which is 1 into the corner's 4. The Bezier curve from (8, 0) by (10, 0) to
    // (10, 2) passes (8.875, 0.125) at 0.25.
    EXPECT_EQ(corner.position, Vector2d(8.875, 0.125));
    // The heading is measured from the y axis towards x and fits the step (0.875, 0.125) from the
    // start of the corner.
    EXPECT_NEAR(corner.radian, 1.428899, 1e-6);

    EXPECT_EQ(path.getLocation(0.75).position, Vector2d(10, 3.5));
    EXPECT_EQ(path.getLocation(1).position, Vector2d(10, 8));
    // The destination is the last given point, even though the walk ends 2 before it.
    EXPECT_EQ(path.getDestination().position, Vector2d(10, 10));
}

TEST(RoundJointSpline, RoundsAShortSegmentFromItsMiddle) {
    const Path early = pathThrough({{0, 0}, {3, 0}, {3, 10}});
    std::vector<double> lengths;
    for (const auto& link : early.getLinks())
        lengths.push_back(link.length);
    // A segment of 3 has no room for a cut of 2 at both ends, so the corner begins at its middle,
    // 1.5. The corner then counts 1.5 + 2, and 10 - 2 - 2 remains.
    EXPECT_EQ(lengths, (std::vector<double>{1.5, 3.5, 6}));

    EXPECT_EQ(pathThrough({{0, 0}, {10, 0}, {10, 3}}).getLocation(1).position, Vector2d(10, 1.5));
}

TEST(RoundJointSpline, KeepsItsHeadingWhileStandingInACorner) {
    Path path = pathThrough({{0, 0}, {0, 10}, {-10, 10}});
    const auto first = path.getLocation(0.5);
    // Asking for the same share again moves nothing, so there is no step to take a heading from
    // and the former one must stay.
    const auto again = path.getLocation(0.5);
    EXPECT_LT(first.radian, 0);
    EXPECT_EQ(again.radian, first.radian);
    EXPECT_EQ(again.direction, first.direction);
}

TEST(RoundJointSpline, CollapsesAJumpAndDropsClosePoints) {
    Path jump = pathThrough({{0, 0}, {151, 0}});
    // 151 is over the default threshold of 150, so the path is at its destination from the start
    // and has the given heading.
    EXPECT_EQ(jump.getLocation(0).position, Vector2d(151, 0));
    EXPECT_FLOAT_EQ(jump.getLocation(1).radian, -0.5f);

    jump.setJumpThreshold(200);
    // The second point lies just 1 from the first and is dropped, and the height of 7 plays no
    // part. One link of 151 remains, which is not shortened at its end.
    jump.build(std::vector<Vector3d>{{0, 0, 7}, {0, 1, 7}, {151, 0, 7}}, 2, 0);
    EXPECT_EQ(jump.getLinks().size(), 1u);
    EXPECT_EQ(jump.getLocation(0.5).position, Vector2d(75.5, 0));

    EXPECT_EQ(pathThrough({{5, 5}, {5, 5.5}}).getLocation(1).position, Vector2d(5, 5));

    // Both limits are exclusive.
    EXPECT_EQ(pathThrough({{0, 0}, {150, 0}}).getLocation(1).position, Vector2d(150, 0));
    EXPECT_EQ(pathThrough({{0, 0}, {150, 0}}).getTotalLength(), 150);
    EXPECT_EQ(pathThrough({{0, 0}, {1, 0}}).getLocation(1).position, Vector2d(0, 0));
}

TEST(RoundJointSpline, RoundsOnlyACornerThatTurns) {
    // The cosine of the turn is about 0.9999955 for the first and 0.99995 for the second.
    EXPECT_EQ(pathThrough({{0, 0}, {10, 0}, {20, 0.03}}).getLinks().size(), 5u);
    EXPECT_EQ(pathThrough({{0, 0}, {10, 0}, {20, 0.1}}).getLinks().size(), 4u);
}

TEST(RoundJointSpline, WalksOnlyForwardsUntilReset) {
    Path path = pathThrough({{0, 0}, {10, 0}, {10, 10}});
    path.getLocation(1);
    // The walk has already entered the last link, so an earlier share cannot take it back over the
    // corner; reset starts it anew.
    EXPECT_EQ(path.getLocation(0.25).position, Vector2d(10, 2.006));
    path.reset();
    EXPECT_EQ(path.getLocation(0.25).position, Vector2d(4.5, 0));
}

TEST(RoundJointSpline, StitchesOnFromWhereTheWalkIs) {
    Path path;
    path.stitch(std::vector<Vector2d>{{0, 0}, {100, 0}}, 2, 0);
    path.getLocation(0.4);
    // The walk stands at (40, 0) by now. The stitched path starts there, passes (100, 0) as a
    // corner and ends 2 before (100, 50), and shares count from the new start.
    path.stitch(std::vector<Vector2d>{{100, 50}}, 2, 0);
    EXPECT_EQ(path.getTotalLength(), 60 + 48);
    EXPECT_EQ(path.getLocation(0).position, Vector2d(40.002, 0));
    EXPECT_EQ(path.getLocation(1).position, Vector2d(100, 48));
}

TEST(RoundJointSpline, WithoutPointsHasNoLocation) {
    // Building from no points is allowed; it is the queries that throw.
    Path path = pathThrough({});
    EXPECT_THROW(path.getLocation(0.5), std::out_of_range);
    EXPECT_THROW(path.getDestination(), std::out_of_range);
}

}  // namespace
}  // namespace zarvo::math::interpolation
