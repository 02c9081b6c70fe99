/*
 * Draws routes in a rendered view and checks single pixels, colour counts and callbacks. The
 * fixture waits for the view to be set up, adds one layer and registers a style with three looks,
 * which segments choose by index. Routes are laid out in pixel positions converted to ground
 * points, so expected colours can be read straight from the picture. Building a route takes time
 * and ends with a callback; most tests wait for it before drawing, while others remove or change
 * routes during the build.
 */
#include <gmock/gmock.h>

#include "tests/support/MapViewTest.h"
#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/api/MapCameraManager.h"
#include "zarvo/app/api/MapRouteManager.h"
#include "zarvo/image/ImageData.h"

namespace zarvo::app::api::route {
namespace {

using style::RouteMultiStyleDatas;
using style::RouteStyleData;
using test::areaIs;
using test::pixelIs;

// Colours are packed as red, green, blue, alpha from the highest byte down, so the trailing FF
// makes each one opaque.
constexpr image::Color kRed{0xFF0000FF};
constexpr image::Color kBlue{0x0000FFFF};
constexpr image::Color kBlack{0x000000FF};
constexpr image::Color kGreen{0x00FF00FF};
/// The technique's clear colour.
constexpr image::Color kGround{0xF3F0EAFF};

/// Bodies 12 pixels wide with a 3-pixel black casing, so 18 across in all.
constexpr float kBody = 12;
// Measured from the centre line, the body reaches 6 pixels and the casing 9. The tests therefore
// probe 7 pixels away for black and 12 pixels away for bare ground.
constexpr float kCasing = 3;

class RouteLayerTest : public test::MapViewTest {
protected:
    void SetUp() override {
        MapViewTest::SetUp();
        view();
        ASSERT_TRUE(runUntil([&] { return appliedCount > 0; }));
        layer = routes().addLayer({.id = "trip", .zOrder = 1});
        // Segments refer to these looks by position: 0 is plain red, 1 plain blue and 2 blue with
        // the green pattern. Reordering them would change what nearly every test here expects.
        routes().addRouteStyle(RouteMultiStyleDatas{
            .id = "look",
            .patterns = {{.patternImage = solid(8, 8, kGreen), .distance = 16}},
            .styles = {{look(kRed)}, {look(kBlue)}, {look(kBlue, 0)}}});
    }

    // The default of -1 means no pattern; 0 picks the first entry of the style's pattern list.
    static RouteStyleData look(image::Color color, std::int32_t pattern = -1) {
        return {.level = 0,
                .data = {.width = kBody,
                         .color = color,
                         .strokeWidth = kCasing,
                         .strokeColor = kBlack,
                         .patternIndex = pattern}};
    }

    static std::shared_ptr<image::ImageData> solid(std::uint32_t width, std::uint32_t height,
                                                   image::Color color) {
        auto image = std::make_shared<image::ImageData>(width, height, image::PixelFormat::RGBA);
        for (std::uint32_t y = 0; y < height; ++y) {
            for (std::uint32_t x = 0; x < width; ++x)
                image->setColor({int(x), int(y)}, color);
        }
        return image;
    }

    MapRouteManager& routes() { return manager<MapRouteManager>(); }

    /// The ground under a pixel.
    Vector2d at(double x, double y) { return view().getViewPosition({x, y}).xy(); }

    /// A route across the view at pixel row 128: style 0 from x 20 to 128, style 1 on to 236.
    RouteData trip(std::string id = "r") {
        return {.id = std::move(id),
                .segments = {{{at(20, 128), at(128, 128)}, 0}, {{at(128, 128), at(236, 128)}, 1}},
                .style = routes().getRouteStyle("look")};
    }

    /// Adds and shows the route, and waits until it is built.
    std::shared_ptr<Route> addShown(const RouteData& data) {
        bool built = false;
        auto route = layer->addRoute(data, [&] { built = true; });
        // Shown before the build has ended, so callers also rely on a route appearing by itself
        // once it is ready.
        route->show();
        EXPECT_TRUE(runUntil([&] { return built; }));
        return route;
    }

    /// The rows of column x, from 96 to 160, that have the colour.
    int thickness(const test::Picture& picture, int x, image::Color color) {
        int count = 0;
        for (int y = 96; y < 160; ++y)
            count += picture.at(x, y) == color ? 1 : 0;
        return count;
    }

    std::shared_ptr<RouteLayer> layer;
};

TEST_F(RouteLayerTest, DrawsEachSegmentInItsStyleWithItsCasing) {
    addShown(trip());
    const auto picture = draw();
    EXPECT_TRUE(pixelIs(picture, 70, 128, kRed));
    EXPECT_TRUE(pixelIs(picture, 190, 128, kBlue));
    EXPECT_TRUE(pixelIs(picture, 70, 128 - 7, kBlack));
    EXPECT_TRUE(pixelIs(picture, 70, 128 + 7, kBlack));
    EXPECT_TRUE(pixelIs(picture, 70, 128 - 12, kGround));
    EXPECT_TRUE(pixelIs(picture, 128, 60, kGround));
    // Rounded ends: the casing reaches past the last point along the line, but not at its corners.
    EXPECT_TRUE(pixelIs(picture, 236 + 7, 128, kBlack));
    // This point is 8 pixels off in both directions, about 11.3 from the route's end. That is
    // outside the round cap's radius of 9, but a square end of the same reach would cover it.
    EXPECT_TRUE(pixelIs(picture, 236 + 8, 128 + 8, kGround));
}

TEST_F(RouteLayerTest, KeepsItsPixelWidthOnEveryLevel) {
    addShown(trip());
    const int near = thickness(draw(), 70, kRed);
    EXPECT_NEAR(near, kBody, 1);
    auto& camera = manager<MapCameraManager>();
    for (const double height : {3000.0, 12000.0, 400.0}) {
        camera.jumpAt({kDefaultViewPosition.xy(), height}, false);
        const auto picture = draw();
        // Red and blue meet at the centre column, so their rows are added up. The column is still
        // on the route after each jump, because the camera keeps its ground position and changes
        // height alone.
        EXPECT_NEAR(thickness(picture, 128, kBlue) + thickness(picture, 128, kRed), near, 1)
            << height;
    }
}

TEST_F(RouteLayerTest, RoundsItsCorners) {
    // The line runs right along row 200 and then up column 128, so its outer corner points down
    // and to the right, where the ground is probed.
    const RouteData corner{.id = "corner",
                           .segments = {{{at(40, 200), at(128, 200), at(128, 40)}, 0}},
                           .style = routes().getRouteStyle("look")};
    addShown(corner);
    const auto picture = draw();
    EXPECT_TRUE(pixelIs(picture, 100, 200, kRed));
    EXPECT_TRUE(pixelIs(picture, 128, 100, kRed));
    // The outer corner of a mitred join would be cased; a round one leaves it empty.
    EXPECT_TRUE(pixelIs(picture, 128 + 8, 200 + 8, kGround));
    EXPECT_TRUE(pixelIs(picture, 128, 200, kRed));
}

TEST_F(RouteLayerTest, DrawsPatternsAlongTheLineAndHidesThemWithTheLayer) {
    RouteData data = trip();
    data.segments = {{{at(20, 128), at(236, 128)}, 2}};
    addShown(data);
    const auto picture = draw();
    int green = 0;
    for (int x = 20; x < 236; ++x)
        green += picture.at(x, 128) == kGreen ? 1 : 0;
    // Of the 216 columns, 41 to 175 must be green: enough to prove that patterns repeat along the
    // line, and few enough to prove that gaps stay between them.
    EXPECT_GT(green, 40);
    EXPECT_LT(green, 216 - 40);

    layer->setVisible(false);
    EXPECT_TRUE(frame());
    EXPECT_TRUE(areaIs(draw(), {0, 96, 256, 64}, kGround));
    EXPECT_FALSE(layer->isVisible());
}

TEST_F(RouteLayerTest, RemovingOrClearingRoutesDrawsTheMapAgain) {
    addShown(trip("a"));
    addShown(trip("b"));
    int called = 0;
    // Both routes lie on the same pixels, so red must remain after "a" goes. The callback runs
    // before removeRoute returns, and it runs for an unknown id as well, hence 2.
    layer->removeRoute("a", [&] { ++called; });
    layer->removeRoute("nothing", [&] { ++called; });
    EXPECT_EQ(called, 2);
    EXPECT_TRUE(frame());
    EXPECT_TRUE(pixelIs(draw(), 70, 128, kRed));
    layer->clearAllRoutes();
    EXPECT_TRUE(frame());
    EXPECT_TRUE(areaIs(draw(), {0, 96, 256, 64}, kGround));
}

TEST_F(RouteLayerTest, ZOrderSetWhileHiddenHoldsOnceShown) {
    auto under = addShown(trip("under"));
    RouteData data = trip("over");
    // The second route is a blue column at x 70, so pixel (70, 128) is where the two cross and
    // shows which one is on top.
    data.segments = {{{at(70, 20), at(70, 236)}, 1}};
    auto over = addShown(data);
    over->hide();
    // The order has to be kept while the route is hidden and applied by show(); if it were lost,
    // the crossing could turn blue.
    over->setZOrder(-5);
    over->show();
    EXPECT_TRUE(pixelIs(draw(), 70, 128, kRed));
    over->setZOrder(5);
    EXPECT_TRUE(pixelIs(draw(), 70, 128, kBlue));
    EXPECT_EQ(over->getZOrder(), 5);
}

TEST_F(RouteLayerTest, DrawsADenseRouteWholeOverSeveralMeshes) {
    // 12,000 points up and down between rows 110 and 146: every turn is too sharp to round, so
    // each segment is a line of its own with two caps, more than one mesh can name.
    constexpr int kPoints = 12000;
    std::vector<Vector2d> zigzag;
    // Neighbouring points are about 0.018 pixels apart in x, so the strokes overlap into a solid
    // band.
    for (int i = 0; i < kPoints; ++i)
        zigzag.push_back(at(20 + 216.0 * i / (kPoints - 1), i % 2 == 0 ? 110 : 146));
    addShown({.id = "dense", .segments = {{zigzag, 0}}, .style = routes().getRouteStyle("look")});

    const auto picture = draw();
    // The bodies cover the band to its end, with no casing drawn over them where meshes meet.
    EXPECT_TRUE(areaIs(picture, {30, 114, 196, 28}, kRed));
    EXPECT_TRUE(pixelIs(picture, 236 + 7, 128, kBlack));
    EXPECT_TRUE(pixelIs(picture, 128, 110 - 7, kBlack));
    EXPECT_TRUE(pixelIs(picture, 128, 146 + 7, kBlack));
}

TEST_F(RouteLayerTest, DrawsThePatternsOfADenseRouteToItsEnd) {
    // Far more patterns in view than one mesh can name.
    constexpr int kPoints = 12000;
    std::vector<Vector2d> zigzag;
    for (int i = 0; i < kPoints; ++i)
        zigzag.push_back(at(20 + 216.0 * i / (kPoints - 1), i % 2 == 0 ? 40 : 216));
    addShown({.id = "dense", .segments = {{zigzag, 2}}, .style = routes().getRouteStyle("look")});

    const auto picture = draw();
    // Column 220 is close to the route's end, so patterns dropped after the first mesh would be
    // noticed there. Colours are compared loosely, and 61 of the 136 rows are enough.
    for (const int x : {40, 128, 220}) {
        int green = 0;
        for (int y = 60; y < 196; ++y)
            green += test::isNear(picture.at(x, y), kGreen) ? 1 : 0;
        EXPECT_GT(green, 60) << x;
    }
}

TEST_F(RouteLayerTest, RefusesATakenIdAndDrawsNothingOfEmptySegments) {
    addShown(trip());
    bool called = false;
    RouteData other = trip();
    other.segments = {{{at(70, 20), at(70, 236)}, 1}};
    // A taken id returns the route already there and discards the new data, callback included. The
    // vertical line at x 70 therefore must not appear.
    EXPECT_EQ(layer->addRoute(other, [&] { called = true; }), layer->getRoute("r"));
    // A single point, no points at all and a missing style all still report the end of the build,
    // which addShown waits for, though they give nothing to draw.
    addShown({.id = "empty", .segments = {{{at(10, 10)}, 0}, {}}, .style = trip().style});
    addShown({.id = "unstyled", .segments = other.segments});
    runFor(std::chrono::milliseconds(200));
    EXPECT_FALSE(called);
    const auto picture = draw();
    EXPECT_TRUE(pixelIs(picture, 70, 60, kGround));
    EXPECT_TRUE(pixelIs(picture, 70, 128, kRed));
}

TEST_F(RouteLayerTest, ChangedRouteDrawsItsNewSegments) {
    auto route = addShown(trip());
    // No callback is passed for a change, so the test polls the picture until the new line shows,
    // then checks that the old one has gone.
    route->changeDataAndStyle({{{at(70, 20), at(70, 236)}, 1}}, routes().getRouteStyle("look"));
    EXPECT_TRUE(runUntil([&] { return draw().at(70, 40) == kBlue; }));
    EXPECT_TRUE(pixelIs(draw(), 200, 128, kGround));
}

TEST_F(RouteLayerTest, RemovalsWhileRoutesAreBuiltLeaveNothingBehind) {
    int called = 0;
    for (int i = 0; i < 10; ++i) {
        layer->addRoute(trip("r" + std::to_string(i)), [&] { ++called; })->show();
    }
    auto other = routes().addLayer({.id = "other"});
    // Counting 100 here keeps this layer's report apart from the ten single ones of the first
    // layer.
    other->addRoute(trip(), [&] { called += 100; })->show();
    // A route removed on its own still reports that its build is over, and a dropped layer
    // reports it at once for its routes under way.
    layer->removeRoute("r3", {});
    layer->getRoute("r5")->changeDataAndStyle(trip().segments, routes().getRouteStyle("look"));
    routes().removeLayer("other");
    // The manager has let go of the layer, and this drops the test's own reference, so the report
    // must have come by the next line, without running a frame.
    other.reset();
    EXPECT_EQ(called, 100);
    // Ten reports are due, including those of the removed r3 and of r5, which was changed during
    // its build. Waiting for at least 110 and then running on lets a surplus report show up as a
    // wrong total.
    EXPECT_TRUE(runUntil([&] { return called >= 110; }));
    runFor(std::chrono::milliseconds(300));
    EXPECT_EQ(called, 110);

    for (int i = 10; i < 20; ++i) {
        layer->addRoute(trip("r" + std::to_string(i)), [&] { ++called; })->show();
    }
    layer->clearAllRoutes();
    // Clearing reports all ten pending routes before it returns, and the wait below makes sure
    // that none reports again.
    EXPECT_EQ(called, 120);
    runFor(std::chrono::milliseconds(300));
    EXPECT_EQ(called, 120);
    EXPECT_TRUE(areaIs(draw(), {0, 96, 256, 64}, kGround));
}

TEST_F(RouteLayerTest, SurvivesHidingTheViewAndTheRemovalOfItsStyle) {
    RouteData patterned = trip();
    patterned.segments = {{{at(20, 128), at(236, 128)}, 2}};
    addShown(patterned);
    // The route must go on drawing with the style it was given, even though the id can no longer
    // be looked up when the view comes back.
    routes().removeRouteStyle("look");
    view().setVisible(false);
    frame();
    view().setVisible(true);
    EXPECT_TRUE(runUntil([&] {
        const auto picture = draw();
        int green = 0;
        for (int x = 20; x < 236; ++x)
            green += picture.at(x, 128) == kGreen ? 1 : 0;
        return green > 40 && picture.at(128, 128 - 7) == kBlack;
    }));
}

}  // namespace
}  // namespace zarvo::app::api::route
