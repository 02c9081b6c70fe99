#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include <gtest/gtest.h>

#include "tests/panorama/CompassPanorama.h"
#include "tests/panorama/StreetPanoramaTest.h"
#include "tests/support/Fingers.h"
#include "zarvo/app/api/controller/INodeController.h"
#include "zarvo/app/config/IViewManager.h"
#include "zarvo/app/event/CameraApplicationEvent.h"
#include "zarvo/app/event/IAppEventManager.h"
#include "zarvo/panorama/app/api/DepthMapManager.h"
#include "zarvo/panorama/app/api/PanoramaNavigationManagers.h"
#include "zarvo/panorama/app/api/VialookSceneManager.h"
#include "zarvo/panorama/app/api/controller/CommonSphereNodeControlFunc.h"
#include "zarvo/panorama/scene/terrain/PanoramaSphereTerrain.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/node/camera/lense/ILense.h"
#include "zarvo/scene/node/shape/IShape.h"
#include "zarvo/scene/traverser/IShapeCollector.h"

namespace zarvo::test {
namespace {

using namespace std::chrono_literals;
using app::api::PanoramaCameraManager;
using app::api::VialookLookAt;
using app::api::VialookSceneManager;
using app::api::controller::CommonSphereNodeControlFunc;

constexpr double kDegree = std::numbers::pi / 180;

class PanoramaNavigation : public StreetPanoramaTest {
protected:
    explicit PanoramaNavigation(int width = 256, int height = 192)
        : StreetPanoramaTest(width, height) {}

    /// Shows the compass panorama, level and towards the north.
    void showCompass() {
        compass.serveOn(sampleServer.server());
        manager<VialookSceneManager>().requestVialook(compass.id, compass.position,
                                                      {.type = VialookLookAt::Type::PanTilt});
        ASSERT_TRUE(finishMove());
        events.clear();
    }
    /// Clockwise from north, in degrees, of the ray through a point of the view.
    double headingAt(const Vector2f& point) {
        const double pan =
            CommonSphereNodeControlFunc::GetScreenPointPanTiltAngle(view(), {point.x, point.y}).yaw;
        return std::fmod(360 - pan / kDegree, 360);
    }
    double heading() { return headingAt({128, 96}); }
    double fov() { return view().getSceneManager()->getCamera()->getLense()->getFov(); }
    scene::node::camera::ICamera& camera() { return *view().getSceneManager()->getCamera(); }

    CompassPanorama compass{.angle = 30, .position = positionOf(0)};
};

/// The difference of two headings, in degrees, from -180 to 180.
double turn(double from, double to) {
    return std::remainder(to - from, 360.0);
}

TEST_F(PanoramaNavigation, DragKeepsThePointUnderTheFingerAndFlickCoasts) {
    showCompass();
    Fingers fingers(*this);
    // Once the drag has been recognised, the spot under the finger stays there.
    const auto slowDrag = [&] {
        const double start = heading();
        fingers.down(0, {220, 96});
        for (float x = 215; x >= 150; x -= 5) {
            fingers.move(0, {x, 96});
            frame();
        }
        const double underFinger = headingAt({150, 96});
        const double before = heading();
        for (float x = 140; x >= 60; x -= 10) {
            fingers.move(0, {x, 96});
            frame();
        }
        frame();
        EXPECT_NEAR(turn(headingAt({60, 96}), underFinger), 0, 1.5);
        EXPECT_GT(turn(before, heading()), 20);
        runFor(300ms);
        fingers.up(0);
        runFor(300ms);
        return turn(start, heading());
    };
    const double firstTurn = slowDrag();
    // A drag that ended at rest leaves nothing to the next one.
    EXPECT_NEAR(slowDrag(), firstTurn, 0.5);

    // A quick one goes on after the lift, and comes to rest.
    fingers.drag({100, 96}, {160, 96}, Fingers::kFlick);
    const double atLift = heading();
    runFor(60ms);
    const double coasted = turn(atLift, heading());
    EXPECT_LT(coasted, -0.5);
    runFor(500ms);
    const double rested = heading();
    runFor(200ms);
    EXPECT_NEAR(heading(), rested, 1e-9);
    // The view stays level.
    EXPECT_NEAR(CommonSphereNodeControlFunc::GetCameraPanTiltAngle(view()).pitch, 0, 1e-6);
}

TEST_F(PanoramaNavigation, DragThatBeginsInTheFrameAfterTheLastOneEndedTurnsOnlyByItsOwnWay) {
    showCompass();
    Fingers fingers(*this);
    // It comes down elsewhere and is off at once, the other way.
    const auto secondDrag = [&] {
        const double start = heading();
        fingers.down(0, {80, 96});
        fingers.move(0, {88, 96});
        frame();
        for (int step = 1; step <= 5; ++step) {
            fingers.move(0, {88 + 2.0F * static_cast<float>(step), 96});
            frame();
        }
        frame();
        fingers.up(0);
        runFor(600ms);
        return turn(start, heading());
    };

    // The first lifts with its last step, which the next frame still reads; the second begins
    // in the frame after that.
    fingers.down(0, {200, 96});
    frame();
    for (int step = 1; step <= 10; ++step) {
        fingers.move(0, {200 - 2.0F * static_cast<float>(step), 96});
        if (step < 10) frame();
    }
    fingers.up(0);
    frame();
    const double atOnce = secondDrag();

    const double alone = secondDrag();
    EXPECT_GT(std::abs(alone), 1);
    EXPECT_NEAR(atOnce, alone, 1e-6);
}

TEST_F(PanoramaNavigation, FingerOnACoastingViewStopsItAtOnceWithOneEnd) {
    showCompass();
    int starts = 0;
    int ends = 0;
    const auto& moves = engine()->getViewManager(view())->getAppEventManager();
    moves->addEventListener(app::event::EventCategory::CameraMove, 0,
                            base::event::makeListener([&] { ++starts; }));
    moves->addEventListener(app::event::EventCategory::CameraMove, 1,
                            base::event::makeListener([&] { ++ends; }));
    const auto& drag =
        manager<app::api::PanoramaMultitouchNavigationManager>().getGestureController(
            app::input::touch::GestureType::Pan);

    Fingers fingers(*this);
    fingers.drag({100, 96}, {160, 96}, Fingers::kFlick);
    runFor(40ms);
    ASSERT_TRUE(drag->isBusy());
    const double coasting = heading();
    fingers.down(0, {128, 96});
    frame();
    EXPECT_FALSE(drag->isBusy());
    EXPECT_NEAR(heading(), coasting, 1e-9);
    runFor(200ms);
    fingers.up(0);
    runFor(300ms);
    EXPECT_NEAR(heading(), coasting, 1e-9);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
}

/// Wide enough for drags of a few hundred pixels.
class PanoramaFling : public PanoramaNavigation {
protected:
    static constexpr Vector2f kMiddle{320, 96};

    PanoramaFling() : PanoramaNavigation(640, 192) {}

    /// How far the level view has turned since `from`, as the distance from the middle of the point
    /// of the middle row that has come to the middle.
    double pixelsTurnedSince(double from, double focalLength) {
        return focalLength * std::tan(turn(from, headingAt(kMiddle)) * kDegree);
    }
};

TEST_F(PanoramaFling, FlingCoversTheDistanceOfItsSpeedBandInAShortCoast) {
    showCompass();
    const auto& drag =
        manager<app::api::PanoramaMultitouchNavigationManager>().getGestureController(
            app::input::touch::GestureType::Pan);
    struct Case {
        /// Pixels that the finger moved in the last two frames before it lifted.
        float previousStep, lastStep;
        /// Pixels of the first fling step.
        double flingDistance;
    };
    // The speed is the sum of the two steps; above 100 pixels a frame it falls into bands.
    for (const auto& each : {Case{30, 50, 80}, Case{40, 60, 100}, Case{50, 100, 160},
                             Case{100, 150, 250}, Case{90, 110, 160}, Case{150, 200, 300}}) {
        Fingers fingers(*this);
        float x = 60;
        fingers.down(0, {x, 96});
        frame();
        for (const float step : {20.0F, each.previousStep, each.lastStep}) {
            x += step;
            fingers.move(0, {x, 96});
            frame();
        }
        const double focalLength =
            100 /
            std::tan(turn(headingAt(kMiddle), headingAt(kMiddle - Vector2f(100, 0))) * -kDegree);
        const double atLift = headingAt(kMiddle);
        fingers.up(0);
        frame();
        ASSERT_TRUE(drag->isBusy()) << each.lastStep;
        // The first step comes a millisecond into the cubic fall from the band's distance.
        EXPECT_NEAR(-pixelsTurnedSince(atLift, focalLength),
                    each.flingDistance * std::pow(1 - 1.0 / 120, 3), 0.5)
            << each.previousStep << " then " << each.lastStep;
        runFor(100ms);
        EXPECT_TRUE(drag->isBusy()) << each.lastStep;
        runFor(30ms);
        EXPECT_FALSE(drag->isBusy()) << "a fling below the threshold lasts 120 ms";
        runFor(300ms);
    }
}

TEST_F(PanoramaNavigation, DragTipsTheViewNoFurtherThanSixtyDegreesAndThenOnlyTurnsIt) {
    showCompass();
    const auto tiltNow = [&] {
        return CommonSphereNodeControlFunc::GetCameraPanTiltAngle(view()).pitch / kDegree;
    };
    Fingers fingers(*this);
    const Fingers::Pace slowly{.steps = 20, .lift = true, .rest = 300ms};
    for (const float direction : {1.0F, -1.0F}) {
        for (int count = 0; count < 3; ++count) {
            fingers.drag({128, 96 - direction * 80}, {128, 96 + direction * 80}, slowly);
        }
        EXPECT_GT(direction * tiltNow(), 55);
        EXPECT_LE(direction * tiltNow(), 60);

        // Further that way it only turns sideways.
        const double before = heading();
        fingers.drag({200, 96 - direction * 60}, {100, 96 + direction * 60}, slowly);
        EXPECT_GT(direction * tiltNow(), 55);
        EXPECT_LE(direction * tiltNow(), 60);
        EXPECT_GT(std::abs(turn(before, heading())), 20);
    }
}

TEST_F(PanoramaNavigation, ViewAwayFromTheSurfaceOriginLooksWhereItsCameraLooks) {
    showCompass();
    view().setViewport({96, 48, 160, 144});
    manager<PanoramaCameraManager>().jumpAt(
        compass.position, CommonSphereNodeControlFunc::GetQuaternion({0, std::numbers::pi / 2, 1}));
    frame();
    const auto looking = CommonSphereNodeControlFunc::GetCameraPanTiltAngle(view());
    EXPECT_NEAR(looking.yaw, 1, 1e-6);
    EXPECT_NEAR(looking.pitch, 0, 1e-6);
}

TEST_F(PanoramaNavigation, ScreenPointsGiveTheirHeadingAndAngleFromTheZenith) {
    showCompass();
    const Vector3d target = compass.position + Vector3d(-30, 40, -2);
    manager<PanoramaCameraManager>().jumpAt(
        compass.position,
        CommonSphereNodeControlFunc::GetOrientationFromWorldCoord(camera(), target));
    frame();
    const Vector3d middle = view().project(target);
    EXPECT_NEAR(middle.x, 128, 0.5);
    EXPECT_NEAR(middle.y, 96, 0.5);

    for (const Vector2f point : {Vector2f{128, 96}, Vector2f{20, 30}, Vector2f{250, 180}}) {
        const auto coord = CommonSphereNodeControlFunc::GetViewScreenCoord(view(), point);
        const auto angles =
            CommonSphereNodeControlFunc::GetScreenPointPanTiltAngle(view(), {point.x, point.y});
        EXPECT_NEAR(
            std::remainder(coord.x - (2 * std::numbers::pi - angles.yaw), 2 * std::numbers::pi), 0,
            1e-5)
            << point.x;
        EXPECT_NEAR(coord.y, std::numbers::pi / 2 - angles.pitch, 1e-6) << point.x;
    }
    // Thirty metres west and forty north of the camera.
    EXPECT_NEAR(CommonSphereNodeControlFunc::GetViewScreenCoord(view(), {128, 96}).x,
                2 * std::numbers::pi - std::atan2(30, 40), 1e-5);
}

TEST_F(PanoramaNavigation, DisabledDragTurnsNothing) {
    showCompass();
    auto& navigation = manager<app::api::PanoramaMultitouchNavigationManager>();
    navigation.disableGesture(app::input::touch::GestureType::Pan);
    navigation.disableGesture(static_cast<app::input::touch::GestureType>(99));
    Fingers fingers(*this);
    const double before = heading();
    fingers.drag({200, 96}, {100, 96}, {.steps = 10, .lift = true, .rest = 300ms});
    EXPECT_NEAR(heading(), before, 1e-9);

    navigation.enableGesture(app::input::touch::GestureType::Pan);
    fingers.drag({200, 96}, {100, 96}, {.steps = 10, .lift = true, .rest = 300ms});
    EXPECT_GT(turn(before, heading()), 20);
}

TEST_F(PanoramaNavigation, PinchNarrowsTheViewWithinItsLimitsAndLoadsFinerTilesForWhatIsSeen) {
    showCompass();
    ASSERT_NEAR(fov(), 70 * kDegree, 1e-4);
    (void)settle();
    const auto before = sampleServer.server().requests();
    const auto fineBefore = std::count_if(before.begin(), before.end(), [](const auto& request) {
        return request.path.find("_HD1_") != std::string::npos;
    });
    EXPECT_EQ(fineBefore, 0);

    Fingers fingers(*this);
    fingers.pinch({128, 96}, 40, 240, {.steps = 20, .lift = true, .rest = 100ms});
    fingers.pinch({128, 96}, 40, 140, {.steps = 20, .lift = true, .rest = 100ms});
    EXPECT_LT(fov(), 50 * kDegree);
    EXPECT_GE(fov(), 30 * kDegree);
    const Picture picture = settle();
    EXPECT_TRUE(pixelIs(picture, 128, 96, CompassPanorama::kNorth, 8));

    std::set<std::string> fine;
    for (const auto& request : sampleServer.server().requests()) {
        if (request.path.find("_HD1_") != std::string::npos) fine.insert(request.path);
    }
    EXPECT_GT(fine.size(), 0U);
    // Of the 128 fine tiles, only those that split the coarse tiles in view: a quarter at most.
    EXPECT_LE(fine.size(), 32U);
    // The coarse tiles stay, but only the fine ones are drawn.
    const auto& tiles = *view().getSceneManager()->getLayer("tile");
    std::set<int> held;
    std::set<int> drawn;
    for (const auto& [key, shape] : tiles.getContentTiles()) {
        held.insert(key.level);
        const auto& collected = tiles.getShapeCollector()->getShapes();
        if (std::find(collected.begin(), collected.end(), shape) != collected.end()) {
            drawn.insert(key.level);
        }
    }
    EXPECT_EQ(held, (std::set<int>{1, 2}));
    EXPECT_EQ(drawn, (std::set<int>{2}));

    // Pinching further in stops at the narrowest view, and out again at the widest.
    fingers.pinch({128, 96}, 40, 250, {.steps = 30, .lift = true, .rest = 100ms});
    fingers.pinch({128, 96}, 40, 250, {.steps = 30, .lift = true, .rest = 100ms});
    EXPECT_GE(fov(), 30 * kDegree - 1e-6);
    for (int count = 0; count < 4; ++count) {
        fingers.pinch({128, 96}, 250, 30, {.steps = 30, .lift = true, .rest = 100ms});
    }
    EXPECT_LE(fov(), 90 * kDegree + 1e-6);
    EXPECT_GT(fov(), 80 * kDegree);
}

TEST_F(PanoramaNavigation, ProgrammedMovesTurnWhereTheCameraStandsAndAnnounceThemselves) {
    showCompass();
    auto& cameras = manager<PanoramaCameraManager>();
    int starts = 0;
    int ends = 0;
    const auto& moves = engine()->getViewManager(view())->getAppEventManager();
    moves->addEventListener(app::event::EventCategory::CameraMove, 0,
                            base::event::makeListener([&] { ++starts; }));
    moves->addEventListener(app::event::EventCategory::CameraMove, 1,
                            base::event::makeListener([&] { ++ends; }));

    // Two turns, the second after the first: east, then south and a little down.
    cameras.rotateAt({0, std::numbers::pi / 2, -std::numbers::pi / 2}, 100, 300, false);
    cameras.rotateAt({0, std::numbers::pi / 2 - 0.2, -std::numbers::pi}, 100, 300, true);
    runFor(200ms);
    EXPECT_EQ(ends, 0);
    runFor(800ms);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(turn(heading(), 180), 0, 0.5);
    EXPECT_NEAR((camera().getPosition() - compass.position).length(), 0, 0.02);
    EXPECT_TRUE(pixelIs(settle(), 128, 60, CompassPanorama::kSouth, 8));

    cameras.getBackNorth();
    runFor(300ms);
    EXPECT_NEAR(turn(heading(), 0), 0, 0.5);
    EXPECT_NEAR(CommonSphereNodeControlFunc::GetCameraPanTiltAngle(view()).pitch, 0, 1e-3);
    EXPECT_NEAR((camera().getPosition() - compass.position).length(), 0, 0.02);

    // A drag during a programmed turn ends it.
    cameras.rotateAt({0, std::numbers::pi / 2, -std::numbers::pi / 2}, 0, 2000, false);
    runFor(100ms);
    const int endsBefore = ends;
    Fingers(*this).drag({200, 96}, {150, 96}, {.steps = 5, .lift = true, .rest = 100ms});
    EXPECT_GT(ends, endsBefore);
    const double afterDrag = heading();
    runFor(2000ms);
    EXPECT_NEAR(heading(), afterDrag, 1e-6);
}

// The manager is done with the old move before it tells of its end, so that what the listener
// starts is a move of its own.
TEST_F(PanoramaNavigation, MoveStartedWhereAnotherIsToldToEndRunsAndEndsToo) {
    showCompass();
    auto& cameras = manager<PanoramaCameraManager>();
    const EulerAngled east{0, std::numbers::pi / 2, -std::numbers::pi / 2};
    const EulerAngled south{0, std::numbers::pi / 2, -std::numbers::pi};
    int starts = 0;
    int ends = 0;
    const auto& moves = engine()->getViewManager(view())->getAppEventManager();
    moves->addEventListener(app::event::EventCategory::CameraMove, 0,
                            base::event::makeListener([&] { ++starts; }));
    moves->addEventListener(app::event::EventCategory::CameraMove, 1,
                            base::event::makeListener([&] {
                                if (++ends == 1) cameras.rotateAt(south, 0, 300, false);
                            }));

    cameras.rotateAt(east, 0, 300, false);
    runFor(1000ms);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(ends, 2);
    EXPECT_NEAR(turn(heading(), 180), 0, 0.5);

    // Nothing is left running that a move appended now would wait behind.
    cameras.rotateAt(east, 0, 300, true);
    runFor(1000ms);
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(ends, 3);
    EXPECT_NEAR(turn(heading(), 90), 0, 0.5);
}

TEST_F(PanoramaNavigation, DoubleTapOnTheStreetWalksToTheNextPanorama) {
    auto& scene = manager<VialookSceneManager>();
    scene.requestVialook(panorama(1).id, positionOf(1), {});
    ASSERT_TRUE(finishMove());
    // With the clock held back, as finishMove does, while the server draws the depth image.
    ASSERT_TRUE(waitUntil([&] {
        frame(1ms);
        return manager<app::api::DepthMapManager>().hasDepthmap(panorama(1).id);
    }));
    // Look along the street towards panorama 2, a little down, at the road some way ahead.
    const Vector3d ahead = positionOf(2) - positionOf(1);
    const double pan = std::atan2(ahead.x, ahead.y);
    manager<PanoramaCameraManager>().jumpAt(
        positionOf(1),
        CommonSphereNodeControlFunc::GetQuaternion({0, std::numbers::pi / 2 - 0.2, -pan}));
    events.clear();

    // The middle of the view meets the road about 12 m ahead, where the next panorama stands.
    Fingers(*this).doubleTap({128, 96});
    ASSERT_TRUE(finishMove());
    EXPECT_EQ(events.front(), (HeardEvent{0, 0, panorama(2).id}));
    EXPECT_EQ(scene::terrain::PanoramaSphereTerrain::Of(view())->getPanoramaId(), panorama(2).id);
}

}  // namespace
}  // namespace zarvo::test
