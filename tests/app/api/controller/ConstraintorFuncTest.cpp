/*
 * Checks the rules that correct a camera after it has been moved or turned: its clipping planes,
 * its ceiling in panorama and the position that keeps a ground point in place on the screen. The
 * last test converts a size in pixels into a scale in the world.
 */
#include <cmath>

#include "tests/app/api/CameraTest.h"
#include "zarvo/app/api/animation/NodeConstraintor.h"
#include "zarvo/app/api/controller/ConstraintorFunc.h"
#include "zarvo/scene/node/INode.h"

namespace zarvo::app::api::controller {
namespace {

using CameraConstraints = test::CameraTest;

TEST_F(CameraConstraints, ClippingPlanesFollowHeightAndTilt) {
    struct Case {
        double height, tilt, near, far;
    };
    // Half the field of view has the tangent 1/3, and the sight is capped at 85 degrees.
    for (const auto& each :
         {Case{10, 0, 0.1, 67}, Case{3001, 0, 4.002, 4002}, Case{1000, 1.55, 12.431, 12431}}) {
        camera().setPosition({0, 0, each.height});
        camera().setOrientation(GetQuaternionRollPitch(EulerAngled(0, each.tilt, 1)));
        ConstraintorFunc::ConstraintCameraNearFar(view(), camera());
        EXPECT_DOUBLE_EQ(camera().getLense()->getNear(), each.near);
        EXPECT_DOUBLE_EQ(camera().getLense()->getFar(), each.far);
    }
}

TEST_F(CameraConstraints, PanoramaHasItsOwnCeilingAndNearPlane) {
    EXPECT_DOUBLE_EQ(PanoramaConstraintorFunc::ConstraintMinMaxPosition(view(), {0, 0, 1e12}).z,
                     0.7 * heightOf(0));

    camera().setPosition({0, 0, 1000});
    // A tilt of 2.0 radians looks above the horizon, so the cap at 85 degrees applies and far
    // equals that of the 1.55 tilt above.
    camera().setOrientation(GetQuaternionRollPitch(EulerAngled(0, 2.0, 1)));
    PanoramaConstraintorFunc::ConstraintCameraNearFar(view(), camera());
    EXPECT_DOUBLE_EQ(camera().getLense()->getNear(), 0.1);
    EXPECT_DOUBLE_EQ(camera().getLense()->getFar(), 12431);
}

TEST_F(CameraConstraints, TurnedCameraKeepsTheBasePointUnderItsScreenPointAndTellsOnlyTheResult) {
    place(kHome, {0, 0.6, 0.3});
    const Vector2d pivot = kCenter + Vector2d(90, 120);
    const Vector3d base = groundAt(pivot);
    animation::RotatedCameraPositionConstraintor constraint(view());
    constraint.setScreenBasePoint(pivot);
    constraint.setBasePosition(base);

    int transforms = 0;
    const auto listening =
        camera().subscribe(scene::node::NodeEvent::TransformUpdated, [&] { ++transforms; });
    camera().setOrientation(GetQuaternionRollPitch(EulerAngled(0, 0.6, 0.8)));
    constraint.constraint(camera());
    EXPECT_TRUE(isSeenAt(base, pivot));
    // Neither the turn nor the correction tells listeners, so they never see the camera turned but
    // not yet moved.
    EXPECT_EQ(transforms, 0);

    camera().updateTransform();
    EXPECT_EQ(transforms, 1) << "the camera tells its listeners again afterwards";
}

TEST_F(CameraConstraints, PixelScaleGivesTheSizeOnTheScreen) {
    const Vector3d scale = MakePixelScale({1, 2, 5}, view(), 30);
    // Screen y grows downwards, so two units of 30 pixels up are -60. The z given, 5, is ignored
    // and comes back as 1.
    EXPECT_TRUE(isSeenAt(kHome + scale, kCenter + Vector2d(30, -60)));
    EXPECT_EQ(scale.z, 1);
}

}  // namespace
}  // namespace zarvo::app::api::controller
