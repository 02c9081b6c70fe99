/*
 * Checks what shape layers, their shapes and shape animators send to the engine, and what they
 * hold back. The fixture builds a map view on a recording engine, and expect() runs a table of
 * steps in order, comparing the calls recorded after each one. Later steps build on the layers,
 * shapes and counters that earlier ones left, so their order matters. Some tests also use the dim
 * screen of the same map, whose calls carry the prefix "dim.", to show where the two managers
 * part.
 */
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "interface/view/LanInterface.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingEngineInterface.h"
#include "zarvo/openapi/shape/DimScreen.h"
#include "zarvo/openapi/shape/ShapeManager.h"
#include "zarvo/openapi/view/ZarvoMap.h"

namespace zarvo::openapi {
namespace {

using test::CallLog;
using Rows = CallLog::Rows;

// One step of a test: act runs, and the calls recorded since the step before must then equal sent,
// in number and order.
struct Case {
    const char* name;
    std::function<void()> act;
    Rows sent;
};

PolygonShapeOptions offsets(std::string shapeID) {
    PolygonShapeOptions options;
    options.shapeID = std::move(shapeID);
    options.polygons.emplace_back().exteriorRing = {{0, 0}, {1, 0}, {0, 1}};
    return options;
}

// offsets() sets an ID whatever it is given, so the ID is taken out again to make the layer number
// the shape.
PolygonShapeOptions unnamed() {
    auto options = offsets({});
    options.shapeID.reset();
    return options;
}

MapPolygonShapeOptions places(std::string shapeID) {
    MapPolygonShapeOptions options;
    options.shapeID = std::move(shapeID);
    options.polygons.emplace_back().exteriorRing = {{127, 37}, {127.1, 37}, {127, 37.1}};
    return options;
}

MapPolylineShapeOptions route(std::string shapeID) {
    MapPolylineShapeOptions options;
    options.shapeID = std::move(shapeID);
    options.polylines.emplace_back().line = {{127, 37}, {127.1, 37}};
    return options;
}

/// A map view whose calls to the shape manager are recorded.
class ShapeSending : public testing::Test {
protected:
    ShapeManager& shapes() { return *_map->getShapeManager(); }
    CallLog& calls() { return _bridge->calls(); }

    // take() empties the log at each step, so a call is counted once. Tests clear the log before
    // their first step, where their setup has sent calls of its own.
    void expect(const std::vector<Case>& cases) {
        for (const auto& [name, act, sent] : cases) {
            act();
            EXPECT_EQ(calls().take(), sent) << name;
        }
    }

    // Must stay ahead of _map, whose initialiser uses it; members are built in order of
    // declaration.
    std::shared_ptr<test::RecordingEngineInterface> _bridge =
        std::make_shared<test::RecordingEngineInterface>();
    std::shared_ptr<ZarvoMap> _map = std::static_pointer_cast<ZarvoMap>(
        LanInterface::createMapviewWithName("map", {.size = {256, 256}}, _bridge));
};

TEST_F(ShapeSending, LayersAreCreatedOnceWithTheirOrderHeldInThirtyTwoBitsAndRemovedOnce) {
    // 4294967301. Cut down to its low 32 bits it would be 5, so the expected 2147483647 shows that
    // the order is held at the limit and doesn't wrap.
    constexpr std::int64_t kHighOrder = (std::int64_t{1} << 32) + 5;
    // Filled by the first step and kept by the test, so that the layer can still be called after
    // its removal.
    std::shared_ptr<ShapeLayer> roads;
    const test::LogCapture log;
    expect({
        {"add",
         [&] { roads = shapes().addShapeLayer("roads", kHighOrder, ShapeLayerPassType::overlay); },
         {"createShapeLayer(roads, 2147483647, 1, map)"}},
        {"add again", [&] { EXPECT_EQ(shapes().addShapeLayer("roads", 1), roads); }, {}},
        {"remove unknown", [&] { shapes().removeShapeLayer("paths"); }, {}},
        {"remove", [&] { shapes().removeShapeLayer("roads"); }, {"removeShapeLayer(roads, map)"}},
        {"removed layer", [&] { roads->showAllShapes(); }, {}},
        {"remove again", [&] { shapes().removeShapeLayer("roads"); }, {}},
    });
    // Adding the layer again with order 1 gave back the first layer and left its order alone.
    EXPECT_EQ(roads->zOrder(), std::numeric_limits<std::int32_t>::max());
    // An ID that names no layer is told of, and sends nothing.
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{
                  "[W][API] addShapeLayer for layer roads: its zOrder, 4294967301, lies above the "
                  "most it takes, 2147483647, and stands for it",
                  "[W][API] ShapeLayer roads already exists.",
                  "[W][API] removeShapeLayer refused: no shape layer has the ID \"paths\"; nothing "
                  "is removed",
                  "[W][API] removeShapeLayer refused: no shape layer has the ID \"roads\"; nothing "
                  "is removed"}));
}

TEST_F(ShapeSending, RemovalsOfOneSendOnlyWhatTheLayerHoldsOfThatKind) {
    const auto layer = shapes().addShapeLayer("zones", 0);
    layer->addPolygonShape(offsets("a"));
    layer->addMapPolygonShape(places("p"));
    layer->addMapPolylineShape(route("r"));
    calls().clear();

    // An unknown ID with a callback sends an empty list, so that the callback comes through the
    // engine; an ID of another kind without one sends nothing. Removing several sends its list
    // even when it is empty.
    expect({
        {"remove one unknown, whose callback comes in turn",
         [&] { layer->removePolygonShape("x", [] {}); },
         {"removeShapes([], callback, map)"}},
        {"remove a line as a polygon", [&] { layer->removeMapPolygonShape("r"); }, {}},
        {"remove several unknown",
         [&] {
             // The layer holds p, but as a map polygon, which this method doesn't remove; p is
             // still there to be shown two steps on.
             layer->removePolygonShapes({"x", "p"});
         },
         {"removeShapes([], none, map)"}},
        {"remove several, one twice",
         [&] {
             layer->addPolygonShape(offsets("b"));
             // Drops the call that added b, leaving the removal alone to be compared. The repeated
             // b goes out once, as it is already gone when its ID comes up again.
             calls().clear();
             layer->removePolygonShapes({"b", "x", "b"});
         },
         {"removeShapes([zones/b], none, map)"}},
        {"show polygons of both forms",
         [&] {
             // Showing takes polygons of both forms, in the order asked, but passes over the line
             // r.
             layer->showPolygonShapes({"p", "a", "r"});
         },
         {"showShapes([zones/p zones/a], map)"}},
        {"remove one",
         [&] { layer->removeMapPolylineShape("r", [] {}); },
         {"removeShapes([zones/r:line], callback, map)"}},
        {"clear", [&] { layer->clearAllShapes(); }, {"clearAllShapes(zones, map)"}},
    });
    EXPECT_EQ(layer->getPolygonShape("a"), nullptr);
}

TEST_F(ShapeSending, SingleAdditionsRefuseWithAWarningAndNumberTheRest) {
    const auto layer = shapes().addShapeLayer("L", 0);
    calls().clear();
    const test::LogCapture log;
    int refused = 0;
    // Adds 1 for a null shape and 0 for a real one, so it counts refusals alone.
    const auto countNull = [&](const std::shared_ptr<Shape>& shape) { refused += !shape; };
    auto flat = offsets("flat");
    // Leaves two points in the ring, too few for a polygon, which makes the options invalid.
    flat.polygons.front().exteriorRing.pop_back();

    expect({
        {"invalid", [&] { EXPECT_EQ(layer->addPolygonShape(flat, countNull), nullptr); }, {}},
        {"named",
         [&] { layer->addMapPolylineShape(route("r")); },
         {"createMapPolylineShapes([r], L, none, map)"}},
        {"taken by another kind",
         [&] { EXPECT_EQ(layer->addMapPolygonShape(places("r"), countNull), nullptr); },
         {}},
        {"numbered",
         [&] {
             // Uses up numbers 0 to 2; the steps after this one carry on from the same counter.
             for (int i = 0; i < 3; ++i)
                 layer->addPolygonShape(unnamed());
         },
         {"createPolygonShapes([agsL0], L, none, map)",
          "createPolygonShapes([agsL1], L, none, map)",
          "createPolygonShapes([agsL2], L, none, map)"}},
        {"a number the host took is skipped",
         [&] {
             // The host takes number 3 itself, so the next unnamed shape finds it in use and gets
             // agsL4.
             layer->addPolygonShape(offsets("agsL3"));
             layer->addPolygonShape(unnamed());
         },
         {"createPolygonShapes([agsL3], L, none, map)",
          "createPolygonShapes([agsL4], L, none, map)"}},
        {"numbering goes on after clearing",
         [&] {
             // Clearing doesn't set the counter back: the next number is 5, though agsL0 to agsL4
             // are free again.
             layer->clearAllShapes();
             layer->addPolygonShape(unnamed());
         },
         {"clearAllShapes(L, map)", "createPolygonShapes([agsL5], L, none, map)"}},
    });
    // The invalid ring and the taken ID. Both callbacks came without the engine's pending ones
    // being run. The second warning names the kind that was asked for, not the line that holds the
    // ID.
    EXPECT_EQ(refused, 2);
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"[W][API] Invalid PolygonShapeOptions.",
                                        "[W][API] MapPolygonShape ID already exists."}));
}

TEST_F(ShapeSending, BatchAdditionsSendOnlyWhatIsNewAndHandBackWhatExists) {
    const auto layer = shapes().addShapeLayer("L", 0);
    const auto old = layer->addPolygonShape(offsets("old"));
    layer->addMapPolylineShape(route("line"));
    calls().clear();
    auto flat = offsets("flat");
    flat.polygons.front().exteriorRing.pop_back();
    std::vector<Shapes<PolygonShape>> received;
    const auto receive = [&](Shapes<PolygonShape> shapes) { received.push_back(shapes); };

    expect({
        {"known, invalid, new, another kind's ID",
         [&] {
             // Of the four, old is known, flat is invalid, the unnamed one is new and the last has
             // the ID of a line. The known and the new one come back, and the new one alone is
             // sent.
             const auto added = layer->addPolygonShapes(
                 {offsets("old"), flat, unnamed(), offsets("line")}, receive);
             // Stops this lambda when the size is wrong, before added[1] would read past the end.
             ASSERT_EQ(added.size(), 2u);
             EXPECT_EQ(added[0], old);
             EXPECT_EQ(added[1]->shapeID(), "agsL0");
         },
         {"createPolygonShapes([agsL0], L, callback, map)"}},
        {"nothing new",
         [&] { EXPECT_TRUE(layer->addPolygonShapes({offsets("old")}, receive).empty()); },
         {}},
    });
    // This list is from the second batch, which had nothing to send and so called back at once.
    // The first batch is still waiting for the engine.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_TRUE(received[0].empty());
    EXPECT_EQ(_bridge->runPendingCallbacks(), 1);
    ASSERT_EQ(received.size(), 2u);
    // The first batch now hands over the known shape together with the new one.
    EXPECT_EQ(received[1], layer->getPolygonShapes({"old", "agsL0"}));
    EXPECT_NE(layer->getMapPolylineShape("line"), nullptr);
}

TEST_F(ShapeSending, ForgettingAllItemsLeavesTheShapesDrawnAndReachable) {
    const auto layer = shapes().addShapeLayer("L", 0);
    const auto kept = layer->addPolygonShape(offsets("a"));
    calls().clear();

    // The layer drops its shapes without telling the engine. A shape the host kept still sends,
    // but the layer no longer finds it by ID, so removing it sends nothing.
    expect({
        {"forget", [&] { layer->removeAllItems(); }, {}},
        {"the host's shape", [&] { kept->hide(); }, {"hideShapes([L/a], map)"}},
        {"by ID", [&] { layer->removePolygonShape("a"); }, {}},
    });
    EXPECT_TRUE(layer->getAllPolygonShapes().empty());
}

// Removing a shape, or clearing a layer that holds it, cuts it off, and its calls are then
// dropped. A shape that the layer had forgotten before the clear isn't reached and goes on
// sending.
TEST_F(ShapeSending, RemovingOrClearingCutsOnlyTheShapesThatTheLayerStillHolds) {
    const auto layer = shapes().addShapeLayer("L", 0);
    const auto removed = layer->addPolygonShape(offsets("a"));
    const auto forgotten = layer->addPolygonShape(offsets("b"));
    const auto cutOut = _map->dimScreen()->addHighlightMapPolygonShape(places("cut"));
    std::shared_ptr<PolygonShape> cleared;
    const test::LogCapture log;
    calls().clear();

    expect({
        {"remove one",
         [&] {
             layer->removePolygonShape("a");
             _map->dimScreen()->removeHighlightMapPolygonShape("cut");
         },
         {"removeShapes([L/a], none, map)", "dim.removeShapes([/cut], none, map)"}},
        {"its sibling still sends",
         [&] {
             removed->show();
             forgotten->show();
         },
         {"showShapes([L/b], map)"}},
        {"forget, add and clear",
         [&] {
             // The order matters here: b is forgotten before c is added, so c is the one shape
             // that the clear finds to cut off.
             layer->removeAllItems();
             cleared = layer->addPolygonShape(offsets("c"));
             layer->clearAllShapes();
         },
         {"createPolygonShapes([c], L, none, map)", "clearAllShapes(L, map)"}},
        {"only the forgotten one still sends",
         [&] {
             removed->hide();
             forgotten->hide();
             cleared->hide();
         },
         {"hideShapes([L/b], map)"}},
        {"one added after clearing sends",
         [&] { layer->addPolygonShape(offsets("d"))->show(); },
         {"createPolygonShapes([d], L, none, map)", "showShapes([L/d], map)"}},
    });
    // Cut-off shapes keep their layer's name, and the cut-out keeps its dim mark.
    EXPECT_EQ(removed->layerID(), "L");
    EXPECT_EQ(cleared->layerID(), "L");
    EXPECT_TRUE(cutOut->link().isDimmed());
    EXPECT_FALSE(cutOut->layerID());
    // Matches the three calls made on cut-off shapes: show and hide on a, and hide on c.
    EXPECT_EQ(log.lines().size(), 3u);
}

TEST_F(ShapeSending, AnimatorsGoToTheShapeManagerAndTakeOnlyShapesOfItsLayers) {
    const auto layer = shapes().addShapeLayer("zones", 0);
    const auto line = layer->addMapPolylineShape(route("r"));
    const auto cutOut = _map->dimScreen()->addHighlightMapPolygonShape(places("cut"));
    WaveAnimationEffect effect;
    effect.addAnimationData(1, 0, 1, 2, 0);
    calls().clear();

    std::shared_ptr<ShapeAnimator> pulse;
    // The cut-out is filtered from the list, yet the list is sent, empty. Clearing all animators
    // is sent even when there are none, and an animator kept from before the clear sends nothing.
    expect({
        {"create",
         [&] { pulse = shapes().addShapeAnimator("pulse", effect); },
         {"createShapeAnimator(pulse, 1 steps, map)"}},
        {"create again", [&] { EXPECT_EQ(shapes().addShapeAnimator("pulse", {}), pulse); }, {}},
        {"add a line",
         [&] { pulse->addMapPolylineShape(line); },
         {"addMapPolylineShapes([zones/r:line], pulse, map)"}},
        {"add a cut-out of the dim screen",
         [&] { pulse->addMapPolygonShapes({cutOut}); },
         {"addMapPolygonShapes([], pulse, map)"}},
        {"clear its shapes",
         [&] { pulse->clearAllShapes(); },
         {"clearAllShapesInAnimator(pulse, map)"}},
        {"remove unknown", [&] { shapes().removeShapeAnimator("other"); }, {}},
        {"clear all", [&] { shapes().clearAllShapeAnimators(); }, {"clearAllShapeAnimators(map)"}},
        {"clear all of none",
         [&] { shapes().clearAllShapeAnimators(); },
         {"clearAllShapeAnimators(map)"}},
        {"start once cleared", [&] { pulse->start(); }, {}},
    });
}

// The engine knows a shape as layer/ID, with ":line" added for a polyline, and a cut-out as /ID
// with no layer.
TEST_F(ShapeSending, AShapeNamesItselfByLayerKindAndIDUntilItIsRemoved) {
    const auto layer = shapes().addShapeLayer("zones", 0);
    auto options = offsets("a");
    options.basePosition = {127, 37};
    const auto polygon = layer->addPolygonShape(options);
    const auto line = layer->addMapPolylineShape(route("r"));
    const auto cutOut = _map->dimScreen()->addHighlightMapPolygonShape(places("cut"));
    calls().clear();

    expect({
        {"show and hide",
         [&] {
             polygon->show();
             line->hide();
         },
         {"showShapes([zones/a], map)", "hideShapes([zones/r:line], map)"}},
        {"ask", [&] { (void)line->isShow(); }, {"getShapeIsShow(zones/r:line, map)"}},
        {"move and turn",
         [&] {
             polygon->setPosition({127.5, 37.5});
             polygon->setOrientation(0.5);
             (void)polygon->orientation();
         },
         {"setShapePosition((127.5 37.5), zones/a, map)", "setShapeOrientation(0.5, zones/a, map)",
          "getShapeOrientation(zones/a, map)"}},
        {"restyle",
         [&] { line->changeStyleAndData("wide", {}); },
         {"changeMapPolylineStyle(wide, 0 parts, zones/r:line, map)"}},
        {"a cut-out",
         [&] {
             cutOut->show();
             (void)cutOut->orientation();
         },
         {"dim.showShapes([/cut], map)", "dim.getShapeOrientation(/cut, map)"}},
        {"removed",
         [&] {
             layer->removePolygonShape("a");
             // Drops the removal's own call, so that the empty list expected covers just the calls
             // on the removed shape.
             calls().clear();
             polygon->show();
             polygon->setPosition({0, 0});
             polygon->changeStyleAndData("x", {});
             EXPECT_FALSE(polygon->isShow());
         },
         {}},
    });
    // setPosition() sent the engine a new place but left the base position from the options as it
    // was.
    EXPECT_EQ(polygon->basePosition(), (MapPoint{127, 37}));
    EXPECT_FALSE(cutOut->layerID());
}

TEST_F(ShapeSending, AnAnimatorsViewAndMarkDecideWhereItsCallsGo) {
    const auto pulse = shapes().addShapeAnimator("pulse", {});
    calls().clear();
    EXPECT_EQ(pulse->view(), _map);
    EXPECT_FALSE(pulse->dimmed());

    expect({
        {"dimmed",
         [&] {
             // The mark picks the target when a call is made, so an animator made for the map's
             // layers changes over at once.
             pulse->setDimmed(true);
             pulse->start();
         },
         {"dim.startAnimator(pulse, map)"}},
        {"without a view",
         [&] {
             // With no view there is nowhere to send: stop() is dropped and isStart() gives false.
             pulse->setView({});
             pulse->stop();
             EXPECT_FALSE(pulse->isStart());
         },
         {}},
        {"back on the map's layers",
         [&] {
             pulse->setView(_map);
             // The dim mark outlived the missing view and has to be taken off as well before calls
             // go to the layers again.
             pulse->setDimmed(false);
             pulse->stop();
         },
         {"stopAnimator(pulse, map)"}},
    });
    EXPECT_EQ(pulse->view(), _map);
}

TEST_F(ShapeSending, NothingIsSentOnceTheMapIsGone) {
    const auto layer = shapes().addShapeLayer("zones", 0);
    const auto shape = layer->addPolygonShape(offsets("a"));
    // Taken while the map exists, since shapes() dereferences _map and can't be used after the
    // reset.
    const auto manager = _map->getShapeManager();
    calls().clear();
    _map.reset();

    layer->showAllShapes();
    shape->show();
    // Without its map the manager makes no layer and returns null, so a caller that may outlive
    // the map has to check.
    EXPECT_EQ(manager->addShapeLayer("late", 0), nullptr);
    EXPECT_EQ(calls().take(), Rows{});
}

}  // namespace
}  // namespace zarvo::openapi
