#include <cmath>
#include <numbers>

#include <gmock/gmock.h>

#include "tests/support/PictureAssertions.h"
#include "tests/system/HostPanorama.h"

using namespace zarvo::openapi;
using namespace std::chrono_literals;

namespace zarvo::test {
namespace {

TEST_F(HostPanorama, RequestShowsThePanoramaTurnedAsAskedAndTellsTheHost) {
    const auto& middle = panorama(2);
    vialook().requestVialook(placeOf(middle), {}, {}, VialookLookAt(std::numbers::pi / 2, 0.1));
    ASSERT_TRUE(hear(3));
    EXPECT_THAT(delegate->calls, testing::ElementsAre("result " + middle.id, "updated " + middle.id,
                                                      "updated " + middle.id));
    EXPECT_THAT(delegate->dates, testing::ElementsAre("2024.05", "2019.10"));
    EXPECT_EQ(delegate->places.size(), 2U);
    EXPECT_NEAR(vialook().pan(), std::numbers::pi / 2, 1e-3);
    EXPECT_NEAR(vialook().tilt(), 0.1, 1e-3);
    EXPECT_TRUE(vialook().isEnabled());

    // Without moving the clock, so that no download of the server's pictures times out.
    finishWork();
    const Picture& picture = settle();
    savePicture(picture);
    // Towards the east, across the street: the facade fills the top, the road the bottom.
    const auto road = picture.at(160, 236);
    EXPECT_LT(road.getRed(), 100);
    EXPECT_NEAR(road.getRed(), road.getBlue(), 20);
    const auto facade = picture.at(160, 8);
    EXPECT_GT(facade.getRed(), 150);
}

TEST_F(HostPanorama, EarlierPanoramasAndFailuresEachEndInOneCall) {
    const auto& middle = panorama(2);
    vialook().requestVialook(placeOf(middle), middle.id);
    ASSERT_TRUE(hear(3));
    delegate->calls.clear();

    vialook().requestPrevVialook(1);
    ASSERT_TRUE(hear(2));
    EXPECT_THAT(delegate->calls, testing::ElementsAre("updated " + middle.pasts.front(),
                                                      "updated " + middle.pasts.front()));
    delegate->calls.clear();
    // Past the list, the view stays where it is.
    vialook().requestPrevVialook(5);
    ASSERT_TRUE(hear(1));
    EXPECT_THAT(delegate->calls, testing::ElementsAre("updated " + middle.pasts.front()));
    delegate->calls.clear();

    vialook().requestVialook(MapPoint(127.2, 37.7));
    ASSERT_TRUE(hear(1));
    runFor(100ms);
    EXPECT_THAT(delegate->calls, testing::ElementsAre("none"));
}

TEST_F(HostPanorama, LinkedMapLooksAtThePanorama) {
    auto& map = this->map();
    vialook().linkMapView(map.viewName());
    EXPECT_EQ(vialook().linkedMapViewName(), map.viewName());
    vialook().requestVialook(placeOf(panorama(1)), panorama(1).id, {},
                             VialookLookAt(std::numbers::pi, 0));
    ASSERT_TRUE(hear(3));
    runFor(100ms);
    const CGPoint shown = pointOf(placeOf(panorama(1)));
    const CGRect rect = map.viewRect();
    EXPECT_NEAR(shown.x, rect.size.width / 2, 1);
    EXPECT_NEAR(shown.y, rect.size.height / 2, 1);
    vialook().unlinkMapView();
    EXPECT_FALSE(vialook().linkedMapViewName());
}

}  // namespace
}  // namespace zarvo::test
