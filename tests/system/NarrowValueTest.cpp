/*
 * Checks what a host hears and gets back when it passes numbers wider than the engine keeps.
 * Integers past a 32-bit limit are held at the nearer limit and told of in one log line, while
 * angles past the largest float are refused and the old angle stays. Two tests walk tables of
 * calls, capturing the log afresh for each entry, making the call, letting the map settle and then
 * counting the expected line. The other two follow a long window move and the scale bar's fades
 * over time. The order matters throughout: the capture must exist before the call, and the count
 * comes after the frames that follow it.
 */
#include <cstdint>
#include <functional>
#include <limits>

#include <gmock/gmock.h>

#include "tests/support/HostTest.h"
#include "tests/support/LogCapture.h"

using namespace zarvo::openapi;

namespace zarvo::test {
namespace {

// The one is 64 bits wide before it is shifted, since shifting a plain int by 32 or more is
// undefined. Powers 0 to 62 give positive results: kTwoTo(40) is 1099511627776.
constexpr std::int64_t kTwoTo(int power) {
    return std::int64_t{1} << power;
}

// An opaque white image; a side of 8 needs 8 * 8 * 4 = 256 bytes. The product of the sides is
// taken in int and the result is dereferenced directly, so this is meant for small positive sides
// only.
UIImage square(int side) {
    const std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side * side) * 4, 0xFF);
    return *UIImage::fromRGBA(side, side, rgba);
}

/// A sprite of one component, added to the map.
std::shared_ptr<SpriteGui> spriteOf(ZarvoMap& map, const std::shared_ptr<GuiComponentBase>& child) {
    // Each sprite bears the same name, which the expected lines quote as "sprite s". The table's
    // loop clears the layer between cases, so two of them do not meet there.
    const auto sprite = SpriteGui::create("s");
    // The child goes in before the sprite joins the layer, because the lines about a component's
    // values are expected under addSpriteGui and name the component.
    sprite->addChild(child);
    map.getGuiManager()->spriteGuiLayer()->addSpriteGui(sprite);
    return sprite;
}

using HostNarrowValues = HostTest;

// The engine keeps orders, sizes and counts in 32 bits; a host's wider integer stands at the
// nearer end of that range, so that it keeps its side, and one line says so.
TEST_F(HostNarrowValues, WiderIntegersAreHeldAtTheEndOfTheirRangeWithOneLine) {
    // One call and the log text that must turn up exactly once because of it. The name only marks
    // the case in a failure's trace.
    struct Case {
        const char* name;
        std::function<void(ZarvoMap&)> call;
        const char* line;
    };
    const Case cases[] = {
        {"label layer",
         [](ZarvoMap& map) {
             // The low 32 bits of 2^40 are all zero, so a value merely cut to 32 bits would read
             // back as 0. Reading the maximum shows that it was held instead.
             const auto layer =
                 map.getLabelManager()->addLabelLayer({.layerID = "big", .zOrder = kTwoTo(40)});
             EXPECT_EQ(layer->zOrder(), std::numeric_limits<std::int32_t>::max());
         },
         "addLabelLayer for layer big: its zOrder, 1099511627776, lies above the most it takes, "
         "2147483647, and stands for it"},
        {"label layer order",
         [](ZarvoMap& map) {
             const auto layer = map.getLabelManager()->addLabelLayer({.layerID = "low"});
             // The same limit reached through the setter, after a layer was made with its default
             // order, and at the lower end this time.
             layer->setZOrder(-kTwoTo(40));
             EXPECT_EQ(layer->zOrder(), std::numeric_limits<std::int32_t>::min());
         },
         "setZOrder for layer low: its zOrder, -1099511627776, lies below the least it takes, "
         "-2147483648, and stands for it"},
        {"shape layer",
         [](ZarvoMap& map) {
             const auto layer = map.getShapeManager()->addShapeLayer("shapes", kTwoTo(33));
             EXPECT_EQ(layer->zOrder(), std::numeric_limits<std::int32_t>::max());
         },
         "addShapeLayer for layer shapes: its zOrder, 8589934592, lies above the most it takes, "
         "2147483647, and stands for it"},
        {"shape",
         [](ZarvoMap& map) {
             PerLevelPolylineStyle look;
             look.bodyWidth = 4;
             // The shape below finds its look through this set's ID, "line", so the set is added
             // first.
             map.getShapeManager()->addPolylineStyleSet(
                 {.styleSetID = "line", .styles = {PolylineStyle{{look}}}});
             MapPolylineShapeOptions options;
             options.shapeID = "edge";
             options.styleID = "line";
             options.zOrder = -kTwoTo(32);
             options.polylines = {MapPolyline{.line = {{127.0, 37.5}, {127.001, 37.5}}}};
             map.getShapeManager()->addShapeLayer("lines", 0)->addMapPolylineShape(options);
         },
         "addMapPolylineShape for shape edge in layer lines: its zOrder, -4294967296, lies below "
         "the least it takes, -2147483648, and stands for it"},
        {"badge",
         [](ZarvoMap& map) {
             const auto labels = map.getLabelManager();
             labels->addPoiStyle(
                 {.styleID = "pin", .styles = {{.iconStyle = {.symbol = square(8)}}}});
             // The expected line names the badge, its POI and the layer, so the three IDs here
             // must agree with that text.
             const auto poi = labels->addLabelLayer({.layerID = "stops"})
                                  ->addPoi({.itemID = "bus", .styleID = "pin"}, {127.0, 37.5});
             poi->addBadge({.badgeID = "dot", .image = square(4), .zOrder = kTwoTo(35)});
         },
         "addBadge for POI bus of layer stops: badge dot's zOrder, 34359738368, lies above the "
         "most it takes, 2147483647, and stands for it"},
        {"POI style level",
         [](ZarvoMap& map) {
             // Only the second look has a level out of range, so the line must say "look 1": looks
             // are counted from 0.
             map.getLabelManager()->addPoiStyle(
                 {.styleID = "far",
                  .styles = {{.iconStyle = {.symbol = square(8)}},
                             {.iconStyle = {.symbol = square(4)}, .level = kTwoTo(40)}}});
         },
         "addPoiStyle for style far: its look 1's level, 1099511627776, lies above the most it "
         "takes, 2147483647, and stands for it"},
        {"wave text style level",
         [](ZarvoMap& map) {
             map.getLabelManager()->addWaveTextStyle(
                 {.styleID = "river", .styles = {{.level = -kTwoTo(32)}}});
         },
         "addWaveTextStyle for style river: its look 0's level, -4294967296, lies below the least "
         "it takes, -2147483648, and stands for it"},
        {"POI move",
         [](ZarvoMap& map) {
             const auto labels = map.getLabelManager();
             labels->addPoiStyle(
                 {.styleID = "pin", .styles = {{.iconStyle = {.symbol = square(8)}}}});
             const auto poi = labels->addLabelLayer({.layerID = "moving"})
                                  ->addPoi({.itemID = "car", .styleID = "pin"}, {127.0, 37.5});
             // Durations are unsigned, hence the cast, yet the limit here is the signed one,
             // 2147483647.
             poi->moveAt({127.001, 37.5}, static_cast<std::uint64_t>(kTwoTo(32)));
             // A move of fifty days would keep the map drawing.
             labels->removeLabelLayer("moving");
         },
         "moveAt for POI car of layer moving: its duration in milliseconds, 4294967296, lies "
         "above the most it takes, 2147483647, and stands for it"},
        {"camera",
         [](ZarvoMap& map) {
             // A camera move has the unsigned limit, 4294967295, unlike a POI's move, so 2^31
             // would not be out of range here.
             map.animateCamera(CameraUpdate::makeWithTarget({127.001, 37.5}, map),
                               {.durationMs = static_cast<std::uint64_t>(kTwoTo(33))});
             // Even held at its limit the animation would last about 49 days, so the camera is put
             // straight back for the cases that follow.
             map.moveCamera(CameraUpdate::makeWithTarget({127.0, 37.5}, map));
         },
         "animateCamera on view map: its duration in milliseconds, 8589934592, lies above the most "
         "it takes, 4294967295, and stands for it"},
        {"sprite order",
         [](ZarvoMap& map) {
             const auto image = GuiImage::create("dot");
             image->setImage(square(4));
             const auto sprite = spriteOf(map, image);
             // 2^31 is just one past the signed maximum. Cut to 32 bits it would become
             // -2147483648 and send the sprite from the front to the very back.
             sprite->setZOrder(kTwoTo(31));
             EXPECT_EQ(sprite->zOrder(), std::numeric_limits<std::int32_t>::max());
         },
         "setZOrder for sprite s: its zOrder, 2147483648, lies above the most it takes, "
         "2147483647, and stands for it"},
        {"play count",
         [](ZarvoMap& map) {
             const auto frames = GuiAnimatedImage::create("frames");
             frames->addImages({square(4), square(4)});
             // An ordinary duration, so that the play count is the only value out of range.
             frames->setDuration(100);
             frames->setPlayCount(static_cast<std::uint64_t>(kTwoTo(32)));
             spriteOf(map, frames);
         },
         "addSpriteGui for sprite s: its component frames's play count, 4294967296, lies above "
         "the most it takes, 2147483647, and stands for it"},
        {"duration",
         [](ZarvoMap& map) {
             const auto frames = GuiAnimatedImage::create("frames");
             frames->addImages({square(4), square(4)});
             // One past the unsigned limit. Of the same component, the play count has the signed
             // limit and the duration the unsigned one.
             frames->setDuration(static_cast<std::uint64_t>(kTwoTo(32)));
             spriteOf(map, frames);
         },
         "addSpriteGui for sprite s: its component frames's duration, 4294967296, lies above the "
         "most it takes, 4294967295, and stands for it"},
        {"image size",
         [](ZarvoMap& map) {
             const auto image = GuiImage::create("dot");
             image->setImage(square(4));
             // 2^32 + 4 cut to 32 bits would be 4, the image's true width, and the mistake would
             // look right on the map. The log line is what tells the two apart.
             image->setImageSize(
                 {.width = static_cast<std::uint64_t>(kTwoTo(32)) + 4, .height = 4});
             spriteOf(map, image);
         },
         "addSpriteGui for sprite s: its component dot's image width, 4294967300, lies above the "
         "most it takes, 4294967295, and stands for it"},
        {"text size",
         [](ZarvoMap& map) {
             const auto text = GuiText::create("caption");
             text->addText("a", {.fontSize = 20});
             text->addText("b", {.fontSize = 20, .strokeThickness = std::uint64_t{1} << 32U});
             spriteOf(map, text);
         },
         "addSpriteGui for sprite s: its component caption's line 1's stroke thickness, "
         "4294967296, lies above the most it takes, 4294967295, and stands for it"},
        {"split line",
         [](ZarvoMap& map) {
             const auto layout = GuiLayout::create("list", LayoutArrangement::vertical);
             // Two children, since a split line needs something on either side of it.
             for (const char* name : {"a", "b"}) {
                 const auto image = GuiImage::create(name);
                 image->setImage(square(4));
                 layout->addChild(image);
             }
             layout->setShowSplitLine(true);
             layout->setSplitLineWidth(kTwoTo(31));
             spriteOf(map, layout);
         },
         "addSpriteGui for sprite s: its component list's split line width, 2147483648, lies "
         "above the most it takes, 2147483647, and stands for it"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A new capture for each case, so that a line from an earlier case cannot be counted here.
        const LogCapture log;
        test.call(map());
        // Frames run before the count, so a warning repeated while drawing would raise it above 1
        // and fail the case.
        settle();
        EXPECT_EQ(log.count(test.line), 1);
        // This empties the sprite layer only. Label and shape layers stay on the map, which is why
        // the cases give theirs different IDs.
        map().getGuiManager()->spriteGuiLayer()->clear();
        settle();
    }
}

/// Hears when a widget's move has ended.
class MoveEnds : public GuiEventDelegate {
public:
    // A count rather than a flag, so that a second, unwanted end would show as well.
    void guiMoveDidStopped(GuiBase&, const MapPoint&) override { ++ends; }
    int ends = 0;
};

// The engine's motions count milliseconds in signed 32 bits: a longer move stands at the longest
// they hold, 24 days, instead of wrapping below zero and ending at once.
TEST_F(HostNarrowValues, MovesLongerThanSigned32BitsOfMillisecondsKeepGoing) {
    const auto ends = std::make_shared<MoveEnds>();
    const auto window = InfoWindow::create("note");
    const auto body = GuiImage::create("body");
    body->setImage(square(8));
    window->setBody(body);
    window->setPosition(MapPoint{127.0, 37.5});
    window->setDelegate(ends);
    map().getGuiManager()->infoWindowLayer()->addInfoWindow(window);
    settle();
    const LogCapture log;
    // Read as a signed 32-bit number, 3000000000 would be -1294967296, a move already over when it
    // starts.
    window->moveAt({127.001, 37.5}, 3'000'000'000);
    // Two seconds leave ample time for a wrapped move to report its end, which the next check
    // would catch.
    runFor(std::chrono::seconds(2));
    EXPECT_EQ(ends->ends, 0);
    EXPECT_EQ(log.count("moveAt for info window note: its duration in milliseconds, 3000000000, "
                        "lies above the most it takes, 2147483647, and stands for it"),
              1);
    // A short move takes over from the long one. Its end proves that the delegate does hear ends,
    // so the zero above means something, and the total of 1 shows that the replaced move reported
    // none of its own.
    window->moveAt({127.0, 37.5}, 100);
    settle();
    EXPECT_EQ(ends->ends, 1);
}

// The engine keeps angles as floats: an angle beyond the largest float would be infinite there.
TEST_F(HostNarrowValues, AnglesBeyondTheLargestFloatAreRefusedWithOneLine) {
    // 1e39 fits a double but not a float, whose largest value is about 3.4e38. No angle is set
    // successfully in this test, so both objects keep an orientation of 0 throughout.
    const auto labels = map().getLabelManager();
    labels->addPoiStyle({.styleID = "pin", .styles = {{.iconStyle = {.symbol = square(8)}}}});
    const auto poi = labels->addLabelLayer({.layerID = "turns"})
                         ->addPoi({.itemID = "arrow", .styleID = "pin"}, {127.0, 37.5});
    const auto image = GuiImage::create("dot");
    image->setImage(square(4));
    const auto sprite = spriteOf(map(), image);
    settle();
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* line;
    };
    // The last two texts stop before the end of the message, as count() looks for a fragment; the
    // first one also checks the limit and the closing words.
    const Case cases[] = {
        {"POI", [&] { poi->setOrientation(1e39); },
         "setOrientation refused for POI arrow of layer turns: its orientation, 1e+39 rad, lies "
         "beyond the largest the engine keeps, 3.40282e+38 rad; it keeps its orientation"},
        {"POI turn", [&] { poi->rotateAt(-1e39, 100); },
         "rotateAt refused for POI arrow of layer turns: its orientation, -1e+39 rad, lies beyond "
         "the largest the engine keeps"},
        {"sprite", [&] { sprite->setOrientation(1e300); },
         "setOrientation refused for sprite s: its orientation, 1e+300 rad, lies beyond the "
         "largest the engine keeps"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const LogCapture log;
        test.call();
        settle();
        EXPECT_EQ(log.count(test.line), 1);
        // Both objects are checked after each case, so an angle that slipped through, or was held
        // at the largest float instead of refused, would be seen.
        EXPECT_EQ(poi->orientation(), 0);
        EXPECT_EQ(sprite->orientation(), 0);
    }
}

// The scale bar fades over the engine's signed 32-bit counts of milliseconds.
TEST_F(HostNarrowValues, ScaleBarFadesLongerThanSigned32BitsStandAtTheLongestWithOneLine) {
    const LogCapture log;
    map().setScaleBarAutoDisappear(true);
    // These fields are 32 bits wide already, so only the upper half of their range is too long:
    // the fade-in is the largest value they hold, the fade-out one past the signed maximum. The
    // retention time is well within range.
    map().setScaleBarFadeInOutOption({.fadeInTime = std::numeric_limits<std::uint32_t>::max(),
                                      .fadeOutTime = 1U << 31U,
                                      .retentionTime = 10});
    map().showScaleBar();
    runFor(std::chrono::seconds(1));
    EXPECT_EQ(log.count("setScaleBarFadeInOutOption on view map: its fade-in time in "
                        "milliseconds, 4294967295, lies above the most it takes, 2147483647, and "
                        "stands for it"),
              1);
    EXPECT_EQ(log.count("setScaleBarFadeInOutOption on view map: its fade-out time in "
                        "milliseconds, 2147483648, lies above the most it takes, 2147483647, and "
                        "stands for it"),
              1);
    // Counts lines for any value, so neither the retention time nor showing the bar may add a
    // third.
    EXPECT_EQ(log.count("stands for it"), 2);
    map().setScaleBarAutoDisappear(false);
    map().hideScaleBar();
}

}  // namespace
}  // namespace zarvo::test
