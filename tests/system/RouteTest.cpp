/*
 * Draws routes on a hosted map and checks them through the pixels of the picture, the log lines
 * and the callbacks. The fixture sets up one style set and layer L, and the tests add routes
 * through it, let the map settle, then sample points that lie on a line, in its casing or beside
 * it. Places are given in picture pixels and turned into map positions with the camera as it
 * stands, so they have to be taken before the camera moves or the view goes. A log capture is made
 * just before the calls it judges, because the tests count its lines.
 */
#include <limits>

#include <gmock/gmock.h>

#include "tests/support/HostTest.h"
#include "tests/support/LogCapture.h"

using namespace zarvo::openapi;
using testing::ElementsAre;

namespace zarvo::test {
namespace {

// Packed as red, green, blue, alpha from the high byte down, so the last FF is full opacity.
// Picture pixels are compared with these exactly, except where a test allows a tolerance.
constexpr image::Color kRed{0xFF0000FF};
constexpr image::Color kBlue{0x0000FFFF};
constexpr image::Color kBlack{0x000000FF};
constexpr image::Color kGreen{0x00FF00FF};

// Unpacks the colour high byte first, so 0x00FF00FF becomes the bytes 0, 255, 0, 255 for each
// pixel, and an 8 by 8 image takes 256 bytes.
UIImage solid(int width, int height, std::uint32_t rgba) {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < width * height; ++i) {
        for (const int shift : {24, 16, 8, 0})
            pixels.push_back((rgba >> shift) & 0xFF);
    }
    return *UIImage::fromRGBA(width, height, pixels);
}

/// A map with the style set "trip": red, blue, and blue with green squares along it, all 12
/// pixels wide in a 3-pixel black casing.
class HostRoute : public HostTest {
protected:
    HostRoute() {
        // The member of the same name hides the base function inside this class, so the call has
        // to be qualified.
        background = HostTest::background();
        const auto look = [](UIColor color, std::int64_t pattern = -1) {
            return RouteStyle{{{.width = 12,
                                .color = color,
                                .strokeWidth = 3,
                                .strokeColor = UIColor::black(),
                                .patternIndex = pattern}}};
        };
        RouteStyleSet set{
            .styleSetID = "trip",
            .styles = {look(UIColor::fromRGB(0xFF0000)), look(UIColor::fromRGB(0x0000FF))}};
        // Appended after the two above, so segments reach it as style 2. Its pattern index 0
        // refers to the pattern added on the next line.
        set.addStyle(look(UIColor::fromRGB(0x0000FF), 0));
        set.addPattern({.pattern = solid(8, 8, 0x00FF00FF), .distance = 16});
        routes().addRouteStyleSet(set);
        layer = routes().addRouteLayer("L", 1);
    }

    RouteManager& routes() { return *map().getRouteManager(); }

    /// The place under a pixel of the picture.
    MapPoint at(double x, double y) {
        // Two picture pixels make one unit of map coordinates: pixel (148, 256) is asked for as
        // (74, 128).
        const double scale = 2;
        return map().getPosition({x / scale, y / scale});
    }

    /// Across the picture at row 256: style 0 up to the middle, then style 1.
    RouteOptions trip(std::optional<std::string> routeID = "r") {
        // Both segments share the point at column 256. Their middles, columns 148 and 364, are
        // where the tests look for red and blue. An ID of nullopt leaves the layer to make one up.
        return {.routeID = std::move(routeID),
                .styleID = "trip",
                .segments = {{{at(40, 256), at(256, 256)}, 0}, {{at(256, 256), at(472, 256)}, 1}}};
    }

    // Waits until the callback hands over a route, then settles, so a caller can sample the
    // picture at once. A refused add calls back with null, which leaves the flag false and fails
    // the expectation.
    std::shared_ptr<Route> addBuilt(const RouteOptions& options) {
        bool built = false;
        auto route = layer->addRoute(options, [&](const auto& made) { built = made != nullptr; });
        // EXPECT and not ASSERT, since a fatal assertion can only stand in a function that returns
        // void.
        EXPECT_TRUE(runUntil([&] { return built; }));
        settle();
        return route;
    }

    image::Color background;
    std::shared_ptr<RouteLayer> layer;
};

// The body reaches 6 pixels to each side of row 256 and the casing 3 more, to 9. So 7 rows away is
// casing and 12 rows away is background. The two places are taken first, because the same pixel
// means another position once the level changes.
TEST_F(HostRoute, TwoSegmentsDrawInTheirStylesWithCasingsAtAnyLevel) {
    const MapPoint left = at(200, 256);
    const MapPoint right = at(312, 256);
    addBuilt(trip());
    EXPECT_TRUE(pixelIs(picture(), 148, 256, kRed));
    EXPECT_TRUE(pixelIs(picture(), 364, 256, kBlue));
    EXPECT_TRUE(pixelIs(picture(), 148, 256 - 7, kBlack));
    EXPECT_TRUE(pixelIs(picture(), 148, 256 + 7, kBlack));
    EXPECT_TRUE(pixelIs(picture(), 148, 256 + 12, background));

    // The same pixel width nearer and farther.
    for (const int level : {13, 16}) {
        map().moveCamera(CameraUpdate::makeWithZoomLevel(level, map()));
        settle();
        // The position is turned back into a pixel after each move. Level 13 scans a column
        // through the red half and level 16 one through the blue half, so the larger of the two
        // counts is the width of the body.
        const auto place = level > 15 ? pixelOf(right) : pixelOf(left);
        int red = 0;
        int blue = 0;
        for (int y = place.y - 20; y <= place.y + 20; ++y) {
            red += picture().at(place.x, y) == kRed ? 1 : 0;
            blue += picture().at(place.x, y) == kBlue ? 1 : 0;
        }
        // Only exact colours were counted, so a row blended with the casing at the edge is left
        // out; the tolerance of 1 covers that.
        EXPECT_NEAR(std::max(red, blue), 12, 1) << level;
    }
}

TEST_F(HostRoute, AShortRouteOfTwoStylesIsDrawnAtEveryLevel) {
    // A thin red stretch of 20 pixels, then a blue one of as much that is 48 pixels wide: together
    // they are shorter than the blue line is wide.
    routes().addRouteStyleSet(
        {.styleSetID = "thin and wide",
         .styles = {RouteStyle{{{.width = 4, .color = UIColor::fromRGB(0xFF0000)}}},
                    RouteStyle{{{.width = 48, .color = UIColor::fromRGB(0x0000FF)}}}}});
    const MapPoint middle = at(256, 256);
    addBuilt({.routeID = "short",
              .styleID = "thin and wide",
              .segments = {{{at(236, 256), middle}, 0}, {{middle, at(276, 256)}, 1}}});
    // The level goes down, up and back, so the route is also drawn again at a level it has already
    // been shown at.
    for (const int level : {15, 14, 16, 15}) {
        map().moveCamera(CameraUpdate::makeWithZoomLevel(level, map()));
        settle();
        const auto place = pixelOf(middle);
        int coloured = 0;
        for (int y = place.y - 30; y <= place.y + 30; ++y) {
            for (int x = place.x - 60; x <= place.x + 60; ++x) {
                const auto pixel = picture().at(x, y);
                coloured += pixel == kRed || pixel == kBlue ? 1 : 0;
            }
        }
        // As placed, red covers about 20 by 4, or 80 pixels, and blue about 20 by 48, or 960. One
        // level farther out halves the lengths, leaving about 40 and 480. The threshold of 400 is
        // thus met only if the wide blue stretch is drawn, not by red alone.
        EXPECT_GT(coloured, 400) << "level " << level;
    }
}

TEST_F(HostRoute, AnOrderPastThirtyTwoBitsKeepsItsSideAndIsToldOnce) {
    // Red in layer L (zOrder 1) and blue over the same row; which one shows is which one is above.
    struct Case {
        const char* name;
        std::int64_t zOrder;
        // Chooses what carries the large order: a layer of its own, with the route left at 0, or
        // the route itself inside layer L.
        bool inOwnLayer;
        image::Color shown;
        const char* line;
    };
    // Both orders lie 5 past a 32-bit limit and would change sign if cut to 32 bits: 2147483653
    // would become -2147483643 and put blue below, and -2147483653 would become 2147483643 and put
    // it above. Held at the limit, each keeps its side, so blue shows in the first case and red in
    // the second.
    const Case cases[] = {
        {"a layer above", (std::int64_t{1} << 31) + 5, true, kBlue,
         "addRouteLayer for layer high: its zOrder, 2147483653, lies above the most it takes, "
         "2147483647, and stands for it"},
        {"a route below", -(std::int64_t{1} << 31) - 5, false, kRed,
         "addRoute for route blue in layer L: its zOrder, -2147483653, lies below the least it "
         "takes, -2147483648, and stands for it"},
    };
    int run = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Open before the layer and both routes are added, so a second telling at any of these
        // steps would raise the count past 1.
        const LogCapture log;
        addBuilt({.routeID = "red" + std::to_string(++run),
                  .styleID = "trip",
                  .segments = {{{at(40, 256), at(472, 256)}, 0}}});
        const RouteOptions blue{.routeID = "blue",
                                .styleID = "trip",
                                .zOrder = test.inOwnLayer ? 0 : test.zOrder,
                                .segments = {{{at(40, 256), at(472, 256)}, 1}}};
        auto owner = layer;
        if (test.inOwnLayer) {
            owner = routes().addRouteLayer("high", test.zOrder);
            EXPECT_EQ(owner->zOrder(), std::numeric_limits<std::int32_t>::max());
        }
        bool built = false;
        // addBuilt adds to the fixture's layer only, so the wait is spelled out here for whichever
        // layer owns the route.
        owner->addRoute(blue, [&](const auto& made) { built = made != nullptr; });
        ASSERT_TRUE(runUntil([&] { return built; }));
        EXPECT_TRUE(pixelIs(settle(), 148, 256, test.shown));
        EXPECT_EQ(log.count(test.line), 1);
        // The second case has made no such layer, so there the call names an ID that is not held.
        // Clearing L then frees the ID blue for the next case.
        routes().removeRouteLayer("high");
        layer->clearAllRoutes();
        settle();
    }
}

TEST_F(HostRoute, HidingTheLayerHidesLinesAndPatterns) {
    auto options = trip();
    // Style 2 is the one with the pattern, laid here over the full length.
    options.segments = {{{at(40, 256), at(472, 256)}, 2}};
    addBuilt(options);
    int green = 0;
    for (int x = 40; x < 472; ++x)
        green += picture().at(x, 256) == kGreen ? 1 : 0;
    // One square of 8 pixels, even drawn at twice its size, would give only 16 green columns, so
    // passing 60 needs the pattern to repeat along the line.
    EXPECT_GT(green, 60);

    layer->setVisible(false);
    settle();
    EXPECT_FALSE(layer->visible());
    // Rows 230 to 281 take in the whole line with its casing, which spans about 247 to 265, so a
    // leftover square would show as well.
    EXPECT_TRUE(areaIs(picture(), {0, 230, 512, 52}, background));
    layer->setVisible(true);
    settle();
    // Looks at the casing because the middle of the body may be either blue or a green square.
    EXPECT_TRUE(pixelIs(picture(), 256, 256 - 7, kBlack));
}

TEST_F(HostRoute, ShowsHidesRestylesAndOrders) {
    auto route = addBuilt(trip());
    EXPECT_TRUE(route->isShow());
    route->hide();
    settle();
    EXPECT_FALSE(route->isShow());
    EXPECT_TRUE(pixelIs(picture(), 148, 256, background));

    route->setZOrder(7);
    route->show();
    // Replaces the horizontal line with a vertical one down column 256. Pixel (256, 100) lies only
    // on the new line and (148, 256) only on the old one, so the two tell which is drawn. The
    // change takes no callback here, hence the wait on the picture.
    route->changeStyleAndData("trip", {{{at(256, 40), at(256, 472)}, 1}});
    EXPECT_TRUE(runUntil([&] { return picture().at(256, 100) == kBlue; }));
    settle();
    EXPECT_EQ(route->zOrder(), 7);
    EXPECT_TRUE(pixelIs(picture(), 148, 256, background));

    // The layer shows and hides the routes it is given, and passes over IDs it does not hold.
    addBuilt(
        {.routeID = "other", .styleID = "trip", .segments = {{{at(40, 400), at(200, 400)}, 0}}});
    // From here each sampled pixel belongs to one route: (256, 100) to r and (148, 400) to other,
    // which ends at column 200 and never meets r.
    layer->hideRoutes({"r", "missing"});
    settle();
    EXPECT_TRUE(pixelIs(picture(), 256, 100, background));
    EXPECT_TRUE(pixelIs(picture(), 148, 400, kRed));
    layer->hideRoutes({"other"});
    layer->showRoutes({"r", "missing"});
    settle();
    EXPECT_TRUE(pixelIs(picture(), 256, 100, kBlue));
    EXPECT_TRUE(pixelIs(picture(), 148, 400, background));
    layer->showRoutes({"other"});
    settle();
    EXPECT_TRUE(pixelIs(picture(), 148, 400, kRed));
}

// Each refused change has to leave exactly one log line and the old picture, red and blue in their
// first places. The log is captured anew for each case, so the counts do not add up across cases.
TEST_F(HostRoute, AChangeToNoDrawableLineIsRefusedAsAnAddOfItIsAndTheRouteStays) {
    const auto route = addBuilt(trip());
    const Picture before = settle();
    ASSERT_TRUE(pixelIs(before, 148, 256, kRed));
    struct Case {
        const char* fault;
        std::vector<RouteSegment> segments;
    };
    // One point, no segment at all, and two segments that both fall short. The last shows that the
    // message lists every short segment with its number of points, not just the first.
    const std::vector<Case> kCases{
        {"a route needs a segment of at least 2 points, and segment 0 has 1", {{{at(256, 40)}, 1}}},
        {"it has no segment", {}},
        {"a route needs a segment of at least 2 points, and segment 0 has 0, segment 1 has 1",
         {{{}, 0}, {{at(256, 40)}, 1}}},
    };
    for (const Case& change : kCases) {
        SCOPED_TRACE(change.fault);
        const LogCapture log;
        route->changeStyleAndData("trip", change.segments);
        const Picture after = settle();
        EXPECT_EQ(
            log.count(std::string("Invalid RouteSegment. changeStyleAndData refused for route "
                                  "r in layer L: ") +
                      change.fault + "; the route stays as it is"),
            1)
            << testing::PrintToString(log.lines());
        EXPECT_EQ(log.lines().size(), 1U);
        EXPECT_TRUE(route->isShow());
        EXPECT_TRUE(pixelIs(after, 148, 256, kRed));
        EXPECT_TRUE(pixelIs(after, 364, 256, kBlue));
    }
    // A change with one drawable segment is taken, even beside one that cannot be drawn.
    const LogCapture log;
    // Segment 0 has a single point and is passed over; segment 1 runs down column 256 and is drawn
    // in blue. The old line has to go and nothing may be logged.
    route->changeStyleAndData("trip", {{{at(256, 40)}, 0}, {{at(256, 40), at(256, 472)}, 1}});
    EXPECT_TRUE(runUntil([&] { return picture().at(256, 100) == kBlue; }));
    EXPECT_TRUE(pixelIs(settle(), 148, 256, background));
    EXPECT_THAT(log.lines(), testing::IsEmpty());
}

TEST_F(HostRoute, APatternWithoutAnImageIsNamedWithItsStyleSetBeforeTheEnginesLine) {
    const LogCapture log;
    // Index 1 refers to the second pattern added below, the one without an image.
    RouteStyleSet set{.styleSetID = "dotted", .styles = {{{{.width = 12, .patternIndex = 1}}}}};
    set.addPattern({.pattern = solid(8, 8, 0x00FF00FF), .distance = 16});
    set.addPattern({.distance = 16});
    routes().addRouteStyleSet(set);
    // The segments of trip ask for styles 0 and 1, but this set holds one style, which is what
    // brings the second expected line. ElementsAre also fixes the order and allows no further
    // line.
    addBuilt({.routeID = "d", .styleID = "dotted", .segments = trip().segments});
    EXPECT_THAT(log.lines(),
                ElementsAre(testing::HasSubstr("addRouteStyleSet for style set dotted: its pattern "
                                               "1 has no image, so an empty placeholder stands in"),
                            testing::HasSubstr("segment 1's styleIndex, 1, lies past the 1 style "
                                               "of style set \"dotted\", so it draws with the "
                                               "first"),
                            testing::HasSubstr("Image is nil")));
}

// A refused add returns null and also calls back with null. The cases are no segments, a segment
// of one point, and an ID already in use.
TEST_F(HostRoute, RefusesBadOptionsAndMakesUpIDs) {
    LogCapture log;
    std::vector<bool> refused;
    const auto note = [&](const auto& route) { refused.push_back(route == nullptr); };
    EXPECT_EQ(layer->addRoute({.styleID = "trip"}, note), nullptr);
    EXPECT_EQ(layer->addRoute({.styleID = "trip", .segments = {{{at(1, 1)}, 0}}}, note), nullptr);
    addBuilt(trip());
    EXPECT_EQ(layer->addRoute(trip(), note), nullptr);
    // Nothing runs the loop between the third add and this check, so its callback has to come
    // before addRoute returns.
    EXPECT_THAT(refused, ElementsAre(true, true, true));
    EXPECT_TRUE(log.contains("Invalid RouteSegment."));
    EXPECT_TRUE(log.contains("Route ID already exists."));

    EXPECT_EQ(addBuilt(trip(std::nullopt))->routeID(), "agrL0");
    // Takes an ID the layer would make up itself. With agrL0 and agrL2 in use, the next two made
    // up are agrL1 and then agrL3, stepping over the one taken.
    addBuilt(trip("agrL2"));
    EXPECT_EQ(layer->addRoute(trip(std::nullopt))->routeID(), "agrL1");
    EXPECT_EQ(layer->addRoute(trip(std::nullopt))->routeID(), "agrL3");
    // Adding a layer under an ID in use gives back the layer that is there, and its order stays 1
    // rather than becoming 99.
    EXPECT_EQ(routes().addRouteLayer("L", 99), layer);
    EXPECT_EQ(layer->zOrder(), 1);
}

TEST_F(HostRoute, RemovalsCallBackPerRouteAndLeaveHandlesInert) {
    auto a = addBuilt(trip("a"));
    auto b = addBuilt(trip("b"));
    int called = 0;
    // Two of the three IDs are held, so the callback runs twice. The unknown ID in the next call
    // would add 100 if it called back, so a total of 2 rules out both a missed and a surplus call.
    layer->removeRoutes({"a", "nothing", "b"}, [&] { ++called; });
    layer->removeRoute("gone", [&] { called += 100; });
    settle();
    EXPECT_EQ(called, 2);
    EXPECT_TRUE(pixelIs(picture(), 148, 256, background));
    // When none of the IDs is held the answer is nullopt, not an empty list.
    EXPECT_EQ(layer->getRoutes({"a", "b"}), std::nullopt);
    EXPECT_FALSE(a->isShow());
    a->show();
    settle();
    EXPECT_TRUE(pixelIs(picture(), 148, 256, background));

    // A cleared layer forgets its routes, so the IDs are free and old handles act on no new route.
    auto c = addBuilt(trip("c"));
    layer->clearAllRoutes();
    settle();
    EXPECT_TRUE(layer->getAllRoutes().empty());
    auto again = addBuilt(trip("c"));
    ASSERT_NE(again, nullptr);
    // Both handles carry the ID c, but this one belongs to the cleared route; acting by ID alone
    // would hide the new one.
    c->hide();
    settle();
    EXPECT_TRUE(again->isShow());
    EXPECT_TRUE(pixelIs(picture(), 148, 256, kRed));
}

TEST_F(HostRoute, RemovedLayerAndViewSendNothing) {
    auto route = addBuilt(trip());
    routes().removeRouteLayer("L");
    settle();
    EXPECT_TRUE(pixelIs(picture(), 148, 256, background));
    EXPECT_EQ(routes().getRouteLayer("L"), nullptr);
    EXPECT_EQ(layer->addRoute(trip("x")), nullptr);
    EXPECT_FALSE(layer->visible());
    EXPECT_FALSE(route->isShow());

    // The ID is free again, and it gives a new object; the old layer handle does not come back to
    // life.
    auto fresh = routes().addRouteLayer("L", 1);
    EXPECT_NE(fresh, layer);
    auto kept = fresh->addRoute(trip(std::nullopt));
    EXPECT_EQ(kept->routeID(), "agrL0");
    settle();
    controller().removeView(kMapName);
    settle();
    // After the view is gone the handle can still be called: show changes nothing, and the reads
    // give false and 0.
    kept->show();
    EXPECT_FALSE(kept->isShow());
    EXPECT_EQ(kept->zOrder(), 0);
}

TEST_F(HostRoute, AStyleSetNeverAddedIsRefusedByAddAndChangeAndTheRouteStays) {
    const auto route = addBuilt(trip());
    const LogCapture log;
    int refused = 0;
    RouteOptions unknown = trip("n");
    unknown.styleID = "nope";
    // A null callback counts 1 and a built route 100, so the total of 1 means one refusal and
    // nothing built.
    EXPECT_EQ(layer->addRoute(unknown, [&](const auto& made) { refused += made ? 100 : 1; }),
              nullptr);
    route->changeStyleAndData("nope", trip().segments);
    const Picture& after = settle();

    EXPECT_EQ(refused, 1);
    EXPECT_EQ(log.count("addRoute refused in layer L for n: style set \"nope\" has not been "
                        "added; nothing is added"),
              1);
    EXPECT_EQ(log.count("changeStyleAndData refused for route r in layer L: style set \"nope\" "
                        "has not been added; the route stays as it is"),
              1);
    EXPECT_EQ(log.lines().size(), 2U) << testing::PrintToString(log.lines());
    EXPECT_EQ(layer->getRoute("n"), nullptr);
    EXPECT_TRUE(route->isShow());
    EXPECT_TRUE(pixelIs(after, 148, 256, kRed));
    EXPECT_TRUE(pixelIs(after, 364, 256, kBlue));
}

// Runs each call on an object whose route, layer or view has been removed, and expects one warning
// that starts with the name of the call and ends with the reason. The names in the tables are
// therefore part of the expected text.
TEST_F(HostRoute, CallsOnARemovedRouteOrOneOfARemovedLayerOrViewAreRefusedWithOneWarning) {
    using RouteCall = std::pair<const char*, std::function<void(Route&)>>;
    using LayerCall = std::pair<const char*, std::function<void(RouteLayer&)>>;
    // Worked out while the view still exists, because trip asks the map for its positions and the
    // last round removes it.
    const auto segments = trip().segments;
    const std::vector<RouteCall> routeCalls{
        {"show", [](Route& route) { route.show(); }},
        {"hide", [](Route& route) { route.hide(); }},
        {"changeStyleAndData", [&](Route& route) { route.changeStyleAndData("trip", segments); }},
        {"setZOrder", [](Route& route) { route.setZOrder(4); }},
    };
    const std::vector<LayerCall> layerCalls{
        {"setVisible", [](RouteLayer& layer) { layer.setVisible(false); }},
        {"removeRoute", [](RouteLayer& layer) { layer.removeRoute("r"); }},
        {"removeRoutes", [](RouteLayer& layer) { layer.removeRoutes({"r"}); }},
        {"showRoutes", [](RouteLayer& layer) { layer.showRoutes({"r"}); }},
        {"hideRoutes", [](RouteLayer& layer) { layer.hideRoutes({"r"}); }},
        {"clearAllRoutes", [](RouteLayer& layer) { layer.clearAllRoutes(); }},
    };
    struct Removal {
        const char* what;
        std::function<void()> remove;
        std::string routeFault;
        // Left empty when the layer outlives the removal; the layer calls are then skipped, as
        // they would not be refused.
        std::string layerFault;
    };
    std::shared_ptr<ZarvoMap> held;
    const std::string again = "; add it again and use the object that it gives";
    const std::string viewAgain = "; add the view again and use the object that it gives";
    // The view has to come last: each round begins by adding a route to the map, and nothing here
    // adds the view again.
    const Removal removals[] = {
        {"the route", [&] { layer->removeRoute("r"); }, "it has been removed" + again, ""},
        {"the layer", [&] { routes().removeRouteLayer("L"); },
         "its layer has been removed; add the layer again and use the object that it gives",
         "the layer has been removed" + again},
        // The host still holds the view's object, as it holds the route.
        {"the view",
         [&] {
             held = controller().getView<ZarvoMap>(kMapName);
             controller().removeView(kMapName);
         },
         "its view " + std::string(kMapName) + " has been removed" + viewAgain,
         "its view " + std::string(kMapName) + " has been removed" + viewAgain},
    };
    for (const auto& [what, remove, routeFault, layerFault] : removals) {
        SCOPED_TRACE("after removing " + std::string(what));
        // After the round that removed the layer, the fixture's handle is the dead one, so it is
        // replaced before the next route is added.
        if (!routes().getRouteLayer("L")) layer = routes().addRouteLayer("L", 1);
        const auto route = addBuilt(trip());
        remove();
        settle();
        const auto expectOne = [&](const std::string& warning, const LogCapture& log) {
            EXPECT_EQ(log.count(warning), 1) << testing::PrintToString(log.lines());
            // Counts warnings of any text, so a second one in other words fails too.
            EXPECT_EQ(log.count("[W]"), 1) << testing::PrintToString(log.lines());
        };
        for (const auto& [call, make] : routeCalls) {
            SCOPED_TRACE(call);
            const LogCapture log;
            make(*route);
            expectOne(std::string(call) + " refused for route r in layer L: " + routeFault, log);
        }
        if (!layerFault.empty()) {
            for (const auto& [call, make] : layerCalls) {
                SCOPED_TRACE(call);
                const LogCapture log;
                make(*layer);
                expectOne(std::string(call) + " refused for layer L: " + layerFault, log);
            }
        }
        // Reading a removed route gives plain defaults and, unlike the calls above, logs nothing.
        const LogCapture log;
        EXPECT_FALSE(route->isShow());
        EXPECT_EQ(route->zOrder(), 0);
        EXPECT_TRUE(log.lines().empty()) << testing::PrintToString(log.lines());
    }
}

// A layer built directly, without a manager, still stores routes, makes up IDs from its own name
// and finds them again. With no view to draw on, the callback stays uncalled and the picture
// unchanged.
TEST_F(HostRoute, LayerOfNoViewKeepsRoutesAndSendsNothing) {
    RouteLayer loose("loose", 3);
    bool called = false;
    auto route = loose.addRoute(trip(std::nullopt), [&](const auto&) { called = true; });
    ASSERT_NE(route, nullptr);
    EXPECT_EQ(route->routeID(), "agrloose0");
    EXPECT_EQ(loose.getRoute("agrloose0"), route);
    EXPECT_FALSE(loose.visible());
    settle();
    EXPECT_FALSE(called);
    EXPECT_TRUE(pixelIs(picture(), 148, 256, background));
    Route alone("a", "loose");
    alone.show();
    EXPECT_FALSE(alone.isShow());
}

TEST_F(HostRoute, SurvivesAConfigurationSwitch) {
    // The configuration has to be served before the map is told to switch to its name.
    serveConfig("other", configDocument(R"({"id": "nothing", "type": "nothing"})"));
    addBuilt(trip());
    map().changeViewInfoName("other");
    settle();
    EXPECT_TRUE(runUntil([&] { return picture().at(148, 256) == kRed; }));
    EXPECT_TRUE(pixelIs(picture(), 364, 256, kBlue));
}

TEST_F(HostRoute, ASegmentTakesItsOwnStylePastTheTwoHundredFiftySixth) {
    // The index was kept in one byte: 256 drew in style 0.
    RouteStyleSet many{.styleSetID = "many"};
    // Runs to 256 inclusive, which makes 257 styles. Only the last is blue, so a segment that fell
    // back to any other would show red.
    for (int i = 0; i <= 256; ++i) {
        const UIColor color = UIColor::fromRGB(i == 256 ? 0x0000FF : 0xFF0000);
        many.addStyle(RouteStyle{{{.width = 12, .color = color}}});
    }
    routes().addRouteStyleSet(many);
    addBuilt({.routeID = "r", .styleID = "many", .segments = {{{at(40, 256), at(472, 256)}, 256}}})
        ->show();
    const Picture& shown = settle();
    // The streamed part is evaluated only on failure: it writes the picture to disk, and the comma
    // operator passes an empty text to the message.
    EXPECT_TRUE(pixelIs(shown, 256, 256, kBlue)) << (shown.writePng("/tmp/w13_many.png"), "");
}

TEST_F(HostRoute, ALineWiderThanCanBeDrawnIsDrawnAtTheWidestWithOneWarningNamingItsStyle) {
    struct Case {
        std::uint64_t width;
        std::uint64_t strokeWidth;
    };
    // Body and outlines past one byte once wrapped: 256 drew nothing, 300 drew 44 pixels, a
    // body of 200 with outlines of 30 drew 4.
    for (const Case& c : {Case{256, 0}, Case{300, 0}, Case{200, 30}}) {
        // Names both the style set and the route, as in wide200_30, so the warning can be matched
        // to its case.
        const std::string id =
            "wide" + std::to_string(c.width) + "_" + std::to_string(c.strokeWidth);
        SCOPED_TRACE(id);
        const LogCapture log;
        routes().addRouteStyleSet({.styleSetID = id,
                                   .styles = {RouteStyle{{{.width = c.width,
                                                           .color = UIColor::fromRGB(0xFF0000),
                                                           .strokeWidth = c.strokeWidth,
                                                           .strokeColor = UIColor::black()}}}}});
        const auto route = addBuilt(
            {.routeID = id, .styleID = id, .segments = {{{at(40, 256), at(472, 256)}, 0}}});
        route->show();
        const Picture& shown = settle();
        // Counts each row of column 256 that differs from the background by more than the
        // tolerance, so body and outlines are measured as one width.
        int drawn = 0;
        for (int y = 0; y < shown.height(); ++y)
            drawn += !isNear(shown.at(256, y), background, 8);
        EXPECT_NEAR(drawn, 255, 3) << (shown.writePng("/tmp/w13_" + id + ".png"), "");
        EXPECT_EQ(log.count("route style " + id + " look 0 from level 0: a body of " +
                            std::to_string(c.width)),
                  1)
            << testing::PrintToString(log.lines());
        EXPECT_EQ(log.count("passes the widest line that can be drawn, 255 pixels"), 1);
        // Taken away so that the next width is measured against an empty column.
        layer->removeRoute(id);
        settle();
    }
}

}  // namespace
}  // namespace zarvo::test
