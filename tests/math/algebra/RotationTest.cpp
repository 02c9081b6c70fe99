/*
 * Checks Euler angles, 3 x 3 matrices and quaternions against one another. Expected rotations are
 * mostly composed from turn(), which writes an axis and an angle directly as a quaternion, so they
 * do not depend on the conversions under test. The six Euler orders share one table, Order::All(),
 * which is run over ordinary angles, over the poles and over damaged matrices. The remaining tests
 * cover inverses, degenerate lengths, interpolation and rotated boxes.
 */
#include <gtest/gtest.h>

#include "tests/math/Near.h"
#include "zarvo/math/algebra/Quaternion.h"
#include "zarvo/math/primitive/AxisAlignedBox.h"

namespace zarvo::math::algebra {
namespace {

using test::near;

// The rotation by an angle about an axis of any length but zero. The quaternion holds half the
// angle: a quarter turn about z is (0, 0, 0.7071, 0.7071).
Quaterniond turn(const Vector3d& axis, double angle) {
    const Vector3d v = axis.normalizedCopy() * std::sin(angle / 2);
    return {v.x, v.y, v.z, std::cos(angle / 2)};
}

// One way of composing three turns, with the function that builds its matrix and the one that
// takes the matrix apart.
template <class T>
struct Order {
    using Matrix = Matrix3T<T, T>;
    using Angles = EulerAngleT<T, T>;

    // The axes in the order of multiplication. An angle belongs to a place in this order, not to a
    // fixed axis: yaw turns about the first, pitch about the second and roll about the third, so
    // in the pitch-yaw-roll order yaw turns about x.
    Vector3d first, second, third;
    void (*build)(Matrix*, const Angles&);
    Angles (Matrix::*decompose)() const;

    Matrix matrixOf(const Angles& angles) const {
        Matrix m;
        build(&m, angles);
        return m;
    }

    // The sequence of the rows matters: the table of middle elements in the NaN test is indexed by
    // it.
    static std::array<Order, 6> All() {
        const Vector3d x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
        return {{{y, x, z, Matrix::ToMatrix3YawPitchRoll, &Matrix::toEulerAngleYawPitchRoll},
                 {x, y, z, Matrix::ToMatrix3PitchYawRoll, &Matrix::toEulerAnglePitchYawRoll},
                 {x, z, y, Matrix::ToMatrix3PitchRollYaw, &Matrix::toEulerAnglePitchRollYaw},
                 {y, z, x, Matrix::ToMatrix3YawRollPitch, &Matrix::toEulerAngleYawRollPitch},
                 {z, x, y, Matrix::ToMatrix3RollPitchYaw, &Matrix::toEulerAngleRollPitchYaw},
                 {z, y, x, Matrix::ToMatrix3RollYawPitch, &Matrix::toEulerAngleRollYawPitch}}};
    }
};

TEST(EulerAngle, EveryOrderTurnsAboutItsAxesAndComesApartAgain) {
    for (const auto& order : Order<double>::All()) {
        // Both middle angles lie within a quarter turn of zero (1.5 is just under 1.5708) and the
        // outer ones within half a turn, so exactly these angles must come back. The second set
        // lies near those limits.
        for (const EulerAngled e : {EulerAngled(0.3, -0.7, 1.1), EulerAngled(-2.9, 1.5, 3)}) {
            const Quaterniond expected =
                turn(order.first, e.yaw) * turn(order.second, e.pitch) * turn(order.third, e.roll);
            const Matrix3d m = order.matrixOf(e);
            EXPECT_EQ(m, expected.toMatrix3());
            EXPECT_EQ((m.*order.decompose)(), e);
        }
    }
}

// With a middle angle of a quarter turn the first and third axes fall on one line, and only their
// combined turn can be recovered. The functions then put all of it into yaw and set roll to 0. The
// input roll of 0.4 cannot come back, so the rebuilt matrix is compared instead of the angles.
template <class T>
void expectEveryOrderRebuildsAtThePoles(double tolerance) {
    for (const auto& order : Order<T>::All()) {
        for (const T pitch : {T(PI_OVER_2), T(-PI_OVER_2)}) {
            for (T yaw = -3; yaw < 3; yaw += T(0.17)) {
                // Through a quaternion, as a camera's orientation comes, for the rounding it adds.
                const auto m = order.matrixOf({yaw, pitch, T(0.4)}).toQuaternion().toMatrix3();
                const auto angles = (m.*order.decompose)();
                EXPECT_EQ(angles.roll, 0);
                ASSERT_TRUE(near(order.matrixOf(angles), m, tolerance)) << angles;
            }
        }
    }
}

TEST(EulerAngle, EveryOrderRebuildsItsMatrixAtThePoles) {
    expectEveryOrderRebuildsAtThePoles<double>(1e-14);
    expectEveryOrderRebuildsAtThePoles<float>(1e-5);
}

TEST(EulerAngle, EveryOrderTakesANaNMiddleElementAsAPole) {
    // The element whose arc sine is the middle angle, order by order.
    constexpr int kMiddle[] = {7, 6, 3, 1, 5, 2};
    // The index advances together with the orders. For the first one, yaw-pitch-roll, it is
    // element 7: third column, second row, which holds minus the sine of the pitch.
    for (int i = 0; const auto& order : Order<double>::All()) {
        Matrix3d m = order.matrixOf({0.3, -0.7, 1.1});
        m[kMiddle[i++]] = NAN;
        const EulerAngled angles = (m.*order.decompose)();
        // The NaN stays confined to the middle angle. The other two are treated as at a pole, with
        // a finite yaw and a roll of 0.
        EXPECT_TRUE(std::isnan(angles.pitch)) << angles;
        EXPECT_TRUE(std::isfinite(angles.yaw)) << angles;
        EXPECT_EQ(angles.roll, 0) << angles;
    }
}

TEST(EulerAngle, ConvertsInYawPitchRollOrderByDefault) {
    const EulerAngled e(0.3, -0.7, 1.1);
    EXPECT_EQ(e.toQuaternion(),
              turn({0, 1, 0}, 0.3) * turn({1, 0, 0}, -0.7) * turn({0, 0, 1}, 1.1));
    EXPECT_EQ(e.toQuaternion().toEulerAngle(), e);
    EXPECT_EQ(Matrix3d(e).toEulerAngle(), e);
    // Arithmetic on angles works number by number and does not compose rotations.
    EXPECT_EQ((e * 2 - e).toString(), "(0.3,-0.7,1.1)");
}

TEST(Matrix3, TakesRowsAndStoresColumns) {
    Matrix3d m(1, 2, 3, 4, 5, 6, 7, 8, 9);
    EXPECT_EQ(m[1], 4);
    EXPECT_EQ(m.getAxisX(), Vector3d(1, 4, 7));
    // The powers of ten spell out the rows backwards: 1 * 1 + 2 * 10 + 3 * 100 = 321.
    EXPECT_EQ(m * Vector3d(1, 10, 100), Vector3d(321, 654, 987));
    EXPECT_EQ(m.transpose().toString(), "[( 1,4,7)(2,5,8)(3,6,9 )]");
}

TEST(Matrix3, InvertsOrFallsBackToTheIdentity) {
    const Matrix3d m(2, -1, 3, 0, 4, 5, 7, 1, -2);
    EXPECT_EQ(m.determinant(), -145);
    EXPECT_EQ(m * m.inverseCopy(), Matrix3d::Identity());
    // The determinant decides: 5e-8 counts as singular and gives the identity, while 2e-7 is still
    // inverted, with 1 / 2e-7 = 5e6 as first element.
    EXPECT_EQ(Matrix3d(5e-8, 0, 0, 0, 1, 0, 0, 0, 1).inverse(), Matrix3d::Identity());
    EXPECT_DOUBLE_EQ(Matrix3d(2e-7, 0, 0, 0, 1, 0, 0, 0, 1).inverse()[0], 5e6);
}

TEST(Quaternion, AgreesWithItsMatrixForSmallAndLargeTurns) {
    const Vector3d v(0.5, -2, 3);
    // Each axis has a different largest component, and at half a turn w is practically 0.
    // Converting a matrix back must therefore cope with each of x, y and z dominating.
    for (const Vector3d axis : {Vector3d(5, 1, 2), Vector3d(1, -5, 2), Vector3d(1, 2, 5)}) {
        for (const double angle : {0.4, 2.8, PI}) {
            const Quaterniond q = turn(axis, angle);
            EXPECT_EQ(q * v, q.toMatrix3() * v);
            // A quaternion and its negative are the same turn, so the dot product may be 1 or -1.
            EXPECT_NEAR(std::abs(q.toMatrix3().toQuaternion().dot(q)), 1, 1e-14);
        }
    }
    EXPECT_EQ(turn({0, 0, 1}, PI_OVER_2) * Vector2d(1, 0), Vector2d(0, 1));
}

TEST(Quaternion, InvertsAtAnyLength) {
    const Quaterniond q(1, 2, 3, 4);
    // The length is the root of 30, so the conjugate alone would not do as the inverse.
    EXPECT_EQ(q * q.inverseCopy(), Quaterniond::Identity());
    EXPECT_EQ(Quaterniond::Zero().inverseCopy(), Quaterniond::Identity());
    EXPECT_EQ(q.conjugate().toString(), "(-1,-2,-3,4)");
}

TEST(Quaternion, OfZeroLengthTurnsNothingAndCannotBeNormalised) {
    EXPECT_EQ(Quaterniond::Zero().toMatrix3(), Matrix3d::Identity());
    EXPECT_EQ(Quaterniond::Zero() * Vector3d(1, 2, 3), Vector3d(1, 2, 3));
    EXPECT_TRUE(std::isnan(Quaterniond::Zero().normalizeCopy().w));
}

TEST(Quaternion, SlerpsTheShortOrTheLongWay) {
    const Quaterniond quarter = turn({0, 0, 1}, PI_OVER_2);
    Quaterniond q;
    // The negated quaternion is the same quarter turn reached the other way round. The short way
    // covers a quarter of PI / 2, which is PI / 8. The long way, below, runs to -3 * PI / 2, and
    // half of that is -3 * PI / 4.
    Quaterniond::Slerp(&q, {}, -quarter, 0.25, true);
    EXPECT_EQ(q, turn({0, 0, 1}, PI / 8));
    Quaterniond::Slerp(&q, {}, -quarter, 0.5, false);
    EXPECT_EQ(q, turn({0, 0, 1}, -3 * PI_OVER_4));
    // The dot product of these ends is 4, outside the range of a cosine, and the result must still
    // have length 1.
    Quaterniond::Slerp(&q, {0, 0, 0, 2}, {0, 0, 0, 2}, 0.25, true);
    EXPECT_EQ(q, Quaterniond::Identity());
}

TEST(Quaternion, TurnsOneVectorOntoAnotherEvenItsOpposite) {
    for (const Vector3d from : {Vector3d(1, 0, 0), Vector3d(1, 2, 3).normalizedCopy()}) {
        // For the opposite vector the cross product vanishes and any perpendicular axis will do,
        // so the test checks where the vector lands and not which quaternion was chosen.
        for (const Vector3d to : {Vector3d(0, 1, 0), from, -from}) {
            Quaterniond q;
            Quaterniond::GetOrientationBetweenVectors(&q, from, to);
            EXPECT_EQ(q * from, to);
            EXPECT_NEAR(q.length(), 1, 1e-14);
        }
    }
}

TEST(Quaternion, LooksAlongADirection) {
    Quaterniond q;
    // The z axis takes the viewing direction. The up vector need not be perpendicular to it: of
    // (1, 0, 2) only the part across x counts, which leaves z.
    Quaterniond::LookAt(&q, {1, 0, 0}, {1, 0, 2});
    EXPECT_EQ(q.getAxisZ(), Vector3d::UnitX());
    EXPECT_EQ(q.getAxisY(), Vector3d::UnitZ());
}

TEST(Quaternion, EnclosesTheWholeRotatedBox) {
    const Quaterniond q = turn({0, 0, 1}, PI_OVER_4);
    const double r = std::sqrt(2.0);
    // The corner (1, 1) turns to (0, r), so the enclosing box grows to r in x and y. The two
    // extreme boxes below must come back unchanged.
    EXPECT_EQ(q * Box3d(-1, -1, -1, 1, 1, 1), Box3d(-r, -r, -1, r, r, 1));
    EXPECT_EQ(q * Box3d::Smallest(), Box3d::Smallest());
    EXPECT_EQ(q * Box3d::Largest(), Box3d::Largest());
}

}  // namespace
}  // namespace zarvo::math::algebra
