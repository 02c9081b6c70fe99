/*
 * Drives label taps through the map's event handlers and compares what the handlers heard, in
 * order. The first fixture adds its own POIs and feeds reported IDs straight into the delegate
 * interface, which shows how an ID is matched to a POI. The second runs a host against the sample
 * server, finds a label by comparing pictures with and without labels, and taps it on the screen.
 * Both collect events as strings in a vector that the handlers fill, with a shared owner object
 * registered beside each handler.
 */
#include <gmock/gmock.h>

#include "sample/SampleServer.h"
#include "tests/support/HostTest.h"

using namespace zarvo::openapi;
using testing::ElementsAre;

namespace zarvo::test {
namespace {

constexpr MapPoint kPlace{127.0, 37.5};

class ViewEvents : public HostTest {
protected:
    // The style and the layer come first, since addPoi names the style and adds to the layer.
    ViewEvents() {
        const auto labels = map().getLabelManager();
        labels->addPoiStyle({.styleID = "plain"});
        layer = labels->addLabelLayer({.layerID = "places"});
        map().addPoisTappedEventHandler(owner, [this](const PoisInteractionEventParam& param) {
            calls.push_back("map " + param.poiID);
        });
    }

    // The POI's own handler writes a "poi" entry beside the map's "map" entry, so one reported tap
    // can leave two entries.
    void addPoi(const std::string& itemID) {
        const auto poi = layer->addPoi({.itemID = itemID, .styleID = "plain"}, kPlace);
        poi->addPoiTappedEventHandler(owner, [this](const PoiInteractionEventParam& param) {
            calls.push_back("poi " + param.poiItem->itemID());
        });
    }

    std::shared_ptr<LabelLayer> layer;
    std::shared_ptr<int> owner = std::make_shared<int>();
    std::vector<std::string> calls;
};

TEST_F(ViewEvents, EnginePrefixIsCutOnlyWhereNoPoiCarriesItItself) {
    addPoi("api_1");
    addPoi("2");

    // As the bridge reports label taps.
    NativeEventDelegate& view = map();
    for (const char* reported : {"api_1", "api_2", "api_", "3"}) {
        view.onLabelItem(reported, "places", ClickType::singleTap, kPlace);
    }

    // "api_1" names a POI as it stands and keeps its prefix. "api_2" names none, so it is cut to
    // "2", which exists. "api_" is cut to an empty ID and "3" has nothing to cut; neither has a
    // POI, so the map alone reports them. The map's handler runs before the POI's.
    EXPECT_THAT(calls, ElementsAre("map api_1", "poi api_1", "map 2", "poi 2", "map ", "map 3"));
}

/// The sample city, with the map's own labels.
class CityEvents : public testing::Test {
protected:
    CityEvents() {
        host.map().addPoisTappedEventHandler(owner, [this](const PoisInteractionEventParam& param) {
            taps.push_back(param.layerID + "/" + param.poiID);
        });
    }

    sample::SampleServer server;
    /// One pixel a point.
    TestHost host{{server.configAddress(), server.fontAddress()},
                  {.size = {320, 240}, .screenScale = 1}};
    std::shared_ptr<int> owner = std::make_shared<int>();
    std::vector<std::string> taps;
};

TEST_F(CityEvents, MapsOwnLabelsHideShowAndAnswerTapsOnlyWhileClickable) {
    const Picture labelled = host.settle();
    host.map().setPoiEnabled(false);
    const Picture bare = host.settle();
    int labelPixels = 0;
    std::optional<CGPoint> onLabel;
    for (int y = 0; y < labelled.height(); ++y) {
        for (int x = 0; x < labelled.width(); ++x) {
            // Pixels within the tolerance count as unchanged; what differs beyond it belongs to a
            // label.
            if (isNear(labelled.at(x, y), bare.at(x, y), 24)) continue;
            ++labelPixels;
            // The first differing pixel in row order is kept. At one pixel a point, its column and
            // row serve directly as tap coordinates.
            if (!onLabel) onLabel = CGPoint{static_cast<double>(x), static_cast<double>(y)};
        }
    }
    EXPECT_GT(labelPixels, 500);
    host.map().setPoiEnabled(true);
    EXPECT_TRUE(picturesMatch(host.settle(), labelled, 0.995));

    ASSERT_TRUE(onLabel);
    host.tap(*onLabel);
    ASSERT_EQ(taps.size(), 1U);
    host.map().setPoiClickable(false);
    EXPECT_FALSE(host.map().poiClickable());
    host.settle();
    host.tap(*onLabel);
    // The count stays at one: the label is still drawn, but its tap is not reported.
    EXPECT_EQ(taps.size(), 1U);
    host.map().setPoiClickable(true);
    host.settle();
    host.tap(*onLabel);
    ASSERT_EQ(taps.size(), 2U);
    // The same spot names the same layer and POI as before the switch.
    EXPECT_EQ(taps[1], taps[0]);
}

}  // namespace
}  // namespace zarvo::test
