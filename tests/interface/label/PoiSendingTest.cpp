/*
 * Checks the engine calls made by label layers, POIs, level-of-detail POIs, wave texts and
 * animators, and the warnings logged when a request is refused. The fixture builds a map view with
 * one layer of either kind and a POI in each, then clears the record so that a test sees only its
 * own calls. Tests act on these objects and compare the rows taken from the record. Table-driven
 * tests share one set of objects across their cases, so a case can depend on those before it.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "interface/view/LanInterface.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingEngineInterface.h"
#include "zarvo/openapi/label/LabelManager.h"
#include "zarvo/openapi/view/ZarvoMap.h"

namespace zarvo::openapi {
namespace {

using test::CallLog;
using Rows = CallLog::Rows;
using Lines = std::vector<std::string>;

/// A badge that can be drawn.
PoiBadge badge(const std::string& badgeID) {
    // The parentheses matter: they give four bytes of 255, which is one white RGBA pixel for the 1
    // by 1 image. Braces would give two bytes, 4 and 255.
    static const std::vector<std::uint8_t> kWhite(4, 255);
    return {.badgeID = badgeID, .image = UIImage::fromRGBA(1, 1, kWhite)};
}

/// The least line that a wave text can be laid along.
const std::vector<MapPoint> kLine{{127, 37.5}, {127.01, 37.5}};

/// A map view whose calls to the label manager are recorded.
class PoiSending : public testing::Test {
protected:
    // The cast is unchecked, so it relies on the factory making a ZarvoMap. _bridge is declared
    // before _map and therefore exists when it is passed in here.
    PoiSending()
        : _map(std::static_pointer_cast<ZarvoMap>(
              LanInterface::createMapviewWithName("map", {.size = {256, 256}}, _bridge))) {
        layer = labels().addLabelLayer({.layerID = "places"});
        lodLayer = labels().addLodLabelLayer({.layerID = "many"});
        poi = layer->addPoi({.itemID = "cafe", .styleID = "pin"}, {127, 37.5});
        lodPoi = lodLayer->addLodPoi({.itemID = "shop", .styleID = "pin"}, {127, 37.5});
        // Adding the POIs above has already sent rows, which would otherwise appear in the first
        // comparison of a test.
        calls().clear();
    }

    LabelManager& labels() { return *_map->getLabelManager(); }
    // Gives shared ownership, so a test can hold the manager beyond dropMap(). labels()
    // dereferences _map and must not be called after that.
    std::shared_ptr<LabelManager> labelManager() { return _map->getLabelManager(); }
    CallLog& calls() { return _bridge->calls(); }
    // The fixture keeps _bridge, so calls() can still be read once the map is released.
    void dropMap() { _map.reset(); }

private:
    std::shared_ptr<test::RecordingEngineInterface> _bridge =
        std::make_shared<test::RecordingEngineInterface>();
    std::shared_ptr<ZarvoMap> _map;

protected:
    std::shared_ptr<LabelLayer> layer;
    std::shared_ptr<LodLabelLayer> lodLayer;
    std::shared_ptr<Poi> poi;
    std::shared_ptr<LodPoi> lodPoi;
};

TEST_F(PoiSending, BadgesAddedOneByOneAreEachKnownUntilRemoved) {
    poi->addBadge(badge("a"));
    poi->addBadge(badge("b"));
    // Lists are filtered by the badges known at that moment. Here a and b are sent and unknown is
    // dropped; once a is removed, hiding both sends only b; once both are removed, the last
    // showBadges sends nothing.
    poi->showBadges({"a", "b", "unknown"});
    poi->removeBadge("a");
    poi->hideBadges({"a", "b"});
    poi->removeBadge("b");
    poi->showBadges({"a", "b"});
    EXPECT_EQ(calls().take(), (Rows{
                                  "addBadges([a], cafe, places, 0, map)",
                                  "addBadges([b], cafe, places, 0, map)",
                                  "showBadges([a b], cafe, places, 0, map)",
                                  "removeBadges([a], cafe, places, 0, map)",
                                  "hideBadges([b], cafe, places, 0, map)",
                                  "removeBadges([b], cafe, places, 0, map)",
                              }));
}

TEST_F(PoiSending, BadgeBookkeepingWarnsForAPoiAndIsSilentForALevelOfDetailPoi) {
    struct Case {
        const char* name;
        // Takes the base class so that the same table can run on a POI and on a level-of-detail
        // POI.
        std::function<void(BasicPoi&)> act;
        Lines warnings;
        Rows sent;
    };
    // The order of the cases matters, because each one works on the badges left by those before
    // it: "add again" needs the a from "add", and "add a list of old only" needs the b from the
    // list before it. The last case finds no badges left but still sends clearBadges, because the
    // POI has had some.
    const std::vector<Case> cases{
        {"add",
         [](BasicPoi& item) { item.addBadge(badge("a")); },
         {},
         {"addBadges([a], cafe, places, 0, map)"}},
        {"add again",
         [](BasicPoi& item) { item.addBadge(badge("a")); },
         {"[W][API] badge a already exists. POI cafe of layer places keeps the one it has"},
         {}},
        {"add a list of old and new",
         [](BasicPoi& item) {
             // With a known and b new, only b is sent. Unlike addBadge, the list form gives no
             // warning for the badge that is already there.
             item.addBadges({badge("a"), badge("b")});
         },
         {},
         {"addBadges([b], cafe, places, 0, map)"}},
        {"add a list of old only", [](BasicPoi& item) { item.addBadges({badge("b")}); }, {}, {}},
        {"remove unknown",
         [](BasicPoi& item) { item.removeBadge("x"); },
         {"[W][API] try to remove invalid badgeID x. "},
         {}},
        {"show unknown",
         [](BasicPoi& item) { item.showBadge("x"); },
         {"[W][API] try to show invalid badgeID x. "},
         {}},
        {"hide unknown",
         [](BasicPoi& item) { item.hideBadge("x"); },
         {"[W][API] try to hide invalid badgeID x. "},
         {}},
        {"remove all",
         [](BasicPoi& item) { item.removeAllBadge(); },
         {},
         {"clearBadges(cafe, places, 0, map)"}},
        {"remove all of none",
         [](BasicPoi& item) { item.removeAllBadge(); },
         {},
         {"clearBadges(cafe, places, 0, map)"}},
    };
    for (const auto& [name, act, warnings, sent] : cases) {
        // Made anew for each case, so that lines() holds only the warnings of that case.
        const test::LogCapture log;
        act(*poi);
        EXPECT_EQ(log.lines(), warnings) << name;
        EXPECT_EQ(calls().take(), sent) << name;
    }

    // Turns a row expected for the POI into the one for the level-of-detail POI. The replaced text
    // "cafe, places, 0" is 15 characters long, so "clearBadges(cafe, places, 0, map)" becomes
    // "clearBadges(shop, many, 1, map)". A row without that text would make replace() throw, as
    // find() returns npos.
    const auto lodRow = [](std::string row) {
        row.replace(row.find("cafe, places, 0"), 15, "shop, many, 1");
        return row;
    };
    for (const auto& [name, act, warnings, sent] : cases) {
        const test::LogCapture log;
        // This POI has had no badges yet, so the sequence starts from the same state as the first
        // run. The rows must match, but no case may log a warning.
        act(*lodPoi);
        EXPECT_EQ(log.lines(), Lines{}) << name;
        Rows lodSent;
        for (const auto& row : sent) {
            lodSent.push_back(lodRow(row));
        }
        EXPECT_EQ(calls().take(), lodSent) << name;
    }
}

TEST_F(PoiSending, APoiThatNeverHadBadgesSendsNothingForThem) {
    // Compare "remove all of none" in the test above, which does send a row: there the POI had
    // held badges before, here it never did.
    poi->removeAllBadge();
    poi->addBadges({});
    poi->showBadges({"a"});
    poi->hideBadges({});
    EXPECT_EQ(calls().take(), Rows{});
}

TEST_F(PoiSending, LayersMakeUpIDsFromOneCounterAndPassOverTakenOnes) {
    // Takes number 1 by hand. The next generated IDs are therefore 0 and then 2, the wave text
    // gets 3 from the same counter, and the batch gets 4 and 5. The level-of-detail layer counts
    // for itself, from 0.
    layer->addPoi({.itemID = "agpplaces1", .styleID = "pin"}, {127, 37.5});
    EXPECT_EQ(layer->addPoi({.styleID = "pin"}, {127, 37.5})->itemID(), "agpplaces0");
    EXPECT_EQ(layer->addPoi({.styleID = "pin"}, {127, 37.5})->itemID(), "agpplaces2");
    EXPECT_EQ(layer->addWaveText({.styleID = "wave", .points = kLine})->itemID(), "agpplaces3");
    const auto batch =
        layer->addPois({.itemID = "ignored", .styleID = "pin"}, {{127, 37.5}, {127.1, 37.5}});
    ASSERT_EQ(batch.size(), 2u);
    EXPECT_EQ(batch[1]->itemID(), "agpplaces5");
    EXPECT_EQ(lodLayer->addLodPoi({.styleID = "pin"}, {127, 37.5})->itemID(), "aglpmany0");
    // An empty batch returns an empty list but still sends a createPois row, the last one below.
    EXPECT_TRUE(layer->addPois({.styleID = "pin"}, {}).empty());

    const Rows sent = calls().take();
    // Three single POIs, the wave text, the batch at index 4, the level-of-detail POI and the
    // empty batch at index 6.
    ASSERT_EQ(sent.size(), 7u);
    EXPECT_EQ(
        sent[4],
        "createPois([agpplaces4 agpplaces5], pin, [(127 37.5) (127.1 37.5)], places, 0, none, "
        "map)");
    EXPECT_EQ(sent[6], "createPois([], pin, [], places, 0, none, map)");
}

TEST_F(PoiSending, RefusedAndUnknownIDsSendNothingOrOnlyWhatIsKnown) {
    struct Case {
        const char* name;
        std::function<void(int& calledBack)> act;
        Lines warnings;
        Rows sent;
        /// How often a callback hears that nothing was added.
        int refusals = 0;
    };
    // Cases share the fixture, and later ones remove cafe and shop, so those that need these POIs
    // must stay ahead of them. Removing one unknown POI sends nothing and does not call back,
    // while removing a list of unknown ones still sends a row with an empty list. A taken layer ID
    // returns the existing layer if the kind is the same, and null if it is the other kind.
    const std::vector<Case> cases{
        {"a taken POI ID",
         [&](int& calledBack) {
             EXPECT_FALSE(layer->addPoi({.itemID = "cafe", .styleID = "pin"}, {127, 37.5},
                                        [&](auto added) { calledBack += !added; }));
         },
         {"[W][API] Poi ID already exists."},
         {},
         1},
        {"a taken level-of-detail POI ID",
         [&](int& calledBack) {
             EXPECT_FALSE(lodLayer->addLodPoi({.itemID = "shop", .styleID = "pin"}, {127, 37.5},
                                              [&](auto added) { calledBack += !added; }));
         },
         {"[W][API] LodPoi ID already exists."},
         {},
         1},
        {"a wave text under a POI's ID",
         [&](int& calledBack) {
             // Wave texts share the IDs of the POIs in their layer, so cafe is already taken
             // although it names a POI.
             EXPECT_FALSE(layer->addWaveText({.itemID = "cafe", .styleID = "wave", .points = kLine},
                                             [&](auto added) { calledBack += !added; }));
         },
         {"[W][API] WaveText ID already exists."},
         {},
         1},
        {"removing an unknown POI",
         [&](int& calledBack) { layer->removePoi("unknown", [&] { ++calledBack; }); },
         {},
         {}},
        {"removing only unknown POIs",
         [&](int&) { layer->removePois({"unknown"}); },
         {},
         {"removePois([], places, 0, none, map)"}},
        {"showing known and unknown POIs",
         [&](int&) {
             // Unknown IDs are left out without a warning, and the known ones are still sent.
             layer->showPois({"unknown", "cafe"});
         },
         {},
         {"showPois([cafe], places, 0, false, false, map)"}},
        {"hiding level-of-detail POIs",
         [&](int&) {
             // The POI cafe exists, but in the other layer, so this layer treats it as unknown.
             lodLayer->hideLodPois({"shop", "cafe"});
         },
         {},
         {"hidePois([shop], many, 1, map)"}},
        {"a layer ID that its kind has",
         [&](int&) { EXPECT_EQ(labels().addLabelLayer({.layerID = "places"}), layer); },
         {"[W][API] LabelLayer places already exists."},
         {}},
        {"a layer ID that the other kind has",
         [&](int&) { EXPECT_FALSE(labels().addLabelLayer({.layerID = "many"})); },
         {"[W][API] addLabelLayer refused: many is the name of a level-of-detail label layer of "
          "this map, and both kinds of label layer share one set of names"},
         {}},
        {"removing a layer of the other kind",
         [&](int&) { labels().removeLodLabelLayer("places"); },
         {"[W][API] removeLodLabelLayer refused: no level-of-detail label layer has the ID "
          "\"places\"; nothing is removed"},
         {}},
        {"removing POIs, one of them named twice",
         [&](int&) {
             // The unknown ID is dropped and the repeated one is sent once, so three names become
             // the single cafe.
             layer->removePois({"cafe", "unknown", "cafe"});
         },
         {},
         {"removePois([cafe], places, 0, none, map)"}},
        {"removing level-of-detail POIs named twice",
         [&](int&) {
             lodLayer->removeLodPois({"shop", "shop"});
         },
         {},
         {"removePois([shop], many, 1, none, map)"}},
        {"removing wave texts named twice",
         [&](int&) {
             layer->addWaveText({.itemID = "river", .styleID = "wave", .points = kLine});
             // Drops the row that adding the wave text made, leaving only the removal to compare.
             calls().clear();
             layer->removeWaveTexts({"river", "river"});
         },
         {},
         {"removeWaveTexts([river], places, none, map)"}},
    };
    for (const auto& [name, act, warnings, sent, refusals] : cases) {
        const test::LogCapture log;
        int calledBack = 0;
        act(calledBack);
        EXPECT_EQ(calledBack, refusals) << name;
        EXPECT_EQ(log.lines(), warnings) << name;
        EXPECT_EQ(calls().take(), sent) << name;
    }
}

TEST_F(PoiSending, LayerSettingsCarryTheirKind) {
    layer->setZOrder(5);
    lodLayer->setZOrder(6);
    // Clickability goes through a separate engine call for each kind, whereas the Z order uses one
    // call with 0 or 1 for the kind.
    layer->setClickable(true);
    lodLayer->setClickable(false);
    labels().clearAllLabelLayers();
    // The second call has no label layers left to remove but is sent again. Both calls leave the
    // level-of-detail layer in place, and the removed layer object still knows its Z order.
    labels().clearAllLabelLayers();
    EXPECT_EQ(layer->zOrder(), 5);
    EXPECT_EQ(calls().take(), (Rows{
                                  "setLayerZOrder(5, places, 0, map)",
                                  "setLayerZOrder(6, many, 1, map)",
                                  "setLabelLayerClickable(true, places, map)",
                                  "setLodLabelLayerClickable(false, many, map)",
                                  "removeLabelLayer(nothing, map)",
                                  "removeLabelLayer(nothing, map)",
                              }));
    EXPECT_EQ(labels().getLodLabelLayer("many"), lodLayer);
    EXPECT_FALSE(labels().getLabelLayer("places"));
}

TEST_F(PoiSending, ItemsAddressTheirOwnLayerAndKind) {
    const auto other = layer->addPoi({.itemID = "bar", .styleID = "pin"}, {127, 37.5});
    const auto wave = layer->addWaveText({.itemID = "river", .styleID = "wave", .points = kLine});
    labels().addPoiStyle({.styleID = "red"});
    labels().addWaveTextStyle({.styleID = "calm"});
    // Drops the rows of the set-up, so the list below starts with poi->show().
    calls().clear();

    poi->show();
    lodPoi->show();
    poi->changeStyle("red", true);
    lodPoi->changeStyle("red", false);
    poi->setRank(7);
    lodPoi->setClickable(true);
    poi->moveOnPath({{127, 37.5}}, 100, 2, 3);
    poi->moveAndRotateOnPath({{127, 37.5}}, 0.5F, 100, 2, 3);
    // Starting to share names the partner with its layer, as places/bar. Ending it names the
    // partner by its ID alone.
    poi->sharePositionWithPoi(*other);
    poi->removeSharePositionWithPoi(*other);
    poi->shareTransformWithPoi(*other);
    poi->removeShareTransformWithPoi(*other);
    wave->show();
    // The flag given here does not reach the row, unlike the one given to a POI's changeStyle.
    wave->changeStyle("calm", true);
    // The row has the layer before the item, the reverse of the changeWaveTextStyle row.
    wave->changeTextAndStyle("Han", "calm");
    EXPECT_EQ(calls().take(),
              (Rows{
                  "showPois([cafe], places, 0, false, false, map)",
                  "showPois([shop], many, 1, false, false, map)",
                  "changePoiStyle(cafe, places, 0, red, true, map)",
                  "changePoiStyle(shop, many, 1, red, false, map)",
                  "setPoiRank(7, cafe, places, 0, map)",
                  "setPoiClickable(true, shop, many, 1, map)",
                  "movePoi(cafe, places, [(127 37.5)], 100, 2, 3, map)",
                  "moveAndRotatePoi(cafe, places, [(127 37.5)], 0.5, 100, 2, 3, map)",
                  "addPoiPositionShare(places/cafe, places/bar, map)",
                  "removePoiPositionShare(places/cafe, bar, map)",
                  "addPoiTransformShare(places/cafe, places/bar, map)",
                  "removePoiTransformShareWithPoi(places/cafe, bar, map)",
                  "showWaveTexts([river], places, map)",
                  "changeWaveTextStyle(river, places, calm, map)",
                  "changeWaveTextData(Han, calm, places, river, map)",
              }));
}

TEST_F(PoiSending, NothingIsSentOnceTheMapIsGoneNorWhileItGoes) {
    // Held here because the fixture can reach the manager only through the map, which is released
    // below.
    const auto manager = labelManager();
    const auto animator = manager->addPoiAnimator("drop", {.pixelHeight = 30});
    const auto removed = manager->addPoiAnimator("removed", {.pixelHeight = 30});
    manager->removePoiAnimator("removed");
    calls().clear();
    // An animator taken out of the manager is already dead while the map lives: start() sends
    // nothing and does not mark it as started.
    removed->start();
    EXPECT_FALSE(removed->isStart());
    EXPECT_EQ(calls().take(), Rows{});

    // Neither the manager nor the layers and POIs held here may keep the map alive, or the calls
    // below would still send rows. Releasing the map must not send any rows of its own either.
    dropMap();
    EXPECT_EQ(calls().take(), Rows{});
    poi->show();
    poi->addBadge(badge("late"));
    lodPoi->hide();
    layer->showAllPois();
    animator->addPoi(*poi);
    animator->start();
    EXPECT_FALSE(animator->isStart());
    manager->removeLabelLayer("places");
    manager->addPoiStyle({.styleID = "pin"});
    EXPECT_EQ(calls().take(), Rows{});
    // The manager no longer finds the animator, although the test still holds it.
    EXPECT_FALSE(manager->getPoiAnimator("drop"));
}

}  // namespace
}  // namespace zarvo::openapi
