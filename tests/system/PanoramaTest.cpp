#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <string_view>
#include <thread>

#include <gmock/gmock.h>

#include "sample/panorama/PanoramaService.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PictureAssertions.h"
#include "tests/system/HostPanorama.h"
#include "zarvo/app/IAppEngine.h"
#include "zarvo/common/StringUtils.h"

using namespace zarvo::openapi;
using namespace std::chrono_literals;

namespace zarvo::test {
namespace {

TEST_F(HostPanorama, RequestShowsThePanoramaTurnedAsAskedAndTellsTheHost) {
    const LogCapture log;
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
    // The library's own pictures, the arrows' and the depth maps', fit the textures' rule.
    EXPECT_EQ(log.count("texture(image) size"), 0);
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
    // Before any result there is nothing to go back to.
    vialook().requestPrevVialook(0);
    ASSERT_TRUE(hear(1));
    EXPECT_THAT(delegate->calls, testing::ElementsAre("none"));
    delegate->calls.clear();

    const auto& middle = panorama(2);
    vialook().requestVialook(placeOf(middle), middle.id);
    ASSERT_TRUE(hear(2));
    delegate->calls.clear();

    vialook().requestPrevVialook(1);
    ASSERT_TRUE(hear(1));
    finishWork();
    EXPECT_THAT(delegate->calls, testing::ElementsAre("updated " + middle.pasts.front()));
    delegate->calls.clear();
    // Past the list, the view stays where it is, and nothing was found.
    vialook().requestPrevVialook(5);
    ASSERT_TRUE(hear(1));
    runFor(100ms);
    EXPECT_THAT(delegate->calls, testing::ElementsAre("none"));
    delegate->calls.clear();

    vialook().requestVialook(MapPoint(127.2, 37.7));
    ASSERT_TRUE(hear(1));
    runFor(100ms);
    EXPECT_THAT(delegate->calls, testing::ElementsAre("none"));
}

/// A call that a host got wrong, what the log warns of it and what the delegate then hears.
struct PanoramaMisuse {
    const char* call;
    /// What the one warning says, or null for none.
    const char* warning;
    std::function<void(Vialook&)> run;
    std::vector<std::string> heard;
    /// Whether the panorama service is asked anything.
    bool asks = false;
};

TEST_F(HostPanorama, RequestsThatCannotBeMetGetOneAnswerAndReachNoServer) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    const auto& middle = panorama(2);
    const MapPoint place = placeOf(middle);
    vialook().requestVialook(place, middle.id);
    ASSERT_TRUE(hear(2));
    // Its pictures are all there, so that the warnings of their uploads are over.
    finishWork();
    (void)settle();
    const std::string shown = "updated " + middle.id;
    const std::vector<PanoramaMisuse> misuses{
        {"requestVialook",
         "its position (nan, 37.5) is not finite",
         [](Vialook& view) {
             view.requestVialook({kNaN, 37.5});
         },
         {"invalid"}},
        {"requestVialook",
         "its position has no coordinate",
         [](Vialook& view) { view.requestVialook(MapPoint(), "p1"); },
         {"invalid"}},
        {"requestVialook",
         "its position (127, 95) lies off the map",
         [](Vialook& view) {
             view.requestVialook({127, 95});
         },
         {"invalid"}},
        {"requestVialook",
         "its marker 1's position (200, 0) lies off the map",
         [&](Vialook& view) {
             view.requestVialook(place, {},
                                 {PanoramaMarker(0, 0), PanoramaMarker(MapPoint(200, 0))});
         },
         {"invalid"}},
        {"requestVialook",
         "its marker 0's pan, nan rad, is not finite",
         [&](Vialook& view) { view.requestVialook(place, {}, {PanoramaMarker(kNaN, 0)}); },
         {"invalid"}},
        {"requestVialook",
         "its look direction's tilt, inf rad, is not finite",
         [&](Vialook& view) {
             view.requestVialook(place, {}, {},
                                 VialookLookAt(0, std::numeric_limits<double>::infinity()));
         },
         {"invalid"}},
        {"requestVialook",
         "its look direction's position has no coordinate",
         [&](Vialook& view) { view.requestVialook(place, {}, {}, VialookLookAt(MapPoint())); },
         {"invalid"}},
        {"requestPrevVialook",
         "its index -1 is negative",
         [](Vialook& view) { view.requestPrevVialook(-1); },
         {"invalid"}},
        {"requestPrevVialook",
         nullptr,
         [](Vialook& view) { view.requestPrevVialook(99); },
         {"none"}},
        // Its low 32 bits are 0, the panorama of the last result.
        {"requestPrevVialook",
         nullptr,
         [](Vialook& view) { view.requestPrevVialook(std::int64_t{1} << 32); },
         {"none"}},
        {"linkMapView",
         "no map view is named nowhere",
         [](Vialook& view) { view.linkMapView("nowhere"); },
         {}},
        {"linkMapView",
         "vialook is this panorama view itself",
         [](Vialook& view) { view.linkMapView(view.viewName()); },
         {}},
        {"setGestureEnable",
         "its gesture, 12, is none of its values, 0 to 11",
         [](Vialook& view) { view.setGestureEnable(static_cast<GestureType>(12), false); },
         {}},
        {"setGestureEnable",
         "its gesture, -1, is none of its values, 0 to 11",
         [](Vialook& view) { view.setGestureEnable(static_cast<GestureType>(-1), true); },
         {}},
        {"requestVialook",
         "there is no panorama no-such-panorama",
         [&](Vialook& view) { view.requestVialook(place, "no-such-panorama"); },
         {"result " + middle.id, shown},
         true},
    };

    const auto panoramaAsks = [&] {
        const auto requests = sampleServer.server().requests();
        return std::ranges::count_if(requests, [](const auto& request) {
            return request.path.starts_with("/vialook/info") ||
                   request.path.starts_with("/vialook/search");
        });
    };
    for (const PanoramaMisuse& misuse : misuses) {
        SCOPED_TRACE(std::string(misuse.call) + ": " + (misuse.warning ? misuse.warning : ""));
        delegate->calls.clear();
        const auto asked = panoramaAsks();
        const LogCapture log;
        misuse.run(vialook());
        EXPECT_TRUE(misuse.heard.empty() || hear(misuse.heard.size()));
        runFor(100ms);
        finishWork();
        EXPECT_EQ(delegate->calls, misuse.heard);
        EXPECT_EQ(panoramaAsks() > asked, misuse.asks);
        EXPECT_FALSE(vialook().linkedMapViewName());
        if (misuse.warning) {
            EXPECT_EQ(log.count("[W]"), 1) << testing::PrintToString(log.lines());
            EXPECT_EQ(log.count(misuse.warning), 1);
            const std::string refusal = std::string(misuse.call) + " refused on view vialook: ";
            EXPECT_EQ(log.count(refusal + misuse.warning), misuse.asks ? 0 : 1);
        } else {
            EXPECT_EQ(log.count("[W]"), 0) << testing::PrintToString(log.lines());
        }
    }
}

TEST_F(HostPanorama, ARemovedViewsObjectRefusesToDriveTheViewThatTakesItsName) {
    const auto& middle = panorama(2);
    vialook().requestVialook(placeOf(middle), middle.id);
    ASSERT_TRUE(hear(2));
    const auto removed = controller().getView<Vialook>(kName);
    controller().removeView(kName);
    frame();
    delegate->calls.clear();
    vialook();
    ASSERT_NE(controller().getView<Vialook>(kName), removed);
    const std::string mapName = map().viewName();
    const auto panoramaAsks = [&] {
        const auto requests = sampleServer.server().requests();
        return std::ranges::count_if(
            requests, [](const auto& request) { return request.path.starts_with("/vialook/"); });
    };
    const auto asked = panoramaAsks();

    const LogCapture log;
    removed->requestVialook(placeOf(panorama(3)), panorama(3).id);
    removed->requestPrevVialook(1);
    removed->linkMapView(mapName);
    removed->unlinkMapView();
    removed->refresh();
    removed->setEnabled(false);
    removed->setGestureEnable(GestureType::pan, false);
    runFor(100ms);
    EXPECT_EQ(log.count("has been removed"), 7) << testing::PrintToString(log.lines());
    EXPECT_TRUE(delegate->calls.empty());
    EXPECT_EQ(panoramaAsks(), asked);
    EXPECT_FALSE(removed->linkedMapViewName());
    EXPECT_FALSE(removed->isEnabled());
    EXPECT_TRUE(vialook().isEnabled());
}

TEST_F(HostPanorama, RequestWhoseViewIsRemovedWhileItLoadsEndsWithoutALine) {
    // The panorama service answers with nothing, which a view that stayed would tell as an empty
    // document or search again for; it holds its answer until the host has removed the view.
    const auto held = std::make_shared<std::atomic<bool>>(false);
    sampleServer.server().route(sample::PanoramaService::kPath,
                                [held, service = sampleServer.server().handlerAt(
                                           sample::PanoramaService::kPath)](const auto& request) {
                                    while (held->load())
                                        std::this_thread::sleep_for(1ms);
                                    return service(request);
                                });
    struct Release {
        std::shared_ptr<std::atomic<bool>> held;
        ~Release() { *held = false; }
    } const release{held};
    const auto& middle = panorama(2);
    const struct {
        const char* what;
        std::function<void(Vialook&)> request;
        /// Whether a view that stays searches again, farther.
        bool widens;
    } requests[] = {
        {"a panorama that is not there",
         [&](Vialook& view) { view.requestVialook(placeOf(middle), "no-such-panorama"); }, false},
        {"a place without a panorama",
         [](Vialook& view) { view.requestVialook(MapPoint(127.2, 37.7)); }, true},
    };
    const auto answering = [&] {
        return std::ranges::any_of(sampleServer.server().answering(), [](const auto& path) {
            return path.starts_with(sample::PanoramaService::kPath);
        });
    };
    // The engine removes the view once the commands queued before have run; heavy ones among them
    // keep it there while the panorama service answers, and for some frames after, in which a view
    // that stayed would tell of the answer.
    constexpr int kFramesAfterTheAnswer = 50;
    constexpr int kMostFrames = 2000;
    const auto untilTold = [&](const LogCapture& log) {
        return [&log, &answering, quiet = 0]() mutable {
            if (log.contains("empty doc") || log.contains("doc loading")) return false;
            quiet = answering() ? 0 : quiet + 1;
            return quiet < kFramesAfterTheAnswer;
        };
    };
    for (const bool sentBeforeTheRemoval : {true, false}) {
        for (const auto& each : requests) {
            SCOPED_TRACE(std::string(each.what) + (sentBeforeTheRemoval
                                                       ? ", sent before the removal"
                                                       : ", queued before the removal"));
            vialook();
            finishWork();
            const LogCapture log;
            *held = sentBeforeTheRemoval;
            each.request(vialook());
            if (sentBeforeTheRemoval) {
                ASSERT_TRUE(waitUntil([&] {
                    frame(1ms);
                    return answering();
                }));
            }
            queueHeavyCommands(untilTold(log), kMostFrames);
            controller().removeView(kName);
            *held = false;
            ASSERT_TRUE(runUntil([&] { return !engine().getRenderView(kName); }));
            finishWork();
            for (const char* line : {"empty doc", "Retry range search", "doc loading"}) {
                EXPECT_EQ(log.count(line), 0) << testing::PrintToString(log.lines());
            }
            EXPECT_TRUE(delegate->calls.empty()) << testing::PrintToString(delegate->calls);
        }
    }
    // A view that stays tells of each. It is a new one, whose memory cache holds none of the
    // answers.
    for (const auto& each : requests) {
        SCOPED_TRACE(std::string(each.what) + ", on a view that stays");
        vialook();
        finishWork();
        const LogCapture log;
        each.request(vialook());
        ASSERT_TRUE(hear(1));
        finishWork();
        EXPECT_TRUE(log.contains("empty doc")) << testing::PrintToString(log.lines());
        EXPECT_EQ(log.contains("Retry range search"), each.widens);
        delegate->calls.clear();
    }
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

TEST_F(HostPanorama, SlowDragTurnsAsFarHoweverItsLiftFallsAndWhereverItStarts) {
    const auto& middle = panorama(2);
    vialook().requestVialook(placeOf(middle), middle.id, {}, VialookLookAt(0, 0));
    ASSERT_TRUE(hear(2));
    runFor(100ms);

    enum class Lift { afterAQuietFrame, withTheLastStep, inTheNextFrame };
    // Every drag starts on the same pixel, so all but the first start where the one before did.
    const auto turnOfADrag = [&](std::chrono::milliseconds frameTime, Lift lift) {
        constexpr int kSteps = 12;
        const double before = vialook().pan();
        CGPoint at{100, 60};
        input().touchesBegan({{1, at}});
        frame(frameTime);
        for (int step = 1; step <= kSteps; ++step) {
            at.x -= 1;
            input().touchesMoved({{1, at}});
            if (step == kSteps && lift == Lift::withTheLastStep) break;
            frame(frameTime);
        }
        if (lift == Lift::afterAQuietFrame) frame(frameTime);
        input().touchesEnded({{1, at}});
        runFor(600ms);
        return std::remainder(vialook().pan() - before, 2 * std::numbers::pi);
    };
    for (const auto frameTime : {16ms, 33ms}) {
        const double turn = turnOfADrag(frameTime, Lift::afterAQuietFrame);
        EXPECT_GT(std::abs(turn), 0.05);
        EXPECT_NEAR(turnOfADrag(frameTime, Lift::withTheLastStep), turn, 1e-6) << frameTime.count();
        EXPECT_NEAR(turnOfADrag(frameTime, Lift::inTheNextFrame), turn, 1e-6) << frameTime.count();
    }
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

TEST_F(HostPanorama, ALinkEndsWithTheMapViewItNamedAndANewMapViewOfItsNameIsLinkedAgain) {
    const std::string mapName = map().viewName();
    vialook().linkMapView(mapName);
    {
        const LogCapture log;
        controller().removeView(mapName);
        EXPECT_EQ(log.count("panorama view vialook no longer follows map view " + mapName +
                            ": the map view has been removed; linkMapView links a new one"),
                  1);
        EXPECT_EQ(log.count("[W]"), 1) << testing::PrintToString(log.lines());
    }
    EXPECT_FALSE(vialook().linkedMapViewName());

    // A new map view of the name stays where it is put, until it is linked.
    auto& renewed = map();
    renewed.moveCamera(CameraUpdate::makeWithTarget({10, 10}, 12, 0, 0, renewed));
    runFor(100ms);
    vialook().requestVialook(placeOf(panorama(1)), panorama(1).id);
    ASSERT_TRUE(hear(2));
    runFor(100ms);
    const CGRect rect = renewed.viewRect();
    const CGPoint middle{rect.size.width / 2, rect.size.height / 2};
    EXPECT_NEAR(renewed.getPosition(middle).wgsCoord().longitude, 10, 1e-4);

    vialook().linkMapView(mapName);
    EXPECT_EQ(vialook().linkedMapViewName(), mapName);
    vialook().requestVialook(placeOf(panorama(2)), panorama(2).id, {},
                             VialookLookAt(std::numbers::pi, 0));
    ASSERT_TRUE(hear(4));
    runFor(100ms);
    const CGPoint shown = pointOf(placeOf(panorama(2)));
    EXPECT_NEAR(shown.x, middle.x, 1);
    EXPECT_NEAR(shown.y, middle.y, 1);

    // A removed panorama view's object is linked to nothing.
    const auto removed = controller().getView<Vialook>(kName);
    const LogCapture log;
    controller().removeView(kName);
    EXPECT_FALSE(removed->linkedMapViewName());
    EXPECT_EQ(log.count("no longer follows"), 0);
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
    /// The road name's dark grey.
    [[nodiscard]] static bool isRoadNameText(image::Color color) {
        constexpr int kGrey = 0x22, kTolerance = 12;
        return std::abs(color.getRed() - kGrey) <= kTolerance &&
               std::abs(color.getGreen() - kGrey) <= kTolerance &&
               std::abs(color.getBlue() - kGrey) <= kTolerance;
    }
    /// Looks from the middle panorama at the next one, and slightly down, at its road name.
    void requestTowardsTheRoadName() {
        const auto& middle = panorama(2);
        const auto& next = panorama(3);
        const double heading =
            std::atan2(next.position.x - middle.position.x, next.position.y - middle.position.y);
        // The name stands 40 metres out and 12 below: the camera looks straight at its anchor.
        vialook().requestVialook(placeOf(middle), middle.id, {},
                                 VialookLookAt(heading, std::atan(0.3)));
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

TEST_F(HostPanoramaMarkers, WhatTheDelegateThrowsReachesTheHostPastARoadNameThatIsNotUtf8) {
    /// Fails at the end of a move, as a host's own code may.
    struct FailingDelegate : RecordingDelegate {
        void panoramaUpdated(const std::string&) override {
            throw std::runtime_error("the host's own failure");
        }
    };
    // The road towards the next panorama is named in Latin-1, which no text takes.
    const auto& middle = panorama(2);
    std::string document = sample::Street::Get().requestDocument(middle.id);
    const std::string name = "\"st_name\":\"";
    const auto first = document.find(name + "\xEB\x88\x84");
    ASSERT_NE(first, std::string::npos);
    document.replace(first + name.size(), 3, "\xE9");
    sampleServer.server().serve(std::string(sample::PanoramaService::kPath) + "info/" + middle.id,
                                {.body = document, .maxAge = 0});
    const auto failing = std::make_shared<FailingDelegate>();
    vialook().setEventDelegate(failing);
    vialook().requestVialook(placeOf(middle), middle.id, {}, VialookLookAt(0, 0.1));
    LogCapture log;
    std::string heard;
    EXPECT_TRUE(waitUntil([&] {
        try {
            frame(std::chrono::milliseconds{1});
        } catch (const std::runtime_error& error) {
            heard = error.what();
        }
        return !heard.empty();
    }));
    EXPECT_EQ(heard, "the host's own failure");
    EXPECT_EQ(log.count("st_name stops being UTF-8"), 1);
}

/// Requests that overtake each other, made in one frame or one frame apart, and what the host hears
/// of them in turn.
struct Overtaking {
    const char* what;
    /// Whether the view first shows the middle panorama, so that it has an earlier one to go to.
    bool showsMiddle;
    std::function<void()> run;
    std::vector<std::string> heard;
    /// Whether the first request's panorama ends up shown, with its marker and look.
    bool showsFirst = true;
};

TEST_F(HostPanoramaMarkers, RequestsThatOvertakeEachOtherAreAnsweredOnceEachInTurn) {
    // The middle one has an earlier panorama; the others have none.
    const auto& middle = panorama(2);
    const auto& asked = panorama(3);
    const auto& other = panorama(1);
    // The first asks for a pin to the right and looks north, the second a pin to the left and
    // looks south: what is shown must be the first's alone.
    const auto first = [&] {
        vialook().requestVialook(placeOf(asked), asked.id, {PanoramaMarker(0.3, 0)},
                                 VialookLookAt(0, 0));
    };
    const auto second = [&] {
        vialook().requestVialook(placeOf(other), other.id, {PanoramaMarker(-0.3, 0)},
                                 VialookLookAt(std::numbers::pi, 0.2));
    };
    const std::vector<std::string> firstGoesOn{"result " + asked.id, "updated " + asked.id,
                                               "invalid"};
    const std::vector<Overtaking> cases{
        {"in one frame", false,
         [&] {
             first();
             second();
         },
         firstGoesOn},
        {"while the first loads or moves", false,
         [&] {
             first();
             frame(1ms);
             second();
         },
         firstGoesOn},
        {"with an earlier panorama asked for in the same frame", true,
         [&] {
             first();
             vialook().requestPrevVialook(1);
         },
         firstGoesOn},
        {"after an earlier panorama asked for in the same frame",
         true,
         [&] {
             vialook().requestPrevVialook(1);
             first();
         },
         {"updated " + middle.pasts.front(), "invalid"},
         false},
    };
    for (const Overtaking& overtaking : cases) {
        SCOPED_TRACE(overtaking.what);
        // Each case starts from a new view.
        controller().removeView(kName);
        if (overtaking.showsMiddle) {
            vialook().requestVialook(placeOf(middle), middle.id);
            ASSERT_TRUE(hear(2));
            finishWork();
        }
        delegate->calls.clear();
        overtaking.run();
        ASSERT_TRUE(hear(overtaking.heard.size()));
        finishWork();
        runFor(100ms);
        EXPECT_EQ(delegate->calls, overtaking.heard);
        if (!overtaking.showsFirst) continue;
        const Picture& picture = settle();
        savePicture(picture);
        EXPECT_NEAR(std::remainder(vialook().pan(), 2 * std::numbers::pi), 0, 1e-3);
        EXPECT_NEAR(vialook().tilt(), 0, 1e-3);
        EXPECT_TRUE(pinAt(picture, pixelTowards(0.3, 0)));
        EXPECT_FALSE(pinAt(picture, pixelTowards(-0.3, 0)));
    }
}

TEST_F(HostPanoramaMarkers, RoadNameStandsTowardsTheNextPanoramaBelowTheHorizon) {
    requestTowardsTheRoadName();
    ASSERT_TRUE(hear(2));
    finishWork();
    const Picture& picture = settle();
    savePicture(picture);
    // Its dark grey text begins past the label's margins, right of and below the anchor.
    int text = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (!isRoadNameText(picture.at(x, y))) continue;
            ++text;
            EXPECT_GE(x, 160 + 10) << y;
            EXPECT_GE(y, 120 + 10) << x;
        }
    }
    EXPECT_GT(text, 100);
}

/// A road name that is not UTF-8, as the document's JSON text writes it, and the byte at which it
/// stops being UTF-8: Latin-1, cut short in its last character, a stray continuation byte, and an
/// escaped lone surrogate.
struct BadName {
    std::string_view json;
    int end = 0;
};

class HostPanoramaBadRoadName : public HostPanoramaMarkers,
                                public testing::WithParamInterface<BadName> {
protected:
    HostPanoramaBadRoadName() {
        const std::string name = '"' + sample::Street::Get().name() + '"';
        const std::string bad = '"' + std::string(GetParam().json) + '"';
        sampleServer.server().route(std::string(sample::PanoramaService::kPath) + "info/",
                                    [name, bad](const sample::Request& request) {
                                        sample::Response response =
                                            sample::PanoramaService::answer(request);
                                        common::StringUtils::ReplaceAll(&response.body, name, bad);
                                        return response;
                                    });
    }
};

TEST_P(HostPanoramaBadRoadName, IsLeftOutWithOneWarningAndThePanoramaIsDrawn) {
    const LogCapture log;
    requestTowardsTheRoadName();
    ASSERT_TRUE(hear(2));
    finishWork();
    const Picture& picture = settle();
    savePicture(picture);
    const std::string id = panorama(2).id;
    EXPECT_THAT(delegate->calls, testing::ElementsAre("result " + id, "updated " + id));
    // The street and each spot name the street: one line tells of them all, naming the document
    // and the first of them.
    EXPECT_EQ(log.count("stops being UTF-8"), 1) << testing::PrintToString(log.lines());
    EXPECT_EQ(log.count("the panorama document https://" + sampleServer.server().authority() +
                        "/vialook/info/" + id),
              1);
    EXPECT_EQ(
        log.count("spot[0].st_name stops being UTF-8 at byte " + std::to_string(GetParam().end)),
        1);
    // The road's name is not drawn; the road is.
    int text = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            text += isRoadNameText(picture.at(x, y));
    }
    EXPECT_EQ(text, 0);
    const auto road = picture.at(160, 236);
    EXPECT_LT(road.getRed(), 100);
    EXPECT_NEAR(road.getRed(), road.getBlue(), 20);
}

INSTANTIATE_TEST_SUITE_P(Texts, HostPanoramaBadRoadName,
                         testing::Values(BadName{"\xE9"
                                                 "cole",
                                                 0},
                                         BadName{"Rue \xC3", 4}, BadName{"\x80", 0},
                                         BadName{"\\udcff", 0}));

}  // namespace
}  // namespace zarvo::test
