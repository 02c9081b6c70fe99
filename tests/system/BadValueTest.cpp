/*
 * Hands the map numbers it cannot use (NaN, infinite, negative, or past a limit) through its
 * camera, labels, widgets, dim screen and routes, and checks what becomes of them. A test sets up
 * a known state, makes the wrong call while a LogCapture listens, and then compares the log, the
 * getters and often the drawn picture with that state. Some values are refused and the old ones
 * stay, while others are replaced by one the map can take. Pictures and positions are read after
 * settle(), so that a pending change has had its chance to show. Cases in a table share one map,
 * so a refused call must leave it as the next case expects.
 */
#include <cmath>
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

// Longitude comes first, then latitude, both in degrees.
constexpr MapPoint kPlace{127.0, 37.5};
// The middle of a view of 256 x 256 points whose origin is at 0, 0. After a test changes the view
// rect, this point is the middle again only once that size and origin are restored.
constexpr CGPoint kCentre{128, 128};
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
/// Widget and icon sides in pixels.
constexpr int kSide = 20;

// Fills a square with one colour, four bytes to a pixel in the order red, green, blue, alpha. A
// side of 20 gives 400 pixels and 1600 bytes, which is the size fromRGBA is told to expect through
// the two sides.
UIImage solid(int side, image::Color color) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < side * side; ++i) {
        rgba.insert(rgba.end(),
                    {color.getRed(), color.getGreen(), color.getBlue(), color.getAlpha()});
    }
    return *UIImage::fromRGBA(side, side, rgba);
}

/// A host that hands numbers that are not finite, or lie beyond what the map takes, to the calls
/// that take them, on an empty map over `kPlace`.
class BadValues : public HostTest {
protected:
    // Brings the camera to `kPlace` at level 15 with no tilt, and lets that move finish before the
    // test body runs. Otherwise its effects could fall into a test's first LogCapture or picture.
    BadValues() {
        map().moveCamera(CameraUpdate::makeWithTarget(kPlace, 15, 0, 0, map()));
        settle();
    }

    /// The place at the middle of the view.
    GeoCoordinate centre() { return map().getPosition(kCentre).wgsCoord(); }

    /// Where the red square is drawn, after the map has come to rest.
    std::optional<Picture::Rect> red() {
        // An empty result means that no red was found. The picture is then written out for a look
        // at what was drawn instead, which also happens in the tests that expect no red.
        const auto bounds = settle().boundsOf(kRed);
        if (!bounds) picture().writePng("/tmp/bad_value.png");
        return bounds;
    }
};

// Refused margins must not hold up the camera: a move asked for right after them still arrives and
// still calls back.
TEST_F(BadValues, MarginsThatAreNotFiniteOrLeaveNoViewAreRefusedAndTheCameraStillLands) {
    struct Case {
        UIEdgeInsets margins;
        const char* fault;
    };
    // A margin has to be finite, may not be so negative that it reaches past what is allowed, and
    // must leave some view over. In the last case 200 + 100 is taken from a width of 256, which
    // leaves -44. The fourth case has two bad margins, yet the single line expected names the top
    // one.
    const std::vector<Case> kCases{
        {{.left = kInf}, "its left margin, inf points, is not finite"},
        {{.top = kNaN}, "its top margin, nan points, is not finite"},
        {{.bottom = -1e9}, "its bottom margin, -1e+09 points, is negative and would reach past"},
        {{.top = -200, .left = -300},
         "its top margin, -200 points, is negative and would reach past"},
        {{.left = 200, .right = 100}, "the margins leave -44 x 256 points of the view's 256 x 256"},
    };
    const MapPoint target{127.01, 37.51};
    for (const Case& misuse : kCases) {
        SCOPED_TRACE(misuse.fault);
        // Made anew for each case, so the counts below cover this case's calls alone.
        const LogCapture log;
        map().setMargins(misuse.margins);
        bool called = false;
        // From the second case on the camera already stands at the target, so `called` is then
        // what tells that the move was carried out.
        map().moveCamera(CameraUpdate::makeWithTarget(target, 15, 0, 0, map()),
                         [&] { called = true; });
        settle();
        EXPECT_EQ(log.count("setMargins refused on view map: " + std::string(misuse.fault)), 1);
        EXPECT_EQ(log.count("the margins stay as they were"), 1);
        // Counts the word by itself, so a second refusal with other wording, such as one from
        // moveCamera, would fail here.
        EXPECT_EQ(log.count("refused"), 1);
        EXPECT_EQ(map().margins(), UIEdgeInsets{});
        EXPECT_TRUE(called);
        EXPECT_NEAR(centre().longitude, 127.01, 1e-4);
        EXPECT_NEAR(centre().latitude, 37.51, 1e-4);
    }
    // Margins that leave room are still taken.
    map().setMargins({.left = 100});
    settle();
    EXPECT_EQ(map().margins(), (UIEdgeInsets{.left = 100}));
}

// Both the stored values and the drawn square have to survive each bad call, whether it sets a
// value at once or starts a movement.
TEST_F(BadValues, APoisOffsetOrAngleThatIsNotFiniteIsRefusedAndThePoiStaysDrawn) {
    const auto labels = map().getLabelManager();
    labels->addPoiStyle(
        {.styleID = "red", .styles = {{.iconStyle = {.symbol = solid(kSide, kRed)}}}});
    const auto poi =
        labels->addLabelLayer({.layerID = "places"})->addPoi({.styleID = "red"}, kPlace);
    // Values other than zero, so that a refusal that reset the offset or the angle would be told
    // apart from one that kept them.
    poi->setPixelOffset({4, 2});
    poi->setOrientation(0.5);
    poi->show();
    const auto drawn = red();
    // Without a square here, the later comparison of red() with `drawn` could hold between two
    // empty results and prove nothing.
    ASSERT_TRUE(drawn);

    struct Case {
        const char* line;
        std::function<void(Poi&)> call;
    };
    const std::vector<Case> kCases{
        {"setPixelOffset refused for POI",
         [](Poi& p) {
             p.setPixelOffset({kNaN, 0});
         }},
        {"setPixelOffset refused for POI",
         [](Poi& p) {
             p.setPixelOffset({0, -kInf});
         }},
        {"setOrientation refused for POI", [](Poi& p) { p.setOrientation(kNaN); }},
        {"setOrientation refused for POI", [](Poi& p) { p.setOrientation(kInf); }},
        {"rotateAt refused for POI", [](Poi& p) { p.rotateAt(kNaN, 100); }},
        {"moveAndRotateOnPath refused for POI",
         [](Poi& p) {
             // The path itself is sound; the angle is the one bad argument, so the refusal must
             // come from checking the angle as well as the points.
             p.moveAndRotateOnPath({kPlace, {127.001, 37.5}}, kNaN, 100);
         }},
    };
    for (const Case& misuse : kCases) {
        SCOPED_TRACE(misuse.line);
        const LogCapture log;
        misuse.call(*poi);
        // Comes before the log and the getters because red() settles the map first, which gives an
        // animation started by mistake time to show.
        EXPECT_EQ(red(), drawn);
        // The POI was added without an itemID of its own, so the expected line is put together
        // from the one it reports.
        EXPECT_EQ(log.count(std::string(misuse.line) + " " + poi->itemID() + " of layer places: "),
                  1);
        EXPECT_EQ(log.count("is not finite"), 1);
        EXPECT_EQ(poi->pixelOffset(), (CGPoint{4, 2}));
        EXPECT_DOUBLE_EQ(poi->orientation(), 0.5);
    }
}

TEST_F(BadValues, WidgetPositionsAndAnglesThatAreNotFiniteAreRefusedAndTheWidgetStays) {
    // The red square is a child of the sprite, so where red is drawn tells where the sprite stands
    // and how it is turned.
    const auto sprite = SpriteGui::create("mark");
    const auto image = GuiImage::create("square");
    image->setImage(solid(kSide, kRed));
    image->setImageSize({kSide, kSide});
    sprite->addChild(image);
    sprite->setPosition({10, 20});
    map().getGuiManager()->spriteGuiLayer()->addSpriteGui(sprite);
    // Shown so that the picture holds them too: a compass or scale bar moved by a refused call
    // would change pixels that red() does not look at.
    map().showCompass();
    map().showScaleBar();
    const auto drawn = red();
    ASSERT_TRUE(drawn);
    // Kept as a separate object, since picture() is asked again after later frames.
    const Picture before = picture();

    struct Case {
        const char* line;
        std::function<void()> call;
    };
    // One bad coordinate is enough to refuse the whole position, as in (0, -inf), and the line
    // quotes both coordinates as they were given.
    const std::vector<Case> kCases{
        {"setPosition refused for sprite mark: its position (nan, 0)",
         [&] {
             sprite->setPosition({kNaN, 0});
         }},
        {"setPosition refused for sprite mark: its position (inf, 0)",
         [&] {
             sprite->setPosition({kInf, 0});
         }},
        {"setPosition refused for sprite mark: its position (0, -inf)",
         [&] {
             sprite->setPosition({0, -kInf});
         }},
        {"setOrientation refused for sprite mark: its orientation, nan rad",
         [&] { sprite->setOrientation(kNaN); }},
        {"setOrientation refused for sprite mark: its orientation, inf rad",
         [&] { sprite->setOrientation(kInf); }},
        {"setCompassPosition refused on view map: the compass's position (nan, nan)",
         [&] {
             map().setCompassPosition({}, {kNaN, kNaN});
         }},
        {"setScaleBarPosition refused on view map: the scale bar's position (inf, 3)",
         [&] {
             map().setScaleBarPosition({}, {kInf, 3});
         }},
    };
    for (const Case& misuse : kCases) {
        SCOPED_TRACE(misuse.line);
        const LogCapture log;
        misuse.call();
        EXPECT_EQ(red(), drawn);
        EXPECT_EQ(log.count(misuse.line), 1);
        EXPECT_EQ(log.count("refused"), 1);
        EXPECT_EQ(sprite->position(), (CGPoint{10, 20}));
        EXPECT_EQ(sprite->orientation(), 0);
        // Compares a grid of every seventh pixel with the earlier picture, which covers the
        // compass and the scale bar. For a width of 256, x runs 0, 7, ... 252, which makes 37
        // columns.
        for (int y = 0; y < before.height(); y += 7) {
            for (int x = 0; x < before.width(); x += 7) {
                ASSERT_TRUE(isNear(picture().at(x, y), before.at(x, y))) << x << "," << y;
            }
        }
    }
}

// Two rules meet here: a channel that is not finite refuses the whole colour, while finite
// channels outside 0 to 1 are brought to the nearer end one by one.
TEST_F(BadValues, ADimColourThatIsNotFiniteIsRefusedAndOneOutOfRangeIsHeldWithALine) {
    const image::Color bare = background();
    const auto dim = map().dimScreen();
    dim->setEnabled(true);
    dim->setColor({0, 0, 1, 0.5});
    const image::Color dimmed = settle().at(3, 3);
    // The dimmed and the bare pixel have to differ, or the later comparisons with `dimmed` would
    // also pass with no dimming at all.
    ASSERT_FALSE(isNear(dimmed, bare));
    {
        // The inner block ends this capture before the next one starts, so each call is counted on
        // its own.
        const LogCapture log;
        // Three channels are out of range as well, but the NaN decides: nothing is clamped and the
        // old blue stays.
        dim->setColor({kNaN, 2, -1, 5});
        EXPECT_EQ(log.count("setColor refused for the dim screen: its colour (nan, 2, -1, 5) is "
                            "not finite; it keeps its colour"),
                  1);
        EXPECT_EQ(dim->color(), (UIColor{0, 0, 1, 0.5}));
        EXPECT_TRUE(isNear(settle().at(3, 3), dimmed));
    }
    const LogCapture log;
    // The same colour without the NaN: 0 stays, 2 becomes 1, -1 becomes 0 and an alpha of 5
    // becomes 1. At full alpha the pixel below is plain green, with nothing of the map showing
    // through.
    dim->setColor({0, 2, -1, 5});
    EXPECT_EQ(log.count("setColor for the dim screen: its colour (0, 2, -1, 5) has channels "
                        "outside 0 to 1 and stands for (0, 1, 0, 1)"),
              1);
    EXPECT_EQ(dim->color(), (UIColor{0, 1, 0, 1}));
    EXPECT_TRUE(isNear(settle().at(3, 3), kGreen));
}

TEST_F(BadValues, CanShowRefusesNoPointsAndAWeightThatIsNotAPositiveNumber) {
    const std::vector<MapPoint> two{kPlace, {127.001, 37.501}};
    // The same points at the same level give true with the default weight, so the false answers
    // for `two` below are due to the weight.
    ASSERT_TRUE(map().canShow(two, 15));
    struct Case {
        std::vector<MapPoint> points;
        float weight;
        const char* fault;
    };
    const std::vector<Case> kCases{
        {{}, 1, "it has 0 points, and at least 1 are needed"},
        {two, std::numeric_limits<float>::quiet_NaN(), "its weight, nan, is not a positive"},
        {two, -2, "its weight, -2, is not a positive"},
        {{kPlace}, std::numeric_limits<float>::infinity(), "its weight, inf, is not a positive"},
    };
    for (const Case& misuse : kCases) {
        SCOPED_TRACE(misuse.fault);
        const LogCapture log;
        EXPECT_FALSE(map().canShow(misuse.points, 15, misuse.weight));
        EXPECT_EQ(log.count("canShow refused on view map: " + std::string(misuse.fault)), 1);
        EXPECT_EQ(log.count("it answers false"), 1);
    }
}

// A tilt out of range is not refused. The move goes ahead with the nearest tilt the camera takes,
// and a line says so.
TEST_F(BadValues, ATiltBeyondTheCamerasLimitsIsHeldThereWithALine) {
    struct Case {
        double tilt;
        const char* line;
        double held;
    };
    // The upper limit, 0.9424778 rad, is 54 degrees; the log rounds it to 0.942. The lower limit
    // is 0, so -1 is held there.
    const std::vector<Case> kCases{
        {3.0,
         "moveCamera on view map: the tilt 3 rad lies above the most the camera takes, "
         "0.942 rad, and stands for it",
         0.9424778},
        {-1,
         "moveCamera on view map: the tilt -1 rad lies below the least the camera takes, 0 "
         "rad, and stands for it",
         0},
    };
    for (const Case& misuse : kCases) {
        SCOPED_TRACE(misuse.line);
        const LogCapture log;
        map().moveCamera(CameraUpdate::makeWithTarget(kPlace, 15, 0, misuse.tilt, map()));
        settle();
        EXPECT_EQ(log.count(misuse.line), 1);
        EXPECT_NEAR(map().tiltAngle(), misuse.held, 1e-4);
    }
    // 0.5 rad lies between the two limits, so the move must not be remarked on.
    const LogCapture log;
    map().moveCamera(CameraUpdate::makeWithTarget(kPlace, 15, 0, 0.5, map()));
    settle();
    EXPECT_EQ(log.count("tilt"), 0);
}

// Small sizes and negative ones part ways: below one point a side is raised to 1 without a log
// line, while a negative side refuses the whole rect.
TEST_F(BadValues, AViewRectUnderAPointBecomesOnePointAndANegativeOneIsRefused) {
    struct Case {
        CGSize size;
        CGSize stored;
    };
    // Each side is raised on its own, so 0.25 x 80 becomes 1 x 80 and the 80 is left alone.
    const std::vector<Case> kCases{
        {{0.5, 0}, {1, 1}},
        {{0, 0}, {1, 1}},
        {{0.25, 80}, {1, 80}},
    };
    for (const Case& small : kCases) {
        SCOPED_TRACE(small.size.width);
        const LogCapture log;
        map().setViewRect({.origin = {3, 4}, .size = small.size});
        settle();
        EXPECT_EQ(log.count("setViewRect"), 0);
        EXPECT_EQ(map().viewRect(), (CGRect{{3, 4}, small.stored}));
    }
    const LogCapture log;
    // The height of 10 would be fine alone. As the width is negative nothing is taken over, and
    // the rect below is still the one that the last case of the loop left.
    map().setViewRect({.size = {-1, 10}});
    EXPECT_EQ(log.count("setViewRect refused for map: its size, -1 x 10 points, is negative"), 1);
    EXPECT_EQ(map().viewRect(), (CGRect{{3, 4}, {1, 80}}));
    // Leaves out the origin, which goes back to 0, 0, so that kCentre is the middle of the view
    // again. The place there is still 127.0, so the shrinking did not carry the camera away.
    map().setViewRect({.size = {256, 256}});
    settle();
    EXPECT_NEAR(centre().longitude, 127.0, 1e-4);
}

TEST_F(BadValues, AMapViewsDescriptionIsTheDescriptionOfAMapView) {
    const MapviewInfo info{.viewName = "second", .viewInfoName = "map", .enabledInitially = false};
    // The copy is a plain ViewInfo, so the checks show that the names, the map type and the
    // disabled start all survive the conversion. The appName was not set and comes from the
    // default.
    const ViewInfo view = info;
    EXPECT_EQ(view.viewName, "second");
    EXPECT_EQ(view.appName, "zarvomap");
    EXPECT_EQ(view.viewInfoName, "map");
    EXPECT_EQ(view.viewInfoType, ViewInfoType::map);
    EXPECT_FALSE(view.enabledInitially);
    EXPECT_EQ(MapviewInfo::viewInfoType, ViewInfoType::map);
    // Takes both kinds in one list. Nothing is checked after it: the call has to compile and
    // return.
    controller().setMapConfigs({info, ViewInfo{.viewName = "third"}});
}

// Values that the map used to take without a word, each now refused with one line that names the
// call and the value.
TEST_F(BadValues, ValuesThatCannotBeMetAreRefusedWithOneLine) {
    const auto labels = map().getLabelManager();
    labels->addPoiStyle(
        {.styleID = "red", .styles = {{.iconStyle = {.symbol = solid(kSide, kRed)}}}});
    const auto poi = labels->addLabelLayer({.layerID = "places"})
                         ->addPoi({.itemID = "cafe", .styleID = "red"}, kPlace);
    const auto routes = map().getRouteManager();
    PerLevelRouteStyle look{.width = 8, .color = UIColor::fromRGB(0x0000FF)};
    routes->addRouteStyleSet({.styleSetID = "three", .styles = {{{look}}, {{look}}, {{look}}}});
    const auto trips = routes->addRouteLayer("trips", 1);
    const std::vector<MapPoint> line{kPlace, {127.001, 37.5}};
    settle();
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* line;
    };
    // `name` labels the trace, and `line` may be just the beginning of the log line, since count()
    // looks for the text within it.
    const std::vector<Case> kCases{
        {"frame rate", [&] { container()->setPreferredFPS(-1); },
         "setPreferredFPS refused: its frame rate, -1, is negative; it stays 60"},
        {"NaN radius",
         [&] { EXPECT_FALSE(labels->addLodLabelLayer({.layerID = "far", .radius = NAN})); },
         "addLodLabelLayer refused for layer far: its radius, nan, is not a finite number of "
         "pixels of at least 0; nothing is added"},
        {"negative radius",
         [&] { EXPECT_FALSE(labels->addLodLabelLayer({.layerID = "near", .radius = -100})); },
         "addLodLabelLayer refused for layer near: its radius, -100, is not a finite number"},
        {"empty path", [&] { poi->moveOnPath({}, 100); },
         "moveOnPath refused for POI cafe in layer places: its path has no point; the POI stays "
         "where it is"},
        {"empty path, turning", [&] { poi->moveAndRotateOnPath({}, 0, 100); },
         "moveAndRotateOnPath refused for POI cafe in layer places: its path has no point"},
        {"route width",
         [&] {
             // The width of 0 gets the style set refused, so the route that then asks for "thin"
             // finds no such set and is not added either.
             routes->addRouteStyleSet({.styleSetID = "thin", .styles = {{{{.width = 0}}}}});
             EXPECT_FALSE(trips->addRoute({.styleID = "thin", .segments = {{.points = line}}}));
         },
         "addRouteStyleSet refused for style set thin: its style 0's look 0's width is 0, and a "
         "route needs 1 pixel; nothing is added"},
    };
    for (const Case& misuse : kCases) {
        SCOPED_TRACE(misuse.name);
        const LogCapture log;
        misuse.call();
        settle();
        EXPECT_EQ(log.count(misuse.line), 1);
        // Holds after the two empty paths and after the calls that have nothing to do with the
        // POI.
        EXPECT_NEAR(poi->position().wgsCoord().longitude, kPlace.wgsCoord().longitude, 1e-9);
    }
}

// A segment whose style index lies past its style set draws with the set's first style, and the
// host is told.
TEST_F(BadValues, AStyleIndexPastTheStyleSetIsToldAndDrawsWithTheFirstStyle) {
    const auto routes = map().getRouteManager();
    const auto look = [](std::uint32_t rgb) {
        return RouteStyle{{{.width = 16, .color = UIColor::fromRGB(rgb)}}};
    };
    // Red, green and blue stand at index 0, 1 and 2, so the colour drawn tells which style was
    // used: red means the first.
    routes->addRouteStyleSet(
        {.styleSetID = "three", .styles = {look(0xFF0000), look(0x00FF00), look(0x0000FF)}});
    const auto trips = routes->addRouteLayer("trips", 1);
    const std::vector<MapPoint> line{{126.999, 37.5}, {127.001, 37.5}};
    const LogCapture log;
    const auto route = trips->addRoute(
        {.routeID = "r", .styleID = "three", .segments = {{.points = line, .styleIndex = 99}}});
    ASSERT_TRUE(route);
    EXPECT_TRUE(red());
    // 3 is the smallest index past a set of three, the edge where a check that is off by one would
    // show.
    route->changeStyleAndData("three", {{.points = line, .styleIndex = 3}});
    EXPECT_TRUE(red());
    // The last valid index: the route turns blue, and the missing red shows that falling back to
    // the first style has ended.
    route->changeStyleAndData("three", {{.points = line, .styleIndex = 2}});
    EXPECT_FALSE(red());
    EXPECT_EQ(log.count("addRoute for route r in layer trips: segment 0's styleIndex, 99, lies "
                        "past the 3 styles of style set \"three\", so it draws with the first"),
              1);
    EXPECT_EQ(log.count("changeStyleAndData for route r in layer trips: segment 0's styleIndex, "
                        "3, lies past the 3 styles"),
              1);
    // One line for 99 and one for 3; index 2 must add none.
    EXPECT_EQ(log.count("[W]"), 2);
}

// A POI of a style that has not been added is added, with one line: it draws nothing until it is
// given a style that has.
TEST_F(BadValues, APoiOfAStyleNotAddedIsToldAndDrawsOnceItGetsOne) {
    const auto labels = map().getLabelManager();
    const auto layer = labels->addLabelLayer({.layerID = "places"});
    const LogCapture log;
    const auto poi = layer->addPoi({.itemID = "cafe", .styleID = "red"}, kPlace);
    // Two POIs in a single call share one line, which gives their number instead of naming them.
    layer->addPois({.styleID = "red"}, {kPlace, kPlace});
    // Asked for while there is nothing to draw. There is no second show() below, so the POI has to
    // remember it until changeStyle.
    poi->show();
    EXPECT_FALSE(red());
    EXPECT_EQ(log.count("addPoi in layer places for cafe: style \"red\" has not been added; the "
                        "POI is added and draws nothing until changeStyle gives it a style that "
                        "has been added"),
              1);
    EXPECT_EQ(log.count("addPois in layer places: style \"red\" has not been added; 2 POIs are "
                        "added and draw nothing"),
              1);
    labels->addPoiStyle(
        {.styleID = "red", .styles = {{.iconStyle = {.symbol = solid(kSide, kRed)}}}});
    poi->changeStyle("red");
    EXPECT_TRUE(red());
}

using AppKey = HostTest;

// Uses the plain host because the constructor of BadValues already calls map() and settles, which
// would put the start before both the key and the LogCapture below.
TEST_F(AppKey, AStartWithoutAnAppKeyIsToldOnce) {
    // Has to come before the first use of map() in this test, as the key is looked up when the
    // engine starts.
    Bundle::mainBundle().setValue(kAppKey, "");
    const LogCapture log;
    map();
    settle();
    EXPECT_EQ(log.count("initEngine: the main bundle has no ZARVO_APP_KEY, so the map server is "
                        "asked for the map without an app key"),
              1);
}

}  // namespace
}  // namespace zarvo::test
