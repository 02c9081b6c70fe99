/*
 * Checks what a map view, its camera updates and its tracking manager send to the bridge, and when
 * they answer from their own state instead. A fixture owns a recording bridge and a map built on
 * it. Tests describe steps as cases, and expectSent runs them in order on that one map, comparing
 * the rows recorded by each. The reverse direction, reports from the bridge, goes in through
 * reports().
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/RecordingMapManagers.h"
#include "zarvo/openapi/camera/CameraUpdate.h"
#include "zarvo/openapi/label/LabelLayer.h"
#include "zarvo/openapi/label/LabelManager.h"
#include "zarvo/openapi/label/Poi.h"
#include "zarvo/openapi/label/TrackingManager.h"
#include "zarvo/openapi/view/ZarvoMap.h"

namespace zarvo::openapi {
namespace {

using test::CallLog;
using Rows = CallLog::Rows;

/// A 256 x 128 map view named "map" whose calls to the managers of the view are recorded.
class MapSending : public testing::Test {
protected:
    // The bridge is declared before the map, so it already exists when this initializer passes it
    // on.
    MapSending() : _map(test::MakeRecordedMap(_bridge)) {}

    ZarvoMap& map() { return *_map; }
    /// The side of the map view that hears from the bridge.
    NativeEventDelegate& reports() { return *_map; }
    CallLog& calls() { return _bridge->calls(); }
    // Holds the answers the map gets when it asks for the camera's target and orientation. A test
    // sets them before the step that asks.
    test::RecordingMapManagers::Camera& camera() { return _bridge->camera; }

    // One step of a test: what to do to the map and the exact rows it must leave, where an empty
    // list means that the bridge is not called. The name is printed when the rows differ.
    struct Case {
        const char* name;
        std::function<void(ZarvoMap&)> act;
        Rows sent;
    };

    // Taking the rows empties the log, so a case sees only its own calls. The map is not reset in
    // between, so a case starts from the state its predecessors left and their order matters.
    void expectSent(const std::vector<Case>& cases) {
        for (const auto& [name, act, sent] : cases) {
            act(map());
            EXPECT_EQ(calls().take(), sent) << name;
        }
    }

private:
    std::shared_ptr<test::RecordingMapManagers> _bridge =
        std::make_shared<test::RecordingMapManagers>();
    std::shared_ptr<ZarvoMap> _map;
};

TEST_F(MapSending, SendsEverySettingAsItIsWrittenAndRemembersOnlyItsOwn) {
    // The getters answer from the map itself. The empty log below shows that neither building the
    // map nor reading these values leaves a call behind.
    EXPECT_TRUE(map().poiClickable());
    EXPECT_EQ(map().poiScale(), PoiScaleType::regular);
    EXPECT_EQ(map().margins(), UIEdgeInsets{});
    EXPECT_EQ(calls().take(), Rows{});

    expectSent({
        {"clickable as it is, twice",
         [](ZarvoMap& map) {
             // The value is true already, yet both calls are sent: settings are passed on without
             // comparing them with the stored value. Building scales are limited on the way, so
             // 2.5 goes out as 1 while 0.25 stays as it is.
             map.setPoiClickable(true);
             map.setPoiClickable(true);
         },
         {"setLabelLayersClickable(true, map)", "setLabelLayersClickable(true, map)"}},
        {"scale as it is",
         [](ZarvoMap& map) { map.setPoiScale(PoiScaleType::regular); },
         {"setLabelScale(1, map)"}},
        {"buildings taller than they are",
         [](ZarvoMap& map) { map.setBuildingScale(2.5F); },
         {"setBuildingScale(1, map)"}},
        {"buildings lower",
         [](ZarvoMap& map) { map.setBuildingScale(0.25F); },
         {"setBuildingScale(0.25, map)"}},
        {"no labels",
         [](ZarvoMap& map) { map.setPoiEnabled(false); },
         {"hideTileLabelLayers(map)"}},
        {"labels", [](ZarvoMap& map) { map.setPoiEnabled(true); }, {"showTileLabelLayers(map)"}},
        {"English",
         [](ZarvoMap& map) { map.setLanguageType(LangType::english); },
         {"setLabelLanguage(1, map)"}},
        {"margins",
         [](ZarvoMap& map) {
             map.setMargins({1, 2, 3, 4});
         },
         {"setVirtualViewport(insets(1 2 3 4), view, map)"}},
        {"no margins, twice",
         [](ZarvoMap& map) {
             // A reset is sent as insets of zero, again even when the margins are zero already.
             map.resetMargins();
             map.resetMargins();
         },
         {"setVirtualViewport(insets(0 0 0 0), view, map)",
          "setVirtualViewport(insets(0 0 0 0), view, map)"}},
        {"another configuration",
         [](ZarvoMap& map) { map.changeViewInfoName("night", true); },
         {"changeViewInfoWithViewInfoName(night, map, true)"}},
        {"an overlay shown and hidden",
         [](ZarvoMap& map) {
             map.showOverlay("traffic");
             map.hideOverlay("traffic");
         },
         {"showOverlay(traffic, map)", "hideOverlay(traffic, map)"}},
        {"refresh", [](ZarvoMap& map) { map.refresh(); }, {"forceRefresh(map)"}},
        {"hidden", [](ZarvoMap& map) { map.setEnabled(false); }, {"setVisible(false, map)"}},
        {"gestures",
         [](ZarvoMap& map) {
             // Gestures travel as numbers, 5 for pan and 7 for zoom. Locking the reference point
             // turns the fixed centre on, and unlocking turns it off.
             map.setGestureEnable(GestureType::pan, false);
             map.lockReferencePoint(GestureType::zoom);
             map.unlockReferencePoint(GestureType::zoom);
         },
         {"setGestureEnable(false, 5, map)", "enableFixedCenterPoint(7, map)",
          "disableFixedCenterPoint(7, map)"}},
        {"the same rectangle",
         [](ZarvoMap& map) {
             // The view rectangle, unlike the settings above, is compared first. This equals the
             // 256 x 128 the map was made with, so nothing is sent.
             map.setViewRect({.size = {256, 128}});
         },
         {}},
        // Compared with the stored, corrected rectangle, so each one is sent.
        {"a rectangle of less than a point, twice, as one point",
         [](ZarvoMap& map) {
             map.setViewRect({.origin = {3, 4}, .size = {0.5, 0}});
             map.setViewRect({.origin = {3, 4}, .size = {0.5, 0}});
         },
         {"setViewport(map, rect(3 4 1 1), view)", "setViewport(map, rect(3 4 1 1), view)"}},
    });
    // What the map holds after all the cases: the resets have wiped the margins of 1 to 4, and the
    // rectangle has the corrected size of 1 x 1, not the 0.5 x 0 that was asked for.
    EXPECT_TRUE(map().poiClickable());
    EXPECT_EQ(map().margins(), UIEdgeInsets{});
    EXPECT_EQ(map().viewRect().size, (CGSize{1, 1}));
}

TEST_F(MapSending, AsksTheCameraOnlyWhereTheAnswerCanDiffer) {
    // The third number is the camera's height. The updates built at the end of this test must
    // carry over the 800 and these two angles wherever they do not replace them.
    camera().target = {14135000, 4512000, 800};
    camera().orientation = {.tilt = 0.3, .rotation = 1.5};

    expectSent({
        {"animation as it is", [](ZarvoMap& map) { map.setCameraAnimationEnabled(true); }, {}},
        {"no animation, twice",
         [](ZarvoMap& map) {
             // Animation starts out enabled and is compared before sending, so only the first of
             // these two calls changes anything and reaches the bridge.
             map.setCameraAnimationEnabled(false);
             map.setCameraAnimationEnabled(false);
         },
         {"setAnimationEnabled(false, map)"}},
        {"one point fits",
         [](ZarvoMap& map) {
             // A single point fits at any level, so the map answers true without a call.
             EXPECT_TRUE(map.canShow({{127, 37}}, 12));
         },
         {}},
        {"two points in the view",
         [](ZarvoMap& map) {
             // The number of points decides, not whether they differ: two equal points still make
             // an area, of no extent, and the bridge is asked. The false is its answer.
             EXPECT_FALSE(map.canShow({{127, 37}, {127, 37}}, 12, 1.5F));
         },
         {"canShowArea(area(127 37)-(127 37), rect(0 0 256 128), 12, 1.5, map)"}},
        {"a point inside, truncated",
         [](ZarvoMap& map) {
             (void)map.getPosition({10.9, 3.7});
         },
         {"getMapPoint(map, 10, 3)"}},
        {"the right edge",
         [](ZarvoMap& map) {
             (void)map.getPosition({256, 5});
         },
         {}},
        {"the bottom edge",
         [](ZarvoMap& map) {
             (void)map.getPosition({5, 128});
         },
         {}},
        {"the far corner",
         [](ZarvoMap& map) {
             (void)map.getPosition({256, 128});
         },
         {"getMapPoint(map, 256, 128)"}},
    });

    // Takes the target and height from the map's camera and replaces only the angles, rotation
    // first and then tilt.
    const auto turned = CameraUpdate::makeWithRotation(0.5, 0.2, map());
    EXPECT_EQ(turned.type(), CameraUpdateType::orientation);
    EXPECT_EQ(turned.levelLimit(), -1);
    EXPECT_DOUBLE_EQ(turned.cameraPosition()->height, 800);
    EXPECT_DOUBLE_EQ(turned.cameraPosition()->rotation, 0.5);
    EXPECT_DOUBLE_EQ(turned.cameraPosition()->tilt, 0.2);
    // The target is in Web Mercator metres, about 111319.49 to a degree of longitude: 14135000 /
    // 111319.49 is about 126.977.
    EXPECT_NEAR(turned.cameraPosition()->targetPoint.wgsCoord().longitude, 126.98, 0.01);

    // The other way round: target and height are new, and the rotation of 1.5 and tilt of 0.3 come
    // from the camera. The height of 1200 is the bridge's answer for level 12.
    const auto zoomed = CameraUpdate::makeWithTarget({127.1, 37.6}, 12, map());
    EXPECT_DOUBLE_EQ(zoomed.cameraPosition()->height, 1200);
    EXPECT_DOUBLE_EQ(zoomed.cameraPosition()->rotation, 1.5);
    EXPECT_DOUBLE_EQ(zoomed.cameraPosition()->tilt, 0.3);
    // Only the update with a level needs this question. The rotation took its height from the
    // camera's target.
    EXPECT_EQ(calls().count("getHeightAtLevel"), 1);
}

TEST_F(MapSending, RunsCameraCallbacksInTheOrderOfTheirMoves) {
    std::vector<std::string> ran;
    // Only the target is given, so height, rotation and tilt show up as 0 in the rows.
    const auto update = CameraUpdate::makeWithCameraPosition({.targetPoint = {127, 37}});
    // The last value of a recorded move tells whether a callback came with it: true here, false
    // for the animation that follows.
    map().moveCamera(update, [&] { ran.push_back("A"); });
    map().animateCamera(update, {.queued = true, .durationMs = 300});
    // Resetting asks for the camera's target and orientation first and builds its update from
    // them. The recorded camera was left untouched in this test, hence the zeros in the row.
    map().resetCameraOrientation({}, [&] { ran.push_back("B"); });
    EXPECT_EQ(calls().take(),
              (Rows{"moveCameraWithCameraUpdate(position((127 37) h0 r0 t0), map, true)",
                    "animateCameraWithCameraUpdate(position((127 37) h0 r0 t0), options(queued "
                    "300ms), map, false)",
                    "getTargetPoint(map)", "getCameraOrientation(map)",
                    "animateCameraWithCameraUpdate(orientation((0 0) h0 r0 t0), options(0ms), map, "
                    "true)"}));

    // A move refused when its turn came keeps its place, but its callback does not run.
    reports().onCameraCallback(false);
    EXPECT_TRUE(ran.empty());
    // This second report belongs to B, although an animation was started between A and B: a move
    // without a callback takes no place in the queue.
    reports().onCameraCallback(true);
    EXPECT_EQ(ran, (std::vector<std::string>{"B"}));
}

TEST_F(MapSending, TracksOnePoiAtATime) {
    auto& tracking = *map().getTrackingManager();
    const auto layer = map().getLabelManager()->addLabelLayer({.layerID = "places"});
    const auto first = layer->addPoi({.itemID = "first"}, {127, 37});
    const auto second = layer->addPoi({.itemID = "second"}, {127.1, 37.1});
    // The cases below dereference both, so the test must stop here if either could not be added.
    ASSERT_TRUE(first && second);
    // Drops whatever adding the layer and its items recorded, since the first case expects an
    // empty log.
    calls().clear();

    EXPECT_FALSE(tracking.isTracking());
    EXPECT_FALSE(tracking.isTrackingRoll());
    expectSent({
        {"stop while idle", [&](ZarvoMap&) { tracking.stopTracking(); }, {}},
        {"two starts",
         [&](ZarvoMap&) {
             // The second start is ignored while the first item is tracked. Changing the item
             // takes a stop in between, as the later case with "second" shows.
             tracking.startTrackingPoi(*first);
             tracking.startTrackingPoi(*second);
         },
         {"startTrackingPoi(first, places, map)"}},
        {"stop, twice",
         [&](ZarvoMap&) {
             // After the first stop the manager is idle, and a stop while idle is not sent.
             tracking.stopTracking();
             tracking.stopTracking();
         },
         {"stopTracking(map)"}},
        {"start again",
         [&](ZarvoMap&) { tracking.startTrackingPoi(*second); },
         {"startTrackingPoi(second, places, map)"}},
        {"roll, twice",
         [&](ZarvoMap&) {
             // Unlike starting and stopping, the roll setting is sent each time, changed or not.
             tracking.setTrackingRoll(true);
             tracking.setTrackingRoll(true);
         },
         {"setTrackingRoll(true, map)", "setTrackingRoll(true, map)"}},
    });
    EXPECT_TRUE(tracking.isTracking());
    EXPECT_TRUE(tracking.isTrackingRoll());
}

}  // namespace
}  // namespace zarvo::openapi
