/*
 * Tests the intersection functions for frustums, rays, planes, segments and flat shapes. Most ray
 * cases go through one helper that turns the success flag and the distance into an optional, so a
 * miss and a hit at 0 stay apart. Distances count in lengths of the direction vector, which need
 * not be a unit vector. The functions differ in how they treat hits behind the origin, touching
 * and a miss, so each group of cases fixes those rules for its own function.
 */
#include <optional>
#include <random>

#include <gtest/gtest.h>

#include "zarvo/math/algebra/Matrix4.h"
#include "zarvo/math/intersection/Intersection.h"
#include "zarvo/math/primitive/AxisAlignedBox.h"
#include "zarvo/math/primitive/Circle.h"
#include "zarvo/math/primitive/Frustum.h"
#include "zarvo/math/primitive/OrientedBox.h"
#include "zarvo/math/primitive/Sphere.h"
#include "zarvo/math/primitive/Triangle.h"

namespace zarvo::math::intersection {
namespace {

using Tests = Intersectiond;

constexpr Box3d kUnitBox(0, 0, 0, 1, 1, 1);
constexpr Vector3d kUp(0, 0, 1), kDown(0, 0, -1), kEast(1, 0, 0);
constexpr auto kMiss = std::nullopt;

/// The distance of the hit, if there is one.
std::optional<double> cast(const Vector3d& origin, const Vector3d& direction,
                           const auto&... target) {
    // Starting from NaN exposes a function that reports a hit without writing a distance, since
    // NaN equals no expected value.
    double t = NAN;
    return Tests::Intersect(&t, Rayd(origin, direction), target...) ? std::optional(t) : kMiss;
}

// Takes the planes out of a projection matrix; the identity gives the cube from -1 to 1 on each
// axis.
Frustumd frustumOf(const Matrix4d& m) {
    Frustumd frustum;
    frustum.makeFrustumPlane(m);
    return frustum;
}

TEST(Frustum, HasUnitPlanesFacingInwards) {
    Matrix4d projection;
    Matrix4d::BuildOrthogonalProjection(&projection, 8, 4, 1, 9);
    // A point is inside where normal * point + d is not negative. Width 8 and height 4 give
    // offsets of 4 and 2; the view looks down negative z, so near is -z - 1 and far is z + 9.
    const Frustumd expected{{{{{0, -1, 0}, 2},
                              {{0, 1, 0}, 2},
                              {{1, 0, 0}, 4},
                              {{-1, 0, 0}, 4},
                              {{0, 0, -1}, -1},
                              {{0, 0, 1}, 9}}}};
    EXPECT_EQ(frustumOf(projection), expected);
}

TEST(Frustum, CullsOnlyWhatLiesWhollyOutside) {
    const Frustumd cube = frustumOf(Matrix4d::Identity());
    // This sphere reaches from 1.9 back to 0.9, just into the cube, while the next one gets no
    // nearer than z = 2.
    EXPECT_TRUE(Tests::Intersect(cube, Sphered({1.9, 0, 0}, 1)));
    EXPECT_FALSE(Tests::Intersect(cube, Sphered({0, 0, 3}, 1)));
    EXPECT_TRUE(Tests::Intersect(cube, Sphered::Largest()));
    EXPECT_FALSE(Tests::Intersect(cube, Sphered::Smallest()));

    const Box3d straddling(0.5, 0.5, 0.5, 3, 3, 3), outside(0, 2, 0, 3, 3, 3);
    EXPECT_TRUE(Tests::Intersect(cube, straddling));
    EXPECT_TRUE(Tests::Intersect(cube, straddling.corners()));
    EXPECT_FALSE(Tests::Intersect(cube, outside));
    EXPECT_FALSE(Tests::Intersect(cube, outside.corners()));
    EXPECT_TRUE(Tests::Intersect(cube, Box3d::Largest()));
    EXPECT_FALSE(Tests::Intersect(cube, Box3d::Smallest()));
}

TEST(Frustum, CullsAnOrientedBoxByItsOwnAxes) {
    const Frustumd cube = frustumOf(Matrix4d::Identity());
    // It takes x to y, y to z and z to x.
    const Matrix3d cycle(0, 0, 1, 1, 0, 0, 0, 1, 0);
    // These are half lengths: after the turn the rod reaches 3 along y to either side and 0.1
    // along x and z.
    const Vector3d rod(3, 0.1, 0.1);
    // Centred at y = 3, the rod spans y from 0 to 6 and enters the cube. Moved to z = 3 instead,
    // it stays between 2.9 and 3.1.
    EXPECT_TRUE(Tests::Intersect(cube, OrientedBoxd({}, {0, 3, 0}, cycle, rod)));
    EXPECT_FALSE(Tests::Intersect(cube, OrientedBoxd({}, {0, 0, 3}, cycle, rod)));
    // The first argument is the centre before the turn. The turn takes y to z, so the box ends up
    // at z = 3, outside.
    EXPECT_FALSE(Tests::Intersect(cube, OrientedBoxd({0, 3, 0}, {}, cycle, rod)));
}

TEST(Ray, MeetsAPlaneAheadOrBehind) {
    // Ray tests read a plane as normal * point = d, so this one lies at z = 4. The plane to plane
    // tests and the frustum add d instead.
    const Planed level(kUp, 4.0);
    // The plane is 6 below, and a direction of length 2 covers that in 3. Without bounds, a plane
    // behind the origin is a hit with a negative distance.
    EXPECT_EQ(cast({0, 0, 10}, kDown * 2, level), 3);
    EXPECT_EQ(cast({0, 0, 10}, kUp, level), -6);
    EXPECT_EQ(cast({0, 0, 10}, kEast, level), kMiss);
    // The bounds are inclusive: a distance of 6 passes with an upper bound of 6.
    EXPECT_EQ(cast({0, 0, 10}, kDown, level, 0.0, 6.0), 6);
    EXPECT_EQ(cast({0, 0, 10}, kDown, level, 0.0, 5.0), kMiss);
}

TEST(Ray, TakesARayWithinEpsilonOfAPlaneAsParallel) {
    const Planed& ground = Planed::ZUpPlane();
    EXPECT_EQ(cast({0, 0, 10}, {0, 0, 1e-17}, ground), kMiss);
    // A slope of 1e-15 is still over the limit and gives 10 / 1e-15 = 1e16.
    EXPECT_EQ(cast({0, 0, 10}, {1, 0, -1e-15}, ground), 1e16);
    double t = 7;
    EXPECT_FALSE(Tests::Intersect(&t, Rayd({0, 0, 10}, {}), ground, -1.0, 1.0));
    // A miss overwrites the distance with 0, so the return value has to be checked before using
    // it.
    EXPECT_EQ(t, 0);
}

TEST(Ray, WithoutItsPropertiesMeetsABoxOnlyAtDistanceZero) {
    // Cleared properties make every entry and exit distance 0.
    const Rayd fresh({-5, 2, 0.5}, kEast);
    EXPECT_TRUE(Tests::Intersect(nullptr, fresh, kUnitBox, 0, 100));
    EXPECT_TRUE(Tests::Intersect(nullptr, fresh, kUnitBox, -1, 0));
    EXPECT_FALSE(Tests::Intersect(nullptr, fresh, kUnitBox, 1, 100));
}

TEST(Frustum, WithAZeroPlaneCullsNothing) {
    const Frustumd degenerate = frustumOf(Matrix4d::Zero());
    // Scaling a normal of length 0 makes the offset NaN. Comparisons with NaN are false, so
    // nothing is ever found to be outside, not even a sphere at x = 100.
    EXPECT_TRUE(std::isnan(degenerate.planes[0].d));
    EXPECT_TRUE(Tests::Intersect(degenerate, Sphered({100, 0, 0}, 1)));
    EXPECT_TRUE(Tests::Intersect(degenerate, Box3d(100, 100, 100, 101, 101, 101)));
}

TEST(Ray, MeetsASphereOnlyAhead) {
    const Sphered sphere({}, 1);
    EXPECT_EQ(cast({0, 0, -5}, kUp, sphere), 4);
    // From inside the sphere the distance is that of the way out.
    EXPECT_EQ(cast({0, 0, 0}, kUp, sphere), 1);
    EXPECT_EQ(cast({0, 5, -5}, kUp, sphere), kMiss);

    double t = 1;
    const Rayd leaving({0, 0, 5}, kUp);
    EXPECT_FALSE(Tests::Intersect(&t, leaving, sphere));
    // Here too a miss sets the distance to 0, which replaces the 1 from above.
    EXPECT_EQ(t, 0);
    EXPECT_FALSE(Tests::Intersect(leaving, sphere));
}

TEST(Ray, MeetsTheNearestFaceOfABox) {
    EXPECT_EQ(cast({-5, 0.5, 0.5}, kEast, kUnitBox), 5);
    EXPECT_EQ(cast({0.5, 0.5, 4}, kDown, kUnitBox), 3);
    EXPECT_EQ(cast({-5, 0.5, 0.5}, -kEast, kUnitBox), kMiss);
    // An origin inside the box or on its face gives 0, not the distance to the way out.
    EXPECT_EQ(cast({0.5, 0.5, 0.5}, kEast, kUnitBox), 0);
    EXPECT_EQ(cast({0, 0.5, 0.5}, kEast, kUnitBox), 0);
    EXPECT_EQ(cast({}, kEast, Box3d::Smallest()), kMiss);
    EXPECT_EQ(cast({}, kEast, Box3d::Largest()), 0);

    // The turn takes x to y, so the half length of 3 around the centre 1 spans y from -2 to 4. A
    // ray from y = -10 meets it after 8, while x = 2 is beyond the half width of 1.
    const OrientedBoxd turned({1, 0, 0}, {0, 0, 10}, {0, -1, 0, 1, 0, 0, 0, 0, 1}, {3, 1, 1});
    EXPECT_NEAR(cast({0, -10, 10}, {0, 1, 0}, turned).value_or(NAN), 8, 1e-12);
    EXPECT_EQ(cast({2, -10, 10}, {0, 1, 0}, turned), kMiss);
}

TEST(Ray, BoundedBoxTestAgreesWithTheExactOne) {
    // The fixed seed makes each run test the same rays.
    std::mt19937 random(1);
    std::uniform_real_distribution<double> coordinate(-1, 2);
    const auto any = [&] {
        return Vector3d{coordinate(random), coordinate(random), coordinate(random)};
    };

    int hits = 0;
    for (int i = 0; i < 2000; ++i) {
        Rayd ray(any(), any() - 0.5);
        // Three rays in four run parallel to one pair of faces, the case in which a division by
        // the direction has no finite result.
        if (i % 4 < 3) ray.direction[i % 4] = 0;
        // The properties derive from the direction, so they must be updated after a component is
        // set to 0.
        ray.updateRayProperties();
        const auto t = cast(ray.origin, ray.direction, kUnitBox);
        const bool withinReach = t && *t <= 0.5;
        ASSERT_EQ(Tests::Intersect(nullptr, ray, kUnitBox, 0, 0.5), withinReach) << ray;
        hits += withinReach;
    }
    // Makes sure that the comparison was not won by misses alone.
    EXPECT_GT(hits, 100);
}

TEST(Ray, CopiesItsCachedPropertiesButDoesNotCompareThem) {
    Rayd ray({-5, 2, 0.5}, kEast);
    ray.updateRayProperties();
    ray.farDistance = 7;

    const Rayd copy = ray;
    // The line misses the box, and the copy says so. With cleared properties it would report a hit
    // at 0, so this shows that they were copied.
    EXPECT_FALSE(Tests::Intersect(nullptr, copy, kUnitBox, 0, 100));
    EXPECT_EQ(copy.farDistance, 7);
    EXPECT_EQ(copy, Rayd(ray.origin, ray.direction));
    EXPECT_EQ(copy.toString(), "((-5, 2, 0.5),(1, 0, 0))");
}

TEST(Ray, OneSidedTriangleTestHitsTheFrontEvenBehindTheOrigin) {
    const Vector3d a(0, 0, 0), b(1, 0, 0), c(0, 1, 0);
    // The corners run counter-clockwise seen from above, which makes the upper side the front. Its
    // plane is hit even behind the origin, as -1 shows.
    EXPECT_EQ(cast({0.25, 0.25, 1}, kDown, a, b, c), 1);
    EXPECT_EQ(cast({0.25, 0.25, -1}, kDown, a, b, c), -1);
    // A point on the slanted edge counts as a hit, whereas a triangle with two equal corners is
    // never hit.
    EXPECT_EQ(cast({0.5, 0.5, 1}, kDown, a, b, c), 1);
    EXPECT_EQ(cast({0.25, 0.25, -1}, kUp, a, b, c), kMiss);
    EXPECT_EQ(cast({1, 1, 1}, kDown, a, b, c), kMiss);
    EXPECT_EQ(cast({0.5, 0, 1}, kDown, a, b, b), kMiss);
}

TEST(Ray, TwoSidedTriangleTestHitsTheChosenFaces) {
    const Vector3d axes[] = {kEast, {0, 1, 0}, kUp};
    // Runs the same cases in the three coordinate planes; u, v and front keep the same handedness
    // as the axes are cycled.
    for (int i = 0; i < 3; ++i) {
        const Vector3d u = axes[i], v = axes[(i + 1) % 3], front = axes[(i + 2) % 3];
        const Tests::Triangle triangle({}, u, v);
        const Vector3d inside = (u + v) / 4;
        // The first flag admits hits on the back and the second hits on the front. A ray that
        // points away misses even with both set.
        EXPECT_EQ(cast(inside + front, -front, triangle, false, true), 1);
        EXPECT_EQ(cast(inside + front, -front, triangle, true, false), kMiss);
        EXPECT_EQ(cast(inside - front, front, triangle, true, false), 1);
        EXPECT_EQ(cast(inside - front, front, triangle, false, true), kMiss);
        EXPECT_EQ(cast(inside + front, front, triangle, true, true), kMiss);
        // These points lie beyond the slanted edge and beyond each of the other two, so each edge
        // is tested on its own.
        for (const Vector3d outside : {u + v, inside - u, inside - v}) {
            EXPECT_EQ(cast(outside + front, -front, triangle, true, true), kMiss);
        }
    }
}

TEST(Planes, MeetWhateverTheLengthOfTheirNormals) {
    // Here a plane is normal * point + d = 0: 2z - 6, 3x + z + 3 and 5y + 10 vanish together at
    // (-2, -2, 3).
    const Planed a({0, 0, 2}, -6.0), b({3, 0, 1}, 3.0), c({0, 5, 0}, 10.0);
    Vector3d point, direction;
    ASSERT_TRUE(Tests::Intersect(&point, &direction, a, b));
    EXPECT_EQ(point, Vector3d(-2, 0, 3));
    // The direction is the cross product of the two normals and is not scaled to unit length.
    EXPECT_EQ(direction, Vector3d(0, 6, 0));
    ASSERT_TRUE(Tests::Intersect(&point, a, b, c));
    EXPECT_EQ(point, Vector3d(-2, -2, 3));

    EXPECT_FALSE(Tests::Intersect(&point, &direction, a, Planed::ZUpPlane()));
    EXPECT_FALSE(Tests::Intersect(&point, a, b, Planed(kEast, 1.0)));
}

TEST(Segments, GiveTheCrossingOfTheirLinesEvenWhenTheyMiss) {
    const struct {
        Vector2d p1, p2, p3, p4, point;
        // meet is the answer of the form that returns a point, cross that of the form without one.
        // They differ where two segments merely share an end point, as in the third case.
        bool meet, cross;
    } cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, {1, 1}, true, true},
        {{0, 0}, {1, 0}, {1, -1}, {1, 1}, {1, 0}, true, true},
        {{0, 0}, {1, 0}, {1, 0}, {1, 1}, {1, 0}, true, false},
        {{0, 0}, {1, 1}, {3, 0}, {2, 1}, {1.5, 1.5}, false, false},
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, {0, 0}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.p3);
        // The odd start value shows that a point is written even on a miss: the crossing of the
        // extended lines, or (0, 0) for segments on one line.
        Vector2d point(9, 9);
        EXPECT_EQ(Tests::IntersectSegmentAndSegment(&point, c.p1, c.p2, c.p3, c.p4), c.meet);
        EXPECT_EQ(point, c.point);
        EXPECT_EQ(Tests::IntersectSegmentAndSegment(c.p1, c.p2, c.p3, c.p4), c.cross);
    }

    Vector2d point;
    EXPECT_FALSE(Tests::IntersectLineAndLine(&point, {0, 0}, {1, 1}, {2, 0}, {3, 1}));
    // Parallel lines have no crossing, and the point is left at the last argument.
    EXPECT_EQ(point, Vector2d(3, 1));
    EXPECT_TRUE(Tests::IntersectLineAndLine(&point, {0, 0}, {1, 1}, {3, 0}, {2, 1}));
    EXPECT_EQ(point, Vector2d(1.5, 1.5));
}

TEST(Segments, CrossAClipEdgeAtMapCoordinates) {
    const Vector2d at(14135126.302, 4518366.510);
    const Vector2d across(3.7, 1.3), edge(0, 50);
    Vector2d point;
    // The segment crosses the edge after a third of its length. Doubles near 14 million are about
    // 2e-9 apart, so the crossing must survive rounding at that scale.
    EXPECT_TRUE(Tests::IntersectSegmentAndSegment(&point, at - across, at + across * 2, at - edge,
                                                  at + edge));
    EXPECT_EQ(point, at);
}

TEST(FlatShapes, DifferInWhetherTouchingCounts) {
    EXPECT_TRUE(Tests::Intersect(0, 0, 1, 0.5, 0.5, 2, 2));
    EXPECT_FALSE(Tests::Intersect(3, 0, 1, 0, 0, 2, 2));
    EXPECT_TRUE(Tests::Intersect(0, 0, 1, 1, 1, 1, 2, 2));
    EXPECT_FALSE(Tests::Intersect(0, 0, 1, 1, 0, 1.5, 2, 2));

    const Box2d box(-1, -1, 1, 1);
    EXPECT_TRUE(Tests::Intersect(box, Rayd({0.5, 0.5, 9}, kUp)));
    // A ray that starts on the edge x = 1 does not count although it runs inwards; the one above
    // starts inside.
    EXPECT_FALSE(Tests::Intersect(box, Rayd({1, 0.5, 0}, -kEast)));
    // This circle ends at x = 1.4, clear of the box at 1, and still counts. That fits a comparison
    // with the circle around the box: 1 + 1.414 is above 2.4 and below 2.5.
    EXPECT_TRUE(Tests::Intersect(box, Tests::Circle({2.4, 0}, 1)));
    EXPECT_FALSE(Tests::Intersect(box, Tests::Circle({2.5, 0}, 1)));
}

}  // namespace
}  // namespace zarvo::math::intersection
