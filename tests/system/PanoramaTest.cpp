#include <cmath>
#include <numbers>

#include <gmock/gmock.h>

#include "bridge/convert/ZVCoordConverter.h"
#include "sample/SampleServer.h"
#include "sample/panorama/Street.h"
#include "tests/support/PictureAssertions.h"
#include "tests/support/TestHost.h"

using namespace zarvo::openapi;
using namespace std::chrono_literals;

namespace zarvo::test {
namespace {

struct RecordingDelegate : VialookEventDelegate {
    void vialookResultDidReceived(const std::shared_ptr<Vialook>&, const std::string& panoID,
                                  const MapPoint&, const std::vector<std::string>& prevItems,
                                  const std::vector<std::string>& addresses) override {
        calls.push_back("result " + panoID);
        dates = prevItems;
        places = addresses;
    }
    void panoramaUpdated(const std::string& panoID) override {
        calls.push_back("updated " + panoID);
    }
    void noVialookResult(const std::shared_ptr<Vialook>&) override { calls.emplace_back("none"); }
    void vialookRequestDidFailed(const std::shared_ptr<Vialook>&) override {
        calls.emplace_back("failed");
    }
    void vialookDidResized(const std::shared_ptr<Vialook>&) override {
        calls.emplace_back("resized");
    }
    void vialookDidTapped(const std::shared_ptr<Vialook>&, CGPoint point) override {
        calls.emplace_back("tapped");
        tap = point;
    }

    std::vector<std::string> calls;
    std::vector<std::string> dates;
    std::vector<std::string> places;
    CGPoint tap{};
};

/// Holds the sample server, which must come before the host that asks it.
struct StreetServer {
    sample::SampleServer sampleServer;
};

class HostPanorama : public testing::Test, protected StreetServer, protected TestHost {
protected:
    static constexpr char kName[] = "vialook";

    HostPanorama()
        : TestHost({sampleServer.configAddress(), sampleServer.fontAddress()},
                   {.size = {160, 120}, .screenScale = 2}) {}

    Vialook& vialook() {
        if (!controller().getView(kName)) {
            start();
            const VialookInfo info(kName);
            if (controller().addView(info, CGSize{160, 120}) != AddViewResult::created) {
                throw std::runtime_error("the panorama view could not be added");
            }
            controller().getView<Vialook>(kName)->setEventDelegate(delegate);
        }
        return *controller().getView<Vialook>(kName);
    }

    static const sample::StreetPanorama& panorama(int index) {
        return sample::Street::Get().panoramas().at(index);
    }
    static MapPoint placeOf(const sample::StreetPanorama& panorama) {
        return MapPoint(bridge::ZVCoordConverter::to4326(panorama.position));
    }
    /// Runs frames until the delegate has heard `count` calls in all.
    [[nodiscard]] bool hear(std::size_t count) {
        return waitUntil([&] {
            frame(1ms);
            return delegate->calls.size() >= count;
        });
    }

    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
};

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

TEST_F(HostPanorama, DragsTurnTheViewWhileThePanGestureIsOnAndStrangeKindsChangeNothing) {
    const auto& middle = panorama(2);
    vialook().requestVialook(placeOf(middle), middle.id, {}, VialookLookAt(0, 0));
    ASSERT_TRUE(hear(3));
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
    ASSERT_TRUE(hear(3));
    delegate->calls.clear();
    std::vector<std::string> heard;
    const auto handle = vialook().addVialookTappedEventHandler(
        delegate, [&](RecordingDelegate& self, const ViewInteractionEventParam& event) {
            heard.push_back("handler");
            EXPECT_EQ(event.point, (CGPoint{40, 30}));
            EXPECT_TRUE(self.calls.empty());
        });

    tap({40, 30});
    EXPECT_THAT(heard, testing::ElementsAre("handler"));
    EXPECT_THAT(delegate->calls, testing::ElementsAre("tapped"));
    EXPECT_EQ(delegate->tap, (CGPoint{40, 30}));
}

TEST_F(HostPanorama, HidingAndResizingReachTheViewAFrameLater) {
    const auto& middle = panorama(2);
    vialook().requestVialook(placeOf(middle), middle.id);
    ASSERT_TRUE(hear(3));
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
