#include <gtest/gtest.h>

#include <numbers>

#include "tests/panorama/CompassPanorama.h"
#include "tests/panorama/StreetPanoramaTest.h"
#include "zarvo/panorama/app/api/VialookSceneManager.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/camera/ICamera.h"

namespace zarvo::test {
namespace {

using app::api::VialookLookAt;
using app::api::VialookSceneManager;

class VialookScene : public StreetPanoramaTest {
protected:
    VialookSceneManager& scene() { return manager<VialookSceneManager>(); }
    [[nodiscard]] Vector3d cameraPosition() {
        return view().getSceneManager()->getCamera()->getPosition();
    }
};

constexpr VialookLookAt kLevelNorth{.type = VialookLookAt::Type::PanTilt, .pan = 0, .tilt = 0};

TEST_F(VialookScene, RequestByIdShowsThePanoramaAndReportsEachStep) {
    scene().requestVialook(panorama(2).id, positionOf(2), kLevelNorth);
    ASSERT_TRUE(finishMove());
    const std::vector<HeardEvent> expected{
        {0, 0, panorama(2).id}, {2, 0, ""}, {2, 4, ""}};
    EXPECT_EQ(events, expected);
    // The documents give centimetres.
    EXPECT_NEAR((cameraPosition() - positionOf(2)).length(), 0, 0.02);
    EXPECT_TRUE(scene().isReady());

    const Picture picture = settle();
    savePicture(picture);
}

/// Turns the camera to look level towards `heading`, in degrees clockwise from north.
void lookTowards(view::IRenderView& view, double heading) {
    const double yaw = (360 - heading) * std::numbers::pi / 180;
    constexpr double kLevel = std::numbers::pi / 2;
    auto& camera = *view.getSceneManager()->getCamera();
    camera.setOrientation(Quaterniond(0, 0, std::sin(yaw / 2), std::cos(yaw / 2)) *
                          Quaterniond(std::sin(kLevel / 2), 0, 0, std::cos(kLevel / 2)));
    camera.updateTransform();
}

TEST_F(VialookScene, PanoramaTurnedByItsAngleShowsEachHeadingsColour) {
    const CompassPanorama compass{.angle = 30, .position = positionOf(0)};
    compass.serveOn(sampleServer.server());
    scene().requestVialook(compass.id, compass.position, kLevelNorth);
    ASSERT_TRUE(finishMove());
    ASSERT_TRUE(settle().at(0, 0) != image::Color());

    const int middle = surface().bounds().width / 2;
    const int row = surface().bounds().height / 2;
    for (const double heading : {0.0, 90.0, 180.0, 270.0, 20.0, 250.0}) {
        lookTowards(view(), heading);
        const Picture picture = settle();
        // The sphere's shader shades a little.
        constexpr int kShading = 8;
        EXPECT_TRUE(pixelIs(picture, middle, row, CompassPanorama::colorTowards(heading), kShading))
            << heading;
    }
}

}  // namespace
}  // namespace zarvo::test
