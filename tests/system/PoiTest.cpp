/*
 * Drives a hosted map through its label interface and checks, mostly by counting and locating
 * coloured pixels in the drawn picture, how POIs, wave texts, level-of-detail layers, badges,
 * animators, sharing and tracking behave. HostPois centres the camera and registers two styles and
 * one layer, which the tests fill. Many calls take effect only after they return, so tests let the
 * map work through settle(), runFor() or runUntil() before they read a picture, a position or the
 * log. Icons, badges and texts get different flat colours, so one count tells which of them is
 * visible. pointOf() and placeAt() work in view points, for taps and placement, while pixelOf()
 * gives picture pixels. A LogCapture has to exist before the call whose message it counts.
 */
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <mutex>
#include <numbers>
#include <type_traits>

#include <gmock/gmock.h>

#include "bridge/protocol/MapTrackingManagerProtocol.h"
#include "tests/support/HostTest.h"
#include "tests/support/LogCapture.h"

using namespace zarvo::openapi;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace zarvo::test {
namespace {

// Longitude comes first, then latitude. HostPois centres the camera here, and placeAt() measures
// its offsets from wherever this place is on the screen at that moment.
constexpr MapPoint kPlace{127.0, 37.5};
// Both sides are in image pixels and even, so kIconSide / 2 = 10 and kBadgeSide / 2 = 2 lose
// nothing in integer division. An uncovered icon counts 20 * 20 = 400 pixels of its colour; with
// the style badge over its right edge it counts 400 - 2 * 4 = 392, which is kIconPixels.
constexpr int kIconSide = 20;
constexpr int kBadgeSide = 4;
/// The badge covers the right edge of the icon with its left half.
constexpr int kIconPixels = kIconSide * kIconSide - kBadgeSide / 2 * kBadgeSide;
// The bytes are red, green, blue and alpha from the high end. Texts use this colour because no
// icon or badge here does, so its pixels belong to a text alone.
constexpr image::Color kMagenta{0xFF00FFFF};

// Builds side * side pixels of four bytes each, in the order red, green, blue, alpha; a side of 20
// gives 1600 bytes. The result of fromRGBA() is dereferenced without a test, so the byte count has
// to match the two sides.
UIImage solid(int side, image::Color color) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < side * side; ++i) {
        rgba.insert(rgba.end(),
                    {color.getRed(), color.getGreen(), color.getBlue(), color.getAlpha()});
    }
    return *UIImage::fromRGBA(side, side, rgba);
}

// Scales each channel from 0..255 to 0..1, so 255 becomes exactly 1. Alpha is fixed at 1 whatever
// the given colour holds, which keeps texts opaque and their pixels close to the colour that is
// searched for.
UIColor uiColorOf(image::Color color) {
    return {color.getRed() / 255.0, color.getGreen() / 255.0, color.getBlue() / 255.0, 1};
}

/// A square icon of the colour, with a green style badge "dot" centred on its right edge and a
/// magenta text below it.
PoiStyle squareStyle(const std::string& styleID, image::Color color, int side = kIconSide) {
    // The stroke is set to 0 so that no outline of another colour surrounds the glyphs and
    // disturbs the counts.
    const PoiTextLineStyle line{
        .textStyle = {.fontSize = 24, .fontColor = uiColorOf(kMagenta), .strokeThickness = 0}};
    // Badge offsets are fractions of the icon's size measured from its top left corner: {1, 0.5}
    // puts the badge's centre on the right edge at half height. One entry in styles means one
    // look, which then serves from its default level upwards; tests that need more looks append
    // the front entry of a second squareStyle().
    return {.styleID = styleID,
            .styles = {{.iconStyle = {.symbol = solid(side, color),
                                      .badges = {{.badgeID = "dot",
                                                  .image = solid(kBadgeSide, kGreen),
                                                  .offset = {1, 0.5}}}},
                        .textStyle = PoiTextStyle{.textLineStyles = {line}}}}};
}

// Writes the delegate's tap events into a list that test handlers also append to, so that one
// comparison checks both the content and the order of the calls.
struct TapRecorder : ZarvoMapEventDelegate {
    // The "delegate " prefix sets this entry apart from those of the map's, the POI's and the
    // level-of-detail handlers, which name the same IDs.
    void poiDidTapped(ZarvoMap&, const std::string& layerID, const std::string& poiID,
                      const MapPoint&) override {
        calls.push_back("delegate " + layerID + "/" + poiID);
    }

    // Public because tests take a reference to it and let their own handlers push into it. That
    // reference holds only while the recorder lives, so the tests keep the recorder in a shared
    // pointer to the end.
    std::vector<std::string> calls;
};

class HostPois : public HostTest {
protected:
    // The camera has to be settled at level 15 over kPlace before any test calls placeAt() or
    // pixelOf(), since both depend on the projection of the moment. The styles come before the
    // layer's POIs, because a style ID that has not been added is not found.
    HostPois() {
        map().moveCamera(CameraUpdate::makeWithTarget(kPlace, 15, 0, 0, map()));
        settle();
        labels = map().getLabelManager();
        labels->addPoiStyle(squareStyle("red", kRed));
        labels->addPoiStyle(squareStyle("blue", kBlue));
        layer = labels->addLabelLayer({.layerID = "places"});
    }

    /// A place `dx` and `dy` points from the centre of the view.
    MapPoint placeAt(double dx, double dy) {
        // The offset is added to the screen point of kPlace, not to the middle of the view; the
        // two agree only while the camera is centred on kPlace. After a zoom the same dx gives a
        // nearer or farther place on the ground, so tests compute places before they move the
        // camera, or on purpose after it.
        const CGPoint centre = pointOf(kPlace);
        return map().getPosition({centre.x + dx, centre.y + dy});
    }

    // Adding and showing are two steps, as a new POI starts hidden. The options need a styleID
    // that is already registered; without an itemID the layer makes one. The layer used is the
    // member of the moment, so a test that assigns another layer redirects this helper too.
    std::shared_ptr<Poi> addShown(const PoiOptions& options, const MapPoint& place = kPlace) {
        auto poi = layer->addPoi(options, place);
        poi->show();
        return poi;
    }

    /// A green circle of 20 metres on a shape layer, shown.
    std::shared_ptr<PolygonShape> addZone(const MapPoint& centre) {
        // Shapes take part because a POI can share its transform with them. The calls build on one
        // another: the style set must carry the ID that the options name, and the polygon's ring
        // is given relative to basePosition, so moving the shape moves the ring with it. The green
        // is the badge colour as well, so tests that count green badges add no zone.
        const auto shapes = map().getShapeManager();
        PolygonStyleSet zoneStyle{.styleSetID = "zone"};
        zoneStyle.addStyle({.styles = {PerLevelPolygonStyle{.color = UIColor::fromRGB(0x00FF00)}}});
        shapes->addPolygonStyleSet(zoneStyle);
        PolygonShapeOptions circle{.styleID = "zone", .basePosition = centre};
        circle.polygons.emplace_back();
        circle.polygons.back().exteriorRing = Primitives::getCirclePoints(20);
        auto zone = shapes->addShapeLayer("zones", 10001)->addPolygonShape(circle);
        zone->show();
        return zone;
    }

    // Held as shared pointers so that tests can go on calling them after their layer or the whole
    // map has been removed. Some tests assign a new layer to the second one.
    std::shared_ptr<LabelManager> labels;
    std::shared_ptr<LabelLayer> layer;
};

// Follows one POI from the add to the picture. The callback has to report the very object that
// addPoi() returned, and just once, after a single settle().
TEST_F(HostPois, OneTurnDrawsIconBadgeAndTextAtTheProjectedPixelAndCallsBackOnce) {
    std::vector<std::shared_ptr<Poi>> reported;
    auto poi = layer->addPoi({.styleID = "red", .texts = {{.text = "Cafe"}}}, kPlace,
                             [&](std::shared_ptr<Poi> done) { reported.push_back(done); });
    poi->show();
    const Picture& picture = settle();

    ASSERT_THAT(reported, ElementsAre(poi));
    const auto centre = pixelOf(kPlace);
    // The rectangle that the icon should fill, centred on the projected pixel. The offsets are
    // whole, so the checks on it can be exact, while those on the badge and the text allow a pixel
    // or two.
    const Picture::Rect icon{centre.x - kIconSide / 2, centre.y - kIconSide / 2, kIconSide,
                             kIconSide};
    // Only the columns left of the badge are solid red: 20 - 2 = 18 of them over the full height.
    // The exact count that follows then also proves that no red is drawn outside the icon.
    EXPECT_TRUE(areaIs(picture, {icon.x, icon.y, icon.width - kBadgeSide / 2, icon.height}, kRed));
    EXPECT_EQ(picture.count(kRed), kIconPixels);
    const auto badge = picture.boundsOf(kGreen);
    ASSERT_TRUE(badge);
    EXPECT_NEAR(badge->x + badge->width / 2.0, icon.x + icon.width, 1);
    EXPECT_NEAR(badge->y + badge->height / 2.0, centre.y, 1);
    const auto text = picture.boundsOf(kMagenta, 40);
    ASSERT_TRUE(text);
    // The caption starts at or below the icon's lower edge, with one pixel of tolerance, and is
    // centred under it.
    EXPECT_GE(text->y, icon.y + icon.height - 1);
    EXPECT_NEAR(text->x + text->width / 2.0, centre.x, 2);
    EXPECT_TRUE(poi->isShow());
}

/// A view of 1200 pixels a side, wider than a label atlas. The map's own labels lie in the first
/// tile that is asked for: a red name of eight lines, too tall for the atlas, and a yellow one that
/// fits.
class WideHostPois : public HostTest {
protected:
    // The style, the tile route and the configuration belong together. The category "names" links
    // all three, and a label's "sid" picks the entry of "styles" with that number: 1 is red at
    // size 160, 2 is yellow at size 24.
    WideHostPois() : HostTest({.size = {600, 600}}) {
        serve("/styles/labels", R"({"category_list": [
            {"id": "names", "type": "label"}],
            "version": 2, "style_set": [{"category_id": "names", "type": "LOD_set",
            "category_type": "label", "styles": {
                "1": [{"level": 0, "size": 160, "color": "FF0000FF"}],
                "2": [{"level": 0, "size": 24, "color": "FFFF00FF"}]}}]})");
        // Only the first tile asked for gets the labels, and its path is remembered; every later
        // request is answered with an empty list. The labels are therefore served once, and the
        // test can name their tile although it does not know beforehand which one comes first.
        server().route("/tiles/labels/", [this](const sample::Request& request) {
            // The route's handler and labelledTile() share _labelledTile, so both take this lock.
            const std::lock_guard lock(_mutex);
            if (!_labelledTile.empty()) return sample::Response{.body = "[]"};
            _labelledTile = request.path.substr(std::string("/tiles/labels/").size());
            return sample::Response{.body = R"([{"category": "names", "groups": [
                {"labelType": "point", "labels": [
                    {"sid": 1, "id": 1, "x": 127.0, "y": 37.503, "dpNames": [
                        "Grand Central", "Station of the", "\u0007 Bay,", "and more", "than",
                        "that", "and", "so on"]},
                    {"sid": 2, "id": 2, "x": 127.0, "y": 37.497, "dpNames": ["Inn"]}]}]}])"};
        });
        serveConfig("map", configDocument(R"({"id": "names", "type": "label", "maxLevel": 21,
            "tile": "$SERVER/tiles/labels/[z]/[y]/[x]",
            "styles": [{"key": "default", "url": "$SERVER/styles/labels.json"}]})"));
    }

    /// "level 15, x 27948, y 12691" for the tile that holds the map's labels.
    std::string labelledTile() {
        // The remembered path has the order level/row/column, while the log names x before y, so
        // the last two parts change places. For "15/12691/27948" the slashes are at 2 and 8: the
        // level is the first 2 characters, y the 8 - 2 - 1 = 5 characters from 3, and x the rest
        // from 9. The path must have been filled by a request first.
        const std::lock_guard lock(_mutex);
        const std::size_t row = _labelledTile.find('/');
        const std::size_t column = _labelledTile.find('/', row + 1);
        return "level " + _labelledTile.substr(0, row) + ", x " + _labelledTile.substr(column + 1) +
               ", y " + _labelledTile.substr(row + 1, column - row - 1);
    }

private:
    // Declared before the string that it guards, so it is destroyed after it.
    std::mutex _mutex;
    std::string _labelledTile;
};

// Two oversized images meet the same limit, one from a POI and one from the map's own tile. Each
// has to be left out alone: the POI keeps its caption, and the smaller label of the same tile is
// still drawn.
TEST_F(WideHostPois, ALabelTooLargeForTheLabelAtlasIsLeftOutWithOneLineNamingItAndItsTile) {
    // The capture starts before the camera moves, since the tile's label may be reported as soon
    // as the tile has been loaded.
    const LogCapture log;
    map().moveCamera(CameraUpdate::makeWithTarget(kPlace, 15, 0, 0, map()));
    settle();
    const auto labels = map().getLabelManager();
    // 1100 passes the limit of 1024 pixels a side that the expected message names, yet is less
    // than the view's 1200, so the size of the view is not what keeps the icon away.
    labels->addPoiStyle(squareStyle("huge", kBlue, 1100));
    const auto layer = labels->addLabelLayer({.layerID = "places"});
    layer->addPoi({.itemID = "big", .styleID = "huge", .texts = {{.text = "Cafe"}}}, kPlace)
        ->show();
    settle();
    // Five more frames give a message that came once per frame the chance to show up as a count
    // above 1.
    for (int i = 0; i < 5; ++i)
        frame();
    EXPECT_EQ(picture().count(kBlue), 0);
    EXPECT_FALSE(picture().boundsOf(kRed, 40)) << savePicture(picture());
    EXPECT_GT(picture().count(kMagenta), 0) << savePicture(picture());
    EXPECT_TRUE(picture().boundsOf(kYellow, 40)) << savePicture(picture());

    // This part is common to the lines about the POI and the tile label. Counted by itself at the
    // end, it must occur exactly twice, which rules out a third label being reported.
    const std::string limit = "pixels passes the label atlas of 1024 pixels a side";
    EXPECT_EQ(
        log.count("POI big of layer places is left out: its label image of 1100 x 1100 " + limit),
        1)
        << testing::PrintToString(log.lines());
    // Its text, cut and with its control character written out.
    EXPECT_EQ(log.count("label \"Grand Central Station of the \\x07 Bay, and more tha...\" of the "
                        "tile at " +
                        labelledTile() + " is left out: its label image of "),
              1)
        << testing::PrintToString(log.lines());
    EXPECT_EQ(log.count(limit), 2) << testing::PrintToString(log.lines());
}

// Two line styles exist, at index 0 and 1, and the text asks for 5. It has to be drawn with index
// 1, the magenta one, rather than fail or fall back to the first.
TEST_F(HostPois, ALineAskingBeyondItsTextStylesTakesTheLastAlsoWithoutAnIcon) {
    const LogCapture log;
    const auto lineOf = [](image::Color color) {
        return PoiTextLineStyle{
            .textStyle = {.fontSize = 24, .fontColor = uiColorOf(color), .strokeThickness = 0}};
    };
    labels->addPoiStyle({.styleID = "words",
                         .styles = {{.textStyle = PoiTextStyle{
                                         .textLineStyles = {lineOf(kGreen), lineOf(kMagenta)}}}}});
    std::vector<std::shared_ptr<Poi>> reported;
    auto poi = layer->addPoi({.styleID = "words", .texts = {{.text = "Cafe", .styleIndex = 5}}},
                             kPlace, [&](std::shared_ptr<Poi> done) { reported.push_back(done); });
    poi->show();
    const Picture& picture = settle();

    // The callback must hand over a real POI even though its style has no icon.
    ASSERT_THAT(reported, ElementsAre(poi));
    EXPECT_EQ(log.count("fail to initialize"), 0);
    EXPECT_FALSE(picture.boundsOf(kGreen, 40));
    const auto text = picture.boundsOf(kMagenta, 40);
    ASSERT_TRUE(text) << savePicture(picture);
    const auto centre = pixelOf(kPlace);
    // Without an icon the text has nothing to stand below, so it is centred on the place itself,
    // both across and down.
    EXPECT_NEAR(text->x + text->width / 2.0, centre.x, 2);
    EXPECT_NEAR(text->y + text->height / 2.0, centre.y, 2);
}

// The handlers and the delegate write to one list, so ElementsAre fixes the order map, POI,
// delegate. The same place is then used for a level-of-detail POI, which has to give the same
// order.
TEST_F(HostPois, TapReachesTheMapThenThePoiThenTheDelegateAndSkipsAFreedTarget) {
    const auto delegate = std::make_shared<TapRecorder>();
    map().setEventDelegate(delegate);
    std::vector<std::string>& calls = delegate->calls;
    auto poi = addShown({.itemID = "cafe", .styleID = "red", .clickable = true});
    settle();

    // Handlers are tied to a target object and run only while it lives. These integers carry no
    // data; they just stand in for the lifetime of a listener.
    const auto owner = std::make_shared<int>();
    auto freed = std::make_shared<int>();
    const auto mapHandle =
        map().addPoisTappedEventHandler(owner, [&](const PoisInteractionEventParam& param) {
            calls.push_back("map " + param.layerID + "/" + param.poiID);
        });
    const auto poiHandle =
        poi->addPoiTappedEventHandler(owner, [&](const PoiInteractionEventParam& param) {
            calls.push_back("poi " + param.poiItem->itemID());
        });
    const auto freedHandle = poi->addPoiTappedEventHandler(
        freed, [&](const PoiInteractionEventParam&) { calls.emplace_back("freed"); });
    // Drops the test's only reference before the tap. The handler must then stay silent, which it
    // can do only if the map does not keep the target alive itself.
    freed.reset();

    tap(pointOf(kPlace));
    EXPECT_THAT(calls, ElementsAre("map places/cafe", "poi cafe", "delegate places/cafe"));

    // Level-of-detail POIs hear of their taps in the same way.
    layer->hidePois({"cafe"});
    // The first POI was hidden because both stand at kPlace and the tap has to meet the kiosk
    // alone.
    auto lods = labels->addLodLabelLayer({.layerID = "many"});
    auto lod = lods->addLodPoi({.itemID = "kiosk", .styleID = "blue", .clickable = true}, kPlace);
    lod->show();
    const auto lodHandle =
        lod->addPoiTappedEventHandler(owner, [&](const PoiInteractionEventParam& param) {
            calls.push_back("lod " + param.poiItem->itemID());
        });
    settle();
    // Removes the entries of the first tap; the next comparison covers the whole list.
    calls.clear();
    tap(pointOf(kPlace));
    EXPECT_THAT(calls, ElementsAre("map many/kiosk", "lod kiosk", "delegate many/kiosk"));
}

// A POI of a plain style lets its drawing go while the view is far away, on both kinds of layer.
TEST_F(HostPois, PlainPoisBackFromFarOutOfTheViewDrawAndAreTappedAsBefore) {
    labels->addPoiStyle(
        {.styleID = "plain", .styles = {{.iconStyle = {.symbol = solid(kIconSide, kRed)}}}});
    std::vector<std::string> taps;
    const auto owner = std::make_shared<int>();
    const auto handle =
        map().addPoisTappedEventHandler(owner, [&](const PoisInteractionEventParam& param) {
            taps.push_back(param.layerID + "/" + param.poiID);
        });
    // Computed while the camera is over kPlace. The place stays fixed on the ground, so its screen
    // point can be asked for again after the camera has been away and back.
    const MapPoint lodPlace = placeAt(0, 60);
    addShown({.itemID = "cafe", .styleID = "plain", .clickable = true});
    auto lods = labels->addLodLabelLayer({.layerID = "many"});
    lods->addLodPoi({.itemID = "kiosk", .styleID = "plain", .clickable = true}, lodPlace)->show();
    ASSERT_EQ(settle().count(kRed), 2 * kIconSide * kIconSide);

    // One degree of longitude is far more than a view at level 15 covers, so both POIs are well
    // outside it.
    const MapPoint far{kPlace.wgsCoord().longitude + 1, kPlace.wgsCoord().latitude};
    map().moveCamera(CameraUpdate::makeWithTarget(far, 15, 0, 0, map()));
    EXPECT_EQ(settle().count(kRed), 0);
    map().moveCamera(CameraUpdate::makeWithTarget(kPlace, 15, 0, 0, map()));
    const Picture& back = settle();
    EXPECT_EQ(back.count(kRed), 2 * kIconSide * kIconSide);
    const auto centre = pixelOf(kPlace);
    EXPECT_TRUE(areaIs(
        back, {centre.x - kIconSide / 2, centre.y - kIconSide / 2, kIconSide, kIconSide}, kRed));
    tap(pointOf(kPlace));
    // The second tap checks the level-of-detail layer. Its icon is 60 points below the first, too
    // far away for either tap to meet both.
    tap(pointOf(lodPlace));
    EXPECT_THAT(taps, ElementsAre("places/cafe", "many/kiosk"));
}

// The handler destroys the thing whose event is being delivered. The event has to be carried
// through to the delegate all the same, with the IDs of the POI that has just gone.
TEST_F(HostPois, PoiRemovedInsideItsOwnTapHandlerGoesAndTheDelegateStillHears) {
    const auto delegate = std::make_shared<TapRecorder>();
    map().setEventDelegate(delegate);
    auto poi = addShown({.itemID = "cafe", .styleID = "red", .clickable = true});
    settle();
    // In this form the target itself is handed to the handler as a reference, so the lambda needs
    // no capture of the layer.
    const auto handle = poi->addPoiTappedEventHandler(
        layer, [](LabelLayer& owner, const PoiInteractionEventParam& param) {
            owner.removePoi(param.poiItem->itemID());
        });
    // Gives up the test's own handle, so that the removal inside the handler can let go of the POI
    // while its tap is still being delivered.
    poi.reset();

    tap(pointOf(kPlace));
    EXPECT_THAT(delegate->calls, ElementsAre("delegate places/cafe"));
    EXPECT_EQ(layer->getPoi("cafe"), nullptr);
    EXPECT_EQ(settle().count(kRed), 0);
}

// A handle to a removed POI stays usable but has no effect, and it must not reach the new POI that
// takes over its ID.
TEST_F(HostPois, RemovedPoiIsCutOffAndItsIdIsFreeAgain) {
    auto poi = addShown({.itemID = "cafe", .styleID = "red"});
    settle();
    int removed = 0;
    // The two callbacks add different amounts, so the sum tells them apart: 1 + 10 = 11 means that
    // each ran exactly once, while a first one run twice would give 12 and a missing second one 1.
    layer->removePoi("cafe", [&] { ++removed; });
    // The second finds nothing to remove, and still answers.
    layer->removePoi("cafe", [&] { removed += 10; });
    // A show on the removed object comes before its namesake is added. If it still had an effect,
    // red pixels would appear in the picture.
    poi->show();
    auto again = addShown({.itemID = "cafe", .styleID = "blue"});
    const Picture& picture = settle();

    EXPECT_EQ(removed, 11);
    EXPECT_FALSE(poi->isShow());
    EXPECT_FALSE(poi->position().hasCoordinate());
    EXPECT_EQ(picture.count(kRed), 0);
    EXPECT_EQ(picture.count(kBlue), kIconPixels);
}

// Cyan counts the POI's own badges and green the badge of its style, so every step can check that
// one group changes and the other does not.
TEST_F(HostPois, OwnBadgesStartHiddenAndShowHideAndGoApartFromTheStyleBadges) {
    constexpr image::Color kCyan{0x00FFFFFF};
    const auto poi = addShown({.styleID = "red"});
    poi->addBadges({{.badgeID = "left", .image = solid(kBadgeSide, kCyan), .offset = {0, 0.5}},
                    {.badgeID = "top", .image = solid(kBadgeSide, kCyan), .offset = {0.5, 0}}});
    // Each call settles first, so a count reflects the calls made just before it.
    const auto cyan = [&] { return settle().count(kCyan); };
    const auto green = [&] { return settle().count(kGreen); };
    EXPECT_EQ(cyan(), 0);
    const int dot = green();
    EXPECT_GT(dot, 0);

    poi->showBadges({"left", "top"});
    const int both = cyan();
    EXPECT_GT(both, 0);
    const auto centre = pixelOf(kPlace);
    const auto bounds = settle().boundsOf(kCyan);
    ASSERT_TRUE(bounds);
    // The left badge is centred on the left edge and the top one on the upper edge. Their common
    // bounds thus start half a badge, 2 pixels, outside the icon on both sides, and adding these 2
    // pixels gives back the icon's corner.
    EXPECT_NEAR(bounds->x + kBadgeSide / 2.0, centre.x - kIconSide / 2, 1);
    EXPECT_NEAR(bounds->y + kBadgeSide / 2.0, centre.y - kIconSide / 2, 1);
    poi->hideBadge("top");
    // Both badges have the same size and do not overlap, so one alone has exactly half of the
    // pixels. The doubling avoids a division.
    EXPECT_EQ(cyan() * 2, both);
    poi->hideAllStyleBadges();
    EXPECT_EQ(green(), 0);
    poi->showStyleBadge("dot");
    EXPECT_EQ(green(), dot);
    EXPECT_EQ(cyan() * 2, both);

    poi->removeBadge("left");
    // The list names a badge that has been removed along with one that still exists. The unknown
    // name is passed over and the known one is shown, which again gives half of the pixels.
    poi->showBadges({"left", "top"});
    EXPECT_EQ(cyan() * 2, both);
    poi->removeAllBadge();
    // After removeAllBadge() a show by name has nothing to act on, and the style's badge is still
    // there because it does not belong to that group.
    poi->showBadge("top");
    EXPECT_EQ(cyan(), 0);
    EXPECT_EQ(green(), dot);
}

// Own badges and style badges have separate sets of names. Both are called "dot" here, one cyan on
// the left edge and one green on the right, so a call that reached the wrong set would change the
// other colour's count.
TEST_F(HostPois, OwnBadgeNamedLikeAStyleBadgeShowsHidesAndGoesAlone) {
    constexpr image::Color kCyan{0x00FFFFFF};
    const auto poi = addShown({.styleID = "red"});
    const auto cyan = [&] { return settle().count(kCyan); };
    const auto green = [&] { return settle().count(kGreen); };
    const int dot = green();
    ASSERT_GT(dot, 0);
    poi->addBadge({.badgeID = "dot", .image = solid(kBadgeSide, kCyan), .offset = {0, 0.5}});
    poi->showBadge("dot");
    const int own = cyan();
    EXPECT_GT(own, 0);
    EXPECT_EQ(green(), dot);

    poi->hideBadge("dot");
    EXPECT_EQ(cyan(), 0);
    EXPECT_EQ(green(), dot);

    poi->showBadge("dot");
    poi->hideStyleBadge("dot");
    EXPECT_EQ(green(), 0);
    EXPECT_EQ(cyan(), own);

    poi->showStyleBadge("dot");
    poi->removeBadge("dot");
    EXPECT_EQ(cyan(), 0);
    EXPECT_EQ(green(), dot);
}

// Guards against an addBadge() that replaces the badges added before it. Each badge is shown,
// counted and removed by itself, and the counts move in steps of one badge.
TEST_F(HostPois, BadgesAddedOneByOneAreAllKeptAndEachRemovesAlone) {
    constexpr image::Color kCyan{0x00FFFFFF};
    const auto poi = addShown({.styleID = "red"});
    poi->addBadge({.badgeID = "left", .image = solid(kBadgeSide, kCyan), .offset = {0, 0.5}});
    poi->addBadge({.badgeID = "top", .image = solid(kBadgeSide, kCyan), .offset = {0.5, 0}});
    const auto cyan = [&] { return settle().count(kCyan); };
    poi->showBadge("left");
    const int one = cyan();
    EXPECT_GT(one, 0);
    poi->showBadges({"left", "top"});
    EXPECT_EQ(cyan(), one * 2);
    poi->removeBadge("left");
    EXPECT_EQ(cyan(), one);
    poi->removeBadge("top");
    EXPECT_EQ(cyan(), 0);
}

// The moves start from the POI's position of the moment, so the first path has three legs of 60
// points: to the centre, on to the corner, and down to the end.
TEST_F(HostPois, PathIsTravelledInOrderAndAPlacementEndsTheMove) {
    const auto poi = addShown({.styleID = "red"}, placeAt(-60, 0));
    settle();
    const MapPoint corner = placeAt(60, 0);
    const MapPoint end = placeAt(60, 60);
    // Without rounding the corner, the path ends on its last point.
    poi->moveOnPath({placeAt(0, 0), corner, end}, 1000, 0);
    // At an even pace 300 of 1000 milliseconds cover 54 of the 180 points, which puts the POI near
    // x = -6, still on the first leg. The bounds are wide, from -50 to 50, and only y, which must
    // not have changed yet, is checked closely.
    runFor(300ms);
    const CGPoint start = pointOf(placeAt(-60, 0));
    const CGPoint halfway = pointOf(poi->position());
    EXPECT_GT(halfway.x, start.x + 10);
    EXPECT_LT(halfway.x, pointOf(corner).x - 10);
    EXPECT_NEAR(halfway.y, start.y, 2);
    runFor(1s);
    // The reported position and the drawn icon are checked apart, since either could lag behind
    // the other.
    const auto drawn = settle().boundsOf(kRed);
    ASSERT_TRUE(drawn);
    EXPECT_NEAR(pointOf(poi->position()).x, pointOf(end).x, 0.5);
    EXPECT_NEAR(pointOf(poi->position()).y, pointOf(end).y, 0.5);
    EXPECT_NEAR(drawn->x + kIconSide / 2.0, pixelOf(end).x, 1);
    EXPECT_NEAR(drawn->y + kIconSide / 2.0, pixelOf(end).y, 1);

    const MapPoint put = placeAt(-30, -30);
    // The second path is cut off after 200 of its 1000 milliseconds. The wait of one second after
    // setPosition() is longer than the 800 that were left, so a move that went on would have
    // carried the POI away from where it was put.
    poi->moveOnPath({placeAt(0, 60), placeAt(-60, 60)}, 1000, 4, 1e9);
    runFor(200ms);
    poi->setPosition(put);
    runFor(1s);
    EXPECT_NEAR(pointOf(poi->position()).x, pointOf(put).x, 0.5);
    EXPECT_NEAR(pointOf(poi->position()).y, pointOf(put).y, 0.5);

    // The layer hides and shows what it holds.
    layer->setVisible(false);
    EXPECT_EQ(settle().count(kRed), 0);
    EXPECT_FALSE(layer->visible());
    layer->setVisible(true);
    EXPECT_EQ(settle().count(kRed), kIconPixels);
    EXPECT_TRUE(layer->visible());
}

TEST_F(HostPois, ShowWithAutoMoveBringsAPoiOutsideTheViewWhollyIntoIt) {
    // A view's width east of the centre: getPosition has no place outside the view.
    const double quarter = placeAt(map().viewRect().size.width / 4, 0).wgsCoord().longitude;
    // Longitude grows evenly with x, so four times the step of a quarter view is one full view
    // width. The place lies half a width beyond the right edge.
    const MapPoint outside{
        kPlace.wgsCoord().longitude + 4 * (quarter - kPlace.wgsCoord().longitude),
        kPlace.wgsCoord().latitude};
    const auto poi = layer->addPoi({.styleID = "red"}, outside);
    settle();
    int calls = 0;
    poi->showWithAutoMove([&] { ++calls; });
    // The move takes a time that the test does not fix, so it waits for the callback. The later
    // check for exactly one call shows that it is not repeated while the map settles.
    ASSERT_TRUE(runUntil([&] { return calls > 0; }));
    const Picture& picture = settle();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(poi->isShow());
    EXPECT_EQ(picture.count(kRed), kIconPixels);
    const CGPoint shown = pointOf(outside);
    EXPECT_GT(shown.x, 0);
    EXPECT_LT(shown.x, map().viewRect().size.width);

    // Already whole in the view, it calls back without a move.
    const auto near = layer->addPoi({.styleID = "blue"}, outside);
    near->showWithAutoMove([&] { ++calls; });
    ASSERT_TRUE(runUntil([&] { return calls > 1; }));
    // The blue POI stands at the same place, which is now in view. The screen point of that place
    // must be where it was, or the camera has moved again.
    EXPECT_NEAR(pointOf(outside).x, shown.x, 0.5);
    EXPECT_NEAR(pointOf(outside).y, shown.y, 0.5);
}

// The first look serves from its default level and the second from level 16, so the text is
// magenta at level 15 and blue at 16. Each step checks both colours, because a look that stayed
// behind would leave its pixels next to the new ones.
TEST_F(HostPois, WaveTextLookFollowsTheLevel) {
    labels->addWaveTextStyle(
        {.styleID = "levels",
         .styles = {{.textStyle = {.fontSize = 28, .fontColor = uiColorOf(kMagenta)}},
                    {.textStyle = {.fontSize = 28, .fontColor = uiColorOf(kBlue)}, .level = 16}}});
    bool built = false;
    const auto wave = layer->addWaveText(
        {.styleID = "levels", .text = "Harbour", .points = {placeAt(-110, 0), placeAt(110, 0)}},
        [&](const std::shared_ptr<WaveText>& done) { built = done != nullptr; });
    wave->show();
    ASSERT_TRUE(runUntil([&] { return built; }));
    Picture picture = settle();
    EXPECT_GT(picture.count(kMagenta, 40), 0);
    EXPECT_EQ(picture.count(kBlue, 40), 0);

    map().moveCamera(CameraUpdate::makeWithZoomLevel(16, map()));
    picture = settle();
    EXPECT_EQ(picture.count(kMagenta, 40), 0);
    EXPECT_GT(picture.count(kBlue, 40), 0);
}

TEST_F(HostPois, PerLevelLooksLieEndToEndInTheirGivenOrder) {
    // Given out of order, the second look starts where the first does; below the first entry's
    // level the POI is not drawn.
    PoiStyle levels = squareStyle("unordered", kRed);
    // The looks now start at 12 and then at 8. The first would last from 12 until the next one's
    // 8, which is no level at all, so red is expected nowhere, and blue serves from 12 upwards.
    levels.styles.front().level = 12;
    levels.styles.push_back(squareStyle("", kBlue).styles.front());
    levels.styles.back().level = 8;
    labels->addPoiStyle(levels);
    addShown({.styleID = "unordered"});
    // Each row gives a level with the exact red and blue counts. 11 and 12 sit on both sides of
    // the start, 8 is the second look's own level, where nothing may show, and 18 stands for the
    // open end.
    const struct {
        int level;
        int red;
        int blue;
    } cases[] = {
        {8, 0, 0}, {11, 0, 0}, {12, 0, kIconPixels}, {13, 0, kIconPixels}, {18, 0, kIconPixels}};
    for (const auto& [level, red, blue] : cases) {
        map().moveCamera(CameraUpdate::makeWithZoomLevel(level, map()));
        const Picture& picture = settle();
        EXPECT_EQ(picture.count(kRed), red) << level;
        EXPECT_EQ(picture.count(kBlue), blue) << level;
    }
}

TEST_F(HostPois, DuplicatesAndStrayInputAreRefusedAndDisturbNothing) {
    const LogCapture log;
    auto poi = addShown({.itemID = "cafe", .styleID = "red"});
    std::vector<std::shared_ptr<Poi>> refused;
    // The refusal comes twice: as the null return value and as one callback with null, so that a
    // host waiting for either learns of it.
    EXPECT_EQ(layer->addPoi({.itemID = "cafe", .styleID = "blue"}, kPlace,
                            [&](std::shared_ptr<Poi> none) { refused.push_back(none); }),
              nullptr);
    // POIs and wave texts of a layer share one set of IDs, so the wave text is refused for the ID
    // of a POI.
    EXPECT_EQ(layer->addWaveText({.itemID = "cafe", .styleID = "wave"}), nullptr);
    // Layers of both kinds share their names too, but the answers differ: a name held by the other
    // kind gives null, while a repeated add of the same kind gives back the layer that exists.
    EXPECT_EQ(labels->addLodLabelLayer({.layerID = "places"}), nullptr);
    EXPECT_EQ(labels->addLabelLayer({.layerID = "places"}), layer);
    labels->addPoiStyle({.styleID = "empty"});
    poi->addBadge({.badgeID = "broken", .image = UIImage::fromData(std::vector<std::uint8_t>{1})});
    poi->addBadge({.badgeID = "broken"});
    // Three options meet one place. Options and places are paired in order, and what has no
    // partner is left over, so one POI comes out.
    const auto pairs = layer->addPoisOptions(
        {{.styleID = "blue"}, {.styleID = "blue"}, {.styleID = "blue"}}, {placeAt(60, 60)});

    ASSERT_THAT(refused, ElementsAre(nullptr));
    EXPECT_EQ(pairs.size(), 1U);
    EXPECT_EQ(log.count("Poi ID already exists."), 1);
    EXPECT_EQ(log.count("WaveText ID already exists."), 1);
    EXPECT_EQ(log.count("addLodLabelLayer refused: places is the name of a label layer"), 1);
    // The two messages end in the same words. The leading "] " in the next pattern keeps it from
    // matching a line about a LodLabelLayer, so the two kinds can be counted apart.
    EXPECT_EQ(log.count("LodLabelLayer places already exists."), 0);
    EXPECT_EQ(log.count("] LabelLayer places already exists."), 1);
    // Bytes that are no image give none, so neither badge can be drawn.
    EXPECT_EQ(log.count("addBadge refused for POI cafe of layer places: badge broken has no image"),
              2);
    // After all the refused calls the picture holds what was validly added: one red icon and the
    // single blue one from the pairs.
    pairs.front()->show();
    const Picture& picture = settle();
    EXPECT_EQ(picture.count(kRed), kIconPixels);
    EXPECT_EQ(picture.count(kBlue), kIconPixels);
}

// The IDs are made of "agp", the layer's ID and a running number, and the itemID of the shared
// options is not used. The second POI is removed before the batch has been built, so the one
// callback reports 2 of the 3.
TEST_F(HostPois, BatchIsOneRequestWithGeneratedIdsAndOneCallbackForThoseThatRemain) {
    std::vector<std::size_t> reported;
    const auto pois = layer->addPois(
        {.itemID = "ignored", .styleID = "red"}, {placeAt(-60, 0), placeAt(0, 0), placeAt(60, 0)},
        [&](const Labels<Poi>& done) { reported.push_back(done.size()); });
    ASSERT_EQ(pois.size(), 3U);
    EXPECT_EQ(pois[0]->itemID(), "agpplaces0");
    EXPECT_EQ(pois[2]->itemID(), "agpplaces2");
    layer->removePoi("agpplaces1");
    // The list still names the removed POI; the two that remain are shown regardless.
    layer->showPois({"agpplaces0", "agpplaces1", "agpplaces2"});

    EXPECT_EQ(settle().count(kRed), 2 * kIconPixels);
    EXPECT_THAT(reported, ElementsAre(2));
}

// Within the radius the better rank keeps its place and the other is not drawn. This is decided
// anew for each zoom level, so the thinning has to be undone once the camera is close enough.
TEST_F(HostPois, LevelOfDetailLayerThinsOutByRankAndRadiusAndLayersGo) {
    auto lods = labels->addLodLabelLayer({.layerID = "many", .radius = 40});
    const MapPoint close = placeAt(15, 0);
    const MapPoint far = placeAt(0, -50);
    // The blue POI of rank 1 stands 15 points from the red one of rank 2, inside the radius of 40,
    // and gives way. The last one is 50 points from the red one and about 52 from the first blue
    // one, outside both radii, so one red and one blue icon remain.
    lods->addLodPoisOptions(
        {{.styleID = "blue", .rank = 1}, {.styleID = "red", .rank = 2}, {.styleID = "blue"}},
        {close, kPlace, far});
    lods->showLodPois({"aglpmany0", "aglpmany1", "aglpmany2"});
    Picture picture = settle();
    EXPECT_EQ(picture.count(kRed), kIconPixels);
    EXPECT_EQ(picture.count(kBlue), kIconPixels);
    // The counts alone cannot tell which blue POI survived; the pixel at the far place does.
    EXPECT_TRUE(pixelIs(picture, pixelOf(far).x, pixelOf(far).y, kBlue));

    // Two levels closer, the two stand four times as far apart.
    map().moveCamera(CameraUpdate::makeWithZoomLevel(17, map()));
    picture = settle();
    // The 15 points have become 60, more than the radius, so the POI that gave way is drawn beside
    // the red one.
    EXPECT_TRUE(pixelIs(picture, pixelOf(close).x, pixelOf(close).y, kBlue));
    EXPECT_EQ(picture.count(kRed), kIconPixels);

    lods->hideLodPois({"aglpmany1"});
    EXPECT_EQ(settle().count(kRed), 0);
    lods->hideAllLodPois();
    EXPECT_EQ(settle().count(kBlue), 0);
    // Also brings back the POI that was hidden by its ID before, not only those that
    // hideAllLodPois() took away.
    lods->showAllLodPois();
    EXPECT_EQ(settle().count(kRed), kIconPixels);

    // The manager's layers go one by one or all at once.
    addShown({.styleID = "blue"}, placeAt(-60, 0));
    // The blue POI just added is in the label layer, so it has to outlast the removal of the
    // level-of-detail layer. The call that clears the rest then takes it too.
    labels->removeLodLabelLayer("many");
    picture = settle();
    EXPECT_EQ(picture.count(kRed), 0);
    EXPECT_EQ(picture.count(kBlue), kIconPixels);
    EXPECT_EQ(labels->getLodLabelLayer("many"), nullptr);
    labels->clearAllLabelLayers();
    EXPECT_EQ(settle().count(kBlue), 0);
    EXPECT_EQ(labels->getLabelLayer("places"), nullptr);
}

// Adds the POIs in the order that is hardest for a layer thinning step by step: first one that a
// later one must displace, then the winner, then one that may not enter, and last one out of
// reach. The picture has to match that of the batch.
TEST_F(HostPois, LevelOfDetailLayerFilledOneByOneThinsAsABatchDoes) {
    auto lods = labels->addLodLabelLayer({.layerID = "many", .radius = 40});
    const MapPoint far = placeAt(0, -50);
    // A better one pushes out the one beside it, and a worse one beside it stays out. Each comes
    // once the one before has entered, which is when a layer thins as a label enters.
    for (const auto& [options, place] :
         {std::pair<PoiOptions, MapPoint>{{.styleID = "blue", .rank = 1}, placeAt(15, 0)},
          {{.styleID = "red", .rank = 2}, kPlace},
          {{.styleID = "blue"}, placeAt(-15, 0)},
          {{.styleID = "blue"}, far}}) {
        lods->addLodPoi(options, place)->show();
        // Completes the work for this POI before the next is added. Without it several could enter
        // together and be thinned as a group, which is the case of the batch test.
        finishWork();
    }
    const Picture& picture = settle();
    EXPECT_EQ(picture.count(kRed), kIconPixels);
    EXPECT_EQ(picture.count(kBlue), kIconPixels);
    EXPECT_TRUE(pixelIs(picture, pixelOf(far).x, pixelOf(far).y, kBlue));
}

// The z-order of the layers decides before the rank of the POIs: blue has rank 100 and red none
// given, and yet red wins while its layer is higher. They stand 5 points apart in both directions,
// so only one can be placed.
TEST_F(HostPois, HigherLayerWinsWhereLabelsCompete) {
    auto upper = labels->addLabelLayer(
        {.layerID = "upper", .competitionType = CompetitionType::all, .zOrder = 20000});
    auto lower = labels->addLabelLayer(
        {.layerID = "lower", .competitionType = CompetitionType::all, .zOrder = 10});
    lower->addPoi({.styleID = "blue", .rank = 100}, kPlace)->show();
    upper->addPoi({.styleID = "red"}, placeAt(5, 5))->show();
    Picture picture = settle();
    EXPECT_GT(picture.count(kRed), 0);
    EXPECT_EQ(picture.count(kBlue), 0);

    // Moves the layer from 20000 to 5, below the other's 10. The competition has to be decided
    // again for POIs that are already on the map, without any of them being added or shown anew.
    upper->setZOrder(5);
    picture = settle();
    EXPECT_EQ(upper->zOrder(), 5);
    EXPECT_GT(picture.count(kBlue), 0);
    EXPECT_EQ(picture.count(kRed), 0);
}

TEST_F(HostPois, WithinALayerRankOrdersAndTheUnitDecidesWhetherAnIconGoesWithItsText) {
    // Layers of equal z-order would compete as one.
    const auto showBoth = [&](CompetitionUnit unit, const MapPoint& second) {
        // A fresh layer for each round, since its unit is given when it is made. The picture is
        // copied before the layer is removed, and the removal frees both the name and the places
        // for the next round.
        auto both = labels->addLabelLayer({.layerID = "both",
                                           .competitionType = CompetitionType::same,
                                           .competitionUnit = unit,
                                           .zOrder = 500});
        both->addPoi({.styleID = "red", .rank = 2, .texts = {{.text = "First"}}}, kPlace)->show();
        both->addPoi({.styleID = "blue", .rank = 1, .texts = {{.text = "Second"}}}, second)->show();
        const Picture picture = settle();
        labels->removeLabelLayer("both");
        return picture;
    };

    // At 5 points apart the icons themselves overlap. The unit makes no difference then: the lower
    // rank loses its icon either way.
    for (const CompetitionUnit unit : {CompetitionUnit::poi, CompetitionUnit::iconFirst}) {
        const Picture onTop = showBoth(unit, placeAt(5, -5));
        EXPECT_EQ(onTop.count(kRed), kIconPixels);
        EXPECT_EQ(onTop.count(kBlue), 0);
    }

    // The text of the second would cover the icon of the first: as a whole the second POI goes,
    // while icons placed first keep their place without their texts.
    const MapPoint above = placeAt(0, -12);
    // At this distance the icons clear each other, and only the caption below the second one runs
    // into the first.
    EXPECT_EQ(showBoth(CompetitionUnit::poi, above).count(kBlue), 0);
    const Picture iconsFirst = showBoth(CompetitionUnit::iconFirst, above);
    EXPECT_EQ(iconsFirst.count(kRed), kIconPixels);
    EXPECT_EQ(iconsFirst.count(kBlue), kIconPixels);
    // With the second caption left out, what remains of the magenta must be narrower than 3 * 20 =
    // 60 pixels.
    EXPECT_LT(iconsFirst.boundsOf(kMagenta, 40)->width, 3 * kIconSide);
}

TEST_F(HostPois, ACaptionBlockedAtEveryPlaceComesBackToItsOwnOnceFreeWhateverTheUnit) {
    PoiStyle aboveFirst = squareStyle("above first", kRed);
    // The caption may stand above or below, tried in this order. Both alternatives are needed: the
    // test blocks the two places together and then checks that the caption returns to the first.
    aboveFirst.styles.front().textStyle->textLineStyles.front().textLayouts = {
        PoiTextLayout::top, PoiTextLayout::bottom};
    labels->addPoiStyle(aboveFirst);
    const auto textIsAbove = [](const Picture& picture) {
        // False also when the icon or the text is missing, so a true result says that both are
        // drawn and that the text ends no lower than one pixel into the icon.
        const auto icon = picture.boundsOf(kRed);
        const auto text = picture.boundsOf(kMagenta, 40);
        return icon && text && text->y + text->height <= icon->y + 1;
    };

    for (const CompetitionUnit unit : {CompetitionUnit::poi, CompetitionUnit::iconFirst}) {
        SCOPED_TRACE(static_cast<int>(unit));
        auto both = labels->addLabelLayer({.layerID = "both",
                                           .competitionType = CompetitionType::same,
                                           .competitionUnit = unit,
                                           .zOrder = 500});
        // Icons of higher rank over and under it, built before and then shown in one frame.
        both->addPoi({.itemID = "over", .styleID = "blue", .rank = 2}, placeAt(0, -12));
        both->addPoi({.itemID = "under", .styleID = "blue", .rank = 3}, placeAt(0, 12));
        settle();
        both->addPoi({.styleID = "above first", .rank = 1, .texts = {{.text = "First"}}}, kPlace)
            ->show();
        EXPECT_TRUE(textIsAbove(settle()));

        // They leave the text no place.
        both->showPois({"over", "under"});
        EXPECT_EQ(settle().count(kMagenta, 40), 0);

        both->hidePois({"over", "under"});
        // With both places free again the caption has to choose the top one. Staying away, or
        // coming back at the bottom, would fail.
        EXPECT_TRUE(textIsAbove(settle()));
        labels->removeLabelLayer("both");
    }
}

// The follower takes on the leader's position itself and not a fixed distance to it, so after the
// move both are expected at the target. The move lasts 500 milliseconds and the wait twice as
// long.
TEST_F(HostPois, MovesCarryPositionSharersAndTrackingKeepsThePoiCentred) {
    auto leader = addShown({.styleID = "red"}, placeAt(-60, 0));
    auto follower = addShown({.styleID = "blue"}, placeAt(0, 60));
    settle();
    leader->sharePositionWithPoi(*follower);
    const MapPoint target = placeAt(60, -40);
    leader->moveAt(target, 500);
    runFor(1s);
    settle();

    // The positions are compared in degrees: 1e-6 of a degree of latitude is about 0.11 metres on
    // the ground.
    EXPECT_NEAR(leader->position().wgsCoord().longitude, target.wgsCoord().longitude, 1e-6);
    EXPECT_NEAR(follower->position().wgsCoord().latitude, target.wgsCoord().latitude, 1e-6);

    const auto tracking = map().getTrackingManager();
    tracking->startTrackingPoi(*leader);
    EXPECT_TRUE(tracking->isTracking());
    runFor(1s);
    const CGPoint centre{map().viewRect().size.width / 2, map().viewRect().size.height / 2};
    // The leader stands still away from the centre, so it can come to the middle of the view only
    // through the camera.
    EXPECT_NEAR(pointOf(leader->position()).x, centre.x, 1);
    EXPECT_NEAR(pointOf(leader->position()).y, centre.y, 1);
    tracking->stopTracking();
    EXPECT_FALSE(tracking->isTracking());
}

TEST_F(HostPois, TrackingAnUnknownOrLevelOfDetailPoiEndsTheTrackingUnderWayAndKeepsTheCamera) {
    const auto lodLayer = labels->addLodLabelLayer({.layerID = "lod"});
    const auto lod = lodLayer->addLodPoi({.itemID = "far", .styleID = "red"}, placeAt(30, 30));
    auto leader = addShown({.itemID = "leader", .styleID = "blue"}, placeAt(-60, 0));
    settle();
    // The engine's interface takes IDs, which lets the test name a POI or a layer that does not
    // exist; the host's tracking manager takes a POI object.
    const auto tracking = map().engineInterface()->getManager<bridge::MapTrackingManagerProtocol>();
    const CGPoint centre{map().viewRect().size.width / 2, map().viewRect().size.height / 2};

    struct Case {
        std::string poiID;
        std::string layerID;
    };
    // The cases are an unknown POI in a known layer, a known POI in an unknown layer, and a POI
    // that exists but is of the level-of-detail kind.
    for (const auto& [poiID, layerID] :
         {Case{"nobody", "places"}, Case{"leader", "nowhere"}, Case{"far", "lod"}}) {
        // Tracking is started again in every round and shown to work, because the request that
        // follows is to end a tracking that is really under way.
        tracking->startTrackingPoi("leader", "places", TestHost::kMapName);
        runFor(1s);
        ASSERT_NEAR(pointOf(leader->position()).x, centre.x, 1);

        tracking->startTrackingPoi(poiID, layerID, TestHost::kMapName);
        settle();
        const CGPoint before = pointOf(kPlace);
        // Moves the POI that was tracked. If the camera still followed it, kPlace would shift on
        // the screen and the leader would be back in the centre; instead it has to be seen 50
        // points right of the middle with the ground unmoved.
        leader->moveAt(map().getPosition({centre.x + 50, centre.y + 30}), 300);
        runFor(1s);
        settle();
        EXPECT_NEAR(pointOf(kPlace).x, before.x, 0.5) << poiID << " in " << layerID;
        EXPECT_NEAR(pointOf(kPlace).y, before.y, 0.5) << poiID << " in " << layerID;
        EXPECT_NEAR(pointOf(leader->position()).x, centre.x + 50, 1) << poiID << " in " << layerID;
    }
    tracking->stopTracking(TestHost::kMapName);
}

// The engine reports longitude 0, latitude 0 for an item that it does not hold. A POI that is
// really there must not be mistaken for a missing one, whether it starts there or arrives while it
// is being tracked.
TEST_F(HostPois, TrackingFollowsAPoiAtTheOriginAndOneThatJumpsOntoIt) {
    // Longitude 0, latitude 0, angle 0: the engine's own origin, a place like any other.
    constexpr MapPoint kOrigin{0, 0};
    const auto tracking = map().getTrackingManager();
    const CGPoint centre{map().viewRect().size.width / 2, map().viewRect().size.height / 2};
    // Asks where the origin is on the screen rather than where the POI is, so it checks the camera
    // and not just the POI's position.
    const auto expectCentred = [&](const char* what) {
        EXPECT_NEAR(pointOf(kOrigin).x, centre.x, 1) << what;
        EXPECT_NEAR(pointOf(kOrigin).y, centre.y, 1) << what;
    };

    auto still = addShown({.itemID = "still", .styleID = "red"}, kOrigin);
    tracking->startTrackingPoi(*still);
    runFor(1s);
    expectCentred("a POI at the origin");
    tracking->stopTracking();

    // Brings the camera back, so that the second part starts far from the origin and has to travel
    // there.
    map().moveCamera(CameraUpdate::makeWithTarget(kPlace, 15, 0, 0, map()));
    auto jumper = addShown({.itemID = "jumper", .styleID = "blue"}, kPlace);
    tracking->startTrackingPoi(*jumper);
    runFor(1s);
    // A jump without animation: between two frames the tracked position changes from kPlace to the
    // origin.
    jumper->setPosition(kOrigin);
    runFor(1s);
    expectCentred("a POI that jumped onto the origin");
    tracking->stopTracking();
}

TEST_F(HostPois, TrackingEndsWithItsPoiAndARemovedPoiIsRefusedWithOneWarning) {
    struct Case {
        const char* removal;
        std::function<void()> remove;
    };
    // The ways in which a tracked POI can go: by its ID, in a list, with all items of the layer,
    // and with the layer itself. The lambdas read the members through this when they run, so they
    // act on the layer that the current round has assigned.
    const Case cases[] = {
        {"removePoi", [this] { layer->removePoi("gone"); }},
        {"removePois", [this] { layer->removePois({"gone"}); }},
        {"clearAllItems", [this] { layer->clearAllItems(); }},
        {"removeLabelLayer", [this] { labels->removeLabelLayer("places"); }},
    };
    const auto tracking = map().getTrackingManager();
    const CGPoint centre{map().viewRect().size.width / 2, map().viewRect().size.height / 2};
    for (const auto& [removal, remove] : cases) {
        SCOPED_TRACE(removal);
        // Gives back the fixture's layer in the first round and a new one in the later rounds,
        // because each round ends by removing it.
        layer = labels->addLabelLayer({.layerID = "places"});
        map().moveCamera(CameraUpdate::makeWithTarget(kPlace, 15, 0, 0, map()));
        const MapPoint last = placeAt(60, 60);
        auto poi = addShown({.itemID = "gone", .styleID = "red"}, last);
        settle();
        tracking->startTrackingPoi(*poi);
        runFor(1s);
        // The camera has gone to the POI, 60 points off kPlace in both directions. Without this
        // the checks after the removal could pass although nothing had been tracked.
        ASSERT_NEAR(pointOf(last).x, centre.x, 1);

        remove();
        settle();
        EXPECT_FALSE(tracking->isTracking());
        // A tracking that was still running would pull the camera back to the removed POI's last
        // place, so the camera staying at kPlace shows that it has ended.
        map().moveCamera(CameraUpdate::makeWithTarget(kPlace, 15, 0, 0, map()));
        runFor(1s);
        settle();
        EXPECT_NEAR(pointOf(kPlace).x, centre.x, 0.5) << "the camera goes where it is sent";
        EXPECT_NEAR(pointOf(kPlace).y, centre.y, 0.5);

        // Starts only now, so that the count of "[W]" covers the refused call alone and not the
        // steps before it.
        const LogCapture log;
        tracking->startTrackingPoi(*poi);
        settle();
        EXPECT_EQ(log.count("startTrackingPoi refused for POI gone of layer places: it has been "
                            "removed; add it again and track the object that it gives; the camera "
                            "stays"),
                  1);
        EXPECT_EQ(log.count("[W]"), 1) << testing::PrintToString(log.lines());
        EXPECT_FALSE(tracking->isTracking());
        EXPECT_NEAR(pointOf(kPlace).x, centre.x, 0.5);
        labels->removeLabelLayer("places");
    }
}

// Three POIs share the layer name "places" and the ID "twin": a removed one, its successor, and
// one on a second map. Each call given one of the wrong two has to be refused, and the successor
// must not feel it, which a lookup by ID alone would not ensure.
TEST_F(HostPois, RemovedItemsAndThoseOfAnotherMapAreNotTakenForTheirNamesakesHere) {
    // A removed POI's ID can be given again, and every map makes the same IDs.
    const auto leader = addShown({.styleID = "red"}, placeAt(-60, 0));
    const MapPoint twinPlace = placeAt(0, 60);
    const auto stale = addShown({.itemID = "twin", .styleID = "blue"}, twinPlace);
    settle();
    layer->removePoi("twin");
    const auto twin = addShown({.itemID = "twin", .styleID = "blue"}, twinPlace);
    const MapPoint zonePlace = placeAt(0, -80);
    const auto zone = addZone(zonePlace);

    ASSERT_EQ(controller().addView(MapviewInfo{.viewName = "other"}, CGSize{100, 100}),
              AddViewResult::created);
    const auto other = controller().getView<ZarvoMap>("other");
    const auto foreign = other->getLabelManager()
                             ->addLabelLayer({.layerID = "places"})
                             ->addPoi({.itemID = "twin", .styleID = "blue"}, kPlace);
    PolygonShapeOptions ring{.styleID = "zone", .basePosition = kPlace};
    ring.polygons.emplace_back();
    ring.polygons.back().exteriorRing = Primitives::getCirclePoints(20);
    const auto foreignZone =
        other->getShapeManager()->addShapeLayer("zones", 10001)->addPolygonShape(ring);
    // Makes sure that the shapes of the two maps really carry the same ID; otherwise the shape
    // case would prove nothing.
    ASSERT_EQ(foreignZone->shapeID(), zone->shapeID());
    settle();

    const auto near = [](const MapPoint& a, const MapPoint& b) {
        return std::abs(a.wgsCoord().longitude - b.wgsCoord().longitude) < 1e-6 &&
               std::abs(a.wgsCoord().latitude - b.wgsCoord().latitude) < 1e-6;
    };
    struct Case {
        const char* what;
        std::function<void()> share;
    };
    // Each case passes an object that the leader's map does not hold. The move made after it would
    // carry the twin or the zone along if the call had found them by their ID.
    const Case cases[] = {
        {"position with a removed POI", [&] { leader->sharePositionWithPoi(*stale); }},
        {"position with another map's POI", [&] { leader->sharePositionWithPoi(*foreign); }},
        {"transform with a removed POI", [&] { leader->shareTransformWithPoi(*stale); }},
        {"transform with another map's POI", [&] { leader->shareTransformWithPoi(*foreign); }},
        {"transform with another map's shape",
         [&] { leader->shareTransformWithShape(*foreignZone); }},
    };
    double dx = -40;
    for (const auto& [what, share] : cases) {
        const LogCapture log;
        share();
        EXPECT_EQ(log.count("[W]"), 1) << what << testing::PrintToString(log.lines());
        // Either reason may be given, but just one of them: the sum is 1 whether the item is on
        // another view or has been removed.
        EXPECT_EQ(log.count(std::string(" is on another map view")) +
                      log.count(std::string(" has been removed")),
                  1)
            << what;
        // The step comes before the use, so the five rounds go to x = -20, 0, 20, 40 and 60. A new
        // goal each time makes sure that the leader really moves.
        const MapPoint goal = placeAt(dx += 20, -30);
        leader->moveAt(goal, 200);
        runFor(400ms);
        settle();
        ASSERT_TRUE(near(leader->position(), goal)) << what;
        EXPECT_TRUE(near(twin->position(), twinPlace)) << what;
        EXPECT_TRUE(near(zone->position(), zonePlace)) << what;
    }

    // With hideAtStop set, an animator that had taken the twin for one of the refused POIs would
    // hide it after its 200 milliseconds. The blue pixels counted after 400 show that it did not.
    const auto drop = labels->addPoiAnimator(
        "drop", {.pixelHeight = 40, .interpolation = {.duration = 200}, .hideAtStop = true});
    {
        const LogCapture log;
        drop->addPoi(*stale);
        drop->addPoi(*foreign);
        EXPECT_EQ(log.count("addPoi refused for animator drop: POI twin of layer places has been "
                            "removed"),
                  1);
        EXPECT_EQ(log.count("addPoi refused for animator drop: POI twin of layer places is on "
                            "another map view"),
                  1);
    }
    // The same two objects again through the call that takes a list, before the animator is
    // started without a POI of its own.
    drop->addPois({stale, foreign});
    drop->start();
    runFor(400ms);
    EXPECT_GT(settle().count(kBlue), 0);

    const auto tracking = map().getTrackingManager();
    tracking->startTrackingPoi(*foreign);
    EXPECT_FALSE(tracking->isTracking());
    runFor(1s);
    // The camera has not followed the foreign POI; kPlace is still in the middle after a second.
    EXPECT_NEAR(pointOf(kPlace).x, map().viewRect().size.width / 2, 0.5);
    EXPECT_NEAR(pointOf(kPlace).y, map().viewRect().size.height / 2, 0.5);
}

// An item exists for the host as soon as it is added, but for the engine only later. Until then
// the position has to say that it has no coordinate, instead of passing on a zero that looks like
// a real place.
TEST_F(HostPois, APoiOrShapeReadBeforeTheEngineHoldsItHasNoPlaceYet) {
    // The engine answers for an item it does not hold with a stand-in at longitude 0, latitude 0.
    const auto poi = layer->addPoi({.styleID = "red"}, kPlace);
    const auto zone = addZone(kPlace);
    EXPECT_FALSE(poi->position().hasCoordinate());
    EXPECT_FALSE(zone->position().hasCoordinate());
    settle();
    EXPECT_NEAR(poi->position().wgsCoord().longitude, kPlace.wgsCoord().longitude, 1e-6);
    EXPECT_NEAR(poi->position().wgsCoord().latitude, kPlace.wgsCoord().latitude, 1e-6);
    EXPECT_NEAR(zone->position().wgsCoord().longitude, kPlace.wgsCoord().longitude, 1e-6);
    EXPECT_NEAR(zone->position().wgsCoord().latitude, kPlace.wgsCoord().latitude, 1e-6);
}

// Takes one wave text through its whole life: built, drawn, hidden, shown, changed and removed.
// Its line runs level through kPlace, 220 points long, so the text has to lie at that height and
// be much wider than it is high.
TEST_F(HostPois, WaveTextIsDrawnAlongItsLineHidesChangesAndGoes) {
    labels->addWaveTextStyle(
        {.styleID = "wave",
         .styles = {{.textStyle = {.fontSize = 28, .fontColor = uiColorOf(kMagenta)}}}});
    int built = 0;
    auto wave = layer->addWaveText(
        {.styleID = "wave", .text = "Harbour", .points = {placeAt(-110, 0), placeAt(110, 0)}},
        [&](const std::shared_ptr<WaveText>& done) { built += done ? 1 : 0; });
    wave->show();
    const Picture& picture = settle();

    EXPECT_EQ(built, 1);
    EXPECT_TRUE(wave->isShow());
    const auto text = picture.boundsOf(kMagenta, 40);
    ASSERT_TRUE(text);
    EXPECT_NEAR(text->y + text->height / 2.0, pixelOf(kPlace).y, 6);
    EXPECT_GT(text->width, 3 * text->height);

    // Hides by a list of IDs and shows through the call for all, so the two ways must act on the
    // same state.
    layer->hideWaveTexts({wave->itemID()});
    EXPECT_EQ(settle().count(kMagenta, 40), 0);
    layer->showAllWaveTexts();
    EXPECT_GT(settle().count(kMagenta, 40), 0);

    labels->addWaveTextStyle(
        {.styleID = "blue",
         .styles = {{.textStyle = {.fontSize = 28, .fontColor = uiColorOf(kBlue)}}}});
    // Changes text and style in one call. The new look takes some time to be built, so the test
    // waits for its first blue pixels; the old look must be gone by then and not stand beside it.
    wave->changeTextAndStyle("Bay", "blue");
    ASSERT_TRUE(runUntil([&] { return this->picture().count(kBlue, 40) > 0; }));
    const auto shorter = this->picture().boundsOf(kBlue, 40);
    ASSERT_TRUE(shorter);
    EXPECT_LT(shorter->width, text->width);
    EXPECT_EQ(this->picture().count(kMagenta, 40), 0);

    bool removed = false;
    layer->removeWaveText(wave->itemID(), [&] { removed = true; });
    EXPECT_EQ(settle().count(kBlue, 40), 0);
    EXPECT_TRUE(removed);
    // A removed text has to leave the layer's own list too, not just the picture.
    EXPECT_TRUE(layer->getAllWaveTexts().empty());
}

TEST_F(HostPois, NamesThatNameNothingAreRefusedWithOneWarningAndTheItemKeepsItsLook) {
    labels->addWaveTextStyle(
        {.styleID = "wave",
         .styles = {{.textStyle = {.fontSize = 28, .fontColor = uiColorOf(kMagenta)}}}});
    const auto poi = addShown({.itemID = "shop", .styleID = "red"}, placeAt(-60, -60));
    const auto lods = labels->addLodLabelLayer({.layerID = "many"});
    const auto lod = lods->addLodPoi({.itemID = "far", .styleID = "blue"}, placeAt(60, -60));
    lod->show();
    const auto wave = layer->addWaveText(
        {.styleID = "wave", .text = "Harbour", .points = {placeAt(-110, 60), placeAt(110, 60)}});
    wave->show();
    // A copy, since every round compares a later picture with this one. The three items stand
    // apart from each other, so that each colour can be compared separately.
    const Picture before = settle();
    ASSERT_EQ(before.count(kRed), kIconPixels);
    ASSERT_EQ(before.count(kBlue), kIconPixels);
    ASSERT_GT(before.count(kMagenta, 40), 0);

    struct Case {
        const char* call;
        std::function<void()> make;
        std::string warning;
    };
    // Each case has the call and the full message that it should give, which names the call, the
    // item with its layer, and the name that was not found. The wave text got its ID from the
    // layer, so that is put into the message at run time.
    const Case cases[] = {
        {"changeStyle", [&] { poi->changeStyle("no-such-style"); },
         "changeStyle refused for POI shop of layer places: style \"no-such-style\" has not been "
         "added; it keeps its look"},
        {"changeTextAndStyle", [&] { poi->changeTextAndStyle({{.text = "A"}}, "no-such-style"); },
         "changeTextAndStyle refused for POI shop of layer places: style \"no-such-style\" has not "
         "been added; it keeps its look"},
        {"changeStyle of a level-of-detail POI", [&] { lod->changeStyle("", true); },
         "changeStyle refused for POI far of layer many: style \"\" has not been added; it keeps "
         "its look"},
        {"showStyleBadge", [&] { poi->showStyleBadge("star"); },
         "showStyleBadge refused for POI shop of layer places: its style \"red\" has no badge "
         "\"star\""},
        {"hideStyleBadge", [&] { lod->hideStyleBadge("star"); },
         "hideStyleBadge refused for POI far of layer many: its style \"blue\" has no badge "
         "\"star\""},
        {"changeStyle of a wave text", [&] { wave->changeStyle("blue"); },
         "changeStyle refused for wave text " + wave->itemID() +
             " of layer places: style \"blue\" has not been added; it keeps its look"},
        {"changeTextAndStyle of a wave text", [&] { wave->changeTextAndStyle("Bay", "no"); },
         "changeTextAndStyle refused for wave text " + wave->itemID() +
             " of layer places: style \"no\" has not been added; it keeps its look"},
    };
    for (const auto& [call, make, warning] : cases) {
        SCOPED_TRACE(call);
        const LogCapture log;
        make();
        const Picture& after = settle();
        EXPECT_EQ(log.count(warning), 1);
        // The total of "[W]" is checked next to the exact message, so a second warning in other
        // words would be noticed as well.
        EXPECT_EQ(log.count("[W]"), 1) << testing::PrintToString(log.lines());
        EXPECT_EQ(after.boundsOf(kRed), before.boundsOf(kRed));
        EXPECT_EQ(after.boundsOf(kBlue), before.boundsOf(kBlue));
        EXPECT_EQ(after.count(kMagenta, 40), before.count(kMagenta, 40));
    }
    // The style's own badge is known, and a style added later can be given.
    const LogCapture log;
    poi->showStyleBadge("dot");
    labels->addPoiStyle(squareStyle("late", kBlue));
    poi->changeStyle("late");
    // Two blue icons now: the POI that has just changed and the level-of-detail one, together 2 *
    // 392 = 784 pixels.
    EXPECT_EQ(settle().count(kBlue), 2 * kIconPixels);
    EXPECT_EQ(log.count("[W]"), 0) << testing::PrintToString(log.lines());
}

// A single add that is refused adds nothing, while a batch only leaves out the badge that is at
// fault; the two messages say so differently. Both are tried on a POI of each kind of layer.
TEST_F(HostPois, BadgesThatCannotBeDrawnAreRefusedByNameOnBothKindsOfLayer) {
    const auto poi = addShown({.itemID = "shop", .styleID = "red"});
    const auto lods = labels->addLodLabelLayer({.layerID = "many"});
    const auto lod = lods->addLodPoi({.itemID = "far", .styleID = "blue"}, placeAt(60, 60));
    const UIImage image = solid(kBadgeSide, kGreen);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* call;
        PoiBadge badge;
        bool batch;
        std::string warning;
    };
    // The messages are format strings with two places to fill, first the POI's ID and then its
    // layer's. A new message has to keep this order and use no other percent sign.
    const Case cases[] = {
        {"addBadge without an image",
         {.badgeID = "bare"},
         false,
         "refused for POI %s of layer %s: badge bare has no image; nothing is added"},
        {"addBadge at a NaN offset",
         {.badgeID = "lost", .image = image, .offset = {nan, 0}},
         false,
         "refused for POI %s of layer %s: badge lost's offset (nan, 0) is not finite; nothing is "
         "added"},
        {"addBadges without an image",
         {.badgeID = "bare"},
         true,
         "addBadges for POI %s of layer %s leaves out a badge: badge bare has no image"},
    };
    for (const auto& [call, badge, batch, warning] : cases) {
        // The two objects have different types, so both are cast to the base class to give the
        // list one element type.
        for (BasicPoi* item :
             {static_cast<BasicPoi*>(poi.get()), static_cast<BasicPoi*>(lod.get())}) {
            SCOPED_TRACE(std::string(call) + " on " + item->itemID());
            const LogCapture log;
            if (batch) {
                item->addBadges({badge});
            } else {
                item->addBadge(badge);
            }
            char expected[256];
            // For the first case on the first POI this gives "refused for POI shop of layer
            // places: badge bare has no image; nothing is added". The buffer holds 255 characters
            // and the closing zero, so messages have to stay shorter than that to be compared in
            // full.
            std::snprintf(expected, sizeof expected, warning.c_str(), item->itemID().c_str(),
                          item->layerID().c_str());
            EXPECT_EQ(log.count(expected), 1) << testing::PrintToString(log.lines());
            EXPECT_EQ(log.count("[W]"), 1);
        }
    }
}

/// Every call of an item, or of its layer, that reaches the map, with the name of the call.
template <class Item>
using ItemCalls = std::vector<std::pair<const char*, std::function<void(Item&)>>>;

// The names are used to build the expected warnings, so each must be spelled exactly as the log
// names the call. The badge image is captured by copy, which keeps the list usable after the
// argument is gone.
ItemCalls<BasicPoi> basicPoiCalls(const UIImage& badgeImage) {
    return {
        {"show", [](BasicPoi& poi) { poi.show(); }},
        {"hide", [](BasicPoi& poi) { poi.hide(); }},
        {"showWithAutoMove", [](BasicPoi& poi) { poi.showWithAutoMove(); }},
        {"changeStyle", [](BasicPoi& poi) { poi.changeStyle("blue"); }},
        {"changeTextAndStyle", [](BasicPoi& poi) { poi.changeTextAndStyle({}, "blue"); }},
        {"addBadge", [=](BasicPoi& poi) { poi.addBadge({.badgeID = "b", .image = badgeImage}); }},
        {"addBadges",
         [=](BasicPoi& poi) { poi.addBadges({{.badgeID = "b", .image = badgeImage}}); }},
        {"removeBadge", [](BasicPoi& poi) { poi.removeBadge("b"); }},
        {"removeAllBadge", [](BasicPoi& poi) { poi.removeAllBadge(); }},
        {"showBadge", [](BasicPoi& poi) { poi.showBadge("b"); }},
        {"showBadges", [](BasicPoi& poi) { poi.showBadges({"b"}); }},
        {"hideBadge", [](BasicPoi& poi) { poi.hideBadge("b"); }},
        {"hideBadges", [](BasicPoi& poi) { poi.hideBadges({"b"}); }},
        {"showStyleBadge", [](BasicPoi& poi) { poi.showStyleBadge("dot"); }},
        {"hideStyleBadge", [](BasicPoi& poi) { poi.hideStyleBadge("dot"); }},
        {"showAllStyleBadges", [](BasicPoi& poi) { poi.showAllStyleBadges(); }},
        {"hideAllStyleBadges", [](BasicPoi& poi) { poi.hideAllStyleBadges(); }},
        {"setRank", [](BasicPoi& poi) { poi.setRank(9); }},
        {"setClickable", [](BasicPoi& poi) { poi.setClickable(true); }},
    };
}

// These calls exist on Poi but are not tried on a level-of-detail POI. The place is copied into
// the lambdas, but the other POI and the shape are captured by reference and must outlive the
// returned list.
ItemCalls<Poi> poiCalls(const MapPoint& place, const Poi& other, const Shape& shape) {
    return {
        {"setPosition", [=](Poi& poi) { poi.setPosition(place); }},
        {"setOrientation", [](Poi& poi) { poi.setOrientation(1); }},
        {"setPixelOffset",
         [](Poi& poi) {
             poi.setPixelOffset({5, 5});
         }},
        {"moveAt", [=](Poi& poi) { poi.moveAt(place, 100); }},
        {"rotateAt", [](Poi& poi) { poi.rotateAt(1, 100); }},
        {"moveOnPath", [=](Poi& poi) { poi.moveOnPath({place}, 100); }},
        {"moveAndRotateOnPath", [=](Poi& poi) { poi.moveAndRotateOnPath({place}, 0, 100); }},
        {"sharePositionWithPoi", [&](Poi& poi) { poi.sharePositionWithPoi(other); }},
        {"removeSharePositionWithPoi", [&](Poi& poi) { poi.removeSharePositionWithPoi(other); }},
        {"shareTransformWithPoi", [&](Poi& poi) { poi.shareTransformWithPoi(other); }},
        {"removeShareTransformWithPoi", [&](Poi& poi) { poi.removeShareTransformWithPoi(other); }},
        {"shareTransformWithShape", [&](Poi& poi) { poi.shareTransformWithShape(shape); }},
        {"removeShareTransformWithShape",
         [&](Poi& poi) { poi.removeShareTransformWithShape(shape); }},
    };
}

// The lambdas of this and the following lists capture nothing, so the lists can be constants
// shared by every round. The style named here has to be registered by the test.
const ItemCalls<WaveText> kWaveTextCalls{
    {"show", [](WaveText& wave) { wave.show(); }},
    {"hide", [](WaveText& wave) { wave.hide(); }},
    {"changeStyle", [](WaveText& wave) { wave.changeStyle("wave"); }},
    {"changeTextAndStyle", [](WaveText& wave) { wave.changeTextAndStyle("Bay", "wave"); }},
};

// Tried on both kinds of layer through their common base class. Each call would visibly change a
// layer that it reached, for example hide or empty it.
const ItemCalls<BasicLabelLayer> kBasicLayerCalls{
    {"setZOrder", [](BasicLabelLayer& layer) { layer.setZOrder(3); }},
    {"setVisible", [](BasicLabelLayer& layer) { layer.setVisible(false); }},
    {"setClickable", [](BasicLabelLayer& layer) { layer.setClickable(false); }},
    {"clearAllItems", [](BasicLabelLayer& layer) { layer.clearAllItems(); }},
};

// The IDs "shop" and "river" are those that the test gives to its items. The namesake POI in the
// renewed layer is also called "shop", so a call that went through would act on it.
const ItemCalls<LabelLayer> kLabelLayerCalls{
    {"clearAllExitTransitionPois", [](LabelLayer& layer) { layer.clearAllExitTransitionPois(); }},
    {"removePoi", [](LabelLayer& layer) { layer.removePoi("shop"); }},
    {"removePois", [](LabelLayer& layer) { layer.removePois({"shop"}); }},
    {"showAllPois", [](LabelLayer& layer) { layer.showAllPois(); }},
    {"hideAllPois", [](LabelLayer& layer) { layer.hideAllPois(); }},
    {"showPois", [](LabelLayer& layer) { layer.showPois({"shop"}); }},
    {"hidePois", [](LabelLayer& layer) { layer.hidePois({"shop"}); }},
    {"removeWaveText", [](LabelLayer& layer) { layer.removeWaveText("river"); }},
    {"removeWaveTexts", [](LabelLayer& layer) { layer.removeWaveTexts({"river"}); }},
    {"showAllWaveTexts", [](LabelLayer& layer) { layer.showAllWaveTexts(); }},
    {"hideAllWaveTexts", [](LabelLayer& layer) { layer.hideAllWaveTexts(); }},
    {"showWaveTexts", [](LabelLayer& layer) { layer.showWaveTexts({"river"}); }},
    {"hideWaveTexts", [](LabelLayer& layer) { layer.hideWaveTexts({"river"}); }},
};

// The counterpart for level-of-detail layers, whose one item is called "far".
const ItemCalls<LodLabelLayer> kLodLayerCalls{
    {"clearAllExitTransitionLodPois",
     [](LodLabelLayer& layer) { layer.clearAllExitTransitionLodPois(); }},
    {"removeLodPoi", [](LodLabelLayer& layer) { layer.removeLodPoi("far"); }},
    {"removeLodPois", [](LodLabelLayer& layer) { layer.removeLodPois({"far"}); }},
    {"showAllLodPois", [](LodLabelLayer& layer) { layer.showAllLodPois(); }},
    {"hideAllLodPois", [](LodLabelLayer& layer) { layer.hideAllLodPois(); }},
    {"showLodPois", [](LodLabelLayer& layer) { layer.showLodPois({"far"}); }},
    {"hideLodPois", [](LodLabelLayer& layer) { layer.hideLodPois({"far"}); }},
};

// Runs every listed call on objects that have been removed, once with their items gone and once
// with their whole layers gone. Each call has to give one warning with the right reason and leave
// the picture as it was.
TEST_F(HostPois, EveryCallOnARemovedItemOrOnALayerThatIsRemovedIsRefusedWithOneWarning) {
    labels->addWaveTextStyle({.styleID = "wave"});
    const auto other = addShown({.itemID = "other", .styleID = "blue"}, placeAt(80, 80));
    const auto zone = addZone(placeAt(-80, 80));
    struct Removal {
        const char* what;
        std::function<void()> remove;
        const char* itemFault;
        const char* layerFault;
    };
    // Declared before the removals, whose lambdas capture it by reference. It is empty until a
    // round assigns it, and the lambdas run only after that.
    std::shared_ptr<LodLabelLayer> lods;
    // The two reasons differ in what the host has to add again: the item or the layer. The first
    // entry has no text for layers, since the layers are still there after it, and the loop skips
    // the layer calls then.
    const Removal removals[] = {
        {"the items",
         [&] {
             layer->removePoi("shop");
             layer->removeWaveText("river");
             lods->removeLodPoi("far");
         },
         "it has been removed; add it again and use the object that it gives", nullptr},
        {"the layers",
         [&] {
             labels->removeLabelLayer("removed");
             labels->removeLodLabelLayer("many");
         },
         "its layer has been removed; add the layer again and use the object that it gives",
         "the layer has been removed; add it again and use the object that it gives"},
    };
    for (const auto& [what, remove, itemFault, layerFault] : removals) {
        SCOPED_TRACE("after removing " + std::string(what));
        layer = labels->addLabelLayer({.layerID = "removed"});
        lods = labels->addLodLabelLayer({.layerID = "many"});
        const auto poi = addShown({.itemID = "shop", .styleID = "red"});
        const auto lod = lods->addLodPoi({.itemID = "far", .styleID = "red"}, placeAt(-60, -60));
        const auto wave = layer->addWaveText(
            {.itemID = "river", .styleID = "wave", .points = {placeAt(-50, 0), placeAt(50, 0)}});
        settle();
        remove();
        // Namesakes in a layer of the old name must not be reached either.
        const auto renewed = labels->getLabelLayer("removed")
                                 ? layer
                                 : labels->addLabelLayer({.layerID = "removed"});
        const auto twin = renewed->addPoi({.itemID = "shop", .styleID = "red"}, kPlace);
        twin->show();
        const Picture before = settle();
        // The only red icon in view is the namesake's: the removed POI is gone, and the
        // level-of-detail one was not shown. A change of this icon thus means that a refused call
        // reached it.
        ASSERT_EQ(before.count(kRed), kIconPixels);

        const auto expectRefused = [&](const std::string& call, const std::string& item,
                                       const std::string& fault) {
            SCOPED_TRACE(call + " on " + item);
            const std::string warning = call + " refused for " + item + ": " + fault;
            // The check is returned to be run after the call. The message is captured by copy, as
            // it is a local of the function that has just returned, while the earlier picture
            // lives on outside and is taken by reference.
            return [&, warning](const LogCapture& log) {
                EXPECT_EQ(log.count(warning), 1) << testing::PrintToString(log.lines());
                EXPECT_EQ(log.count("[W]"), 1) << testing::PrintToString(log.lines());
                EXPECT_EQ(settle().boundsOf(kRed), before.boundsOf(kRed));
            };
        };
        const auto tryEach = [&](const auto& calls, auto& target, const std::string& item,
                                 const char* fault) {
            for (const auto& [call, make] : calls) {
                const auto check = expectRefused(call, item, fault);
                // A new capture for each call, so that the total of one "[W]" counts this call's
                // lines and not those of the calls before it.
                const LogCapture log;
                make(target);
                check(log);
            }
        };
        for (BasicPoi* item :
             {static_cast<BasicPoi*>(poi.get()), static_cast<BasicPoi*>(lod.get())}) {
            tryEach(basicPoiCalls(solid(kBadgeSide, kGreen)), *item,
                    "POI " + item->itemID() + " of layer " + item->layerID(), itemFault);
        }
        // The shared POI and the zone are valid ones, so the removed POI is the only reason to
        // refuse the sharing calls.
        tryEach(poiCalls(placeAt(30, 30), *other, *zone), *poi, "POI shop of layer removed",
                itemFault);
        tryEach(kWaveTextCalls, *wave, "wave text river of layer removed", itemFault);
        // The common calls go to both layers, the particular ones only to the layer of their kind.
        if (layerFault) {
            tryEach(kBasicLayerCalls, *layer, "layer removed", layerFault);
            tryEach(kBasicLayerCalls, *lods, "layer many", layerFault);
            tryEach(kLabelLayerCalls, *layer, "layer removed", layerFault);
            tryEach(kLodLayerCalls, *lods, "layer many", layerFault);
        }

        // Getters answer as for an item without a map, and say nothing.
        const LogCapture log;
        // Reading is allowed after the removal: the answers are plain defaults such as false, 0
        // and a position without a coordinate, and not one of them leaves a warning.
        EXPECT_FALSE(poi->isShow());
        EXPECT_FALSE(poi->position().hasCoordinate());
        EXPECT_EQ(poi->orientation(), 0);
        EXPECT_EQ(poi->rank(), 0);
        EXPECT_FALSE(lod->clickable());
        EXPECT_FALSE(wave->isShow());
        EXPECT_EQ(log.count("[W]"), 0) << testing::PrintToString(log.lines());
        // Clears the names, so that the next round makes its layers new. In the second round the
        // first name belongs to the renewed layer by now.
        labels->removeLabelLayer("removed");
        labels->removeLodLabelLayer("many");
    }
}

// A line needs two ends, so none and one point are the cases just below the limit. The host learns
// of the refusal from the null return value, from one callback with null and from one line in the
// log.
TEST_F(HostPois, AWaveTextOfFewerThanTwoPointsIsRefusedAtTheCallWithoutAHandle) {
    labels->addWaveTextStyle({.styleID = "wave"});
    struct Case {
        std::vector<MapPoint> points;
        std::string warning;
    };
    const Case cases[] = {
        {{},
         "addWaveText refused in layer places for w1: a wave text needs at least 2 points, and "
         "it has 0; nothing is added"},
        {{kPlace},
         "addWaveText refused in layer places for w1: a wave text needs at least 2 "
         "points, and it has 1; nothing is added"},
    };
    for (const auto& [points, warning] : cases) {
        SCOPED_TRACE(points.size());
        const LogCapture log;
        int calls = 0;
        std::shared_ptr<WaveText> given;
        const auto wave =
            layer->addWaveText({.itemID = "w1", .styleID = "wave", .text = "Bay", .points = points},
                               [&](const std::shared_ptr<WaveText>& made) {
                                   ++calls;
                                   given = made;
                               });
        settle();
        EXPECT_EQ(wave, nullptr);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(given, nullptr);
        EXPECT_EQ(layer->getWaveText("w1"), nullptr);
        EXPECT_EQ(log.count(warning), 1) << testing::PrintToString(log.lines());
        // Counts both levels together, so the refusal is reported once in all, and not a second
        // time as an error.
        EXPECT_EQ(log.count("[W]") + log.count("[E]"), 1) << testing::PrintToString(log.lines());
    }
}

TEST_F(HostPois, AnIconLargerThanALabelCanBeDrawnIsToldOfOnceNamingThePoi) {
    // One pixel more than the texture that holds a label's images.
    labels->addPoiStyle(squareStyle("huge", kRed, 1025));
    // The message names the style, the level where the look starts, and both sizes, so that the
    // host can find the image. The cases put the call and the POI in front of it.
    const std::string fault = "shows no icon: the icon of style huge from level 0 is 1025 x 1025 "
                              "pixels, and a label's images must fit within 1024 x 1024";
    struct Case {
        const char* call;
        std::function<void()> make;
        std::string warning;
    };
    // Three ways to give a POI the style. The batch holds two POIs and still gives one message,
    // with the first ID and "1 more"; a warning for each of them would fail the count.
    const Case cases[] = {
        {"addPoi", [&] { addShown({.itemID = "big", .styleID = "huge"}); },
         "addPoi: POI big of layer places " + fault},
        {"addPois",
         [&] {
             layer->addPois({.styleID = "huge"}, {kPlace, placeAt(20, 20)});
         },
         "addPois: POI agpplaces0 of layer places and 1 more " + fault},
        {"changeStyle",
         [&] {
             addShown({.itemID = "small", .styleID = "red"}, placeAt(-60, -60))
                 ->changeStyle("huge");
         },
         "changeStyle: POI small of layer places " + fault},
    };
    for (const auto& [call, make, warning] : cases) {
        SCOPED_TRACE(call);
        const LogCapture log;
        make();
        settle();
        EXPECT_EQ(log.count(warning), 1) << testing::PrintToString(log.lines());
        // The label atlas tells of each image it cannot hold once, whoever added it.
        const int atlasLines = log.count("passes the label atlas of 1024 pixels a side");
        EXPECT_LE(atlasLines, 1);
        EXPECT_EQ(log.count("[W]"), 1 + atlasLines) << testing::PrintToString(log.lines());
        layer->clearAllItems();
    }
    // One that fits is drawn whole, without a word.
    const LogCapture log;
    labels->addPoiStyle(squareStyle("large", kBlue, 1024));
    addShown({.itemID = "large", .styleID = "large"});
    // 1024 is the largest side that fits. The bound of 512 * 512 / 2 = 131072 is an eighth of the
    // icon's 1024 * 1024 pixels.
    EXPECT_GT(settle().count(kBlue), 512 * 512 / 2);
    EXPECT_EQ(log.count("[W]"), 0) << testing::PrintToString(log.lines());
}

TEST_F(HostPois, ARemovedAnimatorRefusesItsCallsWithOneWarningAndMovesNothing) {
    const auto poi = addShown({.itemID = "shop", .styleID = "red"});
    const Picture before = settle();
    // Adding comes before starting on purpose: if the calls reached the new animator of the same
    // name, it would then hold the POI and visibly lift it.
    const std::vector<std::pair<const char*, std::function<void(PoiAnimator&)>>> calls{
        {"addPoi", [&](PoiAnimator& animator) { animator.addPoi(*poi); }},
        {"addPois", [&](PoiAnimator& animator) { animator.addPois({poi}); }},
        {"start", [](PoiAnimator& animator) { animator.start(); }},
        {"stop", [](PoiAnimator& animator) { animator.stop(); }},
        {"clearAllPois", [](PoiAnimator& animator) { animator.clearAllPois(); }},
    };
    for (const auto& removal : {"removePoiAnimator", "clearAllPoiAnimators"}) {
        SCOPED_TRACE(removal);
        const auto drop = labels->addPoiAnimator(
            "drop", {.pixelHeight = 40, .interpolation = {.duration = 1000}});
        // The list holds plain character pointers, so one side is made a string to compare the
        // text and not the addresses.
        if (std::string(removal) == "removePoiAnimator") {
            labels->removePoiAnimator("drop");
        } else {
            labels->clearAllPoiAnimators();
        }
        // A new animator of the name must not get the old one's calls.
        const auto renewed = labels->addPoiAnimator(
            "drop", {.pixelHeight = 40, .interpolation = {.duration = 1000}});
        for (const auto& [call, make] : calls) {
            SCOPED_TRACE(call);
            const LogCapture log;
            make(*drop);
            // A tenth of the animation's duration, enough for a drop that had been started to show
            // up in the picture or in isStart().
            runFor(100ms);
            EXPECT_EQ(log.count(std::string(call) +
                                " refused for animator drop: it has been removed; add it again "
                                "and use the object that it gives"),
                      1)
                << testing::PrintToString(log.lines());
            EXPECT_EQ(log.count("[W]"), 1);
            EXPECT_FALSE(renewed->isStart());
            EXPECT_EQ(picture().boundsOf(kRed), before.boundsOf(kRed));
        }
        EXPECT_FALSE(drop->isStart());
        // Takes away the renewed animator, so that the next round's add makes a new one instead of
        // finding this.
        labels->removePoiAnimator("drop");
    }
}

// Styles change and POIs go while the batch is still being built. The changes hit the even indices
// and the removals 1, 5, 9 up to 197, so no POI has both: 100 change and 50 of the 200 go, which
// leaves 150 for the callback and the layer.
TEST_F(HostPois, ChangesWhileBuildingLeaveOnlyWhatRemains) {
    std::vector<std::size_t> reported;
    std::vector<MapPoint> places;
    for (int i = 0; i < 200; ++i) {
        // Twenty columns 10 points apart and ten rows 20 points apart, from -100 to 90 across and
        // -100 to 80 down. Neighbouring icons can cover each other, so the blue ones are only
        // checked for being there.
        places.push_back(placeAt(-100 + i % 20 * 10, -100 + i / 20 * 20));
    }
    const auto pois = layer->addPois({.styleID = "red"}, places, [&](const Labels<Poi>& done) {
        reported.push_back(done.size());
    });
    layer->showAllPois();
    for (std::size_t i = 0; i < pois.size(); i += 2) {
        pois[i]->changeStyle("blue");
    }
    for (std::size_t i = 1; i < pois.size(); i += 4) {
        layer->removePoi(pois[i]->itemID());
    }
    // A second batch whose whole layer goes before anything has settled. It has no callback; what
    // counts is that its removal does not disturb the first batch.
    auto doomed = labels->addLabelLayer({.layerID = "doomed"});
    doomed->addPois({.styleID = "red"}, places);
    labels->removeLabelLayer("doomed");
    const Picture& picture = settle();

    EXPECT_THAT(reported, ElementsAre(150));
    EXPECT_EQ(layer->getAllPois().size(), 150U);
    EXPECT_GT(picture.count(kBlue), 0);
    EXPECT_FALSE(doomed->visible());
}

// Only one frame is run, so that the map may be destroyed with work for the 500 POIs still under
// way. The callback calls into the POIs, so it has to cope with whatever moment it is run at; the
// test does not ask whether it is.
TEST_F(HostPois, DestroyingTheMapWhileItBuildsIsClean) {
    const std::vector<MapPoint> places(500, kPlace);
    const auto pois = layer->addPois({.styleID = "red"}, places, [](const Labels<Poi>& done) {
        for (const auto& poi : done) {
            poi->hide();
        }
    });
    layer->showAllPois();
    frame();
    destroy();
    EXPECT_FALSE(pois.front()->isShow());
}

// A host may hold its objects longer than the map. Calls on them must then do nothing, and getters
// must answer with their defaults, for every kind of object that the label manager gives out.
TEST_F(HostPois, DestroyingTheMapLeavesEveryHandleHarmless) {
    auto poi = addShown({.styleID = "red"});
    auto lods = labels->addLodLabelLayer({.layerID = "many"});
    auto lod = lods->addLodPoi({.styleID = "red"}, kPlace);
    auto wave = layer->addWaveText({.styleID = "wave", .points = {kPlace, placeAt(9, 9)}});
    auto animator = labels->addPoiAnimator("drop", {.pixelHeight = 30});
    auto tracking = map().getTrackingManager();
    animator->addPoi(*poi);
    settle();

    // Before the end each item leads back to this map's view; afterwards the same question gives
    // null, which is how a host can tell.
    EXPECT_EQ(poi->view().get(), &map());
    EXPECT_EQ(lod->view().get(), &map());
    EXPECT_EQ(wave->view().get(), &map());

    destroy();
    EXPECT_EQ(poi->view(), nullptr);
    EXPECT_EQ(lod->view(), nullptr);
    EXPECT_EQ(wave->view(), nullptr);
    poi->show();
    // Uses kPlace directly: placeAt() would have to ask the map, which is gone by now.
    poi->moveAt(kPlace, 100);
    lod->addBadge({.badgeID = "b"});
    wave->hide();
    animator->start();
    tracking->startTrackingPoi(*poi);
    layer->addPoi({.styleID = "red"}, kPlace);
    lods->clearAllItems();
    // Not only the items but also the layers and the manager are called once more, since the
    // fixture still holds them.
    labels->addPoiStyle(squareStyle("late", kRed));
    EXPECT_FALSE(poi->isShow());
    EXPECT_EQ(poi->rank(), 0);
    EXPECT_FALSE(lod->clickable());
    EXPECT_FALSE(wave->isShow());
    EXPECT_FALSE(animator->isStart());
    EXPECT_FALSE(tracking->isTracking());
    EXPECT_FALSE(layer->visible());
}

// Only the map view raises a POI's tap event, and only the library reaches the engine through a
// label or makes a controller with views of its own making.
template <class Item>
concept HostCanFireTheTap = requires(const Item& item, const PoiInteractionEventParam& tap) {
    item.firePoiTappedEvent(tap);
};
template <class Item>
concept HostCanReachTheLink = requires(const Item& item) {
    item.link();
};
// A requires expression is false when a member cannot be accessed, so these lines turn the
// library's access rules into compile-time checks. It is false for a member that does not exist
// too, so the names in the two concepts have to follow the library's.
static_assert(!HostCanFireTheTap<Poi> && !HostCanFireTheTap<LodPoi>);
static_assert(!HostCanReachTheLink<Poi> && !HostCanReachTheLink<WaveText>);
static_assert(!std::is_constructible_v<ZVController, std::shared_ptr<ZVViewContainer>,
                                       std::shared_ptr<bridge::ViewFactory>>);

TEST_F(HostPois, LookFollowsTheLevelAndChangesOfStyleTextOffsetAndRank) {
    PoiStyle levels = squareStyle("levels", kRed);
    // Only the look of the second style is taken, from level 17 on; its own ID does not matter.
    // Red therefore serves at 15 and blue at 17.
    levels.styles.push_back(squareStyle("", kBlue).styles.front());
    levels.styles.back().level = 17;
    labels->addPoiStyle(levels);
    auto poi = addShown({.styleID = "levels", .texts = {{.text = "A"}}});
    Picture picture = settle();
    EXPECT_EQ(picture.count(kRed), kIconPixels);
    const int narrow = picture.boundsOf(kMagenta, 40)->width;

    map().moveCamera(CameraUpdate::makeWithZoomLevel(17, map()));
    EXPECT_EQ(settle().count(kBlue), kIconPixels);
    map().moveCamera(CameraUpdate::makeWithZoomLevel(15, map()));

    // Four changes of different kinds are made in one go, or nearly so, and have to show together
    // after a single settle().
    poi->changeTextAndStyle({{.text = "A much longer name"}}, "blue");
    poi->setPixelOffset({10, -6});
    poi->setRank(7);
    // The new rank is not yet readable right after the call: the getter still gives the old 0 and
    // changes only once the map has worked.
    EXPECT_EQ(poi->rank(), 0);
    picture = settle();
    EXPECT_EQ(poi->rank(), 7);
    EXPECT_EQ(poi->pixelOffset().x, 10);
    EXPECT_EQ(picture.count(kRed), 0);
    const auto icon = picture.boundsOf(kBlue);
    ASSERT_TRUE(icon);
    // The offset moves the icon by whole picture pixels: 10 to the right and, as y grows
    // downwards, 6 up. The badge covers only the right edge, so the upper left corner of the blue
    // bounds is the icon's own.
    EXPECT_EQ(icon->x, pixelOf(kPlace).x - kIconSide / 2 + 10);
    EXPECT_EQ(icon->y, pixelOf(kPlace).y - kIconSide / 2 - 6);
    EXPECT_GT(picture.boundsOf(kMagenta, 40)->width, 3 * narrow);
}

TEST_F(HostPois, DropAnimatorLetsItsPoisFallOntoTheirPlaces) {
    auto poi = addShown({.styleID = "red"});
    settle();
    auto drop = labels->addPoiAnimator(
        "drop", {.pixelHeight = 40, .interpolation = {.duration = 1000}, .hideAtStop = false});
    // Adding under a name in use gives back the animator that exists and does not apply the new,
    // empty effect: the fall checked below still starts 40 pixels up.
    EXPECT_EQ(labels->addPoiAnimator("drop", {}), drop);
    drop->addPoi(*poi);
    drop->start();
    runFor(500ms);

    EXPECT_TRUE(drop->isStart());
    const auto falling = picture().boundsOf(kRed);
    ASSERT_TRUE(falling);
    const int resting = pixelOf(kPlace).y - kIconSide / 2;
    // Halfway through the time the icon is still within 8 pixels of its starting height, so the
    // fall does not run evenly but gains its distance in the second half.
    EXPECT_NEAR(falling->y, resting - 40, 8);
    runFor(1s);
    EXPECT_EQ(settle().boundsOf(kRed)->y, resting);

    labels->removePoiAnimator("drop");
    EXPECT_FALSE(drop->isStart());
    EXPECT_EQ(labels->getPoiAnimator("drop"), nullptr);
}

// The drop changes only the height at which the icon is drawn, while the move changes the place
// under it. The two have to combine: the position reports the new place at once, and the icon goes
// on falling above it.
TEST_F(HostPois, AMoveMadeDuringADropTakesThePoiThereAndItLandsOnItsNewPlace) {
    struct Case {
        const char* call;
        std::function<void(Poi&, const MapPoint&)> move;
    };
    const Case cases[] = {
        {"setPosition", [](Poi& poi, const MapPoint& to) { poi.setPosition(to); }},
        {"moveAt", [](Poi& poi, const MapPoint& to) { poi.moveAt(to, 100); }},
        {"moveOnPath", [](Poi& poi, const MapPoint& to) { poi.moveOnPath({to}, 100); }},
        {"moveAndRotateOnPath",
         [](Poi& poi, const MapPoint& to) { poi.moveAndRotateOnPath({to}, 0, 100); }},
    };
    for (const auto& [call, move] : cases) {
        SCOPED_TRACE(call);
        // The name of the call also serves as the ID of the POI and of the animator, which keeps
        // the rounds apart.
        auto poi = addShown({.itemID = call, .styleID = "red"});
        settle();
        const auto drop = labels->addPoiAnimator(
            call, {.pixelHeight = 40, .interpolation = {.duration = 1000}, .hideAtStop = false});
        drop->addPoi(*poi);
        drop->start();
        runFor(250ms);

        const MapPoint to = placeAt(60, 40);
        move(*poi, to);
        // 400 of the drop's 1000 milliseconds have passed then, and the moves with a duration of
        // 100 have ended. So the place is final while the icon is still in the air.
        runFor(150ms);
        ASSERT_TRUE(drop->isStart());
        EXPECT_NEAR(pointOf(poi->position()).x, pointOf(to).x, 0.5);
        EXPECT_NEAR(pointOf(poi->position()).y, pointOf(to).y, 0.5);
        const auto falling = picture().boundsOf(kRed);
        ASSERT_TRUE(falling);
        EXPECT_EQ(falling->x, pixelOf(to).x - kIconSide / 2) << "it falls over its new place";
        // More than 10 of the 40 pixels must still be left; x has no tolerance, because the fall
        // is straight down.
        EXPECT_LT(falling->y, pixelOf(to).y - kIconSide / 2 - 10) << "and is still in the air";

        runFor(1s);
        const auto landed = settle().boundsOf(kRed);
        ASSERT_TRUE(landed);
        EXPECT_EQ(landed->x, pixelOf(to).x - kIconSide / 2);
        EXPECT_EQ(landed->y, pixelOf(to).y - kIconSide / 2);
        EXPECT_NEAR(pointOf(poi->position()).x, pointOf(to).x, 0.5);
        EXPECT_NEAR(pointOf(poi->position()).y, pointOf(to).y, 0.5);
        labels->removePoiAnimator(call);
        layer->removePoi(call);
        settle();
    }
}

TEST_F(HostPois, PathTurnsCarryTransformSharersAndShapes) {
    auto driver = addShown({.styleID = "red"}, placeAt(-80, 60));
    auto follower = addShown({.styleID = "blue"}, placeAt(80, 60));
    const auto zone = addZone(placeAt(0, -80));
    settle();
    driver->shareTransformWithPoi(*follower);
    driver->shareTransformWithShape(*zone);
    // A POI that shares with itself, and a follower that shares back, make a ring. The move has to
    // pass through it once and come to an end instead of going round.
    driver->shareTransformWithPoi(*driver);
    follower->shareTransformWithPoi(*driver);

    const std::vector<MapPoint> path{placeAt(-80, -60), placeAt(60, -60), placeAt(60, 40)};
    driver->moveAndRotateOnPath(path, 0, 1000, 10);
    runFor(2s);
    settle();

    const auto near = [](const MapPoint& a, const MapPoint& b) {
        return std::abs(a.wgsCoord().longitude - b.wgsCoord().longitude) < 1e-6 &&
               std::abs(a.wgsCoord().latitude - b.wgsCoord().latitude) < 1e-6;
    };
    // A path of three points or more stops the corner radius short of its end, ready to round the
    // corner to a path that continues it.
    const auto mercatorY = [](const MapPoint& point) {
        constexpr double kRadius = 6378137;
        const double latitude = point.wgsCoord().latitude * std::numbers::pi / 180;
        return kRadius * std::log(std::tan(std::numbers::pi / 4 + latitude / 2));
    };
    EXPECT_NEAR(pointOf(driver->position()).x, pointOf(path.back()).x, 0.1);
    // The last leg runs down the screen, which is south, so stopping short leaves the driver north
    // of the end and the difference is positive: 10, the corner radius given.
    EXPECT_NEAR(mercatorY(driver->position()) - mercatorY(path.back()), 10, 0.1);
    EXPECT_TRUE(near(follower->position(), driver->position()));
    EXPECT_TRUE(near(zone->position(), driver->position()));
    EXPECT_NE(driver->orientation(), 0);
    EXPECT_NEAR(follower->orientation(), driver->orientation(), 1e-5);

    // A direct turn is the driver's alone.
    driver->setOrientation(0.25);
    settle();
    EXPECT_NEAR(driver->orientation(), 0.25, 1e-6);
    EXPECT_NE(follower->orientation(), 0.25);
}

// The POI turns by 0.5 and the map turns the other way, so that the POI keeps its direction on the
// screen. The map reports its angle between 0 and a full turn, hence 2 * pi - 0.5, about 5.783,
// and not -0.5.
TEST_F(HostPois, TrackingWithRollTurnsTheMapWithThePoi) {
    auto poi = addShown({.styleID = "red"});
    settle();
    const auto tracking = map().getTrackingManager();
    tracking->setTrackingRoll(true);
    tracking->startTrackingPoi(*poi);
    poi->rotateAt(0.5, 300);
    runFor(1s);

    EXPECT_TRUE(tracking->isTrackingRoll());
    EXPECT_NEAR(map().rotationAngle(), 2 * std::numbers::pi - 0.5, 1e-3);
    tracking->stopTracking();
}

// Two red POIs and one blue one let the counts tell how many are left and which. The calls for the
// whole layer come first, then a removal by list, and at the end the taps on the one that remains.
TEST_F(HostPois, LayerHidesAllRemovesAListAndLetsTapsPassWhileNotClickable) {
    const auto owner = std::make_shared<int>();
    std::vector<std::string> taps;
    const auto handle = map().addPoisTappedEventHandler(
        owner, [&](const PoisInteractionEventParam& param) { taps.push_back(param.poiID); });
    const MapPoint right = placeAt(60, 0);
    addShown({.itemID = "a", .styleID = "red", .clickable = true}, placeAt(-60, 0));
    addShown({.itemID = "b", .styleID = "red", .clickable = true});
    addShown({.itemID = "c", .styleID = "blue", .clickable = true}, right);
    EXPECT_EQ(settle().count(kRed), 2 * kIconPixels);

    layer->hideAllPois();
    Picture picture = settle();
    EXPECT_EQ(picture.count(kRed), 0);
    EXPECT_EQ(picture.count(kBlue), 0);
    EXPECT_FALSE(layer->getPoi("c")->isShow());
    layer->showAllPois();
    EXPECT_EQ(settle().count(kRed), 2 * kIconPixels);

    int removed = 0;
    // One callback for the whole list, even though the list names an ID that the layer does not
    // hold; the known ones before and after it are removed.
    layer->removePois({"a", "unknown", "b"}, [&] { ++removed; });
    picture = settle();
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(picture.count(kRed), 0);
    EXPECT_EQ(picture.count(kBlue), kIconPixels);
    EXPECT_THAT(layer->getAllPois(), ElementsAre(layer->getPoi("c")));
    EXPECT_TRUE(layer->getPois({"a", "b"}).empty());

    // The POI itself stays clickable and visible; the layer's setting overrides it. Each change is
    // settled before the tap, so that the tap meets the new state.
    layer->setClickable(false);
    settle();
    tap(pointOf(right));
    EXPECT_TRUE(taps.empty());
    layer->setClickable(true);
    settle();
    tap(pointOf(right));
    EXPECT_THAT(taps, ElementsAre("c"));
}

TEST_F(HostPois, StyleIDKeepsItsFirstLookUntilItIsRemoved) {
    const MapPoint left = placeAt(-60, 0);
    const MapPoint right = placeAt(60, 0);
    // The ID is taken by the fixture's red style, so this add changes nothing and the POI is drawn
    // red. Only after removePoiStyle() can the ID be given a blue look.
    labels->addPoiStyle(squareStyle("red", kBlue));
    addShown({.styleID = "red"}, left);
    Picture picture = settle();
    EXPECT_TRUE(pixelIs(picture, pixelOf(left).x, pixelOf(left).y, kRed));
    EXPECT_EQ(picture.count(kBlue), 0);

    labels->removePoiStyle("red");
    labels->addPoiStyle(squareStyle("red", kBlue));
    addShown({.styleID = "red"}, right);
    picture = settle();
    EXPECT_TRUE(pixelIs(picture, pixelOf(right).x, pixelOf(right).y, kBlue));

    // A style without levels takes its ID as well, and draws nothing.
    labels->addPoiStyle({.styleID = "bare"});
    labels->addPoiStyle(squareStyle("bare", kBlue));
    addShown({.styleID = "bare"}, kPlace);
    // The picture held here was copied before the last POI was added, so equal counts mean that
    // this POI has added no blue.
    EXPECT_EQ(settle().count(kBlue), picture.count(kBlue));
}

// Stopping early must undo the height that the drop has given its POIs, and the effect's
// hideAtStop then hides them. Both POIs stand at the same height, so one resting value serves for
// both.
TEST_F(HostPois, StoppedDropPutsItsPoisBackAndHidesThemWhenItsEffectSaysSo) {
    const MapPoint right = placeAt(60, 0);
    const auto first = addShown({.styleID = "red"});
    const auto second = addShown({.styleID = "blue"}, right);
    settle();
    const int resting = pixelOf(kPlace).y - kIconSide / 2;
    const DropAnimationEffect hiding{
        .pixelHeight = 40, .interpolation = {.duration = 1000}, .hideAtStop = true};
    const auto drop = labels->addPoiAnimator("drop", hiding);
    drop->addPois({first, second});
    drop->start();
    runFor(300ms);
    EXPECT_TRUE(drop->isStart());
    const auto falling = picture().boundsOf(kRed);
    ASSERT_TRUE(falling);
    EXPECT_LT(falling->y, resting - 10);
    EXPECT_LT(picture().boundsOf(kBlue)->y, resting - 10);

    drop->stop();
    // The stop needs a frame to take hold, so isStart() is asked after it.
    frame();
    EXPECT_FALSE(drop->isStart());
    Picture picture = settle();
    EXPECT_EQ(picture.count(kRed), 0);
    EXPECT_EQ(picture.count(kBlue), 0);
    first->show();
    second->show();
    picture = settle();
    // Showing them again proves that they were put back first: a POI hidden in mid-air would
    // reappear above its place.
    EXPECT_EQ(picture.boundsOf(kRed)->y, resting);
    EXPECT_EQ(picture.boundsOf(kBlue)->y, resting);

    // A stopped animator has let go of its POIs, and so has one that was cleared.
    first->hide();
    settle();
    drop->start();
    const auto kept =
        labels->addPoiAnimator("kept", {.pixelHeight = 40, .interpolation = {.duration = 1000}});
    kept->addPoi(*first);
    kept->clearAllPois();
    kept->start();
    runFor(300ms);
    // Neither animator has a POI left, and starting an empty one does not count as started.
    EXPECT_FALSE(drop->isStart());
    EXPECT_FALSE(kept->isStart());
    EXPECT_EQ(this->picture().count(kRed), 0);
    EXPECT_EQ(this->picture().boundsOf(kBlue)->y, resting);
}

// Both names are cleared at once, and the old handles stay without effect even when they are given
// a POI and started. The POI must remain at its resting height.
TEST_F(HostPois, ClearedAnimatorsDoNothingAndTheirIDsMakeNewOnes) {
    const auto poi = addShown({.styleID = "red"});
    settle();
    const int resting = pixelOf(kPlace).y - kIconSide / 2;
    const DropAnimationEffect staying{.pixelHeight = 40, .interpolation = {.duration = 1000}};
    const auto first = labels->addPoiAnimator("first", staying);
    const auto second = labels->addPoiAnimator("second", staying);
    settle();

    labels->clearAllPoiAnimators();
    EXPECT_EQ(labels->getPoiAnimator("first"), nullptr);
    EXPECT_EQ(labels->getPoiAnimator("second"), nullptr);
    first->addPoi(*poi);
    first->start();
    runFor(300ms);
    EXPECT_FALSE(first->isStart());
    EXPECT_EQ(picture().boundsOf(kRed)->y, resting);

    // Made anew, not found again: this one hides what it dropped.
    const auto fresh = labels->addPoiAnimator(
        "first", {.pixelHeight = 40, .interpolation = {.duration = 200}, .hideAtStop = true});
    // A different object shows that the name was really free. Had the old animator been found
    // again, its effect without hideAtStop would have been kept.
    ASSERT_NE(fresh, first);
    // A null that the host passes along, from an add that was refused, is passed over.
    fresh->addPois({nullptr, poi});
    fresh->start();
    runFor(100ms);
    EXPECT_TRUE(fresh->isStart());
    // Halfway through the 200 milliseconds the icon is still more than 5 pixels up. The 300 that
    // follow take it past the end, where this effect hides it.
    EXPECT_LT(picture().boundsOf(kRed)->y, resting - 5);
    runFor(300ms);
    EXPECT_FALSE(fresh->isStart());
    EXPECT_EQ(settle().count(kRed), 0);
}

// Covers the three ways of sharing together: position with a POI, transform with a POI and
// transform with a shape. First all of them arrive with the leader, so that staying behind later
// can only come from the sharing having been taken back.
TEST_F(HostPois, SharingEndsWhenItIsTakenBackAndTheLeaderThenMovesAlone) {
    const auto leader = addShown({.styleID = "red"}, placeAt(-60, 0));
    const auto byPosition = addShown({.styleID = "blue"}, placeAt(0, 60));
    const auto byTransform = addShown({.styleID = "blue"}, placeAt(60, 60));
    const auto zone = addZone(placeAt(0, -80));
    settle();
    leader->sharePositionWithPoi(*byPosition);
    leader->shareTransformWithPoi(*byTransform);
    leader->shareTransformWithShape(*zone);

    const auto near = [](const MapPoint& a, const MapPoint& b) {
        return std::abs(a.wgsCoord().longitude - b.wgsCoord().longitude) < 1e-6 &&
               std::abs(a.wgsCoord().latitude - b.wgsCoord().latitude) < 1e-6;
    };
    const MapPoint shared = placeAt(-30, -30);
    leader->moveAt(shared, 300);
    runFor(500ms);
    settle();
    ASSERT_TRUE(near(leader->position(), shared));
    EXPECT_TRUE(near(byPosition->position(), shared));
    EXPECT_TRUE(near(byTransform->position(), shared));
    EXPECT_TRUE(near(zone->position(), shared));

    // Each sharing is ended by its own counterpart. The sharers keep the place where they are and
    // do not go back to where they were before the sharing began.
    leader->removeSharePositionWithPoi(*byPosition);
    leader->removeShareTransformWithPoi(*byTransform);
    leader->removeShareTransformWithShape(*zone);
    const MapPoint alone = placeAt(40, -40);
    leader->moveAt(alone, 300);
    runFor(500ms);
    const Picture& picture = settle();
    EXPECT_TRUE(near(leader->position(), alone));
    EXPECT_TRUE(near(byPosition->position(), shared));
    EXPECT_TRUE(near(byTransform->position(), shared));
    EXPECT_TRUE(near(zone->position(), shared));
    EXPECT_TRUE(pixelIs(picture, pixelOf(alone).x, pixelOf(alone).y, kRed));
}

}  // namespace
}  // namespace zarvo::test
