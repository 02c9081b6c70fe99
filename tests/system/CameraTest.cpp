/*
 * Drives a map view through a test host and checks what its camera, gestures, margins and settings
 * report back. Many tests send a camera update, let the host settle and then project known places
 * to view points, since an update takes effect only with a later frame. A recording delegate is
 * attached before the first settle, and its two logs, of calls and of camera moves, are compared
 * in order. A second fixture opens a hilly map over its highest summit and leaves the first settle
 * to the test.
 */
#include <algorithm>
#include <cstdint>
#include <numbers>
#include <stdexcept>

#include <gmock/gmock.h>

#include "sample/SampleServer.h"
#include "sample/city/City.h"
#include "tests/support/HostTest.h"

using namespace zarvo::openapi;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace zarvo::test {
namespace {

constexpr MapPoint kPlace{127.0, 37.5};

struct RecordingDelegate : ZarvoMapEventDelegate {
    void zarvoMapDidTapped(ZarvoMap&, CGPoint point) override { note("tapped", point); }
    void terrainDidTapped(ZarvoMap&, const MapPoint& position) override { ground = position; }
    void cameraWillMove(ZarvoMap&, MoveBy by) override { moves.emplace_back("will", by); }
    void cameraDidStopped(ZarvoMap&, MoveBy by) override { moves.emplace_back("did", by); }
    void zarvoMapDidResized(ZarvoMap&) override { calls.emplace_back("resized"); }
    void zarvoMapMarginDidUpdated(ZarvoMap&) override { calls.emplace_back("margins"); }
    void onViewInfoChanged(ZarvoMap&, const std::string& name) override {
        calls.push_back("changed " + name);
    }
    void onViewInfoChangeFailure(ZarvoMap&, const std::string& name) override {
        calls.push_back("failed " + name);
    }

    // Shared by the delegate's tap callback and a handler that a test registers, so both land in
    // one list and their order can be compared; tap keeps the point of the later call.
    void note(const char* call, CGPoint point) {
        calls.emplace_back(call);
        tap = point;
    }

    std::vector<std::string> calls;
    std::vector<std::pair<std::string, MoveBy>> moves;
    CGPoint tap;
    MapPoint ground;
};

class HostCamera : public HostTest {
protected:
    HostCamera() : HostTest({.size = {200, 160}, .screenScale = 3}) {
        map().setEventDelegate(delegate);
        settle();
    }

    void jump(const CameraUpdate& update) {
        map().moveCamera(update);
        settle();
    }

    void expectShownAt(const MapPoint& place, CGPoint point, double tolerance = 0.5) {
        EXPECT_NEAR(pointOf(place).x, point.x, tolerance);
        EXPECT_NEAR(pointOf(place).y, point.y, tolerance);
    }

    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
};

TEST_F(HostCamera, ReadsBackWhereItWasSent) {
    jump(CameraUpdate::makeWithTarget(kPlace, 17, 0.5, 0.3, map()));

    EXPECT_EQ(map().zoomLevel(), 17);
    EXPECT_NEAR(map().cameraHeight(), map().heightAtLevel(17), 1e-6);
    EXPECT_NEAR(map().rotationAngle(), 0.5, 1e-6);
    EXPECT_NEAR(map().tiltAngle(), 0.3, 1e-6);
    expectShownAt(kPlace, {100, 80});
    EXPECT_EQ(map().heightAtLevel(-5), map().heightAtLevel(map().minLevel()));
}

TEST_F(HostCamera, AStartingLevelOutsideTheConfigurationStartsAtItsNearestEnd) {
    // Levels as wide as the description's own type, which a 32-bit level would wrap to 16. Below
    // the configuration's levels the camera stops at its own lowest level.
    struct Case {
        const char* name;
        std::int64_t level;
        bool atTop;
    };
    // Both levels have 16 in their low 32 bits: 4294967296 + 16 = 4294967312 and -4294967296 + 16
    // = -4294967280. Cut to 32 bits, they would start the view at an ordinary level and reach
    // neither end.
    for (const auto& [name, level, atTop] :
         {Case{"far above", (std::int64_t{1} << 32) + 16, true},
          Case{"far below", -(std::int64_t{1} << 32) + 16, false}}) {
        ASSERT_EQ(controller().addView(MapviewInfo{.viewName = name, .defaultLevel = level},
                                       CGSize{100, 80}),
                  AddViewResult::created)
            << name;
        settle();
        const auto& view = *controller().getView<ZarvoMap>(name);
        EXPECT_EQ(view.zoomLevel(), atTop ? view.maxLevel() : view.cameraMinLevel()) << name;
        controller().removeView(name);
    }
}

TEST_F(HostCamera, LevelsPastThirtyTwoBitsStandForTheNearestEndOfTheMapsLevels) {
    // A 32-bit level would wrap these to 16, a level the map has.
    constexpr std::int64_t kFarAbove = (std::int64_t{1} << 32) + 16;
    constexpr std::int64_t kFarBelow = -(std::int64_t{1} << 32) + 16;
    EXPECT_EQ(map().heightAtLevel(kFarAbove), map().heightAtLevel(map().maxLevel()));
    EXPECT_EQ(map().heightAtLevel(kFarBelow), map().heightAtLevel(map().minLevel()));

    // The corners are about 9 m by 11 m apart and fit at level 16, so canShow would answer true
    // for both far levels if they wrapped to 16.
    const std::vector corners{MapPoint{127.0, 37.5}, MapPoint{127.0001, 37.5001}};
    EXPECT_TRUE(map().canShow(corners, 16));
    EXPECT_FALSE(map().canShow(corners, kFarAbove));
    EXPECT_FALSE(map().canShow(corners, kFarBelow));

    jump(CameraUpdate::makeWithZoomLevel(kFarAbove, map()));
    EXPECT_EQ(map().zoomLevel(), map().maxLevel());
    jump(CameraUpdate::makeWithTarget(kPlace, kFarAbove, 0, 0, map()));
    EXPECT_EQ(map().zoomLevel(), map().maxLevel());
    const auto limited = CameraUpdate::makeWithArea({corners[0], corners[1]}, kFarAbove);
    // The update is made without a map and holds the limit as given; the clamp shows only when a
    // map applies it.
    EXPECT_EQ(limited.levelLimit(), kFarAbove);
    jump(CameraUpdate::makeWithArea({corners[0], corners[1]}, map().maxLevel()));
    const double atTheTop = map().cameraHeight();
    // Moves away first, so that the equal height below comes from limited and not from a camera
    // that never moved.
    jump(CameraUpdate::makeWithTarget(kPlace, 10, map()));
    jump(limited);
    EXPECT_DOUBLE_EQ(map().cameraHeight(), atTheTop);
}

TEST_F(HostCamera, GetPositionInvertsTheProjectionInsideTheView) {
    jump(CameraUpdate::makeWithTarget(kPlace, 16, 1.0, 0.6, map()));

    for (const CGPoint point : {CGPoint{0, 0}, {37, 121}, {200, 160}}) {
        expectShownAt(map().getPosition(point), point, 0.01);
    }
    // getPosition works on whole points: (10.9, 3.7) is cut to (10, 3), not rounded to (11, 4).
    expectShownAt(map().getPosition({10.9, 3.7}), {10, 3}, 0.01);
    // An x equal to the width of 200 already lies outside and has no position, though the far
    // corner (200, 160) above has one.
    EXPECT_FALSE(map().getPosition({200, 80}).hasCoordinate());
}

TEST_F(HostCamera, MarginsShiftTheCentreAndAnAreaFitsInsideThem) {
    const AreaRect area{{126.98, 37.49}, {127.03, 37.52}};
    map().setMargins({.top = 40, .left = 80});
    jump(CameraUpdate::makeWithTarget(kPlace, map()));
    // The margins leave x 80 to 200 and y 40 to 160, with the middle at ((80 + 200) / 2, (40 +
    // 160) / 2) = (140, 100).
    expectShownAt(kPlace, {140, 100});

    jump(CameraUpdate::makeWithArea(area));
    const CGRect visible{{79.5, 39.5}, {121, 121}};
    EXPECT_TRUE(visible.contains(pointOf(area.southWest)));
    EXPECT_TRUE(visible.contains(pointOf(area.northEast)));
    // Without this a camera far too high would pass too, as the area would be tiny but still
    // inside; here it must span more than 80 of the 120 free points.
    EXPECT_GT(pointOf(area.northEast).x - pointOf(area.southWest).x, 80);
    EXPECT_THAT(delegate->calls, ElementsAre("margins"));

    const std::vector corners{area.southWest, area.northEast};
    EXPECT_TRUE(map().canShow(corners, map().zoomLevel() - 1));
    EXPECT_FALSE(map().canShow(corners, map().zoomLevel() + 2));
}

TEST_F(HostCamera, AreaFitRespectsItsLimitAndSurvivesMarginsThatLeaveNothing) {
    // 150 + 150 points of margin in a view 200 wide leave a width of -100, so the limit of 14 has
    // to settle the level.
    map().setMargins({.left = 150, .right = 150});
    jump(CameraUpdate::makeWithArea({{127.0, 37.5}, {127.0001, 37.5001}}, 14));
    EXPECT_EQ(map().zoomLevel(), 14);
}

TEST_F(HostCamera, AnimatedTransformEndsWhereTheJumpDoes) {
    const CameraUpdate start = CameraUpdate::makeWithTarget(kPlace, 14, 0, 0, map());
    const CameraUpdate step(CameraTransform{.deltaPos = {0.01, 0.01}, .deltaHeight = 100});
    jump(start);
    jump(step);
    const MapPoint jumpedTo = map().getPosition({100, 80});
    const double height = map().cameraHeight();

    // The step is relative to where the camera stands, so both runs have to begin from the same
    // place to end in the same place.
    jump(start);
    map().animateCamera(step, {.durationMs = 300});
    runFor(400ms);
    EXPECT_FALSE(frame());

    expectShownAt(jumpedTo, {100, 80});
    EXPECT_NEAR(map().cameraHeight(), height, 1e-3);
}

TEST_F(HostCamera, CallbacksComeOldestFirstAlsoForAnInterruptedMove) {
    std::string order;
    map().animateCamera(CameraUpdate::makeWithZoomLevel(12, map()), {.durationMs = 5000},
                        [&] { order += 'a'; });
    // The 5 s move is cut off after 100 ms and must still call back. The reset is queued, so it
    // follows the rotation instead of replacing it, and b comes after a.
    runFor(100ms);
    map().animateCamera(CameraUpdate::makeWithRotation(1, 0.2, map()), {.durationMs = 100});
    map().resetCameraOrientation({.queued = true, .durationMs = 100}, [&] { order += 'b'; });
    settle();

    EXPECT_EQ(order, "ab");
    // remainder folds the angle into -pi to pi, so a turn that ends at 2 pi counts as north like
    // one that ends at 0.
    EXPECT_NEAR(std::remainder(map().rotationAngle(), 2 * std::numbers::pi), 0, 1e-6);
}

TEST_F(HostCamera, DragKeepsTheGroundUnderTheFingerUnlessPanningIsOff) {
    const MapPoint grabbed = map().getPosition({50, 50});
    drag({50, 50}, {150, 110});
    settle();
    expectShownAt(grabbed, {150, 110}, 1);
    EXPECT_THAT(delegate->moves,
                ElementsAre(std::pair("will", MoveBy::pan), std::pair("did", MoveBy::pan)));

    map().setGestureEnable(GestureType::pan, false);
    drag({150, 110}, {50, 50});
    settle();
    expectShownAt(grabbed, {150, 110}, 1);
}

TEST_F(HostCamera, PointerScrollPansAndLetsGoWhenItIsCancelled) {
    const MapPoint centre = map().getPosition({100, 80});
    input().scrollBegan({10, 10});
    for (double way = 10; way <= 60; way += 10) {
        frame();
        // The value is the whole way since the scroll began, not the last step: the final 60 takes
        // the centre from x 100 to 160, while adding up all the values given, 210, would take it
        // out of view.
        input().scrollChanged({way, 0});
    }
    runFor(500ms);
    input().cancelScroll();
    settle();

    expectShownAt(centre, {160, 80}, 1);
    EXPECT_THAT(delegate->moves,
                ElementsAre(std::pair("will", MoveBy::pan), std::pair("did", MoveBy::pan)));
}

TEST_F(HostCamera, TapArrivesInPointsAtTheHandlerAndThenTheDelegate) {
    map().addMapTappedEventHandler(delegate, [](RecordingDelegate& self, const auto& event) {
        self.note("handler", event.point);
    });

    // The tap is at pixel (301.9, 99.2), which is cut to pixel (301, 99) and comes back in points
    // as (301 / 3, 33).
    tap({301.9 / 3, 99.2 / 3});

    EXPECT_THAT(delegate->calls, ElementsAre("handler", "tapped"));
    EXPECT_EQ(delegate->tap, (CGPoint{301.0 / 3, 33}));
}

TEST_F(HostCamera, SwitchOfConfigurationReportsItsOutcomeAndKeepsEventsComing) {
    serveConfig("other", configDocument(R"({"id": "nothing", "type": "nothing"})"));

    map().changeViewInfoName("missing");
    settle();
    map().changeViewInfoName("other");
    settle();
    // Half a point is 1.5 pixels here, still more than one, so this rectangle is taken and reports
    // a resize like the next.
    map().setViewRect({.size = {120, 0.5}});
    map().setViewRect({.size = {120, 100}});
    settle();
    tap({30, 40});

    EXPECT_THAT(delegate->calls,
                ElementsAre("failed missing", "changed other", "resized", "resized", "tapped"));
}

TEST_F(HostCamera, SettingsReachTheEngineWithinTheirLimits) {
    // Scales are kept within 0.01 to 1: 2.5 falls to 1, 0.3 stays, -1 rises to 0.01. The values
    // are floats because the comparison is exact, and 0.3F differs from the double 0.3.
    for (const auto& [given, kept] : {std::pair{2.5F, 1.0F}, {0.3F, 0.3F}, {-1.0F, 0.01F}}) {
        map().setBuildingScale(given);
        frame();
        EXPECT_EQ(map().buildingScale(), kept);
    }

    map().setLanguageType(static_cast<LangType>(7));
    map().setPoiScale(static_cast<PoiScaleType>(-1));
    map().setGestureEnable(static_cast<GestureType>(99), false);
    map().lockReferencePoint(static_cast<GestureType>(-3));
    map().setEnabled(false);
    // Still true, as setEnabled takes effect only with the next frame.
    EXPECT_TRUE(map().isEnabled());
    frame();
    EXPECT_FALSE(map().isEnabled());
}

TEST_F(HostCamera, PositionUpdateCarriesItsFourValuesAndTheMapsOwnBringsTheCameraBack) {
    const CameraUpdate update = CameraUpdate::makeWithCameraPosition(
        {.targetPoint = kPlace, .height = map().heightAtLevel(16), .rotation = 0.4, .tilt = 0.2});
    EXPECT_EQ(update.type(), CameraUpdateType::position);
    EXPECT_EQ(update.levelLimit(), CameraUpdate::kNoLevelLimit);
    const auto expectAtPlace = [&] {
        EXPECT_EQ(map().zoomLevel(), 16);
        EXPECT_NEAR(map().cameraHeight(), map().heightAtLevel(16), 1e-3);
        EXPECT_NEAR(map().rotationAngle(), 0.4, 1e-6);
        EXPECT_NEAR(map().tiltAngle(), 0.2, 1e-6);
        expectShownAt(kPlace, {100, 80});
    };
    jump(update);
    expectAtPlace();

    const CameraUpdate here = CameraUpdate::makeWithMapView(map());
    EXPECT_EQ(here.type(), CameraUpdateType::position);
    ASSERT_TRUE(here.cameraPosition());
    EXPECT_NEAR(here.cameraPosition()->targetPoint.wgsCoord().longitude, 127.0, 1e-7);
    EXPECT_NEAR(here.cameraPosition()->targetPoint.wgsCoord().latitude, 37.5, 1e-7);
    EXPECT_NEAR(here.cameraPosition()->height, map().cameraHeight(), 1e-3);
    EXPECT_NEAR(here.cameraPosition()->rotation, 0.4, 1e-6);
    EXPECT_NEAR(here.cameraPosition()->tilt, 0.2, 1e-6);

    // Changes target, level, rotation and tilt, so each of the four has to be brought back by
    // here.
    jump(CameraUpdate::makeWithTarget(map().getPosition({20, 20}), 13, 1.5, 0, map()));
    jump(here);
    expectAtPlace();
}

TEST_F(HostCamera, DoubleTapZoomsAboutTheTapUnlessItsReferencePointIsLocked) {
    const auto doubleTap = [&](CGPoint point) {
        for (int i = 0; i < 2; ++i) {
            input().touchesBegan({{1, point}});
            frame();
            input().touchesEnded({{1, point}});
            frame();
        }
        settle();
    };
    const CGPoint tapped{50, 40};
    jump(CameraUpdate::makeWithTarget(kPlace, 14, 0, 0, map()));

    map().lockReferencePoint(GestureType::doubleTap);
    doubleTap(tapped);
    EXPECT_EQ(map().zoomLevel(), 15);
    // Locked, the zoom keeps the view's centre in place, not the ground under the tap at (50, 40).
    expectShownAt(kPlace, {100, 80}, 1);

    map().unlockReferencePoint(GestureType::doubleTap);
    // Read anew at level 15, because the first double tap changed which ground lies under (50,
    // 40).
    const MapPoint under = map().getPosition(tapped);
    doubleTap(tapped);
    EXPECT_EQ(map().zoomLevel(), 16);
    expectShownAt(under, tapped, 1);
}

/// The sample city on ground with heights, one pixel a point, opened over its highest hill before
/// any of the hill's heights have come.
class HostOnRelief : public testing::Test {
protected:
    HostOnRelief() {
        host.start();
        const MapviewInfo info{.viewName = TestHost::kMapName,
                               .viewInfoName = "relief",
                               .defaultPosition = MapPoint(
                                   MapCoordConverter::fromZarvoToWGS84({summit().x, summit().y})),
                               .defaultLevel = 16};
        // GoogleTest's ASSERT macros cannot be used in a constructor; an exception keeps the test
        // body from running without its view.
        if (host.controller().addView(info, host.container()->bounds().size) !=
            AddViewResult::created) {
            throw std::runtime_error("the relief could not be opened");
        }
        map().setEventDelegate(delegate);
    }

    ZarvoMap& map() { return *host.controller().getView<ZarvoMap>(TestHost::kMapName); }
    static sample::Point summit() {
        const auto& hills = sample::City::Get().hills;
        return std::ranges::max_element(hills, {}, &sample::Hill::height)->summit;
    }

    // Declared before host, whose initialiser reads the server's addresses; members are destroyed
    // in reverse, so the host goes first.
    sample::SampleServer server;
    TestHost host{{server.configAddress(), server.fontAddress()},
                  {.size = {160, 160}, .screenScale = 1}};
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
};

TEST_F(HostOnRelief, HearsOfTheLiftOutOfTheHillAsOneMoveThatNoGestureMade) {
    const double inside = map().cameraHeight();
    ASSERT_LT(inside, sample::City::Get().elevationAt(summit()));

    host.settle();
    EXPECT_THAT(delegate->moves,
                ElementsAre(std::pair("will", MoveBy::other), std::pair("did", MoveBy::other)));
    EXPECT_GT(map().cameraHeight(), sample::City::Get().elevationAt(summit()));

    // Cleared so that a lift that went on or started again would show as new moves in the next
    // second.
    delegate->moves.clear();
    host.runFor(1s);
    EXPECT_TRUE(delegate->moves.empty());
}

}  // namespace
}  // namespace zarvo::test
