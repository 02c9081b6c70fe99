#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include <gmock/gmock.h>

#include "tests/support/LogCapture.h"
#include "tests/support/PictureAssertions.h"
#include "tests/system/HostPanorama.h"

using namespace zarvo::openapi;
using namespace std::chrono_literals;

namespace zarvo::test {
namespace {

TEST_F(HostPanorama, RequestShowsThePanoramaTurnedAsAskedAndTellsTheHost) {
    const auto& middle = panorama(2);
    vialook().requestVialook(placeOf(middle), {}, {}, VialookLookAt(std::numbers::pi / 2, 0.1));
    ASSERT_TRUE(hear(2));
    // Once, when the move has ended.
    finishWork();
    EXPECT_THAT(delegate->calls,
                testing::ElementsAre("result " + middle.id, "updated " + middle.id));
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

TEST_F(HostPanorama, ALookAtOrMarkerWithoutAPlaceIsPassedOverWithAWarningEach) {
    const auto& middle = panorama(2);
    const LogCapture log;
    vialook().requestVialook(placeOf(middle), middle.id, {PanoramaMarker(MapPoint())},
                             VialookLookAt(MapPoint()));
    ASSERT_TRUE(hear(2));
    finishWork();
    // As without a look-at: north, and not towards longitude 0, latitude 0.
    EXPECT_NEAR(std::remainder(vialook().pan(), 2 * std::numbers::pi), 0, 1e-3);
    EXPECT_EQ(
        log.count("requestVialook: the place to look at has no coordinate; it is passed over"), 1);
    EXPECT_EQ(log.count("requestVialook: a marker's place has no coordinate; it is passed over"),
              1);
}

TEST_F(HostPanorama, ConfigurationIsAskedForUnderTheLibrarysNameWhateverTheHostIsCalled) {
    start();
    VialookInfo info(kName);
    info.appName = "hostapp";
    ASSERT_EQ(controller().addView(info, CGSize{160, 120}), AddViewResult::created);
    const auto requests = sampleServer.server().requests();
    const auto asks = [&](std::string_view text) {
        return std::ranges::any_of(requests, [&](const auto& request) {
            return request.path.find(text) != std::string::npos;
        });
    };
    EXPECT_TRUE(asks("/zarvomap/zarvo_vialook"));
    EXPECT_FALSE(asks("hostapp"));
}

TEST_F(HostPanorama, EarlierPanoramasAndFailuresEachEndInOneCall) {
    const auto& middle = panorama(2);
    vialook().requestVialook(placeOf(middle), middle.id);
    ASSERT_TRUE(hear(2));
    delegate->calls.clear();

    vialook().requestPrevVialook(1);
    ASSERT_TRUE(hear(1));
    finishWork();
    EXPECT_THAT(delegate->calls, testing::ElementsAre("updated " + middle.pasts.front()));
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

TEST_F(HostPanorama, DragsTurnTheViewWhileThePanGestureIsOnAndStrangeKindsChangeNothing) {
    const auto& middle = panorama(2);
    vialook().requestVialook(placeOf(middle), middle.id, {}, VialookLookAt(0, 0));
    ASSERT_TRUE(hear(2));
    runFor(100ms);
    const auto turnOfADrag = [&] {
        const double before = vialook().pan();
        drag({110, 60}, {50, 60});
        runFor(500ms);
        return std::abs(std::remainder(vialook().pan() - before, 2 * std::numbers::pi));
    };
    for (const int kind : {-1, 18, 99})
        vialook().setGestureEnable(GestureType(kind), false);
    EXPECT_GT(turnOfADrag(), 0.2);
    vialook().setGestureEnable(GestureType::pan, false);
    EXPECT_LT(turnOfADrag(), 1e-9);
    vialook().setGestureEnable(GestureType::pan, true);
    EXPECT_GT(turnOfADrag(), 0.2);
}

TEST_F(HostPanorama, TapReachesTheHandlerAndThenTheDelegateInPoints) {
    const auto& middle = panorama(2);
    vialook().requestVialook(placeOf(middle), middle.id);
    ASSERT_TRUE(hear(2));
    delegate->calls.clear();
    std::vector<std::string> heard;
    const auto handle = vialook().addVialookTappedEventHandler(
        delegate, [&](RecordingDelegate& self, const ViewInteractionEventParam& event) {
            heard.push_back("handler");
            EXPECT_EQ(event.point, (CGPoint{40, 30}));
            EXPECT_TRUE(self.taps.empty());
        });

    tap({40, 30});
    EXPECT_THAT(heard, testing::ElementsAre("handler"));
    EXPECT_THAT(delegate->taps, testing::ElementsAre(CGPoint{40, 30}));
    EXPECT_TRUE(delegate->calls.empty());
}

TEST_F(HostPanorama, HidingAndResizingReachTheViewAFrameLater) {
    const auto& middle = panorama(2);
    vialook().requestVialook(placeOf(middle), middle.id);
    ASSERT_TRUE(hear(2));
    delegate->calls.clear();
    const auto handle = vialook().addViewResizedEventHandler(
        delegate, [](RecordingDelegate& self, const std::shared_ptr<Vialook>&) {
            self.calls.emplace_back("handler");
        });

    vialook().setEnabled(false);
    EXPECT_TRUE(vialook().isEnabled());
    frame();
    EXPECT_FALSE(vialook().isEnabled());
    vialook().setEnabled(true);
    frame();
    EXPECT_TRUE(vialook().isEnabled());

    vialook().setViewRect({.size = {80, 60}});
    EXPECT_TRUE(delegate->calls.empty());
    frame();
    EXPECT_THAT(delegate->calls, testing::ElementsAre("handler", "resized"));
    // The middle of the smaller view looks where the camera looks.
    vialook().refresh();
    frame();
    EXPECT_NEAR(vialook().tilt(), 0, 1e-3);
}

TEST_F(HostPanorama, LinkedMapLooksAtThePanorama) {
    auto& map = this->map();
    vialook().linkMapView(map.viewName());
    EXPECT_EQ(vialook().linkedMapViewName(), map.viewName());
    vialook().requestVialook(placeOf(panorama(1)), panorama(1).id, {},
                             VialookLookAt(std::numbers::pi, 0));
    ASSERT_TRUE(hear(2));
    runFor(100ms);
    const CGPoint shown = pointOf(placeOf(panorama(1)));
    const CGRect rect = map.viewRect();
    EXPECT_NEAR(shown.x, rect.size.width / 2, 1);
    EXPECT_NEAR(shown.y, rect.size.height / 2, 1);
    vialook().unlinkMapView();
    EXPECT_FALSE(vialook().linkedMapViewName());
}

/// The pin's solid blue, and two points of it from its top left corner, which stands at the
/// marker's anchor.
bool isPinBlue(image::Color color) {
    return color.getBlue() > 200 && color.getRed() < 120 && color.getGreen() > 100 &&
           color.getGreen() < 170;
}
constexpr int kPinHeadY = 12;
constexpr int kPinBodyY = 48;
constexpr int kPinMiddleX = 28;

class HostPanoramaMarkers : public HostPanorama {
protected:
    /// Where a direction lands on the picture while the camera looks level along pan 0, in pixels:
    /// the lens spans 70 degrees across.
    static std::pair<double, double> pixelTowards(double pan, double tilt) {
        const double focal = 160 / std::tan(35 * std::numbers::pi / 180);
        const double x = std::sin(pan), y = std::cos(pan), z = -std::sin(tilt);
        return {160 + focal * x / y, 120 - focal * z / y};
    }
    [[nodiscard]] static bool pinAt(const Picture& picture, std::pair<double, double> anchor) {
        const int x = static_cast<int>(std::lround(anchor.first)) + kPinMiddleX;
        const int y = static_cast<int>(std::lround(anchor.second));
        return isPinBlue(picture.at(x, y + kPinHeadY)) && isPinBlue(picture.at(x, y + kPinBodyY));
    }
};

TEST_F(HostPanoramaMarkers, MarkersStandInTheirDirectionsClockwiseAndBelowTheHorizon) {
    const auto& middle = panorama(2);
    const double right = 0.3, left = 2 * std::numbers::pi - 0.3, below = 0.15;
    vialook().requestVialook(placeOf(middle), middle.id,
                             {PanoramaMarker(right, 0), PanoramaMarker(left, below),
                              PanoramaMarker(std::numbers::pi, 0)},
                             VialookLookAt(0, 0));
    ASSERT_TRUE(hear(2));
    finishWork();
    const Picture& picture = settle();
    savePicture(picture);
    EXPECT_TRUE(pinAt(picture, pixelTowards(right, 0)));
    EXPECT_TRUE(pinAt(picture, pixelTowards(left, below)));
    // Mirrored, they would stand elsewhere.
    EXPECT_FALSE(pinAt(picture, pixelTowards(-right, 0)));
    EXPECT_FALSE(pinAt(picture, pixelTowards(right, -below)));
}

TEST_F(HostPanoramaMarkers, MarkerAtAPlaceShowsOnlyWithinAHundredMetres) {
    const auto& middle = panorama(2);
    // Level with the camera, so on the horizon.
    const auto placeAt = [&](double pan, double distance) {
        return MapPoint(bridge::ZVCoordConverter::to4326(
            Vector2d(middle.position.x + distance * std::sin(pan),
                     middle.position.y + distance * std::cos(pan))));
    };
    const double near = 0.2, far = -0.2;
    vialook().requestVialook(placeOf(middle), middle.id,
                             {PanoramaMarker(placeAt(near, 60)), PanoramaMarker(placeAt(far, 150))},
                             VialookLookAt(0, 0));
    ASSERT_TRUE(hear(2));
    finishWork();
    const Picture& picture = settle();
    savePicture(picture);
    EXPECT_TRUE(pinAt(picture, pixelTowards(near, 0)));
    EXPECT_FALSE(pinAt(picture, pixelTowards(far, 0)));
}

TEST_F(HostPanoramaMarkers, MarkersAskedForThePanoramaOnShowGoUpAtOnce) {
    const auto& middle = panorama(2);
    vialook().requestVialook(placeOf(middle), middle.id, {PanoramaMarker(-0.3, 0)},
                             VialookLookAt(0, 0));
    ASSERT_TRUE(hear(2));
    delegate->calls.clear();

    // The same panorama again, with another marker: nothing moves, and the new one replaces the
    // old one.
    vialook().requestVialook(placeOf(middle), middle.id, {PanoramaMarker(0.3, 0)},
                             VialookLookAt(0, 0));
    ASSERT_TRUE(hear(2));
    EXPECT_THAT(delegate->calls,
                testing::ElementsAre("result " + middle.id, "updated " + middle.id));
    finishWork();
    const Picture& picture = settle();
    EXPECT_TRUE(pinAt(picture, pixelTowards(0.3, 0)));
    EXPECT_FALSE(pinAt(picture, pixelTowards(-0.3, 0)));
}

TEST_F(HostPanoramaMarkers, TapOnAMarkerIsATapOnThePanorama) {
    const auto& middle = panorama(2);
    vialook().requestVialook(placeOf(middle), middle.id, {PanoramaMarker(0.3, 0)},
                             VialookLookAt(0, 0));
    ASSERT_TRUE(hear(2));
    finishWork();
    const auto [x, y] = pixelTowards(0.3, 0);
    ASSERT_TRUE(pinAt(settle(), {x, y}));
    delegate->calls.clear();
    std::vector<CGPoint> taps;
    auto handle = vialook().addVialookTappedEventHandler(
        delegate, [&taps](RecordingDelegate&, const ViewInteractionEventParam& event) {
            taps.push_back(event.point);
        });

    tap({(x + kPinMiddleX) / 2, (y + kPinBodyY) / 2});
    runFor(500ms);
    // The pin takes no part: the host hears an ordinary tap, and the panorama stays.
    EXPECT_EQ(taps.size(), 1U);
    EXPECT_TRUE(delegate->calls.empty());
    EXPECT_TRUE(pinAt(settle(), {x, y}));
}

TEST_F(HostPanoramaMarkers, RoadNameStandsTowardsTheNextPanoramaBelowTheHorizon) {
    const auto& middle = panorama(2);
    const auto& next = panorama(3);
    const double heading =
        std::atan2(next.position.x - middle.position.x, next.position.y - middle.position.y);
    // The name stands 40 metres out and 12 below: the camera looks straight at its anchor.
    vialook().requestVialook(placeOf(middle), middle.id, {},
                             VialookLookAt(heading, std::atan(0.3)));
    ASSERT_TRUE(hear(2));
    finishWork();
    const Picture& picture = settle();
    savePicture(picture);
    // Its dark grey text begins past the label's margins, right of and below the anchor.
    const auto isText = [](image::Color color) {
        constexpr int kGrey = 0x22, kTolerance = 12;
        return std::abs(color.getRed() - kGrey) <= kTolerance &&
               std::abs(color.getGreen() - kGrey) <= kTolerance &&
               std::abs(color.getBlue() - kGrey) <= kTolerance;
    };
    int text = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (!isText(picture.at(x, y))) continue;
            ++text;
            EXPECT_GE(x, 160 + 10) << y;
            EXPECT_GE(y, 120 + 10) << x;
        }
    }
    EXPECT_GT(text, 100);
}

}  // namespace
}  // namespace zarvo::test
