/*
 * Checks how a camera turns position, orientation and lens into projections, ground directions and
 * events. Setters take effect on the derived values through updateTransform(), which is why the
 * tests call it before they read a projection or count events. The lens decides how much is seen:
 * the perspective one by its angle, the orthogonal one by the height of the camera. Both lenses
 * apply the aspect ratio to the side that the field of view does not fix.
 */
#include <gtest/gtest.h>

#include "zarvo/scene/factory/CameraFactory.h"

namespace zarvo::scene::node::camera {

namespace {

using factory::CameraFactory;
using math::DegToRad;

// The right factor acts first: the camera tilts about its x axis, and the result is then turned
// about the world's z axis. Right therefore stays level, and the ground directions depend on the
// roll alone.
Quaterniond orientationOf(double pitchDegrees, double rollDegrees) {
    return EulerAngled(0, 0, rollDegrees * DegToRad).toQuaternion() *
           EulerAngled(0, pitchDegrees * DegToRad, 0).toQuaternion();
}

TEST(Camera, LooksAlongItsNegativeZAxis) {
    const auto camera = CameraFactory::CreateCamera();
    camera->lookAt({30, 40, 100}, {30, 40, 0}, Vector3d::UnitY());
    camera->updateTransform();

    EXPECT_EQ(camera->getOrientation(), Quaterniond::Identity());
    // The XY transform drops the height of 100 and keeps the place on the ground.
    EXPECT_EQ(camera->getTransformXY().getTranslation(), Vector3d(30, 40, 0));

    // 60 degrees high, and 1.2 times as wide.
    const double halfHeight = 100 * std::tan(30 * DegToRad);
    // From 100 up, half the view is about 57.7 high and 69.3 wide, so this point is the lower
    // right corner.
    EXPECT_EQ(camera->project({30 + 1.2 * halfHeight, 40 - halfHeight, 0}).xy(), Vector2d(1, -1));
}

TEST(Camera, DerivesAnglesAndGroundDirectionsFromItsOrientation) {
    const auto camera = CameraFactory::CreateCamera();
    camera->setOrientation(orientationOf(60, 30));
    camera->updateTransform();

    const double roll = 30 * DegToRad;
    EXPECT_EQ(camera->getEulerOrientation(), EulerAngled(0, 60 * DegToRad, roll));
    // Fits 1 - cos(pitch): 0.5 at 60 degrees, and 0 when looking straight down.
    EXPECT_NEAR(camera->getTiltWeight(), 0.5, 1e-9);
    EXPECT_EQ(camera->getRight(), Vector2d(std::cos(roll), std::sin(roll)));
    EXPECT_EQ(camera->getTop(), Vector2d(-std::sin(roll), std::cos(roll)));
    EXPECT_TRUE((camera->getRollQuaternion() * Vector2f::UnitX())
                    .equal(ToVector2f(camera->getRight()), 1e-6f));
}

TEST(Camera, UnprojectUndoesProjectRelativeToTheCamera) {
    const auto camera = CameraFactory::CreateCamera();
    camera->setPosition({500, -200, 300});
    camera->setOrientation(orientationOf(40, -75));
    camera->updateTransform();

    const Vector3d point(700, -120, 15);
    // unproject() gives an offset from the camera, so the position has to be added to get the
    // world point back.
    EXPECT_EQ(camera->getPosition() + camera->unproject(camera->project(point)), point);
    EXPECT_EQ(camera->getViewProjectionTransform() * point, camera->project(point));
}

TEST(Camera, ReportsEachChangeOfTheTiltedStateBeforeItsTransform) {
    const auto camera = CameraFactory::CreateCamera();
    std::string heard;
    const auto tilts =
        camera->subscribe(CameraEvent::TiltChanged, [&] { heard += camera->isTilt() ? "T" : "F"; });
    const auto updates = camera->subscribe(CameraEvent::TransformUpdated, [&] { heard += "."; });

    for (const double pitch : {0.0, 2.0, 2.0, 30.0, 0.5, -2.0}) {
        camera->setOrientation(orientationOf(pitch, 10));
        camera->updateTransform();
    }
    // By pitch this reads "." for 0, "T." for 2, "." for 2 and for 30, "F." for 0.5 and "T." for
    // -2. The limit thus lies between 0.5 and 2 degrees and holds for both directions.
    EXPECT_EQ(heard, ".T...F.T.");
}

TEST(Lenses, StartWithTheirOwnDefaults) {
    const auto camera = CameraFactory::CreateCamera();
    EXPECT_FALSE(camera->isTilt());
    EXPECT_EQ(camera->getTiltWeight(), 0);
    EXPECT_EQ(camera->getEulerOrientation(), EulerAngled(0, 0, 0));

    struct Case {
        std::shared_ptr<lense::ILense> lense;
        lense::LenseType type;
        double fovDegrees, aspectRatio;
    };
    for (const auto& [lense, type, fovDegrees, aspectRatio] :
         {Case{camera->getLense(), lense::LenseType::Perspective, 60, 1.2},
          Case{CameraFactory::CreateOrthogonalLense(*camera), lense::LenseType::Orthogonal, 45,
               4.0 / 3}}) {
        EXPECT_EQ(lense->getType(), type);
        EXPECT_EQ(lense->getFov(), fovDegrees * DegToRad);
        EXPECT_EQ(lense->getAspectRatio(), aspectRatio);
        EXPECT_EQ(lense->getNear(), 1);
        EXPECT_EQ(lense->getFar(), 1500);
        EXPECT_TRUE(lense->getUseFovY());
    }

    // The orthogonal lens has no field of view to speak of.
    const auto orthogonal = CameraFactory::CreateOrthogonalLense(*camera);
    orthogonal->setFov(10 * DegToRad);
    // The new angle is ignored, and the weights below are constants that do not follow from 45
    // degrees.
    EXPECT_EQ(orthogonal->getFov(), 45 * DegToRad);
    EXPECT_EQ(orthogonal->getTanWeight(), 0.5);
    EXPECT_EQ(orthogonal->getCosWeight(), 1.0);
}

TEST(PerspectiveLense, RebuildsOnlyAfterASettingChanged) {
    const auto lense = CameraFactory::CreatePerspectiveLense();
    EXPECT_TRUE(lense->buildTransform());
    // Nothing changed since the last build, so there is nothing to rebuild.
    EXPECT_FALSE(lense->buildTransform());

    lense->setFov(90 * DegToRad);
    lense->setUseFovY(false);
    lense->setAspectRatio(0.5);
    EXPECT_TRUE(lense->buildTransform());
    EXPECT_NEAR(lense->getTanWeight(), 1, 1e-9);
    EXPECT_NEAR(lense->getCosWeight(), 0, 1e-9);
    // With 90 degrees across, half the width at the far distance of 1500 is 1500 * tan(45) = 1500.
    // The ratio now scales the height, 1500 * 0.5 = 750, so this is the upper right corner of the
    // far plane.
    EXPECT_EQ(lense->project({1500, 750, -1500}), Vector3d(1, 1, 1));
}

TEST(OrthogonalLense, ShowsAsMuchGroundAsTheCameraIsHigh) {
    const auto camera = CameraFactory::CreateCamera();
    camera->setLense(CameraFactory::CreateOrthogonalLense(*camera));
    camera->getLense()->setAspectRatio(2);

    for (const double height : {100.0, 200.0}) {
        camera->setPosition({0, 0, height});
        camera->updateTransform();
        // Half the height seen is the camera's height times 0.5, and the ratio of 2 doubles that
        // for the width: from 100 up, 50 and 100.
        EXPECT_EQ(camera->unproject({1, 1, 0}), Vector3d(height, height / 2, 0));
    }

    // The camera is still 200 up from the loop. Now the width is fixed at 200 * 0.5 = 100 either
    // side, and the ratio makes the height 200.
    camera->getLense()->setUseFovY(false);
    camera->updateTransform();
    EXPECT_EQ(camera->project({100, 200, 0}).xy(), Vector2d(1, 1));
}

}  // namespace

}  // namespace zarvo::scene::node::camera
