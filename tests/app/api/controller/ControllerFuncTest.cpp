/*
 * Checks the camera geometry helpers and the way gesture controllers announce their moves. The
 * first two tests compare pure results: angles with the yaw removed, and the position from which a
 * box fills the screen. The last one runs three kinds of controller through the same life cycle
 * and reads the fixture's log of starts and ends, where a released controller must stay silent and
 * a fresh one must work normally.
 */
#include <cmath>
#include <functional>

#include "tests/app/api/CameraTest.h"
#include "zarvo/app/api/controller/ControllerFunc.h"
#include "zarvo/app/api/controller/SmoothPanCameraController.h"
#include "zarvo/app/api/controller/TapZoomCameraController.h"
#include "zarvo/app/api/controller/TiltCameraController.h"
#include "zarvo/scene/node/camera/lense/ILense.h"

namespace zarvo::app::api::controller {
namespace {

using CameraGeometry = test::CameraTest;

// The yaw must have no influence at all, so the double form is compared exactly with the one built
// from a yaw of zero. The single precision form only has to agree within 1e-6.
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
    // When the lens measures vertically, the width is divided by the aspect ratio and the larger
    // extent wins. A ratio of 2 gives 200 / 2 = 100 against 50, and 0.5 gives 400. At 8 the width
    // needs only 25, so the height's 50 decides.
    for (const auto& each : {Case{true, 2.0, 100}, Case{true, 0.5, 400}, Case{false, 2.0, 200},
                             Case{false, 8.0, 200}, Case{true, 8.0, 50}, Case{false, 0.125, 400}}) {
        lense.setUseFovY(each.useFovY);
        lense.setAspectRatio(each.aspectRatio);
        const Vector3d fitted = GetCameraPositionFitScreen(camera(), a, b, 1.5);
        // The camera goes above the middle of the two corners: (-100 + 300) / 2 = 100 and (20 +
        // 120) / 2 = 70. The last argument, 1.5, multiplies the distance.
        EXPECT_DOUBLE_EQ(fitted.x, 100);
        EXPECT_DOUBLE_EQ(fitted.y, 70);
        EXPECT_DOUBLE_EQ(fitted.z, each.halfExtent / lense.getTanWeight() * 1.5)
            << each.useFovY << " " << each.aspectRatio;
    }
}

TEST_F(CameraGeometry, ControllerReleasedInMidMoveAnnouncesNoEndAfterwards) {
    using input::touch::GestureType;
    using Make = std::function<std::shared_ptr<INodeController>()>;
    // Each entry pairs the text that the log adds after "start" and "end" with a function that
    // makes the controller. A function is needed because every kind is built twice, once to be
    // released in mid-move and once to replace it.
    const std::pair<std::string, Make> kinds[] = {
        {" 5",
         [&] {
             return std::make_shared<SmoothPanCameraController>(engine().get(), &view(),
                                                                GestureType::Pan);
         }},
        {" 8",
         [&] {
             return std::make_shared<TiltCameraController>(engine().get(), &view(),
                                                           GestureType::Tilt);
         }},
        // Before a tap has been read, the tap zoom names no gesture.
        {"",
         [&] {
             return std::make_shared<TapZoomCameraController>(engine().get(), &view(),
                                                              GestureType::OneFingerDoubleTap,
                                                              GestureType::TwoFingerSingleTap);
         }},
    };
    for (const auto& [cause, make] : kinds) {
        SCOPED_TRACE(cause);
        moves.clear();
        const auto released = make();
        released->initialize();
        released->enable();
        released->start();
        frame();
        // The release comes while the move is still open. Neither it nor the two stop calls below
        // may add an "end" to the log.
        released->release();

        // Whoever ends the gesture later finds a controller with no move left to end.
        released->stopAccelation();
        released->stop();
        frame();
        EXPECT_THAT(moves, testing::ElementsAre("start" + cause));

        // A controller made afresh in its place starts and ends its own move.
        const auto renewed = make();
        renewed->initialize();
        renewed->enable();
        renewed->start();
        // Disabling before the stop must not swallow the end: the two calls together give exactly
        // one. The log is not cleared in between, so the released controller's lone "start" still
        // comes first.
        renewed->disable();
        renewed->stop();
        frame();
        EXPECT_THAT(moves, testing::ElementsAre("start" + cause, "start" + cause, "end" + cause));
        renewed->release();
    }
}

}  // namespace
}  // namespace zarvo::app::api::controller
