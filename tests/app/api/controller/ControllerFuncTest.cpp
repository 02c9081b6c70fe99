#include <cmath>

#include "tests/app/api/CameraTest.h"
#include "zarvo/app/api/controller/ControllerFunc.h"
#include "zarvo/scene/node/camera/lense/ILense.h"

namespace zarvo::app::api::controller {
namespace {

using CameraGeometry = test::CameraTest;

TEST(CameraAngles, RollPitchFormIgnoresTheYaw) {
    for (const EulerAngled angles : {EulerAngled(0.7, 0.4, 1.1), EulerAngled(-2.0, 0.9, -2.5)}) {
        const EulerAngled normal = NormalizeEulerAngle(angles);
        EXPECT_NEAR(normal.yaw, 0, 1e-9);
        EXPECT_NEAR(normal.pitch, angles.pitch, 1e-9);
        EXPECT_NEAR(normal.roll, angles.roll, 1e-9);

        const Quaterniond withoutYaw =
            GetQuaternionRollPitch(EulerAngled(0, angles.pitch, angles.roll));
        EXPECT_EQ(GetQuaternionRollPitch(angles), withoutYaw);
        const Quaternionf single = GetQuaternionRollPitch(
            EulerAnglef(static_cast<float>(angles.yaw), static_cast<float>(angles.pitch),
                        static_cast<float>(angles.roll)));
        EXPECT_NEAR(single.w, withoutYaw.w, 1e-6);
        EXPECT_NEAR(single.z, withoutYaw.z, 1e-6);
    }
}

TEST_F(CameraGeometry, FitTakesTheSideThatTheLensMeasuresAgainst) {
    struct Case {
        bool useFovY;
        double aspectRatio;
        /// Of the larger half extent, measured in the lens's own direction.
        double halfExtent;
    };
    // Half extents 200 across and 50 up and down.
    const Vector3d a{-100, 20, 0};
    const Vector3d b{300, 120, 0};
    auto& lense = *camera().getLense();
    for (const auto& each : {Case{true, 2.0, 100}, Case{true, 0.5, 400}, Case{false, 2.0, 200},
                             Case{false, 8.0, 200}, Case{true, 8.0, 50}, Case{false, 0.125, 400}}) {
        lense.setUseFovY(each.useFovY);
        lense.setAspectRatio(each.aspectRatio);
        const Vector3d fitted = GetCameraPositionFitScreen(camera(), a, b, 1.5);
        EXPECT_DOUBLE_EQ(fitted.x, 100);
        EXPECT_DOUBLE_EQ(fitted.y, 70);
        EXPECT_DOUBLE_EQ(fitted.z, each.halfExtent / lense.getTanWeight() * 1.5)
            << each.useFovY << " " << each.aspectRatio;
    }
}

}  // namespace
}  // namespace zarvo::app::api::controller
