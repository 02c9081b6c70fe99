/*
 * Tests the shapes themselves: boxes that grow and contain, oriented boxes, planes that tell
 * sides, and the comparison and text forms of the rest. An empty box has its own value, the one a
 * default box starts from, and several cases fix how it behaves as an operand. Boundaries count as
 * part of a box.
 */
#include <gtest/gtest.h>

#include "zarvo/math/primitive/AxisAlignedBox.h"
#include "zarvo/math/primitive/Circle.h"
#include "zarvo/math/primitive/Ellipse.h"
#include "zarvo/math/primitive/OrientedBox.h"
#include "zarvo/math/primitive/Plane.h"
#include "zarvo/math/primitive/Rectangle.h"
#include "zarvo/math/primitive/Solid.h"
#include "zarvo/math/primitive/Sphere.h"
#include "zarvo/math/primitive/Triangle.h"

namespace zarvo::math::primitive {
namespace {

constexpr Box3d kUnitBox(0, 0, 0, 1, 1, 1);

TEST(AxisAlignedBox, GrowsFromEmpty) {
    Box3d box;
    EXPECT_EQ(box, Box3d::Smallest());
    // expand changes the box and returns it, so each line builds on the one before.
    EXPECT_EQ(box.expand(Vector3d(1, 2, 3)), Box3d(1, 2, 3, 1, 2, 3));
    EXPECT_EQ(box.expand(Vector3d(-1, 5, 0)), Box3d(-1, 2, 0, 1, 5, 3));
    EXPECT_EQ(box.expand(kUnitBox), Box3d(-1, 0, 0, 1, 5, 3));
}

TEST(AxisAlignedBox, GrowingByTheEmptyBoxChangesNothing) {
    // The empty box must act as a neutral element; if its bounds were merged like ordinary ones, a
    // box could grow without reason.
    EXPECT_EQ(Box3d(kUnitBox).expand(Box3d()), kUnitBox);
    EXPECT_EQ(Box2f(0, 0, 1, 2).expand(Box2f()), Box2f(0, 0, 1, 2));
    EXPECT_TRUE(Box2f().expand(Box2f()).isEmpty());
}

TEST(AxisAlignedBox, IncludesItsBoundary) {
    EXPECT_TRUE(kUnitBox.intersect({1, 0, 0, 2, 1, 1}));
    EXPECT_FALSE(kUnitBox.intersect({0, 0, 1.5, 1, 1, 2}));
    // The empty box meets nothing, yet every box contains it, as with an empty set.
    EXPECT_FALSE(kUnitBox.intersect(Box3d()));
    EXPECT_TRUE(kUnitBox.contains(Vector3d(1, 1, 1)));
    EXPECT_FALSE(kUnitBox.contains(Vector3d(1.0000001, 0, 0)));
    EXPECT_TRUE(kUnitBox.contains(kUnitBox));
    EXPECT_TRUE(kUnitBox.contains(Box3d()));
    EXPECT_FALSE(kUnitBox.contains(Box3d(0, -1, 0, 1, 1, 1)));

    const Box2f flat(0, 0, 1, 1);
    EXPECT_TRUE(flat.intersect(Box2f(1, 1, 2, 2)));
    EXPECT_TRUE(flat.contains(Vector2f(1, 0)));
    EXPECT_FALSE(flat.contains(Box2f(0, 0, 1, 2)));
    // Narrowed to float, this corner would touch.
    EXPECT_FALSE(flat.intersect(Vector2d(1 + 1e-12, 0), Vector2d(2, 1)));
}

TEST(AxisAlignedBox, ListsCornersAndMeasuresFromTheOrigin) {
    const Box3d::Corners solid{
        {{0, 0, 0}, {1, 0, 0}, {0, 2, 0}, {1, 2, 0}, {0, 0, 3}, {1, 0, 3}, {0, 2, 3}, {1, 2, 3}}};
    // In space x changes fastest, then y, then z, whereas the flat box below lists its corners in
    // order around the edge.
    EXPECT_EQ(*Box3d(0, 0, 0, 1, 2, 3).getCorners(), solid);
    const Box2d::Corners flat{{{0, 0}, {1, 0}, {1, 2}, {0, 2}}};
    EXPECT_EQ(*Box2d(0, 0, 1, 2).getCorners(), flat);

    // The radius is the distance from the origin to the farthest corner, here (-1, -2, -2), and
    // not half the diagonal.
    EXPECT_EQ(Box3d(-1, -2, -2, 1, 1, 1).getRadius(), 3);
    EXPECT_EQ(Box2d(1, 1, 3, 4).getRadius(), 5);
    EXPECT_EQ(Box2d(0, 0, 2, 4).getCenter(), Vector2d(1, 2));
}

TEST(OrientedBox, TurnsThenMovesItsCorners) {
    const Matrix3d quarterAboutZ(0, -1, 0, 1, 0, 0, 0, 0, 1);
    const auto corners = OrientedBoxd({1, 0, 0}, {0, 0, 10}, quarterAboutZ, {1, 1, 1}).getCorners();
    // The centre (1, 0, 0) less 1 in x and y, plus 1 in z, is (0, -1, 1). The turn makes it (1, 0,
    // 1), and the position lifts it to z = 11.
    EXPECT_EQ(corners->at(0), Vector3d(1, 0, 11));
    EXPECT_EQ(corners->at(1), Vector3d(1, 2, 11));
    // The last corner is the opposite one, (2, 1, -1) before the turn; z starts high here, unlike
    // in an axis-aligned box.
    EXPECT_EQ(corners->at(7), Vector3d(-1, 2, 9));
}

TEST(OrientedBox, DiffersFromOneAtAnotherPosition) {
    OrientedBoxd moved;
    EXPECT_EQ(moved, OrientedBoxd());
    moved.position.x = 1;
    EXPECT_NE(moved, OrientedBoxd());
    EXPECT_TRUE(OrientedBoxd::Smallest() < OrientedBoxd::Zero());
}

TEST(Plane, TellsTheSideOfPointsAndVolumes) {
    const Planed& ground = Planed::ZUpPlane();
    EXPECT_EQ(ground.checkSide(Vector3d(1, 2, -3)), PlaneSide::Negative);
    EXPECT_EQ(ground.checkSide(Vector3d(1, 2, 0)), PlaneSide::None);
    // The second argument is the extent around the point: from z = 2 it reaches down to 1, still
    // above the plane.
    EXPECT_EQ(ground.checkSide({0, 0, 2}, 1.0), PlaneSide::Positive);
    EXPECT_EQ(ground.checkSide(Box3d(0, 0, 1, 1, 1, 2)), PlaneSide::Positive);
    // The unit box merely touches the plane at z = 0, and that already counts as both sides.
    EXPECT_EQ(ground.checkSide(kUnitBox), PlaneSide::Both);
    EXPECT_EQ(ground.checkSide(Box3d::Largest()), PlaneSide::Both);
    EXPECT_EQ(ground.checkSide(Box3d::Smallest()), PlaneSide::None);
}

TEST(Plane, MadeFromAPointHoldsTheOffsetThatRaysUse) {
    const Planed level(Vector3d(0, 0, 5), Vector3d::UnitZ());
    EXPECT_EQ(level.d, 5);
    // getDistance adds d to normal * point, so the very point the plane was made from gives 5 + 5
    // and not 0.
    EXPECT_EQ(level.getDistance({0, 0, 5}), 10);
}

TEST(Shapes, CompareVectorsWithToleranceAndScalarsExactly) {
    // An offset of 5e-8 in the centre is within the vector tolerance, while a radius that differs
    // by 1e-12 already makes the spheres unequal.
    EXPECT_EQ(Sphered({0, 0, 0}, 1), Sphered({5e-8, 0, 0}, 1));
    EXPECT_NE(Sphered({0, 0, 0}, 1), Sphered({0, 0, 0}, 1 + 1e-12));

    const EllipseT<double, double> wide(3, 2), tall(2, 3);
    EXPECT_NE(wide, tall);
    // Unequal ellipses can both fail to be less than the other, so an ordered container would
    // treat these two as the same key.
    EXPECT_FALSE(wide < tall || tall < wide);
    // The first values tie and the second decide, so the larger third value plays no part.
    EXPECT_TRUE((ConeT<float, float>(1, 1, 9) < ConeT<float, float>(1, 2, 1)));
}

TEST(Shapes, HaveTextForms) {
    // These strings are compared exactly: vectors in space have a blank after each comma, flat
    // ones do not, and some shapes put no separator between their parts.
    EXPECT_EQ(kUnitBox.toString(), "((0, 0, 0),(1, 1, 1))");
    EXPECT_EQ(Box2d(0, 0, 1, 2).toString(), "((0,0),(1,2))");
    EXPECT_EQ(Planed::ZUpPlane().toString(), "((0, 0, 1),0)");
    EXPECT_EQ(Sphered({1, 2, 3}, 4).toString(), "((1, 2, 3),4)");
    EXPECT_EQ((RectangleT<float, float>(1, 2, 3, 4).toString()), "(1,2,3,4)");
    EXPECT_EQ((CircleT<double, Vector2d>({1, 2}, 3).toString()), "((1,2),3)");
    EXPECT_EQ((EllipseT<double, double>(2, 3).toString()), "(2,3,(0, 1, 0)(0, 0, 0))");
    EXPECT_EQ((TriangleT<double, double>().toString()), "((0, 0, 0),(0, 0, 0)(0, 0, 0))");
    EXPECT_EQ((CylinderT<double, double>().toString()), "(1,1,1(0, 0, 0)(0,0,0,1))");
}

}  // namespace
}  // namespace zarvo::math::primitive
