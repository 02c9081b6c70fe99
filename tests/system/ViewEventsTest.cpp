#include <gmock/gmock.h>

#include "tests/support/HostTest.h"

using namespace zarvo::openapi;
using testing::ElementsAre;

namespace zarvo::test {
namespace {

constexpr MapPoint kPlace{127.0, 37.5};

class ViewEvents : public HostTest {
protected:
    ViewEvents() {
        const auto labels = map().getLabelManager();
        labels->addPoiStyle({.styleID = "plain"});
        layer = labels->addLabelLayer({.layerID = "places"});
        map().addPoisTappedEventHandler(owner, [this](const PoisInteractionEventParam& param) {
            calls.push_back("map " + param.poiID);
        });
    }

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

    EXPECT_THAT(calls, ElementsAre("map api_1", "poi api_1", "map 2", "poi 2", "map ", "map 3"));
}

}  // namespace
}  // namespace zarvo::test
