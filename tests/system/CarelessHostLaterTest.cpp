/*
 * Puts a map through the mistakes a host can make: sizes that cannot be drawn, text that is not
 * UTF-8, items without an image, and objects kept after their view or layer was removed. Many
 * cases sit in a table of a call and the warning it must give; a loop runs each one under a fresh
 * log capture, counts the warnings and checks that the state is as before. Objects of a removed
 * view are tried while a new view of the same name is open, because the shared name could lead a
 * late call to the wrong view.
 */
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "tests/support/HostTest.h"
#include "tests/support/LogCapture.h"

using namespace zarvo::openapi;

namespace zarvo::test {
namespace {

// NaN fails every ordered comparison, so a check such as size < 0 lets it through; it is therefore
// tried beside the zero and negative sizes.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

/// A host that gets sizes, texts and the life of its views and layers wrong, on an empty map.
class CarelessLaterHost : public HostTest {
protected:
    // map() is called for its effect alone. The settle puts the opening of the view behind, so
    // that a log captured in a test holds only what the test causes.
    CarelessLaterHost() {
        map();
        settle();
    }
};

TEST_F(CarelessLaterHost, ViewRectanglesThatCannotBeDrawnAreRefusedAsAddViewRefusesThem) {
    struct Case {
        const char* call;
        CGRect rect;
        const char* fault;
    };
    // The numbers in the last fault come from 2 pixels a point: 100000 points make 200000 pixels.
    // Its text breaks off after "from 1 to " because the upper bound depends on the device.
    const std::vector<Case> kCases{
        {"setViewRect", {.size = {kNaN, 100}}, "its size, nan x 100 points, is not finite"},
        {"setViewRect",
         {.origin = {kNaN, 0}, .size = {100, 100}},
         "its origin, (nan, 0) points, is not finite"},
        {"setViewRect", {.size = {-50, -50}}, "its size, -50 x -50 points, is negative"},
        {"resizeSubView", {.size = {0, 0}}, "its size, 0 x 0 points, is less than a pixel"},
        {"resizeSubView", {.size = {kNaN, kNaN}}, "its size, nan x nan points, is not finite"},
        {"resizeSubView",
         {.size = {100'000, 100'000}},
         "its size, 100000 x 100000 points, is 200000 x 200000 pixels, and the device draws from 1 "
         "to "},
    };
    const CGRect before = map().viewRect();
    const MapPoint centre = map().getPosition({128, 128});
    for (const Case& misuse : kCases) {
        SCOPED_TRACE(std::string(misuse.call) + ": " + misuse.fault);
        const LogCapture log;
        if (std::string(misuse.call) == "setViewRect") {
            map().setViewRect(misuse.rect);
        } else {
            controller().resizeSubView(map(), misuse.rect);
        }
        settle();
        EXPECT_EQ(log.count(std::string(misuse.call) + " refused for map: " + misuse.fault), 1);
        // Together with the count above, this rules out a second refusal of the same rectangle in
        // other words.
        EXPECT_EQ(log.count("refused"), 1);
        EXPECT_EQ(map().viewRect(), before);
        EXPECT_EQ(map().getPosition({128, 128}), centre);
    }
    EXPECT_EQ(picture().at(0, 0), picture().at(255, 255));

    const LogCapture log;
    EXPECT_EQ(controller().addView(MapviewInfo{.viewName = "huge"}, CGSize{100'000, 100'000}),
              AddViewResult::failed);
    EXPECT_EQ(log.count("addView refused for huge: its size, 100000 x 100000 points, is 200000 x "
                        "200000 pixels, and the device draws from 1 to "),
              1);
    // What can be drawn is still taken.
    controller().resizeSubView(map(), {.size = {200, 100}});
    EXPECT_EQ(map().viewRect().size, (CGSize{200, 100}));
}

/// Holds layers of a map, so that the host can still reach them after their removal.
struct HeldLayers {
    // The IDs are fixed, so a view takes one set at a time. Both label layers come from the same
    // manager and therefore have different IDs.
    explicit HeldLayers(ZarvoMap& map)
        : labels(map.getLabelManager()->addLabelLayer({.layerID = "held"})),
          lods(map.getLabelManager()->addLodLabelLayer({.layerID = "held lod"})),
          shapes(map.getShapeManager()->addShapeLayer("held", 1)),
          routes(map.getRouteManager()->addRouteLayer("held", 1)) {}

    // Takes the layers out of the map but leaves the pointers here filled. The map has to be the
    // one that the layers came from, as they are found by ID alone.
    void removeFrom(ZarvoMap& map) const {
        map.getLabelManager()->removeLabelLayer("held");
        map.getLabelManager()->removeLodLabelLayer("held lod");
        map.getShapeManager()->removeShapeLayer("held");
        map.getRouteManager()->removeRouteLayer("held");
    }

    std::shared_ptr<LabelLayer> labels;
    std::shared_ptr<LodLabelLayer> lods;
    std::shared_ptr<ShapeLayer> shapes;
    std::shared_ptr<RouteLayer> routes;
};

/// Runs the add, and tells whether it gave no item and called back with none at once.
template <class AddItem>
bool refused(AddItem add) {
    // Counts only calls with null and is read as soon as add returns, so a callback that comes
    // late, twice with null or not at all gives false. The callback refers to this local, so it
    // fits only adds that do not keep it for later.
    int calledWithNone = 0;
    const auto item = add([&](const auto& made) { calledWithNone += made == nullptr; });
    return item == nullptr && calledWithNone == 1;
}

// A complete shape, so that a refusal of it can only be about the layer or dim screen it is added
// to.
PolygonShapeOptions circle() {
    PolygonShapeOptions options;
    options.basePosition = {127, 37.5};
    options.polygons = {Polygon{Primitives::getCirclePoints(100)}};
    return options;
}

struct Add {
    const char* call;
    /// True when the add gave nothing and called back with nothing.
    std::function<bool(const HeldLayers& layers)> refused;
};

const std::vector<Add>& everyAdd() {
    // Built once, on first use. The entries capture nothing and are handed the layers, so the same
    // table serves layers that were removed and layers whose view was removed.
    static const std::vector<Add> kAdds{
        {"addPoi",
         [](const HeldLayers& layers) {
             // The lookup by ID has to fail as well, since an add that returned null could still
             // have left the POI in the layer.
             return refused([&](auto callback) {
                        return layers.labels->addPoi({.itemID = "a"}, {127, 37.5}, callback);
                    }) &&
                    layers.labels->getPoi("a") == nullptr;
         }},
        {"addLodPoi",
         [](const HeldLayers& layers) {
             return refused([&](auto callback) {
                 return layers.lods->addLodPoi({}, {127, 37.5}, callback);
             });
         }},
        {"addWaveText",
         [](const HeldLayers& layers) {
             return refused([&](auto callback) {
                 return layers.labels->addWaveText(
                     {.text = "river", .points = {{127, 37.5}, {127.1, 37.5}}}, callback);
             });
         }},
        {"addPois",
         [](const HeldLayers& layers) {
             // addPois answers with a list, so refused() does not fit: none means an empty list
             // here, in the result, in the callback and in the layer.
             int calledWithNone = 0;
             const auto pois = layers.labels->addPois(
                 {}, {{127, 37.5}}, [&](const auto& made) { calledWithNone += made.empty(); });
             return pois.empty() && calledWithNone == 1 && layers.labels->getAllPois().empty();
         }},
        {"addPolygonShape",
         [](const HeldLayers& layers) {
             return refused(
                 [&](auto callback) { return layers.shapes->addPolygonShape(circle(), callback); });
         }},
        {"addMapPolylineShape",
         [](const HeldLayers& layers) {
             MapPolylineShapeOptions options;
             options.polylines = {MapPolyline{.line = {{127, 37.5}, {127.1, 37.5}}}};
             return refused([&](auto callback) {
                 return layers.shapes->addMapPolylineShape(options, callback);
             });
         }},
        {"addRoute",
         [](const HeldLayers& layers) {
             RouteOptions route{.routeID = "r"};
             route.segments = {RouteSegment{.points = {{127, 37.5}, {127.1, 37.5}}}};
             return refused(
                        [&](auto callback) { return layers.routes->addRoute(route, callback); }) &&
                    layers.routes->getRoute("r") == nullptr;
         }},
    };
    return kAdds;
}

TEST_F(CarelessLaterHost, AddsToARemovedLayerOrALayerOfARemovedViewCallBackWithNone) {
    ASSERT_EQ(controller().addView(MapviewInfo{.viewName = "old"}), AddViewResult::created);
    const auto old = controller().getView<ZarvoMap>("old");
    const HeldLayers ofRemovedView(*old);
    controller().removeView("old");
    const HeldLayers removed(map());
    removed.removeFrom(map());

    struct Gone {
        const HeldLayers& layers;
        const char* fault;
    };
    for (const Gone& gone : {Gone{removed, "the layer has been removed"},
                             Gone{ofRemovedView, "its view old has been removed"}}) {
        for (const Add& add : everyAdd()) {
            SCOPED_TRACE(std::string(add.call) + ": " + gone.fault);
            const LogCapture log;
            EXPECT_TRUE(add.refused(gone.layers));
            // A count of 1 for each of the call, the reason and the word refused allows one
            // warning for each misuse, not one from the layer and another from the view.
            EXPECT_EQ(log.count(std::string(add.call)), 1);
            EXPECT_EQ(log.count(gone.fault), 1);
            EXPECT_EQ(log.count("refused"), 1);
        }
    }

    {
        const LogCapture log;
        EXPECT_TRUE(refused([&](auto callback) {
            return old->dimScreen()->addHighlightPolygonShape(circle(), callback);
        }));
        EXPECT_EQ(log.count("addHighlightPolygonShape refused on the dim screen: its view old has "
                            "been removed"),
                  1);
    }

    // Nor do the layers of the removed view reach a new view of its name.
    ASSERT_EQ(controller().addView(MapviewInfo{.viewName = "old"}), AddViewResult::created);
    const auto renewed = controller().getView<ZarvoMap>("old");
    const HeldLayers ofNewView(*renewed);
    settle();
    // The new view has layers under the same IDs, "held" and "held lod", all visible. A call that
    // found its layer by view name and ID would hide one of them.
    ofRemovedView.labels->setVisible(false);
    ofRemovedView.lods->setVisible(false);
    ofRemovedView.routes->setVisible(false);
    ofRemovedView.shapes->setVisible(false);
    old->getGuiManager()->spriteGuiLayer()->setVisible(false);
    old->getGuiManager()->infoWindowLayer()->setVisible(false);
    settle();
    EXPECT_TRUE(ofNewView.labels->visible());
    EXPECT_TRUE(ofNewView.lods->visible());
    EXPECT_TRUE(ofNewView.routes->visible());
    EXPECT_TRUE(ofNewView.shapes->visible());
    EXPECT_TRUE(renewed->getGuiManager()->spriteGuiLayer()->visible());
    EXPECT_TRUE(renewed->getGuiManager()->infoWindowLayer()->visible());
    EXPECT_FALSE(ofRemovedView.labels->visible());

    // Nor do animators, nor widgets, which would otherwise go to the new view of its name.
    const LogCapture log;
    EXPECT_EQ(old->getLabelManager()->addPoiAnimator("drop", {}), nullptr);
    EXPECT_EQ(old->getShapeManager()->addShapeAnimator("grow", {}), nullptr);
    EXPECT_EQ(old->getGuiManager()->addInfoWindowAnimator("fall", {}), nullptr);
    for (const char* refusal :
         {"addPoiAnimator refused for animator drop", "addShapeAnimator refused for animator grow",
          "addInfoWindowAnimator refused for animator fall"}) {
        EXPECT_EQ(log.count(std::string(refusal) + ": its view old has been removed"), 1);
    }
    old->getGuiManager()->spriteGuiLayer()->addSpriteGui(SpriteGui::create("late"));
    EXPECT_EQ(log.count("addSpriteGui refused for late: its view old has been removed"), 1);
    EXPECT_THAT(old->getGuiManager()->spriteGuiLayer()->getAllSpriteGuis(), testing::IsEmpty());
}

TEST_F(CarelessLaterHost, ARemovedViewsRectangleIsRefusedAndNeverReachesANewViewOfItsName) {
    ASSERT_EQ(controller().addView(MapviewInfo{.viewName = "old"}), AddViewResult::created);
    const auto old = controller().getView<ZarvoMap>("old");
    // Read while the view is still there: afterwards the removed object has to go on answering
    // with this last rectangle.
    const CGRect oldRect = old->viewRect();
    controller().removeView("old");
    ASSERT_EQ(controller().addView(MapviewInfo{.viewName = "old"}), AddViewResult::created);
    const auto renewed = controller().getView<ZarvoMap>("old");
    settle();
    const CGRect renewedRect = renewed->viewRect();
    // A second witness beside the rectangle: in a view cut to 40 x 30 or 50 x 20 points, (200,
    // 200) would lie outside.
    const MapPoint corner = renewed->getPosition({200, 200});

    const LogCapture log;
    controller().resizeSubView(*old, {.size = {40, 30}});
    old->setViewRect({.size = {50, 20}});
    settle();
    for (const char* call : {"resizeSubView", "setViewRect"}) {
        EXPECT_EQ(log.count(std::string(call) + " refused for old: the view has been removed"), 1)
            << call;
    }
    // Both views share the name in this line, so a count of 0 rules out a logged resize of either.
    EXPECT_EQ(log.count("Resize[old]"), 0);
    EXPECT_EQ(old->viewRect(), oldRect);
    EXPECT_EQ(renewed->viewRect(), renewedRect);
    EXPECT_EQ(renewed->getPosition({200, 200}), corner);
}

/// A map view named "old" that the controller has removed while it tracked a POI, and the new view
/// of its name with a POI of the same IDs, moved away from the standard position and turned, so
/// that nothing of its state reads as a default.
class RemovedMapView : public CarelessLaterHost {
protected:
    // The order matters: the POI is tracked before its view goes, and the name is free before it
    // is given out again. Afterwards old, places and poi are objects of the removed view, and
    // renewed is the live one.
    RemovedMapView() {
        controller().addView(MapviewInfo{.viewName = "old"});
        old = controller().getView<ZarvoMap>("old");
        places = old->getLabelManager()->addLabelLayer({.layerID = "places"});
        poi = places->addPoi({.itemID = "shop"}, {10.01, 10.01});
        settle();
        old->getTrackingManager()->startTrackingPoi(*poi);
        controller().removeView("old");
        controller().addView(MapviewInfo{.viewName = "old"});
        renewed = controller().getView<ZarvoMap>("old");
        renewed->getLabelManager()
            ->addLabelLayer({.layerID = "places"})
            ->addPoi({.itemID = "shop"}, {10.01, 10.01});
        // Level 12 and the rotation of 0.5 are read back as literals in a test below, so both
        // places change together.
        renewed->moveCamera(CameraUpdate::makeWithTarget({10, 10}, 12, 0.5, 0.3, *renewed));
        settle();
    }

    /// What can be seen of the new view from its own object.
    struct State {
        bool enabled;
        float buildingScale;
        double height;
        double rotation;
        double tilt;
        MapPoint centre;
        // Exact even for the doubles. That is fair only because a refused call must not move the
        // camera at all, not even by a rounding.
        bool operator==(const State&) const = default;
        // GoogleTest finds this function by argument-dependent lookup, so a mismatch prints the
        // named values instead of the bytes of the object.
        friend void PrintTo(const State& state, std::ostream* out) {
            *out << (state.enabled ? "enabled" : "hidden") << ", building scale "
                 << state.buildingScale << ", height " << state.height << " m, turned "
                 << state.rotation << ", tilted " << state.tilt << ", centre "
                 << testing::PrintToString(state.centre);
        }
    };
    [[nodiscard]] State stateOfRenewed() const {
        return {renewed->isEnabled(),    renewed->buildingScale(),
                renewed->cameraHeight(), renewed->rotationAngle(),
                renewed->tiltAngle(),    renewed->getPosition({128, 128})};
    }

    std::shared_ptr<ZarvoMap> old;
    std::shared_ptr<LabelLayer> places;
    std::shared_ptr<Poi> poi;
    std::shared_ptr<ZarvoMap> renewed;
};

TEST_F(RemovedMapView, EachSetterAndCommandIsRefusedWithOneWarningAndLeavesTheNewViewAsItIs) {
    struct Case {
        const char* call;
        std::function<void(ZarvoMap&)> make;
    };
    // Where State can show the effect, the call asks for something else than the new view has,
    // such as building scale 0.25 or margins that would shift the centre. Effects that State
    // cannot show, such as an overlay, are left to the count of warnings.
    const std::vector<Case> kCases{
        {"setEnabled", [](ZarvoMap& view) { view.setEnabled(false); }},
        {"setBuildingScale", [](ZarvoMap& view) { view.setBuildingScale(0.25); }},
        {"setMargins", [](ZarvoMap& view) { view.setMargins({.top = 80, .left = 100}); }},
        {"resetMargins", [](ZarvoMap& view) { view.resetMargins(); }},
        {"changeViewInfoName", [](ZarvoMap& view) { view.changeViewInfoName("nowhere"); }},
        {"showOverlay", [](ZarvoMap& view) { view.showOverlay("traffic"); }},
        {"hideOverlay", [](ZarvoMap& view) { view.hideOverlay("traffic"); }},
        {"refresh", [](ZarvoMap& view) { view.refresh(); }},
        {"setPoiEnabled", [](ZarvoMap& view) { view.setPoiEnabled(false); }},
        {"setLanguageType", [](ZarvoMap& view) { view.setLanguageType(LangType::english); }},
        {"setPoiClickable", [](ZarvoMap& view) { view.setPoiClickable(false); }},
        {"setPoiScale", [](ZarvoMap& view) { view.setPoiScale(PoiScaleType::xLarge); }},
        {"setGestureEnable",
         [](ZarvoMap& view) { view.setGestureEnable(GestureType::pan, false); }},
        {"lockReferencePoint", [](ZarvoMap& view) { view.lockReferencePoint(GestureType::zoom); }},
        {"unlockReferencePoint",
         [](ZarvoMap& view) { view.unlockReferencePoint(GestureType::zoom); }},
        {"setCameraAnimationEnabled",
         [](ZarvoMap& view) { view.setCameraAnimationEnabled(false); }},
        {"setBackToNorthDuringAutoElevation",
         [](ZarvoMap& view) { view.setBackToNorthDuringAutoElevation(true); }},
        {"showScaleBar", [](ZarvoMap& view) { view.showScaleBar(); }},
        {"hideScaleBar", [](ZarvoMap& view) { view.hideScaleBar(); }},
        {"setScaleBarPosition",
         [](ZarvoMap& view) {
             view.setScaleBarPosition({}, {30, 30});
         }},
        {"setScaleBarAutoDisappear", [](ZarvoMap& view) { view.setScaleBarAutoDisappear(false); }},
        {"setScaleBarFadeInOutOption",
         [](ZarvoMap& view) { view.setScaleBarFadeInOutOption({.fadeInTime = 1}); }},
        {"showCompass", [](ZarvoMap& view) { view.showCompass(); }},
        {"hideCompass", [](ZarvoMap& view) { view.hideCompass(); }},
        {"setCompassPosition",
         [](ZarvoMap& view) {
             view.setCompassPosition({}, {30, 30});
         }},
        {"startTrackingPoi",
         [this](ZarvoMap& view) { view.getTrackingManager()->startTrackingPoi(*poi); }},
        {"stopTracking", [](ZarvoMap& view) { view.getTrackingManager()->stopTracking(); }},
        {"setTrackingRoll",
         [](ZarvoMap& view) { view.getTrackingManager()->setTrackingRoll(true); }},
        {"setEnabled of the dim screen",
         [](ZarvoMap& view) { view.dimScreen()->setEnabled(true); }},
        {"setColor of the dim screen",
         [](ZarvoMap& view) { view.dimScreen()->setColor(UIColor::fromRGB(0xFF0000)); }},
    };
    const State before = stateOfRenewed();
    const UIEdgeInsets margins = old->margins();
    for (const Case& misuse : kCases) {
        SCOPED_TRACE(misuse.call);
        const LogCapture log;
        misuse.make(*old);
        settle();
        EXPECT_EQ(log.count(std::string(misuse.call) +
                            " refused on view old: the view has been removed; add the view again "
                            "and use the object that it gives"),
                  1);
        // Counts warnings by their level tag, so a second one fails the case whatever it says.
        EXPECT_EQ(log.count("[W]"), 1) << testing::PrintToString(log.lines());
        EXPECT_EQ(stateOfRenewed(), before);
    }
    // What the old object remembers of its own stays as it was.
    EXPECT_EQ(old->margins(), margins);
    // The loop asked for false here, for xLarge below and for no camera animation, so these are
    // the values from before it.
    EXPECT_TRUE(old->poiClickable());
    EXPECT_EQ(old->poiScale(), PoiScaleType::regular);
    EXPECT_TRUE(old->cameraAnimationEnabled());
    // False for two reasons: the tracking begun in the constructor ended with the view, and the
    // startTrackingPoi of the loop did not begin it again.
    EXPECT_FALSE(old->getTrackingManager()->isTracking());
    EXPECT_FALSE(old->getTrackingManager()->isTrackingRoll());
    EXPECT_FALSE(renewed->getTrackingManager()->isTracking());
    EXPECT_FALSE(old->dimScreen()->isEnabled());
}

TEST_F(RemovedMapView, ItsItemsAndLayersRefuseTheirCallsAndReachNoNamesakeOfTheNewView) {
    const std::string fault =
        "its view old has been removed; add the view again and use the object that it gives";
    struct Case {
        // A std::string and not a const char*, because each warning is joined with fault when the
        // table is built and has to be owned.
        std::string warning;
        std::function<void()> make;
    };
    const std::vector<Case> kCases{
        {"show refused for POI shop of layer places: " + fault, [this] { poi->show(); }},
        {"setPosition refused for POI shop of layer places: " + fault,
         [this] {
             poi->setPosition({10.02, 10.02});
         }},
        {"addBadge refused for POI shop of layer places: " + fault,
         [this] {
             // Four bytes are the one RGBA pixel of a 1 x 1 image; the badge is complete, so only
             // the removed view can be the reason.
             static const std::vector<std::uint8_t> kWhite(4, 255);
             poi->addBadge({.badgeID = "b", .image = UIImage::fromRGBA(1, 1, kWhite)});
         }},
        {"setRank refused for POI shop of layer places: " + fault, [this] { poi->setRank(3); }},
        {"showAllPois refused for layer places: " + fault, [this] { places->showAllPois(); }},
        {"removePoi refused for layer places: " + fault, [this] { places->removePoi("shop"); }},
        {"setZOrder refused for layer places: " + fault, [this] { places->setZOrder(2); }},
    };
    // The POI of the same layer and item ID in the new view, which a call that went by names would
    // reach.
    const auto twin = renewed->getLabelManager()->getLabelLayer("places")->getPoi("shop");
    ASSERT_TRUE(twin);
    const MapPoint place = twin->position();
    for (const Case& misuse : kCases) {
        SCOPED_TRACE(misuse.warning);
        const LogCapture log;
        misuse.make();
        settle();
        EXPECT_EQ(log.count(misuse.warning), 1) << testing::PrintToString(log.lines());
        EXPECT_EQ(log.count("[W]"), 1);
        // The twin starts hidden, in its place and with rank 0, while the cases ask for shown,
        // (10.02, 10.02) and rank 3, so a call that got through would change what is read here.
        EXPECT_FALSE(twin->isShow());
        EXPECT_EQ(twin->position(), place);
        EXPECT_EQ(twin->rank(), 0);
    }
    // Its layer answers as one without a map.
    const LogCapture log;
    // Unlike the calls in the table, these reads give an empty answer and write nothing to the
    // log.
    EXPECT_EQ(places->getPoi("shop"), nullptr);
    EXPECT_TRUE(places->getAllPois().empty());
    EXPECT_FALSE(poi->position().hasCoordinate());
    EXPECT_TRUE(log.lines().empty()) << testing::PrintToString(log.lines());
}

TEST_F(RemovedMapView, GettersAnswerAsAViewWithoutAMapAndReadNothingOfTheNewView) {
    const LogCapture log;
    // The new view stands at level 12 with rotation 0.5 and tilt 0.3, so a zero here cannot have
    // been read from it.
    EXPECT_EQ(old->cameraHeight(), 0);
    EXPECT_EQ(old->heightAtLevel(12), 0);
    // A live map gives the height of its nearest level for one it does not have. Without a map
    // there is no nearest level, and 99 gives 0 like 12.
    EXPECT_EQ(old->heightAtLevel(99), 0);
    EXPECT_EQ(old->rotationAngle(), 0);
    EXPECT_EQ(old->tiltAngle(), 0);
    EXPECT_EQ(old->zoomLevel(), 0);
    EXPECT_EQ(old->minLevel(), 0);
    EXPECT_EQ(old->maxLevel(), 0);
    EXPECT_EQ(old->cameraMinLevel(), 0);
    EXPECT_FALSE(old->getPosition({128, 128}).hasCoordinate());
    EXPECT_FALSE(old->isEnabled());
    EXPECT_FALSE(old->isFocused());
    EXPECT_EQ(old->buildingScale(), 0);
    EXPECT_FALSE(old->canShow({{10, 10}, {10.01, 10.01}}, 12));
    // The tracking under way ended with the view.
    EXPECT_FALSE(old->getTrackingManager()->isTracking());
    // An update made from the removed view's camera has no place, and a live view refuses it.
    const CameraUpdate fromOld = CameraUpdate::makeWithMapView(*old);
    EXPECT_FALSE(fromOld.cameraPosition()->targetPoint.hasCoordinate());
    EXPECT_EQ(fromOld.cameraPosition()->height, 0);
    EXPECT_TRUE(log.lines().empty()) << testing::PrintToString(log.lines());

    // The new view's own object reads its camera, which the old one did.
    EXPECT_GT(renewed->cameraHeight(), 0);
    EXPECT_EQ(renewed->zoomLevel(), 12);
    EXPECT_NEAR(renewed->rotationAngle(), 0.5, 1e-6);
    EXPECT_TRUE(renewed->getPosition({128, 128}).hasCoordinate());
    EXPECT_TRUE(renewed->isEnabled());
}

TEST_F(CarelessLaterHost, WhatARemovedViewQueuedBeforeItWentNeverReachesANewViewOfItsName) {
    ASSERT_EQ(controller().addView(MapviewInfo{.viewName = "old"}), AddViewResult::created);
    const auto old = controller().getView<ZarvoMap>("old");
    settle();
    const float scale = old->buildingScale();
    // Still waiting for a frame when the view goes and a new one takes its name.
    old->moveCamera(CameraUpdate::makeWithTarget({10, 10}, 12, 0, 0, *old));
    old->setBuildingScale(scale / 2);
    controller().resizeSubView(*old, {.size = {40, 30}});
    // No settle may come before this: the camera move, the scale and the rectangle would take
    // effect on the old view, and nothing would be left waiting when the new one takes the name.
    controller().removeView("old");
    ASSERT_EQ(controller().addView(MapviewInfo{.viewName = "old"}), AddViewResult::created);
    const auto renewed = controller().getView<ZarvoMap>("old");
    settle();

    // The view was added without a position, so its target must be the standard one; the move that
    // was left waiting would put it at (10, 10).
    const GeoCoordinate target =
        CameraUpdate::makeWithMapView(*renewed).cameraPosition()->targetPoint.wgsCoord();
    EXPECT_NEAR(target.longitude, MapviewInfo::standardPosition().wgsCoord().longitude, 1e-6);
    EXPECT_NEAR(target.latitude, MapviewInfo::standardPosition().wgsCoord().latitude, 1e-6);
    EXPECT_EQ(renewed->buildingScale(), scale);
    const CGSize size = renewed->viewRect().size;
    const GeoCoordinate middle = renewed->getPosition({size.width / 2, size.height / 2}).wgsCoord();
    EXPECT_NEAR(middle.longitude, target.longitude, 1e-5);
    EXPECT_NEAR(middle.latitude, target.latitude, 1e-5);
}

TEST_F(CarelessLaterHost, TextThatIsNotUtf8IsRefusedNamingTheItemAndWhereItStops) {
    const auto places = map().getLabelManager()->addLabelLayer({.layerID = "places"});
    // C3 A9 is a whole two-byte sequence, so this text is accepted; C3 without its second byte is
    // refused further down.
    const auto poi = places->addPoi({.itemID = "fine", .texts = {{"Caf\xC3\xA9"}}}, {127, 37.5});
    const auto river = places->addWaveText(
        {.itemID = "river", .text = "Han", .points = {{127, 37.5}, {127.1, 37.5}}});
    ASSERT_TRUE(poi && river);

    struct Case {
        const char* warning;
        std::function<bool()> refused;
    };
    const std::vector<Case> kCases{
        {"addPoi refused in layer places for bad: its text 1 stops being UTF-8 at byte 2",
         [&] {
             // Texts and bytes are counted from 0: the bad text is the second, so text 1, and FF
             // comes after a and b, so byte 2. One bad text refuses the whole POI, the good one
             // included.
             return refused([&](auto callback) {
                 return places->addPoi({.itemID = "bad", .texts = {{"ok"}, {"ab\xFF"}}},
                                       {127, 37.5}, callback);
             });
         }},
        {"addPoi refused in layer places: its text 0 stops being UTF-8 at byte 0",
         [&] {
             // A lone continuation byte, then a truncated sequence.
             return refused([&](auto callback) {
                 // Without an itemID the warning names the layer only and leaves out the "for"
                 // part.
                 return places->addPoi({.texts = {{"\x80"}}}, {127, 37.5}, callback);
             });
         }},
        {"addPoi refused in layer places for slash: its text 0 stops being UTF-8 at byte 2",
         [&] {
             // An overlong "/", which a check on the short form would let through.
             return refused([&](auto callback) {
                 // C0 AF would decode to 2F, the slash, which has a one-byte form, so the pair is
                 // not valid. The two dots take bytes 0 and 1.
                 return places->addPoi({.itemID = "slash", .texts = {{"..\xC0\xAF"}}}, {127, 37.5},
                                       callback);
             });
         }},
        {"addWaveText refused in layer places for wave: its text stops being UTF-8 at byte 3",
         [&] {
             // E2 opens a three-byte sequence and only two bytes are there. The position is that
             // of the opening byte, 3 after "Han", not that of the end of the text at 5.
             return refused([&](auto callback) {
                 return places->addWaveText({.itemID = "wave",
                                             .text = "Han\xE2\x82",
                                             .points = {{127, 37.5}, {127.1, 37.5}}},
                                            callback);
             });
         }},
        {"addPois refused in layer places: its text 0 stops being UTF-8 at byte 1",
         [&] {
             // ED A0 80 would decode to U+D800, a surrogate, which UTF-8 does not allow; the
             // letter a takes byte 0. addPois is checked by its empty list.
             return places->addPois({.texts = {{"a\xED\xA0\x80"}}}, {{127, 37.5}}).empty();
         }},
        {"changeTextAndStyle refused for POI fine of layer places: its text 0 stops being UTF-8 "
         "at byte 0",
         [&] {
             // F4 90 80 80 would decode to U+110000, one past the last code point, U+10FFFF. The
             // call gives no result that is read here, so the log alone shows the refusal.
             poi->changeTextAndStyle({{"\xF4\x90\x80\x80"}}, "");
             return true;
         }},
        {"changeTextAndStyle refused for wave text river of layer places: its text stops being "
         "UTF-8 at byte 0",
         [&] {
             river->changeTextAndStyle("\xC3", "");
             return true;
         }},
    };
    for (const Case& misuse : kCases) {
        SCOPED_TRACE(misuse.warning);
        const LogCapture log;
        EXPECT_TRUE(misuse.refused());
        settle();
        EXPECT_EQ(log.count(misuse.warning), 1);
        EXPECT_EQ(log.count("refused"), 1);
        EXPECT_FALSE(log.contains("fail to initialize"));
    }
    EXPECT_EQ(places->getPoi("bad"), nullptr);
    // The one left is "fine": river is a wave text and not among the POIs.
    EXPECT_THAT(places->getAllPois(), testing::SizeIs(1));
}

TEST_F(CarelessLaterHost, WidgetTextThatIsNotUtf8IsRefusedNamingTheWidgetItsComponentAndWhere) {
    const auto guis = map().getGuiManager();
    const auto sprites = guis->spriteGuiLayer();
    const auto windows = guis->infoWindowLayer();
    const std::vector<std::uint8_t> white(16, 255);
    const UIImage dot = *UIImage::fromRGBA(2, 2, white);
    // Its one component is named label, which the warnings below quote along with the index of the
    // text, 0 for the first added.
    const auto spriteWith = [](const std::string& name, std::string text) {
        const auto sprite = SpriteGui::create(name);
        const auto label = GuiText::create("label");
        label->addText(std::move(text), {});
        sprite->addChild(label);
        return sprite;
    };
    const auto good = spriteWith("good", "fine");
    sprites->addSpriteGui(good);
    settle();
    // The updateGui case compares with a sprite that is already shown, so the test cannot go on
    // without it.
    ASSERT_TRUE(good->isShow());

    struct Case {
        const char* warning;
        /// Whether the widget reads as refused afterwards.
        std::function<bool()> refused;
    };
    const std::vector<Case> kCases{
        {"addSpriteGui refused for sprite bad: its component label's text 0 stops being UTF-8 at "
         "byte 2; nothing is added",
         [&] {
             const auto bad = spriteWith("bad", "ab\xFF");
             sprites->addSpriteGui(bad);
             settle();
             return sprites->getSpriteGui("bad") == nullptr && !bad->isShow();
         }},
        {"addInfoWindow refused for info window tip: its component words's text 1 stops being "
         "UTF-8 at byte 0; nothing is added",
         [&] {
             const auto tip = InfoWindow::create("tip");
             const auto body = GuiImage::create("body");
             // The window is complete apart from one text. The text component sits inside the
             // image that is the body, so the check has to go down into children; its second text
             // is C3 alone, hence text 1 and byte 0.
             body->setImage(dot);
             const auto words = GuiText::create("words");
             words->addText("first", {});
             words->addText("\xC3", {});
             body->setChild(words);
             tip->setBody(body);
             tip->setPosition(MapPoint{127, 37.5});
             windows->addInfoWindow(tip);
             settle();
             return windows->getInfoWindow("tip") == nullptr && !tip->isShow();
         }},
        {"updateGui refused for sprite good: its component label's text 0 stops being UTF-8 at "
         "byte 1; the sprite stays as it was",
         [&] {
             // The bad text is put into the component of a shown sprite, and updateGui is the call
             // that refuses it. The letter a is byte 0, so it stops at byte 1; the sprite stays
             // shown and listed.
             std::static_pointer_cast<GuiText>(good->main()->getChild("label"))
                 ->updateText(0, "a\x80");
             good->updateGui();
             settle();
             return good->isShow() && sprites->getSpriteGui("good") == good;
         }},
    };
    for (const Case& misuse : kCases) {
        SCOPED_TRACE(misuse.warning);
        const LogCapture log;
        EXPECT_TRUE(misuse.refused());
        EXPECT_EQ(log.count(misuse.warning), 1) << testing::PrintToString(log.lines());
        EXPECT_EQ(log.count("refused"), 1);
        EXPECT_FALSE(log.contains("fail to initialize"));
    }

    // An image without a picture is drawn as the placeholder, and its widget and component are
    // named before the engine's own line.
    const LogCapture log;
    const auto plain = SpriteGui::create("plain");
    plain->addChild(GuiImage::create("icon"));
    sprites->addSpriteGui(plain);
    settle();
    // A missing image is no refusal, unlike a bad text: the widget is added and shown.
    EXPECT_TRUE(plain->isShow());
    EXPECT_THAT(log.lines(), testing::ElementsAre(
                                 testing::HasSubstr("addSpriteGui for sprite plain: its component "
                                                    "icon has no image, so an empty "
                                                    "placeholder stands in"),
                                 testing::HasSubstr("Image is nil")));
}

TEST_F(CarelessLaterHost, BadgesRoutesAndWaveTextsThatCannotBeDrawnAreNamedInTheirWarning) {
    const auto places = map().getLabelManager()->addLabelLayer({.layerID = "places"});
    const auto poi = places->addPoi({.itemID = "shop"}, {127, 37.5});
    const std::vector<std::uint8_t> white(16, 255);
    const UIImage dot = *UIImage::fromRGBA(2, 2, white);
    // Has to come before the table runs, where a second badge with the ID d is the duplicate that
    // is turned away.
    poi->addBadge({.badgeID = "d", .image = dot});

    struct Case {
        const char* warning;
        std::function<void()> misuse;
    };
    const std::vector<Case> kCases{
        {"addBadge refused for POI shop of layer places: badge n has no image",
         [&] { poi->addBadge({.badgeID = "n"}); }},
        {"addBadge refused for POI shop of layer places: badge o's offset (nan, 0.5) is not finite",
         [&] {
             poi->addBadge({.badgeID = "o", .image = dot, .offset = {kNaN, 0.5}});
         }},
        {"badge d already exists. POI shop of layer places keeps the one it has",
         [&] { poi->addBadge({.badgeID = "d", .image = dot}); }},
        {"addPoiStyle for shop leaves out a badge: badge open has no image",
         [&] {
             // Only the badge is left out, not the style as a whole, and the warning is worded as
             // such; the loop below therefore does not count the word refused.
             map().getLabelManager()->addPoiStyle(
                 {.styleID = "shop", .styles = {{.iconStyle = {.badges = {{.badgeID = "open"}}}}}});
         }},
        {"addWaveText refused in layer places for river: point 1 (127, nan) is not finite",
         [&] {
             // Points are counted from 0 and printed longitude first, so the second point with a
             // NaN latitude is point 1 (127, nan).
             EXPECT_FALSE(places->addWaveText(
                 {.itemID = "river", .text = "Han", .points = {{127, 37.5}, {127, kNaN}}}));
         }},
        {"Invalid RouteSegment. addRoute refused in layer trips: a route needs a segment of at "
         "least 2 points, and segment 0 has 1, segment 1 has 0; nothing is added",
         [&] {
             // Neither segment has the 2 points it needs, one with 1 and one with 0, and a single
             // warning lists both.
             RouteOptions route;
             route.segments = {RouteSegment{.points = {{127, 37.5}}}, RouteSegment{}};
             map().getRouteManager()->addRouteLayer("trips", 1)->addRoute(route);
         }},
    };
    for (const Case& misuse : kCases) {
        SCOPED_TRACE(misuse.warning);
        const LogCapture log;
        misuse.misuse();
        settle();
        EXPECT_EQ(log.count(misuse.warning), 1);
        EXPECT_FALSE(log.contains("Image is nil"));
    }
    // A refused badge is not recorded, so it can be added once it has what it lacked.
    const LogCapture log;
    poi->addBadge({.badgeID = "n", .image = dot});
    poi->showBadge("n");
    EXPECT_TRUE(log.lines().empty()) << testing::PrintToString(log.lines());
}

class CarelessContainerSizes : public HostTest, public testing::WithParamInterface<RenderMode> {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so GetParam() can already be
    // used here.
    CarelessContainerSizes() : HostTest({.renderMode = GetParam()}) {}
};

// A TEST_P body runs only for the values listed in an instantiation, here once for each of the two
// modes.
INSTANTIATE_TEST_SUITE_P(EachBackEnd, CarelessContainerSizes,
                         testing::Values(RenderMode::openGL, RenderMode::metal));

TEST_P(CarelessContainerSizes, AContainerResizedBeyondWhatTheDeviceDrawsSaysSoOnceAndWaits) {
    map();
    settle();
    struct Case {
        CGSize size;
        const char* named;
    };
    // At 2 pixels a point 20000 becomes 40000 and 300 becomes 600. The last size shows that one
    // side of 0 is enough.
    const std::vector<Case> kCases{
        {{20'000, 20'000}, "the container's size, 20000 x 20000 points, is 40000 x 40000 pixels"},
        {{0, 0}, "the container's size, 0 x 0 points, is 0 x 0 pixels"},
        {{300, 0}, "the container's size, 300 x 0 points, is 600 x 0 pixels"},
    };
    for (const Case& misuse : kCases) {
        SCOPED_TRACE(misuse.named);
        const LogCapture log;
        container()->setFrame({.size = misuse.size});
        // Long enough for many frames, so a warning given on each frame would push the count above
        // 1.
        runFor(std::chrono::seconds(1));
        EXPECT_EQ(log.count(misuse.named), 1);
        EXPECT_EQ(log.count("and the device draws from 1 to "), 1);
        EXPECT_EQ(log.count("[E]"), 0) << testing::PrintToString(log.lines());
        EXPECT_FALSE(frame());
    }
    // A drawable size is all it takes to go on, without a new view: 128 points at 2 pixels each
    // make the 256 of the picture.
    container()->setFrame({.size = {128, 128}});
    // The new size can take some frames to arrive, so the picture is waited for and not checked
    // once.
    EXPECT_TRUE(runUntil([&] { return picture().bounds() == Picture::Rect{0, 0, 256, 256}; }));
}

}  // namespace
}  // namespace zarvo::test
