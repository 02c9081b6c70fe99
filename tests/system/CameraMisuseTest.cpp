/*
 * Gives the camera updates and places that it cannot follow, and checks that each is refused,
 * capped at a limit or read in a sensible way, with the log telling which. An update with no
 * usable place is refused and its callback does not run, while a level or height past the limits
 * is capped and the move goes on. A transform is judged from where the moves asked before it will
 * leave the camera, so the order of the calls matters. The later tests pass such places to POIs,
 * shapes, routes and info windows, and to views that are new or removed. Tests settle the map
 * before reading it, and start a LogCapture after their setup, so that the setup does not count.
 */
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "tests/support/HostTest.h"
#include "tests/support/LogCapture.h"

using namespace zarvo::openapi;

namespace zarvo::test {
namespace {

// Longitude first, then latitude, in degrees.
constexpr MapPoint kPlace{127.0, 37.5};
constexpr CGPoint kCentre{128, 128};

/// A host that hands the camera updates it got wrong, on an empty map over `kPlace`.
class CarelessCamera : public HostTest {
protected:
    // Starts every test at `kPlace`, level 15, with the move already finished, so its callback
    // queue and log lines stay out of the test.
    CarelessCamera() {
        map().moveCamera(CameraUpdate::makeWithTarget(kPlace, 15, 0, 0, map()));
        settle();
    }

    using Move = std::function<void(std::function<void()> callback)>;

    /// Whether the move left the camera where it was and never called back.
    bool cameraStays(const Move& move) {
        // Height and centre are compared exactly, with no tolerance, because a refused move must
        // not touch the camera at all. The map is settled between the move and the comparison, so
        // that a late start or a late callback would be caught as well.
        const double height = map().cameraHeight();
        const MapPoint centre = map().getPosition(kCentre);
        bool called = false;
        move([&] { called = true; });
        settle();
        return !called && map().cameraHeight() == height && map().getPosition(kCentre) == centre;
    }

    /// The longitude and latitude at the middle of the view.
    GeoCoordinate centre() { return map().getPosition(kCentre).wgsCoord(); }
};

TEST_F(CarelessCamera, AnUpdateWithoutAPlaceOrOffTheMapIsRefusedWithOneWarningAndTheCameraStays) {
    struct Case {
        /// As the warning names it.
        const char* call;
        /// What the warning says of the update.
        const char* fault;
        Move move;
    };
    // The update is captured by value: the ones in the table are temporaries, gone by the time the
    // loop runs the move.
    const auto moved = [this](const CameraUpdate& update) -> Move {
        return [this, update](auto callback) { map().moveCamera(update, callback); };
    };
    const auto animated = [this](const CameraUpdate& update) -> Move {
        return [this, update](auto callback) { map().animateCamera(update, {}, callback); };
    };
    // x = -5 and y = 300 lie outside the 256 x 256 view, so there is no place under them. This is
    // how a host may come by a point without a coordinate.
    const MapPoint outsideTheView = map().getPosition({-5, 300});
    ASSERT_FALSE(outsideTheView.hasCoordinate());
    const AreaRect nearby{kPlace, {127.01, 37.51}};

    // The transforms are added to the camera's target: 37.5 + 200 gives latitude 237.5, and 127 -
    // 400 gives longitude -273. In the area cases a missing corner has to survive fromPoints and
    // unionOf, even beside a sound point, instead of being skipped and leaving a smaller area.
    const std::vector<Case> kCases{
        {"moveCamera",
         "its transform takes the target from (127, 37.5) to (127, 237.5), which lies off",
         moved(CameraUpdate::makeWithTransform({.deltaPos = {.deltaLat = 200}}))},
        {"animateCamera", "to (-273, 37.5), which lies off the map",
         animated(CameraUpdate::makeWithTransform({.deltaPos = {.deltaLon = -400}}))},
        {"moveCamera", "its target has no coordinate",
         moved(CameraUpdate::makeWithCameraPosition({.height = 500}))},
        {"animateCamera", "its target has no coordinate",
         animated(CameraUpdate::makeWithTarget(outsideTheView, 16, map()))},
        {"moveCamera", "its area's south-west corner has no coordinate",
         moved(CameraUpdate::makeWithArea(AreaRect::fromPoints({kPlace, MapPoint()})))},
        {"animateCamera", "its area's south-west corner has no coordinate",
         animated(CameraUpdate::makeWithArea(AreaRect::fromPoints({outsideTheView, kPlace}), 14))},
        {"moveCamera", "its area's north-east corner has no coordinate",
         moved(CameraUpdate::makeWithArea({kPlace, MapPoint()}))},
        {"moveCamera", "its area's north-east corner has no coordinate",
         moved(CameraUpdate::makeWithArea(AreaRect::unionOf(nearby, {kPlace, MapPoint()})))},
    };
    for (const Case& misuse : kCases) {
        SCOPED_TRACE(std::string(misuse.call) + ": " + misuse.fault);
        const LogCapture log;
        EXPECT_TRUE(cameraStays(misuse.move));
        // One refusal in all, so the same update must not be reported by two layers of the call.
        EXPECT_EQ(log.count("refused"), 1);
        EXPECT_EQ(log.count(std::string(misuse.call) + " refused on view map"), 1);
        EXPECT_EQ(log.count(misuse.fault), 1);
        EXPECT_EQ(log.count("the camera stays where it is"), 1);
    }
}

TEST_F(CarelessCamera, ATransformIsCheckedFromWhereTheMovesAskedBeforeItLeaveTheCamera) {
    // Latitude 80 is on the map, but 47 degrees more make 127, which is not. Measured from
    // `kPlace`, the same step would end at 84.5, so the start quoted in the log shows which camera
    // the check used.
    const CameraUpdate north = CameraUpdate::makeWithTarget({127, 80}, 15, 0, 0, map());
    const CameraUpdate further = CameraUpdate::makeWithTransform({.deltaPos = {.deltaLat = 47}});
    struct Case {
        const char* line;
        std::function<void(std::function<void()> there, std::function<void()> beyond)> moves;
    };
    // The moves are asked for back to back, without settling, so the first has not been seen to
    // land when the second is checked. The third line is matched only up to "(127, 8", which
    // leaves the remaining digits of the animated move's end open.
    const std::vector<Case> kCases{
        {"moveCamera refused on view map: the camera update is unsound: its transform takes the "
         "target from (127, 80",
         [&](auto there, auto beyond) {
             map().moveCamera(north, there);
             map().moveCamera(further, beyond);
         }},
        {"animateCamera refused on view map: the camera update is unsound: its transform takes "
         "the target from (127, 80",
         [&](auto there, auto beyond) {
             map().moveCamera(north, there);
             map().animateCamera(further, {.durationMs = 100}, beyond);
         }},
        {"animateCamera refused on view map: the camera update is unsound: its transform takes "
         "the target from (127, 8",
         [&](auto there, auto beyond) {
             map().animateCamera(north, {.durationMs = 200}, there);
             // Queued, so it would start where the animation before it ends; the check has to use
             // that end and not where the camera is at the time of the call.
             map().animateCamera(further, {.queued = true, .durationMs = 100}, beyond);
         }},
    };
    for (const Case& misuse : kCases) {
        SCOPED_TRACE(misuse.line);
        map().moveCamera(CameraUpdate::makeWithTarget(kPlace, 15, 0, 0, map()));
        settle();
        // The callbacks write here by reference, so it has to outlive them. The settle() after the
        // last move lets them run before this case ends.
        std::vector<std::string> ran;
        const auto record = [&ran](const char* name) {
            return [&ran, name] { ran.push_back(name); };
        };
        const LogCapture log;
        misuse.moves(record("there"), record("beyond"));
        settle();
        EXPECT_EQ(log.count(misuse.line), 1) << testing::PrintToString(log.lines());
        EXPECT_EQ(log.count("which lies off the map"), 1);
        EXPECT_EQ(log.count("; the camera stays where it is"), 1);
        // Also rules out a second line of another kind, which the counts above would miss.
        EXPECT_EQ(log.lines().size(), 1U) << testing::PrintToString(log.lines());
        EXPECT_NEAR(centre().longitude, 127, 0.01);
        EXPECT_NEAR(centre().latitude, 80, 0.01);
        // The refused move's callback never runs, and those after it still run in their order.
        map().moveCamera(CameraUpdate::makeWithTarget(kPlace, 15, 0, 0, map()), record("back"));
        settle();
        // "beyond" is missing because its move was refused, and "back" shows that the refusal did
        // not block the callbacks behind it.
        EXPECT_EQ(ran, (std::vector<std::string>{"there", "back"}));
    }

    // A queued transform that stays on the map from where the move before it ends is taken.
    const LogCapture log;
    bool called = false;
    // The first move ends at latitude 60 and the queued one adds 20, for about 80. The bounds
    // below are wide: above 62 shows that the second move ran, and below 85 that it stayed on the
    // map.
    map().animateCamera(CameraUpdate::makeWithTarget({127, 60}, 15, 0, 0, map()),
                        {.durationMs = 200});
    map().animateCamera(CameraUpdate::makeWithTransform({.deltaPos = {.deltaLat = 20}}),
                        {.queued = true, .durationMs = 100}, [&] { called = true; });
    settle();
    EXPECT_TRUE(called);
    EXPECT_GT(centre().latitude, 62);
    EXPECT_LT(centre().latitude, 85);
    EXPECT_THAT(log.lines(), testing::IsEmpty());
}

TEST_F(CarelessCamera, LevelsAndHeightsBeyondTheCamerasAreCappedWithOneLineEach) {
    // A lower level means a higher camera, so the smallest level, 6 here, gives the greatest
    // height and the largest, 21, the lowest.
    const int top = map().cameraMinLevel();
    const int bottom = map().maxLevel();
    const double highest = map().heightAtLevel(top);
    const double lowestOfLevels = map().heightAtLevel(bottom);
    struct Case {
        const char* line;
        std::function<void()> move;
        int level;
    };
    const auto withHeight = [this](double height) {
        return [this, height] {
            map().moveCamera(
                CameraUpdate::makeWithCameraPosition({.targetPoint = kPlace, .height = height}));
        };
    };
    // The updates are made inside the lambdas because makeWithZoomLevel already turns the level
    // into a height, and its line comes from heightAtLevel. Made outside, that line would be
    // written before the capture starts. The largest 64-bit level must end at 21 and not wrap
    // round. The transform takes 1e9 m off the present height, so from about 1000 m it asks for
    // -999999000, printed as -9.99999e+08.
    const std::vector<Case> kCases{
        {"heightAtLevel on view map: the level asked for, level 99, lies outside the levels the "
         "camera takes, 6 to 21, and stands for level 21",
         [this] { map().moveCamera(CameraUpdate::makeWithZoomLevel(99, map())); }, bottom},
        {"level -3, lies outside the levels the camera takes, 6 to 21, and stands for level 6",
         [this] { map().moveCamera(CameraUpdate::makeWithZoomLevel(-3, map())); }, top},
        {"level 9223372036854775807, lies outside",
         [this] {
             map().animateCamera(CameraUpdate::makeWithTarget(
                                     kPlace, std::numeric_limits<std::int64_t>::max(), map()),
                                 {.durationMs = 100});
         },
         bottom},
        {"moveCamera on view map: its level limit, level -7, lies outside",
         [this] {
             // An area this small would be shown from close by, but the limit of -7 is capped to
             // 6, and the limit then decides the level.
             map().moveCamera(
                 CameraUpdate::makeWithArea({{126.9999, 37.4999}, {127.0001, 37.5001}}, -7));
         },
         top},
        {"moveCamera on view map: the camera height -1e+09 m lies below the lowest the camera "
         "takes",
         withHeight(-1e9), bottom},
        {"the camera height 1e+12 m lies above the highest the camera takes", withHeight(1e12),
         top},
        {"animateCamera on view map: the camera height -9.99999e+08 m lies below the lowest",
         [this] {
             map().animateCamera(CameraUpdate::makeWithTransform({.deltaHeight = -1e9}),
                                 {.durationMs = 100});
         },
         bottom},
    };
    for (const Case& misuse : kCases) {
        SCOPED_TRACE(misuse.line);
        // Puts the camera back to level 15 before the capture starts, since the case before it
        // left it at one of the limits.
        map().moveCamera(CameraUpdate::makeWithTarget(kPlace, 15, map()));
        settle();
        const LogCapture log;
        misuse.move();
        settle();
        EXPECT_EQ(log.lines().size(), 1U) << testing::PrintToString(log.lines());
        EXPECT_EQ(log.count(misuse.line), 1) << testing::PrintToString(log.lines());
        // Capping is not refusing: the move is carried out at the limit, as the level below shows.
        EXPECT_EQ(log.count("refused"), 0);
        EXPECT_EQ(map().zoomLevel(), misuse.level);
        EXPECT_NEAR(centre().longitude, 127, 1e-6);
    }

    // Both ends cap alike, at heights the camera takes, and the levels within say nothing.
    LogCapture log;
    // The capped answers equal the heights at the limits exactly, and each of the two calls writes
    // its own line.
    EXPECT_EQ(map().heightAtLevel(-1), highest);
    EXPECT_EQ(map().heightAtLevel(1000), lowestOfLevels);
    EXPECT_EQ(log.lines().size(), 2U);
    log.clear();
    // The highest level itself counts as within range and must pass without a line.
    map().moveCamera(CameraUpdate::makeWithZoomLevel(top, map()));
    settle();
    EXPECT_DOUBLE_EQ(map().cameraHeight(), highest);
    // Feeds the camera its own position while it stands right at the limit, so rounding on the way
    // must not make it look too high.
    map().moveCamera(CameraUpdate::makeWithMapView(map()));
    settle();
    EXPECT_THAT(log.lines(), testing::IsEmpty());
}

// With the second argument true the update is about orientation: the missing target and the height
// of 0 are left out, where a full move without a coordinate would be refused. Rotation 1.0 and
// tilt 0.3 are taken, and place and height stay.
TEST_F(CarelessCamera, AnOrientationUpdateTurnsTheCameraWhereverItsTargetIs) {
    const double height = map().cameraHeight();
    const LogCapture log;
    map().moveCamera(CameraUpdate(CameraPosition{MapPoint(), 0, 1.0, 0.3}, true));
    settle();
    EXPECT_THAT(log.lines(), testing::IsEmpty());
    EXPECT_NEAR(map().rotationAngle(), 1.0, 1e-6);
    EXPECT_NEAR(map().tiltAngle(), 0.3, 1e-6);
    EXPECT_NEAR(map().cameraHeight(), height, 1e-3);
    EXPECT_NEAR(centre().longitude, 127, 1e-6);
    EXPECT_NEAR(centre().latitude, 37.5, 1e-6);
}

TEST_F(CarelessCamera, AnAreaAcrossTheAntimeridianIsShownThereAndSwappedCornersWhereTheyAre) {
    // The west corner, 170, is greater than the east one, -170. Read across the antimeridian the
    // area is 20 degrees wide with its middle at 180; swapped, it would be centred on longitude 0.
    // The latitudes 10 and 20 have their middle at 15.
    map().moveCamera(CameraUpdate::makeWithArea({{170, 10}, {-170, 20}}));
    settle();
    // The map ends at the antimeridian, and the camera shows as much of it as it can.
    EXPECT_GT(centre().longitude, 170);
    EXPECT_NEAR(centre().latitude, 15, 0.5);

    // Here too west is greater than east, but by just 0.01 degrees, and the corners are taken as
    // swapped. The middle is then 127.005, 37.505, and not the far side of the globe.
    map().moveCamera(CameraUpdate::makeWithArea({{127.01, 37.5}, {127, 37.51}}));
    settle();
    EXPECT_NEAR(centre().longitude, 127.005, 1e-4);
    EXPECT_NEAR(centre().latitude, 37.505, 1e-4);
}

TEST_F(CarelessCamera, CanShowAnswersFalseWithOneWarningForAPointTheMapCannotShow) {
    // Points are counted from 0, so "point 1" in both lines is the second one. The first line is
    // for a point without a coordinate, the second for a coordinate beyond the pole, at latitude
    // 95.
    const LogCapture log;
    EXPECT_FALSE(map().canShow({kPlace, map().getPosition({-5, 300})}, 15));
    EXPECT_FALSE(map().canShow({kPlace, {127, 95}}, 15));
    EXPECT_EQ(log.count("canShow refused on view map: point 1 has no coordinate; it answers false"),
              1);
    EXPECT_EQ(log.count("canShow refused on view map: point 1 (127, 95) lies off the map"), 1);
    // A sound pair at the same level, so the false answers above come from the bad points.
    EXPECT_TRUE(map().canShow({kPlace, {127.0001, 37.5001}}, 15));
}

// Every item starts at `kPlace`, so the same place can be checked after each case. The route has
// no such check and is covered by its log line.
TEST_F(CarelessCamera, APlaceThatTheMapCannotShowMovesOrChangesNoItem) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    const auto places = map().getLabelManager()->addLabelLayer({.layerID = "places"});
    const auto poi = places->addPoi({}, kPlace);
    PolygonShapeOptions options{.shapeID = "zone", .basePosition = kPlace};
    options.polygons.emplace_back();
    options.polygons.back().exteriorRing = Primitives::getCirclePoints(100);
    const auto shape = map().getShapeManager()->addShapeLayer("zones", 1)->addPolygonShape(options);
    map().getRouteManager()->addRouteStyleSet({.styleSetID = "line", .styles = {{{{.width = 4}}}}});
    RouteOptions trip{.routeID = "trip", .styleID = "line"};
    trip.segments = {RouteSegment{.points = {kPlace, {127.01, 37.5}}}};
    const auto route = map().getRouteManager()->addRouteLayer("trips", 1)->addRoute(trip);
    const auto window = InfoWindow::create("shop");
    window->setPosition(kPlace);
    map().getGuiManager()->infoWindowLayer()->addInfoWindow(window);
    settle();

    struct Case {
        const char* line;
        std::function<void()> move;
    };
    // A bad place may be missing altogether, hold a NaN or lie off the map, and may stand anywhere
    // in a path: the last point in moveOnPath, the first in moveAndRotateOnPath. The polygon's
    // offset 2 is the third point of its ring.
    const std::vector<Case> kCases{
        {"setPosition refused for POI", [&] { poi->setPosition(MapPoint()); }},
        {"moveAt refused for POI",
         [&] {
             poi->moveAt({kNaN, 37.5}, 100);
         }},
        {"moveOnPath refused for POI",
         [&] {
             poi->moveOnPath({kPlace, MapPoint()}, 100);
         }},
        {"moveAndRotateOnPath refused for POI",
         [&] {
             poi->moveAndRotateOnPath({{127, 95}, kPlace}, 0, 100);
         }},
        {"setPosition refused for shape zone: its position has no coordinate",
         [&] { shape->setPosition(MapPoint()); }},
        {"setPosition refused for info window shop: its position has no coordinate",
         [&] { window->setPosition(MapPoint()); }},
        {"moveAt refused for info window shop", [&] { window->moveAt(MapPoint(), 100); }},
        {"changeStyleAndData refused for route trip in layer trips: segment 0's point 1 has no "
         "coordinate",
         [&] {
             route->changeStyleAndData("line", {RouteSegment{.points = {kPlace, MapPoint()}}});
         }},
        {"changeStyleAndData refused for shape zone: polygon 0's offset 2 (nan, nan) is not finite",
         [&] {
             Polygon polygon;
             polygon.exteriorRing = {{0, 0}, {10, 0}, {kNaN, kNaN}};
             shape->changeStyleAndData("", {polygon});
         }},
    };
    for (const Case& misuse : kCases) {
        SCOPED_TRACE(misuse.line);
        const LogCapture log;
        misuse.move();
        // Gives a movement that was started by mistake time to carry the item away before its
        // position is read.
        runFor(std::chrono::milliseconds(300));
        settle();
        EXPECT_EQ(log.count(misuse.line), 1);
        // A path with one bad point is refused once and as a whole, not followed up to that point.
        EXPECT_EQ(log.count("refused"), 1);
        for (const MapPoint& place : {poi->position(), shape->position()}) {
            EXPECT_NEAR(place.wgsCoord().longitude, 127, 1e-9);
            EXPECT_NEAR(place.wgsCoord().latitude, 37.5, 1e-9);
        }
        EXPECT_EQ(window->position(), kPlace);
    }

    // Of the adds, the wave text was the one that took such places.
    const LogCapture log;
    // Gives back no wave text at all, rather than one drawn along the sound point that is left.
    EXPECT_EQ(places->addWaveText({.text = "Harbour", .points = {kPlace, MapPoint()}}), nullptr);
    EXPECT_EQ(log.count("addWaveText refused in layer places: point 1 has no coordinate"), 1);
}

TEST_F(CarelessCamera, AViewWithoutAPlaceStartsAtTheStandardOneAndALevelBeyondTheCamerasIsTold) {
    // Starts before addView, because the default level is checked, and its line written, while the
    // view is being added.
    const LogCapture log;
    // The view is fetched and dereferenced below, so the test cannot go on without it.
    ASSERT_EQ(
        controller().addView(
            MapviewInfo{.viewName = "blank", .defaultPosition = MapPoint(), .defaultLevel = 99},
            CGSize{100, 100}),
        AddViewResult::created);
    settle();
    const auto& view = *controller().getView<ZarvoMap>("blank");
    // The view is 100 x 100 points, so its middle is 50, 50 and not kCentre.
    const GeoCoordinate start = view.getPosition({50, 50}).wgsCoord();
    EXPECT_NEAR(start.longitude, MapviewInfo::standardPosition().wgsCoord().longitude, 1e-6);
    EXPECT_NEAR(start.latitude, MapviewInfo::standardPosition().wgsCoord().latitude, 1e-6);
    // Level 99 ends at the camera's largest level, while the missing place falls back to the
    // standard one; neither keeps the view from being created.
    EXPECT_EQ(view.zoomLevel(), view.maxLevel());
    EXPECT_EQ(log.count("addView for blank: its default level, level 99, lies outside the levels "
                        "the camera takes, 6 to 21, and stands for level 21"),
              1);
}

TEST_F(CarelessCamera, ARemovedViewsCameraMovesAreRefusedAndLeaveANewViewOfItsNameWhereItIs) {
    ASSERT_EQ(controller().addView(MapviewInfo{.viewName = "old"}), AddViewResult::created);
    // Held across the removal, so that the calls below still have an object to go to while another
    // view carries its name.
    const auto old = controller().getView<ZarvoMap>("old");
    controller().removeView("old");
    ASSERT_EQ(controller().addView(MapviewInfo{.viewName = "old"}), AddViewResult::created);
    const auto fresh = controller().getView<ZarvoMap>("old");
    // A place far from the (20, 20) asked for below, so a move that reached the new view by its
    // name would show.
    fresh->moveCamera(CameraUpdate::makeWithTarget({10, 10}, 12, 0, 0, *fresh));
    settle();
    const double height = fresh->cameraHeight();

    const LogCapture log;
    bool called = false;
    const auto callback = [&] { called = true; };
    // Four calls of different kinds, each with its own refusal line, which is where the count of 4
    // comes from. They share one callback, so a single run of it would be noticed.
    old->moveCamera(CameraUpdate::makeWithTarget({20, 20}, 15, 0, 0, *old), callback);
    old->moveCamera(CameraUpdate::makeWithTransform({.deltaPos = {.deltaLat = 1}}), callback);
    old->animateCamera(CameraUpdate::makeWithZoomLevel(8, *old), {}, callback);
    old->resetCameraOrientation({}, callback);
    settle();

    // Reads the target from the new view's own camera, which needs no point on the screen.
    const GeoCoordinate target =
        CameraUpdate::makeWithMapView(*fresh).cameraPosition()->targetPoint.wgsCoord();
    EXPECT_NEAR(target.longitude, 10, 1e-6);
    EXPECT_NEAR(target.latitude, 10, 1e-6);
    // Compared exactly: the level 8 asked for through the old view must not have changed this
    // height at all.
    EXPECT_EQ(fresh->cameraHeight(), height);
    EXPECT_FALSE(called);
    EXPECT_EQ(log.count("refused on view old: the view has been removed"), 4);
}

}  // namespace
}  // namespace zarvo::test
