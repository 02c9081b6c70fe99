/*
 * Draws polygons, lines, wave animations and the dim screen's cut-outs on a hosted map, and checks
 * them by the colours of chosen pixels. Geometry is given in pixels of the picture and turned into
 * map places by the fixture, so a probe can be worked out from the numbers used to build the
 * shape. The usual path is to add a shape to the layer, run the map until the build callback has
 * answered, show the shape, let the map settle and read the picture. That order matters, because a
 * new shape stays hidden until it is shown and the picture changes only as the map runs. The dim
 * screen tests reuse the same fixture and style helpers, with cut-outs in place of layer shapes.
 */
#include <cmath>
#include <numbers>

#include <gmock/gmock.h>

#include "tests/support/HostTest.h"
#include "tests/support/LogCapture.h"

using namespace zarvo::openapi;
using testing::SizeIs;

namespace zarvo::test {
namespace {

// These hold red, green, blue and alpha from the high byte down, with alpha full. Style colours
// are written without the alpha byte, so a style of 0xFF0000 is read back from the picture as
// 0xFF0000FF.
constexpr image::Color kRed{0xFF0000FF};
constexpr image::Color kBlue{0x0000FFFF};
constexpr image::Color kGreen{0x00FF00FF};
constexpr image::Color kWhite{0xFFFFFFFF};

// An outline of 0 means none, so a black outline cannot be asked for through this helper. The
// single look holds from `level` upwards.
PolygonStyleSet fill(const std::string& id, std::uint32_t rgb, std::uint32_t outline = 0,
                     int level = 0) {
    PerLevelPolygonStyle look;
    look.color = UIColor::fromRGB(rgb);
    look.level = level;
    if (outline != 0) {
        look.strokeWidth = 4;
        look.strokeColor = UIColor::fromRGB(outline);
    }
    return {.styleSetID = id, .styles = {PolygonStyle{{look}}}};
}

// The width of 20 is 10 pixels to each side of the line, a number that the cap and zigzag probes
// rely on.
PolylineStyleSet stroke(const std::string& id, std::uint32_t rgb, PolylineCapType cap) {
    PerLevelPolylineStyle look;
    look.bodyColor = UIColor::fromRGB(rgb);
    look.bodyWidth = 20;
    return {.styleSetID = id, .styles = {PolylineStyle{{look}}}, .capType = cap};
}

/// A map with a shape layer, and the places under its pixels: it is 512 pixels square.
class HostShapes : public HostTest {
protected:
    // The member `background` hides the base class's function of that name, which is why the call
    // is qualified. The colour is read before a shape is added, so it is the colour of the bare
    // map. The red set has a blue outline and the green set has none, so only red shapes show blue
    // at their edges.
    HostShapes() {
        background = HostTest::background();
        shapes().addPolygonStyleSet(fill("red", 0xFF0000, 0x0000FF));
        shapes().addPolygonStyleSet(fill("green", 0x00FF00));
        shapes().addPolylineStyleSet(stroke("round", 0xFF0000, PolylineCapType::round));
        shapes().addPolylineStyleSet(stroke("square", 0x0000FF, PolylineCapType::square));
        layer = shapes().addShapeLayer("L", 10001);
    }

    ShapeManager& shapes() { return *map().getShapeManager(); }

    // The picture has two pixels to each unit of the view, so pixel (256, 256) is asked for as
    // (128, 128). The answer holds for the view as it is at the time of the call, so a test that
    // moved the view would have to compute its places again.
    MapPoint at(double x, double y) { return map().getPosition({x / 2, y / 2}); }

    /// In EPSG:3857 metres, which shapes of offsets are made of.
    static float metresBetween(const MapPoint& a, const MapPoint& b) {
        // The distance is taken in the projected plane and not over the ground. Mercator stretches
        // lengths with latitude, so a ground distance would give shapes of offsets the wrong size
        // in pixels.
        const auto from = MapCoordConverter::fromWGS84ToZarvo(a.wgsCoord());
        const auto to = MapCoordConverter::fromWGS84ToZarvo(b.wgsCoord());
        return static_cast<float>(std::hypot(to.x - from.x, to.y - from.y));
    }

    // The first corner is repeated at the end, so the ring is closed and has five points.
    std::vector<MapPoint> box(double left, double top, double right, double bottom) {
        return {at(left, top), at(right, top), at(right, bottom), at(left, bottom), at(left, top)};
    }

    // An empty `ring` is passed on as it is, which the test of bad input uses. No shape ID is set
    // here; a test that needs a certain one writes it into the returned options.
    static MapPolygonShapeOptions area(const std::string& styleID, std::vector<MapPoint> ring,
                                       std::vector<std::vector<MapPoint>> holes = {}) {
        MapPolygon polygon;
        polygon.exteriorRing = std::move(ring);
        polygon.holes = std::move(holes);
        MapPolygonShapeOptions options;
        options.styleID = styleID;
        options.polygons = {polygon};
        return options;
    }

    static MapPolylineShapeOptions line(const std::string& styleID, std::vector<MapPoint> points) {
        MapPolyline polyline;
        polyline.line = std::move(points);
        MapPolylineShapeOptions options;
        options.styleID = styleID;
        options.polylines = {polyline};
        return options;
    }

    /// Waits for the shape, shows it and lets the map settle.
    template <class S>
    std::shared_ptr<S> shown(const std::shared_ptr<S>& shape, bool& built) {
        // ASSERT macros cannot be used in a function that returns a value, so a build that never
        // answers is recorded and the code goes on. `shape` must therefore not be null. `built` is
        // taken by reference because the callback sets it while the map runs; a flag used a second
        // time must be set back to false first, or the wait ends at once.
        EXPECT_TRUE(runUntil([&] { return built; }));
        shape->show();
        settle();
        return shape;
    }

    // Inside the tests this name means the colour of the bare map, the value expected wherever
    // nothing is drawn.
    image::Color background;
    std::shared_ptr<ShapeLayer> layer;
};

TEST_F(HostShapes, PolygonWithAHoleFillsAroundItInsideItsOutline) {
    bool built = false;
    auto shape =
        layer->addMapPolygonShape(area("red", box(100, 100, 412, 412), {box(200, 200, 312, 312)}),
                                  [&](const auto& made) { built = made != nullptr; });
    shown(shape, built);
    // Along row 256 the ring spans 100 to 412 and the hole 200 to 312. So 150 is in the fill, 256
    // in the hole, 100 on the outline and 60 outside.
    EXPECT_TRUE(pixelIs(picture(), 150, 256, kRed));
    EXPECT_TRUE(pixelIs(picture(), 256, 256, background));
    EXPECT_TRUE(pixelIs(picture(), 100, 256, kBlue));
    EXPECT_TRUE(pixelIs(picture(), 60, 256, background));
}

TEST_F(HostShapes, BatchOfLinesCallsBackOnceAndTheirCapsDiffer) {
    int calls = 0;
    std::size_t count = 0;
    const auto added = layer->addMapPolylineShapes(
        {line("round", {at(100, 150), at(400, 150)}), line("square", {at(100, 350), at(400, 350)})},
        [&](const auto& made) {
            ++calls;
            count = made.size();
        });
    ASSERT_THAT(added, SizeIs(2));
    // The wait is only for a first call. The count is compared with 1 after the map has settled,
    // so that a second, later call would be noticed too.
    ASSERT_TRUE(runUntil([&] { return calls > 0; }));
    EXPECT_EQ(count, 2u);
    layer->showAllShapes();
    settle();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(pixelIs(picture(), 250, 150, kRed));
    EXPECT_TRUE(pixelIs(picture(), 250, 350, kBlue));
    // Both reach half their width past the end, but only the square one fills its corners.
    EXPECT_TRUE(pixelIs(picture(), 406, 150, kRed));
    // The pixel is 8 past the end and 8 to the side, about 11.3 from the end point. That is
    // outside the round cap's radius of 10, but inside the square cap, which reaches 10 in both
    // directions.
    EXPECT_TRUE(pixelIs(picture(), 408, 150 + 8, background));
    EXPECT_TRUE(pixelIs(picture(), 408, 350 + 8, kBlue));
}

TEST_F(HostShapes, ShapeOfOffsetsMovesTurnsChangesHidesAndGoes) {
    const MapPoint centre = at(256, 256);
    PolygonShapeOptions options;
    options.styleID = "green";
    options.basePosition = centre;
    // 160 by 40 pixels at level 15.
    const double metres = metresBetween(at(0, 0), at(160, 0));
    options.polygons = {Polygon{Primitives::getRectanglePoints(metres, metres / 4)}};
    bool built = false;
    auto shape =
        layer->addPolygonShape(options, [&](const auto& made) { built = made != nullptr; });
    shown(shape, built);
    // The rectangle reaches 80 pixels to each side of its centre and 20 above and below. So 70 to
    // the right is inside and 60 below is outside; the quarter turn that follows swaps the two.
    EXPECT_TRUE(pixelIs(picture(), 256 + 70, 256, kGreen));
    EXPECT_TRUE(pixelIs(picture(), 256, 256 + 60, background));

    shape->setOrientation(std::numbers::pi / 2);
    settle();
    EXPECT_TRUE(pixelIs(picture(), 256, 256 + 60, kGreen));
    EXPECT_TRUE(pixelIs(picture(), 256 + 70, 256, background));

    // The turned shape is 40 pixels wide, so at its new place it covers columns 108 to 148 and
    // leaves column 256 bare.
    shape->setPosition(at(128, 256));
    settle();
    EXPECT_TRUE(pixelIs(picture(), 128, 256 + 60, kGreen));
    EXPECT_TRUE(pixelIs(picture(), 256, 256 + 60, background));

    // The new look must keep the position and the turn set before: without the turn, the pixel 60
    // below the centre would be outside the shape. That pixel is on the shape's middle line, away
    // from the red set's blue outline.
    shape->changeStyleAndData("red", options.polygons);
    EXPECT_TRUE(runUntil([&] { return picture().at(128, 256 + 60) == kRed; }));

    shape->hide();
    settle();
    EXPECT_TRUE(pixelIs(picture(), 128, 256 + 60, background));
    shape->show();
    settle();
    EXPECT_TRUE(pixelIs(picture(), 128, 256 + 60, kRed));

    // The test still holds the shape after its removal, so the later show() checks that a removed
    // shape cannot come back through a pointer that outlived it.
    bool removed = false;
    layer->removePolygonShape(shape->shapeID(), [&] { removed = true; });
    settle();
    EXPECT_TRUE(removed);
    EXPECT_TRUE(pixelIs(picture(), 128, 256 + 60, background));
    shape->show();
    settle();
    EXPECT_TRUE(pixelIs(picture(), 128, 256 + 60, background));
}

TEST_F(HostShapes, LinesOfBothFormsChangeTheirLookAndJoinAnimators) {
    PolylineShapeOptions offsets;
    offsets.styleID = "round";
    offsets.basePosition = at(256, 150);
    // Offsets are written in degrees, as the places that lie as many metres from (0, 0).
    const double half =
        MapCoordConverter::fromZarvoToWGS84({metresBetween(at(0, 0), at(150, 0)), 0}).longitude;
    // The ends lie 150 pixels to each side of the base position, so this line spans columns 106 to
    // 406, the same as the line of map places below it.
    offsets.polylines = {Polyline{{CGPoint{-half, 0}, CGPoint{half, 0}}}};
    int built = 0;
    // The callbacks here count answers without looking at what was made. A failed build would show
    // up in the pixel checks that follow.
    auto moved = layer->addPolylineShape(offsets, [&](auto) { ++built; });
    auto placed = layer->addMapPolylineShape(line("round", {at(106, 350), at(406, 350)}),
                                             [&](auto) { ++built; });
    ASSERT_TRUE(runUntil([&] { return built == 2; }));
    layer->showAllShapes();
    settle();
    EXPECT_TRUE(pixelIs(picture(), 256, 150, kRed));
    EXPECT_TRUE(pixelIs(picture(), 256, 350, kRed));

    // One change takes offsets and the other map places, each in the form its shape was made with.
    // The square style is blue, so both lines turning blue shows that both changes arrived.
    moved->changeStyleAndData("square", offsets.polylines);
    placed->changeStyleAndData("square", {MapPolyline{{at(106, 350), at(406, 350)}}});
    EXPECT_TRUE(runUntil(
        [&] { return picture().at(256, 150) == kBlue && picture().at(256, 350) == kBlue; }));

    // Stopping hides both, whichever form they have.
    WaveAnimationEffect effect;
    effect.interpolation.duration = 1000;
    effect.hideAtStop = true;
    // Opacity and radius both stay at 1, so playing the wave does not alter the lines and only the
    // stop can make them vanish.
    effect.addAnimationData(1.0f, 1.0f, 1.0f, 1.0f, 0);
    auto animator = shapes().addShapeAnimator("lines", effect);
    animator->addPolylineShape(moved);
    animator->addMapPolylineShapes({placed});
    animator->start();
    runFor(std::chrono::milliseconds(100));
    animator->stop();
    settle();
    EXPECT_TRUE(pixelIs(picture(), 256, 150, background));
    EXPECT_TRUE(pixelIs(picture(), 256, 350, background));
}

TEST_F(HostShapes, WaveAnimatorPulsesUntilItStops) {
    PolygonShapeOptions options;
    options.styleID = "green";
    options.basePosition = at(256, 256);
    // The circle has a radius of 100 pixels, so while no wave plays, the pixel 90 from its centre
    // is green.
    options.polygons = {Polygon{Primitives::getCirclePoints(metresBetween(at(0, 0), at(100, 0)))}};
    bool built = false;
    auto shape =
        layer->addPolygonShape(options, [&](const auto& made) { built = made != nullptr; });
    shown(shape, built);
    EXPECT_TRUE(pixelIs(picture(), 256 + 90, 256, kGreen));

    WaveAnimationEffect effect;
    effect.interpolation.duration = 1000;
    effect.interpolation.repeat = 10;
    effect.hideAtStop = true;
    // Opacity falls from 1 to 0 while the radius grows from nothing to full size. At 250 of 1000
    // ms the circle is about 25 pixels in radius, so the pixel at 10 is covered and the one at 90
    // is bare.
    effect.addAnimationData(1.0f, 0.0f, 0.0f, 1.0f, 0);
    auto animator = shapes().addShapeAnimator("wave", effect);
    animator->addPolygonShape(shape);
    animator->start();
    // A quarter in, the ring has a quarter of its radius and three quarters of its colour.
    runFor(std::chrono::milliseconds(250));
    EXPECT_TRUE(animator->isStart());
    EXPECT_TRUE(pixelIs(picture(), 256 + 90, 256, background));
    const image::Color inner = picture().at(256 + 10, 256);
    // Being neither the background nor plain green shows that the fill is blended with the map, as
    // a partly faded one must be.
    EXPECT_NE(inner, background);
    EXPECT_NE(inner, kGreen);
    // This brings the wave to about 750 ms and a radius of about 75 pixels, which covers the pixel
    // at 60. Its colour is then faint, so the check asks only that it differs from the background.
    runFor(std::chrono::milliseconds(500));
    EXPECT_NE(picture().at(256 + 60, 256), background);

    // Ten repeats of a second each are far from over here, so it is the stop that ends the wave
    // and hides the shape.
    animator->stop();
    settle();
    EXPECT_FALSE(animator->isStart());
    EXPECT_TRUE(pixelIs(picture(), 256 + 10, 256, background));
}

TEST_F(HostShapes, LongZigzagAndLargeHoledPolygonDrawWholeFarFromTheOrigin) {
    // 12,000 points across the view, two pixels apart along it and 30 across.
    std::vector<MapPoint> zigzag;
    for (int i = 0; i < 12'000; ++i) {
        zigzag.push_back(at(6 + i * 500.0 / 12'000, 100 + (i % 2) * 30));
    }
    // Rings of 30,000 and 20,000 points, whose centres are in the hole.
    std::vector<MapPoint> outer;
    std::vector<MapPoint> inner;
    // The loop includes its last index, so each ring ends where it began. Together the rings hold
    // 50,002 points, which is within the 65,535 a polygon may have.
    for (int i = 0; i <= 30'000; ++i) {
        const double angle = 2 * std::numbers::pi * i / 30'000;
        outer.push_back(at(256 + 150 * std::cos(angle), 330 + 150 * std::sin(angle)));
        if (i <= 20'000) {
            const double innerAngle = 2 * std::numbers::pi * i / 20'000;
            inner.push_back(at(256 + 60 * std::cos(innerAngle), 330 + 60 * std::sin(innerAngle)));
        }
    }
    int built = 0;
    auto lineShape = layer->addMapPolylineShape(line("square", zigzag), [&](auto) { ++built; });
    // The helper is named in full because the variable being declared is also called `area` and
    // already hides it within its own initializer.
    auto area = layer->addMapPolygonShape(HostShapes::area("green", outer, {inner}),
                                          [&](auto) { ++built; });
    ASSERT_TRUE(runUntil([&] { return built == 2; }));
    layer->showAllShapes();
    settle();
    for (const int x : {12, 256, 500})
        EXPECT_TRUE(pixelIs(picture(), x, 115, kBlue)) << x;
    // These columns are 126 and 124 pixels from the centre, between the hole's radius of 60 and
    // the outer 150, one on each side. The polygon's top is at row 180, clear of the zigzag.
    for (const int x : {130, 380})
        EXPECT_TRUE(pixelIs(picture(), x, 330, kGreen)) << x;
    EXPECT_TRUE(pixelIs(picture(), 256, 330, background));
}

TEST_F(HostShapes, BadInputIsRefusedAndDisturbsNothing) {
    LogCapture log;
    std::vector<bool> refused;
    // Each refusal must both return null and call back with null; the list records the second.
    const auto note = [&](const auto& shape) { refused.push_back(shape == nullptr); };
    EXPECT_EQ(layer->addMapPolygonShape(area("red", {}), note), nullptr);
    EXPECT_EQ(layer->addMapPolylineShape(line("round", {at(10, 10)}), note), nullptr);
    auto first = area("red", box(50, 50, 150, 150));
    // Shape IDs are shared by polygons and lines within a layer, so the line that asks for this ID
    // further on is refused.
    first.shapeID = "taken";
    bool built = false;
    shown(layer->addMapPolygonShape(first, [&](const auto& made) { built = made != nullptr; }),
          built);
    auto again = line("round", {at(10, 10), at(100, 100)});
    again.shapeID = "taken";
    EXPECT_EQ(layer->addMapPolylineShape(again, note), nullptr);
    // The map has not run since the last refused call, so its callback must have been called
    // before that call returned.
    EXPECT_THAT(refused, testing::ElementsAre(true, true, true));

    // An unknown style draws plain white, and a look from a negative level holds from level 0.
    shapes().addPolygonStyleSet(fill("low", 0x0000FF, 0, -3));
    built = false;
    shown(layer->addMapPolygonShape(area("nothing", box(300, 300, 400, 400)),
                                    [&](const auto& made) { built = made != nullptr; }),
          built);
    built = false;
    shown(layer->addMapPolygonShape(area("low", box(300, 50, 400, 150)),
                                    [&](const auto& made) { built = made != nullptr; }),
          built);
    EXPECT_TRUE(pixelIs(picture(), 350, 350, kWhite));
    EXPECT_TRUE(pixelIs(picture(), 350, 100, kBlue));
    EXPECT_TRUE(pixelIs(picture(), 100, 100, kRed));
}

TEST_F(HostShapes, APolygonOfMorePointsThanItsIndicesNameIsRefusedThroughItsCallback) {
    // Rings of `count` points around the pixel (256, 256), `radius` pixels from it across.
    const GeoCoordinate centre = at(256, 256).wgsCoord();
    const GeoCoordinate edge = at(256 + 100, 256).wgsCoord();
    const auto ring = [&](int count, double radius) {
        std::vector<MapPoint> points;
        for (int i = 0; i < count; ++i) {
            const double angle = 2 * std::numbers::pi * i / count;
            // Degrees are scaled from the longitude that 100 pixels span, and the same number is
            // used for latitude. On a Mercator map the ring is then true to `radius` only along
            // its horizontal axis, which is why the probes lie on row 256.
            const double degrees = radius / 100 * (edge.longitude - centre.longitude);
            points.emplace_back(centre.longitude + degrees * std::cos(angle),
                                centre.latitude + degrees * std::sin(angle));
        }
        return points;
    };

    LogCapture log;
    // A separate flag is needed because `made` starts out null: on its own it could not tell a
    // callback given null from one that never came.
    bool called = false;
    std::shared_ptr<MapPolygonShape> made;
    const auto note = [&](const auto& shape) {
        called = true;
        made = shape;
    };
    // Each ring is under the limit by itself. It is their sum, 60,000 and 10,000, that is over it,
    // so the points of all the polygon's rings count together.
    EXPECT_EQ(layer->addMapPolygonShape(area("red", ring(60000, 100), {ring(10000, 40)}), note),
              nullptr);
    EXPECT_TRUE(called);
    EXPECT_EQ(made, nullptr);
    EXPECT_TRUE(log.contains("polygon 0's rings hold 70000 points, more than the 65535"));

    bool built = false;
    // This is exactly the limit of 65,535 points, so it must be accepted and drawn whole. The ring
    // is not closed by a repeated point, which would be one too many.
    shown(layer->addMapPolygonShape(area("green", ring(65535, 100)),
                                    [&](const auto& shape) { built = shape != nullptr; }),
          built);
    EXPECT_TRUE(pixelIs(picture(), 256, 256, kGreen));
    EXPECT_TRUE(pixelIs(picture(), 256 + 90, 256, kGreen));
    EXPECT_TRUE(pixelIs(picture(), 256 + 110, 256, background));
    EXPECT_FALSE(log.contains("too large to draw"));
}

TEST_F(HostShapes, StyleSetsOfOneIDForBothKindsKeepTheirOwnLooks) {
    // Polygon and line style sets may share an ID without one replacing the other, unlike shapes,
    // whose IDs are shared by both kinds within a layer.
    shapes().addPolygonStyleSet(fill("same", 0x00FF00));
    shapes().addPolylineStyleSet(stroke("same", 0x0000FF, PolylineCapType::round));
    int built = 0;
    layer->addMapPolygonShape(area("same", box(100, 100, 400, 200)), [&](auto) { ++built; });
    layer->addMapPolylineShape(line("same", {at(100, 350), at(400, 350)}), [&](auto) { ++built; });
    // An unknown ID falls back to plain white.
    layer->addMapPolygonShape(area("unknown", box(100, 420, 200, 480)), [&](auto) { ++built; });
    ASSERT_TRUE(runUntil([&] { return built == 3; }));
    layer->showAllShapes();
    settle();
    EXPECT_TRUE(pixelIs(picture(), 250, 150, kGreen));
    EXPECT_TRUE(pixelIs(picture(), 250, 350, kBlue));
    EXPECT_TRUE(pixelIs(picture(), 150, 450, kWhite));
}

TEST_F(HostShapes, StyleSetWithoutStylesCompletesAndDrawsNothing) {
    shapes().addPolygonStyleSet({.styleSetID = "empty"});
    shapes().addPolylineStyleSet({.styleSetID = "empty"});
    int built = 0;
    layer->addMapPolygonShape(area("empty", box(100, 100, 400, 200)), [&](auto) { ++built; });
    layer->addMapPolylineShape(line("empty", {at(100, 350), at(400, 350)}), [&](auto) { ++built; });
    // A shape with nothing to draw must still answer its callback, or a caller waiting for the
    // build would wait for ever.
    ASSERT_TRUE(runUntil([&] { return built == 2; }));
    layer->showAllShapes();
    settle();
    EXPECT_TRUE(areaIs(picture(), {0, 0, 512, 512}, background));
}

TEST_F(HostShapes, BatchPassesOverIDsThatAnotherKindHolds) {
    auto taken = line("round", {at(100, 350), at(400, 350)});
    taken.shapeID = "a";
    bool built = false;
    shown(layer->addMapPolylineShape(taken, [&](const auto& made) { built = made != nullptr; }),
          built);
    auto clash = area("green", box(100, 100, 400, 200));
    clash.shapeID = "a";
    auto fresh = area("green", box(100, 250, 400, 300));
    fresh.shapeID = "b";
    std::size_t reported = 0;
    bool called = false;
    // The polygon whose ID a line already holds is left out, and the rest of the batch goes on.
    // Both the returned list and the callback report one shape, "b".
    const auto added = layer->addMapPolygonShapes({clash, fresh}, [&](const auto& made) {
        called = true;
        reported = made.size();
    });
    ASSERT_THAT(added, SizeIs(1));
    EXPECT_EQ(added.front()->shapeID(), "b");
    ASSERT_TRUE(runUntil([&] { return called; }));
    EXPECT_EQ(reported, 1u);
    layer->showAllShapes();
    settle();
    EXPECT_TRUE(pixelIs(picture(), 250, 275, kGreen));
    EXPECT_TRUE(pixelIs(picture(), 250, 150, background));
    EXPECT_TRUE(pixelIs(picture(), 250, 350, kRed));
}

TEST_F(HostShapes, ShapesAndRoutesSurviveHidingTheViewAndAConfigurationSwitch) {
    // The second configuration has to be served before the map is told to switch to it. Its only
    // layer draws nothing, so the colours found after the switch can come only from the shape and
    // the route.
    serveConfig("other", configDocument(R"({"id": "nothing", "type": "nothing"})"));
    bool built = false;
    shown(layer->addMapPolygonShape(area("red", box(100, 100, 412, 300)),
                                    [&](const auto& made) { built = made != nullptr; }),
          built);
    auto routes = map().getRouteManager();
    RouteStyleSet look{.styleSetID = "look"};
    look.addStyle({{{.width = 20, .color = UIColor::fromRGB(0x0000FF)}}});
    routes->addRouteStyleSet(look);
    built = false;
    routes->addRouteLayer("trips", 1)
        ->addRoute({.styleID = "look", .segments = {{{at(100, 400), at(412, 400)}}}},
                   [&](const auto& made) { built = made != nullptr; });
    ASSERT_TRUE(runUntil([&] { return built; }));
    // Row 200 is inside the red box, which spans rows 100 to 300, and row 400 is the middle of the
    // blue route.
    const auto bothDrawn = [&] {
        return picture().at(256, 200) == kRed && picture().at(256, 400) == kBlue;
    };
    settle();
    EXPECT_TRUE(bothDrawn());

    map().setEnabled(false);
    settle();
    map().setEnabled(true);
    // The drawing may need some frames to come back, so the test runs the map until both colours
    // are there instead of reading a single picture.
    EXPECT_TRUE(runUntil(bothDrawn));
    map().changeViewInfoName("other");
    settle();
    EXPECT_TRUE(runUntil(bothDrawn));
}

TEST_F(HostShapes, RemovalsDuringBuildsAndAnimationsLeaveNothingBehind) {
    std::vector<MapPolygonShapeOptions> many;
    for (int i = 0; i < 1000; ++i) {
        // The boxes are 8 pixels wide at steps of 12, in 40 columns and 25 rows. The row comes
        // from integer division: number 41 is in column 1 of row 1, at (32, 32).
        const double x = 20 + (i % 40) * 12;
        const double y = 20 + (i / 40) * 12;
        many.push_back(area("green", box(x, y, x + 8, y + 8)));
    }
    // Each batch answers once, with none of its shapes.
    int calls = 0;
    // An empty answer adds 1 and any other adds 100, so a total of 2 can only mean two answers,
    // both empty.
    const auto count = [&](const auto& made) { calls += made.empty() ? 1 : 100; };
    auto doomed = shapes().addShapeLayer("doomed", 10002);
    // The layer is shown and removed before the map has run again, so the batch is withdrawn while
    // its shapes are still marked to appear. The second batch does the same with a layer that
    // stays and is only cleared.
    doomed->addMapPolygonShapes(many, count);
    doomed->showAllShapes();
    shapes().removeShapeLayer("doomed");
    layer->addMapPolygonShapes(many, count);
    layer->showAllShapes();
    layer->clearAllShapes();

    PolygonShapeOptions options;
    options.styleID = "red";
    options.basePosition = at(256, 256);
    options.polygons = {Polygon{Primitives::getCirclePoints(metresBetween(at(0, 0), at(80, 0)))}};
    WaveAnimationEffect effect;
    effect.interpolation.duration = 500;
    // A hundred repeats of half a second last far longer than this test, so the shape and then the
    // animator are taken away while the wave is still playing.
    effect.interpolation.repeat = 100;
    effect.addAnimationData(1.0f, 0.0f, 0.0f, 1.0f, 0);
    auto animator = shapes().addShapeAnimator("wave", effect);
    bool built = false;
    auto pulsing =
        layer->addPolygonShape(options, [&](const auto& made) { built = made != nullptr; });
    ASSERT_TRUE(runUntil([&] { return built; }));
    animator->addPolygonShape(pulsing);
    animator->start();
    runFor(std::chrono::milliseconds(100));
    layer->removePolygonShape(pulsing->shapeID());
    runFor(std::chrono::milliseconds(100));
    shapes().removeShapeAnimator("wave");
    settle();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(areaIs(picture(), {0, 0, 512, 512}, background));
}

TEST_F(HostShapes, ShapesShowHideAndGoByKindAndByID) {
    int built = 0;
    const auto areas = layer->addMapPolygonShapes(
        {area("green", box(50, 50, 150, 150)), area("green", box(250, 50, 350, 150))},
        [&](auto) { ++built; });
    const auto road = layer->addMapPolylineShape(line("round", {at(50, 400), at(450, 400)}),
                                                 [&](auto) { ++built; });
    ASSERT_THAT(areas, SizeIs(2));
    // The batch of two polygons answers once and the line once, so two answers stand for three
    // shapes.
    ASSERT_TRUE(runUntil([&] { return built == 2; }));
    const std::string left = areas[0]->shapeID();
    const std::string right = areas[1]->shapeID();
    // Returns one character for each shape, a letter if it is seen and a dash if not: "-RW" means
    // that the left box is hidden while the right box and the line are drawn. It lets the map
    // settle first, so each comparison sees the calls made just before it.
    const auto visible = [&] {
        settle();
        const Picture& now = picture();
        return std::string{now.at(100, 100) == kGreen ? 'L' : '-',
                           now.at(300, 100) == kGreen ? 'R' : '-',
                           now.at(250, 400) == kRed ? 'W' : '-'};
    };

    layer->showAllPolygonShapes();
    EXPECT_EQ(visible(), "LR-");
    layer->showAllPolylineShapes();
    EXPECT_EQ(visible(), "LRW");
    layer->hideAllPolygonShapes();
    EXPECT_EQ(visible(), "--W");
    layer->showMapPolygonShapes({right});
    EXPECT_EQ(visible(), "-RW");
    layer->hideAllPolylineShapes();
    EXPECT_EQ(visible(), "-R-");
    // An ID of the other kind changes nothing.
    layer->showMapPolygonShapes({road->shapeID()});
    // The line is shown, but the polygon's ID in the same list is passed over, so the left box
    // stays hidden.
    layer->showMapPolylineShapes({road->shapeID(), left});
    EXPECT_EQ(visible(), "-RW");
    layer->hideMapPolylineShapes({road->shapeID()});
    layer->hideMapPolygonShapes({right});
    layer->showMapPolygonShapes({left});
    EXPECT_EQ(visible(), "L--");
    layer->showAllShapes();
    EXPECT_EQ(visible(), "LRW");
    layer->hideAllShapes();
    EXPECT_EQ(visible(), "---");

    bool removed = false;
    // The line's ID is in this list on purpose: a removal of polygons must leave it alone. Showing
    // everything afterwards therefore brings back the line and nothing else.
    layer->removeMapPolygonShapes({left, right, road->shapeID()}, [&] { removed = true; });
    layer->showAllShapes();
    EXPECT_EQ(visible(), "--W");
    EXPECT_TRUE(removed);
    EXPECT_TRUE(layer->getAllMapPolygonShapes().empty());
    EXPECT_EQ(layer->getMapPolylineShape(road->shapeID()), road);
    layer->removeMapPolylineShape(road->shapeID());
    EXPECT_EQ(visible(), "---");
    EXPECT_TRUE(layer->getAllMapPolylineShapes().empty());
}

TEST_F(HostShapes, HideAtStopSetAfterTheAnimatorIsMadeDecidesWhetherStoppedShapesStay) {
    for (const bool hide : {true, false}) {
        SCOPED_TRACE(hide ? "hiding" : "staying");
        PolygonShapeOptions options;
        options.styleID = "green";
        options.basePosition = at(256, 256);
        // A unit circle shows at the wave's radius.
        options.polygons = {Polygon{Primitives::getCirclePoints(1)}};
        bool built = false;
        const auto shape =
            layer->addPolygonShape(options, [&](const auto& made) { built = made != nullptr; });
        shown(shape, built);

        WaveAnimationEffect effect;
        effect.interpolation.duration = 1000;
        // The effect is given the opposite of what the setter is told later, so the result can be
        // right only if the setter's value wins.
        effect.hideAtStop = !hide;
        effect.addAnimationData(1.0f, 1.0f, 50.0f, 50.0f, 0);
        const auto animator = shapes().addShapeAnimator("wave", effect);
        animator->setHideAtStop(hide);
        EXPECT_EQ(animator->hideAtStop(), hide);
        animator->addPolygonShape(shape);
        animator->start();
        runFor(std::chrono::milliseconds(200));
        EXPECT_TRUE(pixelIs(picture(), 256 + 30, 256, kGreen));
        animator->stop();
        settle();
        EXPECT_EQ(picture().at(256 + 30, 256) == kGreen, !hide);

        // The second round uses the same animator name and the same place, so anything left over
        // from the first would disturb it.
        shapes().removeShapeAnimator("wave");
        layer->removePolygonShape(shape->shapeID());
        settle();
    }
}

/// The dim screen over the empty map, with one cut-out.
class HostDim : public HostShapes {
protected:
    DimScreen& dim() { return *map().dimScreen(); }
};

TEST_F(HostDim, TintsEveryPixelOutsideItsCutOutsAndNoneInside) {
    dim().addPolygonStyleSet(fill("window", 0));
    PerLevelPolygonStyle clear;
    clear.color = UIColor::clear();
    dim().addPolygonStyleSet({.styleSetID = "clear", .styles = {PolygonStyle{{clear}}}});
    dim().setEnabled(true);
    bool built = false;
    shown(dim().addHighlightMapPolygonShape(area("clear", box(100, 100, 300, 300)),
                                            [&](const auto& made) { built = made != nullptr; }),
          built);

    // Until the colour is written, the tint is black at 96 of 255.
    const auto tinted = [&](std::uint8_t value) {
        // Black at 96 of 255 leaves 159 of 255 of each channel: a value of 200 becomes 124.7,
        // rounded to 125.
        return static_cast<std::uint8_t>(std::lround(value * (255 - 96) / 255.0));
    };
    const image::Color expected(tinted(background.getRed()), tinted(background.getGreen()),
                                tinted(background.getBlue()), 255);
    // Areas are given as left, top, width and height, so the next one starts at 310 and its width
    // of 202 reaches the right edge at 512. All of them stay 10 pixels away from the cut-out's
    // edges at 100 and 300, where colours may mix.
    EXPECT_TRUE(areaIs(picture(), {0, 0, 512, 90}, expected, 3));
    EXPECT_TRUE(areaIs(picture(), {310, 0, 202, 512}, expected, 3));
    EXPECT_TRUE(areaIs(picture(), {110, 110, 180, 180}, background));

    // This colour is opaque, so the map disappears completely outside the cut-out and the pixel is
    // plain red, not a mixture.
    dim().setColor(UIColor::fromRGB(0xFF0000));
    settle();
    EXPECT_TRUE(pixelIs(picture(), 400, 400, kRed));
    EXPECT_TRUE(pixelIs(picture(), 200, 200, background));
    dim().setEnabled(false);
    settle();
    EXPECT_TRUE(pixelIs(picture(), 400, 400, background));
}

TEST_F(HostDim, CutOutsOfOffsetsAreFoundShownHiddenAndRemovedAndTheirWaveHidesThemAtStop) {
    PerLevelPolygonStyle clear;
    clear.color = UIColor::clear();
    dim().addPolygonStyleSet({.styleSetID = "clear", .styles = {PolygonStyle{{clear}}}});
    dim().setColor(UIColor::fromRGB(0xFF0000));
    dim().setEnabled(true);
    const float side = metresBetween(at(0, 0), at(100, 0));
    // The square is 100 pixels wide around (150, 150) and spans 100 to 200. The round one is a
    // unit circle, too small to reach the pixel probed 20 from its centre until a wave enlarges
    // it.
    PolygonShapeOptions square{
        .shapeID = "square", .styleID = "clear", .basePosition = at(150, 150)};
    square.polygons = {Polygon{Primitives::getRectanglePoints(side, side)}};
    PolygonShapeOptions round{.styleID = "clear", .basePosition = at(380, 380)};
    round.polygons = {Polygon{Primitives::getCirclePoints(1)}};
    bool squareBuilt = false;
    const auto squareCutOut = dim().addHighlightPolygonShape(
        square, [&](const auto& made) { squareBuilt = made != nullptr; });
    ASSERT_TRUE(squareCutOut);
    const LogCapture log;
    // Added by itself, a taken ID is refused with null and one log line. The batch that follows
    // treats the same ID differently and hands back the cut-out that holds it.
    EXPECT_EQ(dim().addHighlightPolygonShape(square), nullptr);
    EXPECT_EQ(log.count("] PolygonShape ID already exists."), 1);
    // A batch brings back the cut-out of a taken ID, and reports it with the new ones.
    std::vector<std::size_t> reported;
    const auto cutOuts = dim().addHighlightPolygonShapes(
        {square, round},
        [&](const Shapes<PolygonShape>& made) { reported.push_back(made.size()); });
    ASSERT_THAT(cutOuts, SizeIs(2));
    EXPECT_EQ(cutOuts[0], squareCutOut);
    const std::string roundID = cutOuts[1]->shapeID();
    // The round options name no ID, so one is made for them, and its exact form is checked here.
    EXPECT_EQ(roundID, "agsdim_screen0");
    EXPECT_TRUE(runUntil([&] { return squareBuilt && !reported.empty(); }));
    EXPECT_EQ(reported, std::vector<std::size_t>{2});

    dim().showHighlightPolygonShapes({"square", roundID});
    settle();
    EXPECT_TRUE(areaIs(picture(), {110, 110, 80, 80}, background));
    EXPECT_TRUE(pixelIs(picture(), 60, 150, kRed));
    EXPECT_TRUE(pixelIs(picture(), 450, 150, kRed));
    EXPECT_EQ(dim().getHighlightPolygonShape("square"), cutOuts[0]);
    // Unknown IDs are left out of the answer, without a null in their place.
    EXPECT_THAT(dim().getHighlightPolygonShapes({"square", "unknown"}), SizeIs(1));
    EXPECT_THAT(dim().getAllHighlightPolygonShapes(), SizeIs(2));

    dim().hideHighlightPolygonShapes({"square"});
    settle();
    EXPECT_TRUE(pixelIs(picture(), 150, 150, kRed));
    dim().showHighlightPolygonShapes({"square"});
    settle();
    EXPECT_TRUE(pixelIs(picture(), 150, 150, background));

    // The unit circle opens to the wave's radius while the wave plays, and closes when it stops.
    WaveAnimationEffect effect;
    effect.interpolation.duration = 1000;
    effect.addAnimationData(1.0f, 1.0f, 40.0f, 40.0f, 0);
    const auto wave = dim().addShapeAnimator("wave", effect);
    wave->setHideAtStop(true);
    wave->addPolygonShape(cutOuts[1]);
    wave->start();
    runFor(std::chrono::milliseconds(200));
    EXPECT_TRUE(pixelIs(picture(), 380 + 20, 380, background));
    wave->stop();
    settle();
    EXPECT_TRUE(pixelIs(picture(), 380 + 20, 380, kRed));

    bool removed = false;
    // One cut-out goes by its made ID with a callback and the other in a list that also names an
    // unknown ID, which must not prevent the removal.
    dim().removeHighlightPolygonShape(roundID, [&] { removed = true; });
    dim().removeHighlightPolygonShapes({"square", "unknown"});
    settle();
    EXPECT_TRUE(removed);
    EXPECT_TRUE(dim().getAllHighlightPolygonShapes().empty());
    dim().showHighlightPolygonShapes({"square"});
    settle();
    EXPECT_TRUE(pixelIs(picture(), 150, 150, kRed));
}

TEST_F(HostShapes, AnOutlineWiderThanCanBeDrawnIsDrawnAtTheWidestWithOneWarningNamingItsStyle) {
    // An outline of 128 a side once wrapped to nothing.
    PerLevelPolygonStyle look;
    look.color = UIColor::fromRGB(0xFF0000);
    look.strokeWidth = 128;
    look.strokeColor = UIColor::fromRGB(0x0000FF);
    const LogCapture log;
    shapes().addPolygonStyleSet({.styleSetID = "thick", .styles = {PolygonStyle{{look}}}});
    bool built = false;
    auto shape = layer->addMapPolygonShape(area("thick", box(200, 200, 312, 312)),
                                           [&](const auto& made) { built = made != nullptr; });
    shown(shape, built);
    // The part after << is evaluated only when the check fails. The comma expression then writes
    // the picture to disk and adds an empty string to the message.
    EXPECT_TRUE(pixelIs(picture(), 200, 256, kBlue))
        << (picture().writePng("/tmp/w13_thick.png"), "");
    // The width asked for, 128, is what the warning reports. It must appear exactly once, although
    // the style is both added and used.
    EXPECT_EQ(log.count("shape style thick look 0 from level 0: a body of 0 with outlines of 128"),
              1)
        << testing::PrintToString(log.lines());
}

}  // namespace
}  // namespace zarvo::test
