/*
 * Runs the map through calls a host gets wrong and checks what the library does about it: the
 * failure result, the state left behind and the exact wording of the log. Most tests drive a host
 * and its run loop through settle() or frame(), then count matching lines in a LogCapture that
 * lives just as long as the calls under test. The address test collects error lines through its
 * own log handler instead. Because the counts are exact, setup that may log has to come before the
 * capture starts, and a warning given twice fails a test just as a missing one does.
 */
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "tests/support/HostTest.h"
#include "tests/support/LogCapture.h"

using namespace zarvo::openapi;

namespace zarvo::test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

/// A host that gets places and items wrong, on an empty map.
class CarelessHost : public HostTest {
protected:
    // Runs anew for each test of this fixture, so the layers start empty and the item counts at
    // the end of the refusal test can be exact. The view is settled before the layers are added.
    CarelessHost() {
        map();
        settle();
        places = map().getLabelManager()->addLabelLayer({.layerID = "places"});
        trips = map().getRouteManager()->addRouteLayer("trips", 1);
        zones = map().getShapeManager()->addShapeLayer("zones", 1);
    }

    /// Whether the move left the camera where it was and never called back.
    bool cameraStays(const std::function<void(std::function<void()>)>& move) {
        // Two readings stand for the camera: its height and the map point under view position
        // (128, 128). They are compared with ==, since a camera that was left alone must give back
        // the very same values. settle() comes before the comparison, so that a late move or
        // callback would still be noticed.
        const double height = map().cameraHeight();
        const MapPoint centre = map().getPosition({128, 128});
        bool called = false;
        move([&] { called = true; });
        settle();
        return !called && map().cameraHeight() == height && map().getPosition({128, 128}) == centre;
    }

    /// Whether the add gave no item, and called back with none.
    template <class Add>
    static bool refused(Add add) {
        // Counts the callbacks that bring null, so a second one makes 2 and fails, and one that
        // brings an item adds nothing. There is no settle() here: the callback has to come before
        // the add returns.
        int calledWithNone = 0;
        const auto item = add([&](const auto& made) { calledWithNone += made == nullptr; });
        return item == nullptr && calledWithNone == 1;
    }

    // The ring holds offsets around basePosition. A radius of 100 gives a shape that can be made,
    // 1e9 puts the first offset at (0, 90), and a NaN radius makes both its coordinates NaN.
    static PolygonShapeOptions circle(float radius) {
        Polygon polygon;
        polygon.exteriorRing = Primitives::getCirclePoints(radius);
        PolygonShapeOptions options;
        options.basePosition = {127, 37.5};
        options.polygons = {polygon};
        return options;
    }

    std::shared_ptr<LabelLayer> places;
    std::shared_ptr<RouteLayer> trips;
    std::shared_ptr<ShapeLayer> zones;
};

// One row of the refusal table. The call sits in a closure so that it runs under the row's own log
// capture and not while the table is built.
struct Misuse {
    /// As the warning names it.
    const char* call;
    /// What the warning says of the value.
    const char* fault;
    /// True when the call gave its failure result.
    std::function<bool()> run;
};

TEST_F(CarelessHost, PlacesOffTheMapAndBadItemsAreRefusedWithOneWarningEach) {
    // The rows share one fixture and run in order, so a row must leave the view "map" and the
    // three layers fit for use by the rows after it.
    const std::vector<Misuse> misuses{
        {"moveCamera", "its target (126.978, 91) lies off the map",
         [this] {
             return cameraStays([&](auto called) {
                 map().moveCamera(CameraUpdate::makeWithTarget({126.978, 91}, 16, map()), called);
             });
         }},
        {"animateCamera", "its target (360, 37.5) lies off the map",
         [this] {
             // The latitude is fine here; the longitude of 360 alone puts the target off the map.
             return cameraStays([&](auto called) {
                 map().animateCamera(CameraUpdate(CameraPosition{{360, 37.5}, 1000}), {}, called);
             });
         }},
        {"animateCamera", "its area is empty",
         [this] {
             return cameraStays([&](auto called) {
                 map().animateCamera(CameraUpdate::makeWithArea(AreaRect::fromPoints({})), {},
                                     called);
             });
         }},
        {"addView", "its default position (500, 100) lies off the map",
         [this] {
             return controller().addView(
                        MapviewInfo{.viewName = "far", .defaultPosition = {500, 100}},
                        CGSize{100, 100}) == AddViewResult::failed &&
                    controller().getView("far") == nullptr;
         }},
        {"addLabelLayer", "its view gone has been removed",
         [this] {
             EXPECT_EQ(controller().addView(MapviewInfo{.viewName = "gone"}),
                       AddViewResult::created);
             // The host still holds it, and a new view may take its name.
             const auto gone = controller().getView<ZarvoMap>("gone");
             // Removal drops the controller's hold on the view, while the pointer taken above
             // keeps the object alive, so the label manager can still be reached and has to refuse
             // by itself.
             controller().removeView("gone");
             const auto& labels = gone->getLabelManager();
             return labels->addLabelLayer({.layerID = "late"}) == nullptr &&
                    labels->getLabelLayer("late") == nullptr;
         }},
        {"addView", "map: a view of that name exists already",
         [this] {
             // A duplicate has a result of its own, apart from failed, and the view that was there
             // first must stay the very same object.
             const auto first = controller().getView("map");
             return controller().addView(MapviewInfo{.viewName = "map"}) ==
                        AddViewResult::duplicate &&
                    controller().getView("map") == first;
         }},
        {"addPoi", "its position (nan, 37.5) is not finite",
         [this] {
             return refused([&](auto callback) {
                 return places->addPoi({}, {kNaN, 37.5}, callback);
             });
         }},
        {"addPoi", "its position (999, -999) lies off the map",
         [this] {
             return refused([&](auto callback) {
                 return places->addPoi({}, {999, -999}, callback);
             });
         }},
        {"addPoi", "its position has no coordinate",
         [this] {
             return refused(
                 [&](auto callback) { return places->addPoi({}, MapPoint(), callback); });
         }},
        {"addRoute", "segment 0's point 1 (127, nan) is not finite",
         [this] {
             return refused([&](auto callback) {
                 RouteOptions route;
                 // Indices in the warning start at 0, so the bad second point of the single
                 // segment is named as segment 0's point 1.
                 route.segments = {RouteSegment{.points = {{127, 37.5}, {127, kNaN}}}};
                 return trips->addRoute(route, callback);
             });
         }},
        {"addPolygonShape", "polygon 0's offset 0 (nan, nan) is not finite",
         [this] {
             return refused([&](auto callback) {
                 return zones->addPolygonShape(circle(static_cast<float>(kNaN)), callback);
             });
         }},
        {"addPolygonShape", "polygon 0's offset 0 (0, 90) lies off the map",
         [this] {
             return refused(
                 [&](auto callback) { return zones->addPolygonShape(circle(1e9F), callback); });
         }},
        {"addMapPolylineShape", "polyline 0's point 1 (127, -95) lies off the map",
         [this] {
             return refused([&](auto callback) {
                 MapPolyline line;
                 line.line = {{127, 37.5}, {127, -95}};
                 MapPolylineShapeOptions options;
                 options.polylines = {line};
                 return zones->addMapPolylineShape(options, callback);
             });
         }},
    };

    for (const Misuse& misuse : misuses) {
        SCOPED_TRACE(std::string(misuse.call) + ": " + misuse.fault);
        // A new capture for each row keeps the lines of one row out of the counts of the next.
        const LogCapture log;
        EXPECT_TRUE(misuse.run());
        // Counts refusals of whatever call, so an extra warning from an inner call would make 2
        // and fail. The next two counts tie the single warning to the right call and the right
        // fault.
        EXPECT_EQ(log.count("refused"), 1);
        EXPECT_EQ(log.count(std::string(misuse.call) + " refused"), 1);
        EXPECT_EQ(log.count(misuse.fault), 1);
    }

    // Batches pass the bad places over, as they do every record that cannot be made.
    EXPECT_THAT(places->addPois({}, {{127, 37.5}, {kNaN, 0}, {200, 0}}), testing::SizeIs(1));
    // One of the two circles can be made, so the batch gives one shape and leaves out the one of
    // radius 1e9.
    EXPECT_THAT(zones->addPolygonShapes({circle(100), circle(1e9F)}), testing::SizeIs(1));
    // The single place is the one from the batch above, which shows that the refused addPoi calls
    // left nothing behind in the layer.
    EXPECT_THAT(places->getAllPois(), testing::SizeIs(1));
}

TEST_F(CarelessHost, ACallFromAnotherThreadThanTheLoopsIsToldOfOnce) {
    const char* kWarning = "a call came from a thread other than the one that turns the run loop";
    const LogCapture log;
    map().setCameraAnimationEnabled(false);
    // The call just made came from the loop's own thread and must not set off the warning.
    EXPECT_FALSE(log.contains(kWarning));
    // The loop waits meanwhile, so nothing runs at the same time.
    std::thread([&] {
        // Two calls from the same foreign thread, so that a warning given per call would be
        // counted twice.
        for (int level : {14, 15}) {
            map().moveCamera(CameraUpdate::makeWithTarget({127, 37.5}, level, map()));
        }
    }).join();
    settle();
    EXPECT_EQ(log.count(kWarning), 1);
    // The warning does not stop the call: the later of the two moves, to level 15, took effect.
    EXPECT_EQ(map().zoomLevel(), 15);
}

// Does not build on CarelessHost, whose constructor already brings up the map; here the
// configuration must be served before the first map() call.
class CarelessOverlays : public HostTest {};

TEST_F(CarelessOverlays, AnOverlayThatTheConfigurationLacksIsToldOfAndOneThatItHasIsNot) {
    serveConfig("map", configDocument(
                           R"({"id": "nothing", "type": "nothing"})",
                           R"({"name": "traffic", "layers": [{"id": "t", "type": "nothing"}]})"));
    map();
    settle();
    // Starts after the view has settled, so that lines from loading do not count. It stays in
    // place to the end of the test, which lets the last check cover both overlays.
    const LogCapture log;
    map().showOverlay("traffic");
    settle();
    EXPECT_TRUE(log.lines().empty()) << testing::PrintToString(log.lines());

    map().showOverlay("no-such-overlay");
    settle();
    EXPECT_EQ(log.count("showOverlay for view map: its configuration has no overlay "
                        "\"no-such-overlay\"; it is shown once a configuration that has one is "
                        "loaded"),
              1)
        << testing::PrintToString(log.lines());
    // Counts warnings of whatever wording, so the missing overlay must cause this one and no
    // other.
    EXPECT_EQ(log.count("[W]"), 1);
}

class CarelessGLHost : public HostTest {
protected:
    // The test below judges who is drawing by what frame() returns, so the host is asked for the
    // openGL render mode.
    CarelessGLHost() : HostTest({.renderMode = RenderMode::openGL}) {}
};

TEST_F(CarelessGLHost, ASecondContainerThatStartsDrawingSaysThatTheFirstStops) {
    map();
    // Shows that the first container does draw to begin with; without this the false from frame()
    // further down would prove nothing.
    ASSERT_TRUE(frame());
    const LogCapture log;
    const auto other = std::make_shared<ZVViewContainer>(CGRect{.size = {100, 100}});
    ZVController second(other);
    second.initEngine();
    ASSERT_TRUE(second.startEngine());
    second.startRendering();
    EXPECT_EQ(log.count("stops drawing: another map container of this process started drawing"), 1);
    // Gives the first container something new to draw, so that a false from frame() means it has
    // stopped and not that its picture was unchanged.
    map().moveCamera(CameraUpdate::makeWithTarget({127.01, 37.5}, 15, map()));
    EXPECT_FALSE(frame());

    // Stopping is not final: the first container draws again once it is told to start.
    controller().startRendering();
    EXPECT_TRUE(frame());
}

// Builds a host per case instead of using HostTest, since the service address is handed over when
// the host is made.
class CarelessAddresses : public testing::Test, protected ConfigServer {
protected:
    /// The error lines of adding the view of the configuration, with the address as the host's.
    std::vector<std::string> errorsOfAdding(const std::string& address,
                                            const std::string& configuration = "map") {
        TestHost host({address, appInfo().fontBaseUrl});
        host.start();
        std::vector<std::string> errors;
        setLogHandler([&](LogLevel level, std::string_view line) {
            if (level == LogLevel::error) errors.emplace_back(line);
        });
        const auto added = host.controller().addView(
            MapviewInfo{.viewName = "map", .viewInfoName = configuration}, CGSize{100, 100});
        // The handler holds errors by reference, so it has to be replaced before this function
        // returns. This also keeps lines from the host's teardown out of the result.
        setLogHandler({});
        EXPECT_EQ(added, AddViewResult::failed);
        return errors;
    }
};

TEST_F(CarelessAddresses, EachFailureNamesWhatIsWrongWithTheAddressInItsOneLine) {
    std::string noSlash = appInfo().serviceBaseUrl;
    noSlash.pop_back();
    const std::string port = noSlash.substr(noSlash.rfind(':'));
    struct Case {
        std::string address;
        std::string configuration;
        std::vector<std::string> cause;
    };
    // In the case without the slash the server is reached and answers 404, so the line must give
    // both the status and the likely reason. The last case has a good address and a configuration
    // that is not served, and expects the status alone.
    const std::vector<Case> kCases{
        {"", "map", {"the address is empty, so no https address"}},
        {"127.0.0.1" + port, "map", {"its base, 127.0.0.1" + port + ", is no https address"}},
        {"ftp://127.0.0.1/v1/view/XFWv2/",
         "map",
         {"its base, ftp://127.0.0.1/v1/view/XFWv2/, is no https address"}},
        {noSlash,
         "map",
         {"the server answered with status 404, not 200",
          "its base, " + noSlash + ", does not end with a slash, so the view's path zarvomap/map"}},
        {appInfo().serviceBaseUrl, "absent", {"the server answered with status 404, not 200"}},
    };
    serveConfig("map", configDocument(""));
    for (const Case& misuse : kCases) {
        SCOPED_TRACE("address \"" + misuse.address + "\"");
        const auto errors = errorsOfAdding(misuse.address, misuse.configuration);
        // Ends the test when there is no line, as front() on an empty vector is undefined.
        ASSERT_EQ(errors.size(), 1U) << testing::PrintToString(errors);
        for (const std::string& cause : misuse.cause) {
            EXPECT_THAT(errors.front(), testing::HasSubstr(cause));
        }
        EXPECT_THAT(errors.front(), testing::HasSubstr("ZARVO_SERVICE_ADDRESS"));
    }
}

class CarelessContainers : public testing::Test, protected ConfigServer {};

TEST_F(CarelessContainers, ASizeThatCannotBeDrawnIsRefusedNamingItAndTheLargestTheDeviceTakes) {
    struct Case {
        CGSize size;
        std::string named;
    };
    // The expected numbers are two pixels to a point: -400 x -300 becomes -800 x -600, and 20000
    // becomes 40000. For NaN the expected text ends before the pixels.
    const std::vector<Case> kCases{
        {{-400, -300}, "the container's size, -400 x -300 points, is -800 x -600 pixels"},
        {{kNaN, 300}, "the container's size, nan x 300 points"},
        {{20'000, 20'000}, "the container's size, 20000 x 20000 points, is 40000 x 40000 pixels"},
    };
    for (const Case& misuse : kCases) {
        SCOPED_TRACE(misuse.named);
        TestHost host({appInfo().serviceBaseUrl, appInfo().fontBaseUrl}, {.size = misuse.size});
        host.controller().initEngine();
        // Begins after initEngine, so that just the lines of startEngine and what follows are
        // counted.
        const LogCapture log;
        EXPECT_FALSE(host.controller().startEngine());
        EXPECT_EQ(log.count("startEngine refused: " + misuse.named), 1);
        // The text is cut before the upper limit, which depends on the device.
        EXPECT_EQ(log.count("the device draws from 1 to "), 1);
        EXPECT_FALSE(host.frame());
    }
    // A size of zero must also keep the engine from starting; the wording is left unchecked here.
    TestHost empty({appInfo().serviceBaseUrl, appInfo().fontBaseUrl}, {.size = {0, 0}});
    empty.controller().initEngine();
    EXPECT_FALSE(empty.controller().startEngine());
}

}  // namespace
}  // namespace zarvo::test
