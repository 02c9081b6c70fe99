/*
 * Checks vectors of two to four components, with floating-point and with integer elements.
 * Equality allows a small absolute difference, which the other expectations on floating-point
 * vectors rely on. Integer vectors go through the same operations but wrap, truncate or fall back
 * to zero, and their results are pinned here as exact numbers.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "zarvo/math/algebra/Vector.h"

namespace zarvo::math::algebra {
namespace {

// Vertex records embed vectors and are copied into GPU buffers.
static_assert(sizeof(Vector3f) == 12 && sizeof(Vector2s) == 4 && sizeof(Vector4c) == 4);
static_assert(std::is_trivially_copyable_v<Vector3f>);

TEST(Vector, ComputesComponentByComponent) {
    Vector4d v(1, 2, 3, 4);
    EXPECT_EQ(v * 2 - Vector4d(1, 1, 1, 1), Vector4d(1, 3, 5, 7));
    EXPECT_EQ(-v / Vector4d(1, 2, 6, 8) + 1, Vector4d(0, 0, 0.5, 0.5));
    EXPECT_EQ(v.dot({1, 10, 100, 1000}), 4321);

    ((v += {1, 0, 1, 0}) *= v) -= 4;
    // Step by step: (2, 2, 4, 4), then squared (4, 4, 16, 16), less 4 (0, 0, 12, 12), and a
    // quarter of that.
    EXPECT_EQ(v /= 4, Vector4d(0, 0, 3, 3));
}

TEST(Vector, ComparesWithAnAbsoluteTolerance) {
    // Differences of up to 0.9e-7 pass and 2e-7 fails, whatever the size of the components.
    EXPECT_EQ(Vector2d(1, 2), Vector2d(1 + 0.5e-7, 2 - 0.9e-7));
    EXPECT_NE(Vector2d(1, 2), Vector2d(1 + 2e-7, 2));
    EXPECT_NE(Vector4d(1, 2, 3, 4), Vector4d(1, 2, 3, 4 - 2e-7));
    EXPECT_NE(Vector2d(NAN, 0), Vector2d(NAN, 0));
    EXPECT_TRUE(Vector2s(32767, 0).equal({32760, 5}, 10));

    EXPECT_TRUE(Vector2d(1, 5) < Vector2d(2, 6));
    // Less means less in both components. Here neither vector is less than the other, so this is
    // not an order to sort by.
    EXPECT_FALSE(Vector2d(1, 7) < Vector2d(2, 6));
    EXPECT_FALSE(Vector2d(2, 6) < Vector2d(1, 7));
}

TEST(Vector, NormalizesUnlessTooShort) {
    Vector2d v(3, 4);
    EXPECT_EQ(v.normalize(), 5);
    EXPECT_EQ(v, Vector2d(0.6, 0.8));

    Vector3d tiny(0, 5e-8, 0);
    // Returns the length before the change, or 0 when the vector was too short and has been left
    // as it was.
    EXPECT_EQ(tiny.normalize(), 0);
    EXPECT_EQ(tiny.y, 5e-8);
}

TEST(Vector, IntegerComponentsWrapTruncateAndNeverTrap) {
    // 200 does not fit in a signed byte and wraps to 200 - 256 = -56.
    EXPECT_EQ(Vector2c(100, 100) + Vector2c(100, 0), Vector2c(-56, 100));
    EXPECT_EQ(Vector2s(7, -7) / 2, Vector2s(3, -3));
    EXPECT_EQ(Vector2s(7, -7) / 0, Vector2s(0, 0));
    // 40000 wraps in 16 bits to 40000 - 65536 = -25536, whereas dot() below gives its result in a
    // wider type. A wrapped, negative square makes length() return 0.
    EXPECT_EQ(Vector2s(200, 0).lengthSquared(), -25536);
    EXPECT_EQ(Vector2s(200, 0).dot({200, 0}), 40000);
    EXPECT_EQ(Vector3s::Smallest().lengthSquared(), 0);
    EXPECT_EQ(Vector3s(200, 0, 0).length(), 0);

    Vector2s flat(3, 4);
    // The copy has float components. Normalizing in place stores 0.6 and 0.8 back into shorts,
    // which leaves zeros.
    EXPECT_EQ(flat.normalizedCopy(), Vector2f(0.6f, 0.8f));
    EXPECT_EQ(flat.normalize(), 5);
    EXPECT_EQ(flat, Vector2s::Zero());
    EXPECT_EQ(Vector3s::UnitZ().normalizedCopy(), Vector3s::UnitZ());
    EXPECT_EQ(Vector3s(0, 0, 2).normalizedCopy(), Vector3s::Zero());
    // The angle is cut to an integer as well: PI / 2 becomes 1.
    EXPECT_EQ(Vector3s::UnitX().radianBetween({}), 1);
    EXPECT_EQ(Vector2s::NegativeUnitX().getRadian(), -1);
}

TEST(Vector, MeasuresAnglesInThePlane) {
    EXPECT_EQ(Vector2d(1, 2).rotate(PI_OVER_2), Vector2d(-2, 1));
    EXPECT_EQ(Vector2d(1, 2).cross(), Vector2d(2, -1));
    EXPECT_EQ(Vector2d(1, 0).cross({0, 1}), 1);
    // Half the difference of the two, ((4 - 2) / 2, (6 - 2) / 2), so an offset and not a position.
    EXPECT_EQ(Vector2d(2, 2).midPoint({4, 6}), Vector2d(1, 2));

    // Measured from the positive y axis towards positive x, so (0, -1) is half a turn away.
    EXPECT_DOUBLE_EQ(Vector2d(1, 0).getRadian(), PI_OVER_2);
    EXPECT_DOUBLE_EQ(Vector2d(-1, 0).getRadian(), -PI_OVER_2);
    EXPECT_DOUBLE_EQ(Vector2d(0, -1).getRadian(), PI);
    EXPECT_DOUBLE_EQ(Vector2d(1, 0).getRadian({0, 1}), PI);
    EXPECT_DOUBLE_EQ(Vector2d::getSignedAngle({1, 0}, {0, 3}), PI_OVER_2);
    // The difference of the two directions is not brought back into half a turn: they lie 0.01 on
    // either side of PI, which gives 2 * (PI - 0.01) = 6.263.
    EXPECT_NEAR(Vector2d::getSignedAngle({-1, -0.01}, {-1, 0.01}), 6.263, 1e-3);
    EXPECT_DOUBLE_EQ(Vector2d::getSignedAngle({}, {0, 1}), PI_OVER_2);
}

TEST(Vector, FindsDirectionsInSpace) {
    EXPECT_EQ(Vector3d(1, 2, 3).cross({4, 5, 6}), Vector3d(-3, 6, -3));
    EXPECT_DOUBLE_EQ(Vector3d(1, 0, 0).radianBetween({-2, 0, 0}), PI);
    // A zero vector counts as perpendicular to everything.
    EXPECT_DOUBLE_EQ(Vector3d(1, 0, 0).radianBetween({}), PI_OVER_2);
    EXPECT_EQ(Vector3d(1, 0, 0).prependicular(), Vector3d::UnitZ());
    EXPECT_EQ(Vector3d(0, 0, 2).prependicular(), Vector3d::UnitY());
    EXPECT_EQ(Vector3d::Zero().prependicular(), Vector3d::Zero());

    Vector3d up;
    // What remains of (1, 1, 0) across the x direction is y. A vector along x, as in the second
    // call, leaves nothing, and the result is zero.
    Vector3d::MakeUpDirection(&up, {5, 0, 0}, {3, 0, 0}, {1, 1, 0});
    EXPECT_EQ(up, Vector3d::UnitY());
    Vector3d::MakeUpDirection(&up, {5, 0, 0}, {3, 0, 0}, {2, 0, 0});
    EXPECT_EQ(up, Vector3d::Zero());
}

TEST(Vector, RefusesAnIndexOutOfRange) {
    Vector3d v(1, 2, 3);
    v[1] = v[2];
    EXPECT_EQ(v, Vector3d(1, 3, 3));
    EXPECT_THROW(v[3], std::runtime_error);
    EXPECT_THROW(Vector3d::Zero()[-1], std::runtime_error);
}

TEST(Vector, ConvertsAndPrints) {
    EXPECT_EQ(ToVector3(Vector3c(-1, 0, 127)), Vector3d(-1, 0, 127));
    // 1e40 is beyond the range of a float and becomes infinity.
    EXPECT_EQ(ToVector2f(Vector2d(0.1, 1e40)).y, INFINITY);

    EXPECT_EQ(Vector2d(1.0 / 3, -2).toString(), "(0.333333,-2)");
    EXPECT_EQ(Vector3s::Largest().toString(), "(32767, 32767, 32767)");
    EXPECT_EQ(Vector4d(1, 2, 3, 4).toString(), "(1,2, 3, 4)");
    // Byte components are printed as characters, not as numbers.
    EXPECT_EQ(Vector2c(65, 66).toString(), "(A,B)");
    EXPECT_EQ(Vector2f::Smallest().toString(), "(-3.40282e+38,-3.40282e+38)");
}

}  // namespace
}  // namespace zarvo::math::algebra
