/*
 * Checks 4 x 4 matrices, from single elements up to camera projections. Most expectations apply a
 * matrix to a point whose image can be worked out by hand, or multiply a matrix by its inverse.
 * Constructors take rows while indices run down the columns, and multiplying by a three-component
 * vector includes the division by w.
 */
#include <gtest/gtest.h>

#include "tests/math/Near.h"
#include "zarvo/math/algebra/Matrix4.h"

namespace zarvo::math::algebra {
namespace {

// Has no zero bottom row or other special form. Copied into a matrix before a Build function runs,
// it would reveal any element the function failed to write.
constexpr Matrix4d kGeneral(2, -1, 3, 5, 0, 4, 5, -2, 7, 1, -2, 3, 1, 6, 2, 4);

TEST(Matrix4, DividesAPointByTheMagnitudeOfW) {
    Matrix4d m(1, 0, 0, 10, 0, 1, 0, 20, 0, 0, 1, 30, 0, 0, 0, 1);
    EXPECT_EQ(m[13], 20);
    EXPECT_TRUE(m.isAffine());
    EXPECT_EQ(m * Vector3d(1, 2, 3), Vector3d(11, 22, 33));

    // The division uses the size of w without its sign: (11, 22, 33) / 2, not / -2. A
    // four-component vector is not divided at all.
    m[15] = -2;
    EXPECT_FALSE(m.isAffine());
    EXPECT_EQ(m * Vector3d(1, 2, 3), Vector3d(5.5, 11, 16.5));
    EXPECT_EQ(m * Vector4d(1, 2, 3, 1), Vector4d(11, 22, 33, -2));

    m[15] = 0;
    const Vector3d atInfinity = m * Vector3d(1, 2, 3);
    EXPECT_TRUE(std::isinf(atInfinity.x) && std::isinf(atInfinity.y) && std::isinf(atInfinity.z));
}

TEST(Matrix4, InvertsAGeneralMatrix) {
    EXPECT_EQ(kGeneral * kGeneral.inverseCopy(), Matrix4d::Identity());
    // Below the diagonal all is zero, so the determinant is 2 * 3 * -5 * 7 = -210 and the nines
    // must not count.
    EXPECT_EQ(Matrix4d(2, 9, 9, 9, 0, 3, 9, 9, 0, 0, -5, 9, 0, 0, 0, 7).determinant(), -210);
    EXPECT_EQ(kGeneral.transposeCopy().determinant(), kGeneral.determinant());
    // A singular matrix gives values that are not finite. There is no fallback to the identity as
    // in Matrix3.
    EXPECT_FALSE(std::isfinite(Matrix4d::Zero().inverseCopy()[0]));
}

TEST(Matrix4, BuildsATransformAndItsInverse) {
    const Vector3d position(1.5, -2, 0.7), scale(2, 0.5, 3), point(1, 2, 3);
    const Quaterniond rotation(EulerAngled(0.3, -0.7, 1.1));
    Matrix4d forth = kGeneral, back = kGeneral;

    Matrix4d::BuildTransform(&forth, position, rotation, scale);
    EXPECT_EQ(forth * point, rotation * (point * scale) + position);

    Matrix4d::BuildInverseTransform(&back, position, rotation, scale);
    EXPECT_EQ(back * forth, Matrix4d::Identity());
    Matrix4d::BuildInverseTransform(&back, position, rotation.toMatrix3(), scale);
    EXPECT_EQ(back, forth.inverseAffineCopy());
}

TEST(Matrix4, AffineInverseCopesWithATinyScaleAndKeepsTheBottomRow) {
    Matrix4d m;
    // The determinant of the scaled part is 1e-9, a size at which Matrix3 would already fall back
    // to the identity.
    m.setScale({1e-3, 1e-3, 1e-3});
    m[3] = 5;
    m.inverseAffine();
    EXPECT_EQ(m.getScale(), Vector3d(1000, 1000, 1000));
    EXPECT_EQ(m.getRow(3), Vector4d(5, 0, 0, 1));
}

TEST(Matrix4, SettersTouchOnlyTheirOwnElements) {
    Matrix4d m = kGeneral;
    m.setRotation(Matrix3d::Zero());
    EXPECT_EQ(m.toString(), "[( 0,0,0,5)(0,0,0,-2)(0,0,0,3)(1,6,2,4 )]");
    // These two setters write whole columns: the bottom row's 6 becomes 0 and its 4 becomes 1,
    // while setRotation left that row alone.
    m.setAxisY({1, 2, 3});
    m.setTranslation({7, 8, 9});
    EXPECT_EQ(m.toString(), "[( 0,1,0,7)(0,2,0,8)(0,3,0,9)(1,0,2,1 )]");
    EXPECT_EQ(ToMatrix4f(m).toString(), m.toString());
}

TEST(Matrix4, ProjectionsMapTheViewVolumeOntoTheClipCube) {
    Matrix4d m = kGeneral;
    // The half height at the near plane is 2 * tan(45 degrees) = 2 and the half width 1.5 times
    // that, 3. The view looks along negative z, so the near plane is at z = -2.
    Matrix4d::BuildPerspectiveProjection(&m, PI_OVER_2, 1.5, 2, 100);
    EXPECT_EQ(m * Vector3d(3, -2, -2), Vector3d(1, -1, -1));
    EXPECT_EQ(m * Vector3d(-150, 100, -100), Vector3d(-1, 1, 1));

    // Now the width is fixed by the angle, and the half height is 1.5 times the half width of 2.
    Matrix4d::BuildPerspectiveProjectionUsingFovX(&m, PI_OVER_2, 1.5, 2, 100);
    EXPECT_EQ(m * Vector3d(2, -3, -2), Vector3d(1, -1, -1));

    Matrix4d::BuildOrthogonalProjection(&m, 800, 600, 2, 100);
    EXPECT_EQ(m * Vector3d(400, -300, -2), Vector3d(1, -1, -1));
    EXPECT_EQ(m * Vector3d(-400, 300, -100), Vector3d(-1, 1, 1));
}

TEST(Matrix4, LookAtPutsTheTargetStraightAhead) {
    Matrix4d view;
    Matrix4d::BuildLookAt(&view, {5, -10, 2}, {5, 0, 2}, Vector3d::UnitZ());
    EXPECT_EQ(view * Vector3d(5, 0, 2), Vector3d(0, 0, -10));
    // One unit to the right of the target and two above it, at the same depth.
    EXPECT_EQ(view * Vector3d(6, 0, 4), Vector3d(1, 2, -10));
}

TEST(Matrix4, UnprojectsAccuratelyAtMapCoordinates) {
    // At this distance from the origin neighbouring doubles are about 2e-9 apart, and inverting
    // the matrix magnifies such errors, hence the tolerance of 1e-2.
    const Vector3d target(14135126.302, 4518366.510, 0);
    Matrix4d view, projection;
    Matrix4d::BuildLookAt(&view, target + Vector3d(100, -300, 400), target, Vector3d::UnitZ());
    Matrix4d::BuildPerspectiveProjection(&projection, 0.8, 0.5, 10, 10000);
    const Matrix4d toClip = projection * view;
    const Vector3d point = target + Vector3d(40, 25, 3);
    EXPECT_TRUE(test::near(toClip.inverseCopy() * (toClip * point), point, 1e-2));
}

}  // namespace
}  // namespace zarvo::math::algebra
