/*
 * Drives the dim screen of a map view and compares the engine calls it causes, as lines of text,
 * with the expected ones. The fixture builds the view on a recording engine, whose log take()
 * reads and empties, so a comparison covers just the calls made since the last one. Engine
 * callbacks wait until runCallbacks() runs them. Many tests walk a table of cases in order on one
 * dim screen, so a case starts from the state that the cases before it left.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "interface/view/LanInterface.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingEngineInterface.h"
#include "zarvo/openapi/shape/DimScreen.h"
#include "zarvo/openapi/view/ZarvoMap.h"

namespace zarvo::openapi {
namespace {

using test::CallLog;
using Rows = CallLog::Rows;

// Builds one triangle of offsets. Without an argument the ID stays unset, and the dim screen has
// to number the cut-out itself.
PolygonShapeOptions offsets(std::optional<std::string> shapeID = {}) {
    PolygonShapeOptions options;
    options.shapeID = std::move(shapeID);
    options.polygons.emplace_back().exteriorRing = {{0, 0}, {1, 0}, {0, 1}};
    return options;
}

MapPolygonShapeOptions places(std::optional<std::string> shapeID = {}) {
    MapPolygonShapeOptions options;
    options.shapeID = std::move(shapeID);
    options.polygons.emplace_back().exteriorRing = {{127, 37}, {127.1, 37}, {127, 37.1}};
    return options;
}

/// A map view whose calls to the dim-screen manager are recorded.
class DimScreenSending : public testing::Test {
protected:
    DimScreenSending()
        : _map(std::static_pointer_cast<ZarvoMap>(
              LanInterface::createMapviewWithName("map", {.size = {256, 256}}, _bridge))) {}

    DimScreen& dim() { return *_map->dimScreen(); }
    CallLog& calls() { return _bridge->calls(); }
    // Lets go of the fixture's reference to the map. dim() dereferences _map, so it must not be
    // called afterwards; calls() goes through _bridge and still works.
    void dropMap() { _map.reset(); }
    int runCallbacks() { return _bridge->runPendingCallbacks(); }

private:
    // Declared ahead of _map because members are built in order of declaration and the constructor
    // hands this one to the new view.
    std::shared_ptr<test::RecordingEngineInterface> _bridge =
        std::make_shared<test::RecordingEngineInterface>();
    std::shared_ptr<ZarvoMap> _map;
};

TEST_F(DimScreenSending, SwitchesAndTintsOnlyWhenAsked) {
    EXPECT_FALSE(dim().isEnabled());
    EXPECT_DOUBLE_EQ(dim().color().alpha, 0.3);
    EXPECT_EQ(calls().take(), Rows{});

    struct Case {
        const char* name;
        std::function<void(DimScreen&)> act;
        Rows sent;
    };
    const UIColor blue{0, 0, 1, 0.5};
    // setEnabled() sends when the value differs from the one held: off, on, on, off gives two
    // calls, for the second and the fourth.
    const std::vector<Case> cases{
        {"off while off", [](DimScreen& dim) { dim.setEnabled(false); }, {}},
        {"on",
         [](DimScreen& dim) { dim.setEnabled(true); },
         {"dim.setDimScreenEnabled(true, map)"}},
        {"on again", [](DimScreen& dim) { dim.setEnabled(true); }, {}},
        {"the same colour twice",
         [&](DimScreen& dim) {
             // The colour isn't compared with the one held, so the same blue is expected to be
             // sent twice.
             dim.setColor(blue);
             dim.setColor(blue);
         },
         {"dim.setDimColor(rgba(0 0 1 0.5), map)", "dim.setDimColor(rgba(0 0 1 0.5), map)"}},
        {"off",
         [](DimScreen& dim) { dim.setEnabled(false); },
         {"dim.setDimScreenEnabled(false, map)"}},
    };
    for (const auto& [name, act, sent] : cases) {
        act(dim());
        EXPECT_EQ(calls().take(), sent) << name;
    }
}

TEST_F(DimScreenSending, CutOutsOfBothKindsShareOneCounterAndSkipTakenIDs) {
    // Takes number 1 before the counter gets there. The counter then gives 0, finds 1 taken and
    // moves on to 2, then 3.
    dim().addHighlightPolygonShape(offsets("agsdim_screen1"));
    EXPECT_EQ(dim().addHighlightPolygonShape(offsets())->shapeID(), "agsdim_screen0");
    EXPECT_EQ(dim().addHighlightMapPolygonShape(places())->shapeID(), "agsdim_screen2");
    EXPECT_EQ(dim().addHighlightMapPolygonShape(places())->shapeID(), "agsdim_screen3");
    // The empty second argument stands where a shape of a layer has its layer's ID. The
    // parentheses round Rows keep the macro from splitting its argument at the commas within the
    // braces.
    EXPECT_EQ(calls().take(), (Rows{
                                  "dim.createPolygonShapes([agsdim_screen1], , none, map)",
                                  "dim.createPolygonShapes([agsdim_screen0], , none, map)",
                                  "dim.createMapPolygonShapes([agsdim_screen2], , none, map)",
                                  "dim.createMapPolygonShapes([agsdim_screen3], , none, map)",
                              }));
}

TEST_F(DimScreenSending, RefusedAdditionsWarnCallBackWithNothingAndSendNothing) {
    // Holds the ID for both collision cases below. IDs are unique across the two kinds, so offsets
    // are refused under it as well.
    dim().addHighlightMapPolygonShape(places("taken"));
    calls().clear();

    struct Case {
        const char* name;
        // Gives true when the returned shape is null. calledBack grows by !shape, 1 for a null
        // shape and 0 for a real one, so a callback that hands over a shape doesn't count.
        std::function<bool(DimScreen&, int& calledBack)> add;
        const char* warning;
    };
    const std::vector<Case> cases{
        {"invalid offsets",
         [](DimScreen& dim, int& calledBack) {
             return !dim.addHighlightPolygonShape({}, [&](auto shape) { calledBack += !shape; });
         },
         "Invalid PolygonShapeOptions."},
        {"invalid places",
         [](DimScreen& dim, int& calledBack) {
             return !dim.addHighlightMapPolygonShape({}, [&](auto shape) { calledBack += !shape; });
         },
         "Invalid MapPolygonShapeOptions."},
        {"offsets under a place's ID",
         [](DimScreen& dim, int& calledBack) {
             return !dim.addHighlightPolygonShape(offsets("taken"),
                                                  [&](auto shape) { calledBack += !shape; });
         },
         "PolygonShape ID already exists."},
        {"a place under a place's ID",
         [](DimScreen& dim, int& calledBack) {
             return !dim.addHighlightMapPolygonShape(places("taken"),
                                                     [&](auto shape) { calledBack += !shape; });
         },
         "MapPolygonShape ID already exists."},
    };
    for (const auto& [name, add, warning] : cases) {
        // Made anew for each case, before add() runs, so that lines() holds the warning of this
        // case alone.
        const test::LogCapture log;
        int calledBack = 0;
        EXPECT_TRUE(add(dim(), calledBack)) << name;
        EXPECT_EQ(calledBack, 1) << name;
        EXPECT_EQ(log.lines(), std::vector<std::string>{std::string("[W][API] ") + warning})
            << name;
        EXPECT_EQ(calls().take(), Rows{}) << name;
    }
}

TEST_F(DimScreenSending, BatchesSendOnlyWhatIsNewAndHandOverWhatStillExists) {
    dim().addHighlightPolygonShape(offsets("old"));
    dim().addHighlightMapPolygonShape(places("oldPlace"));
    calls().clear();

    int offsetsCalls = 0;
    // One known, one new and one invalid: the batch returns the first two, sends the new one alone
    // and drops the invalid one without failing the rest.
    const auto mixed = dim().addHighlightPolygonShapes(
        {offsets("old"), offsets("new"), {}}, [&](const Shapes<PolygonShape>& shapes) {
            offsetsCalls += static_cast<int>(shapes.size());
        });
    ASSERT_EQ(mixed.size(), 2u);
    EXPECT_EQ(mixed[0]->shapeID(), "old");
    EXPECT_EQ(calls().take(), Rows{"dim.createPolygonShapes([new], , callback, map)"});
    EXPECT_EQ(runCallbacks(), 1);
    // The list holds the known shape beside the new one, so its size adds 2.
    EXPECT_EQ(offsetsCalls, 2);

    // Nothing new: the offsets give what they found, the places give nothing; neither sends.
    int emptyCalls = 0;
    EXPECT_EQ(dim().addHighlightPolygonShapes({offsets("old")}, [&](auto) { ++emptyCalls; }).size(),
              1u);
    EXPECT_TRUE(dim()
                    .addHighlightMapPolygonShapes({places("oldPlace")}, [&](auto) { ++emptyCalls; })
                    .empty());
    // Both callbacks came within the calls themselves, as no runCallbacks() stands between:
    // nothing was sent that the engine could answer.
    EXPECT_EQ(emptyCalls, 2);
    EXPECT_EQ(calls().take(), Rows{});

    // Cut-outs freed before the engine is done: both call back, with nothing.
    int offsetsLater = 0;
    int placesLater = 0;
    // The callback gets the shapes that exist when it runs, not those that were added, so the
    // removals below leave each list empty and each counter at 1.
    dim().addHighlightPolygonShapes({offsets("gone")},
                                    [&](const auto& shapes) { offsetsLater += shapes.empty(); });
    dim().addHighlightMapPolygonShapes({places("gonePlace")},
                                       [&](const auto& shapes) { placesLater += shapes.empty(); });
    dim().removeHighlightPolygonShape("gone");
    dim().removeHighlightMapPolygonShape("gonePlace");
    calls().clear();
    // Clearing the log leaves waiting callbacks in place. The two are those of the batches, since
    // the removals passed none.
    EXPECT_EQ(runCallbacks(), 2);
    EXPECT_EQ(offsetsLater, 1);
    EXPECT_EQ(placesLater, 1);
}

TEST_F(DimScreenSending, RemovalsShowsAndHidesSendWhatTheTableHolds) {
    dim().addHighlightPolygonShape(offsets("a"));
    dim().addHighlightMapPolygonShape(places("p"));
    calls().clear();

    struct Case {
        const char* name;
        std::function<void(DimScreen&)> act;
        Rows sent;
    };
    // Removing one cut-out that isn't found sends an empty list when a callback is passed, so that
    // the callback waits its turn with the engine, and nothing when there is none. Hiding and
    // removing several send their list even when it is empty.
    const std::vector<Case> cases{
        {"show across the kinds",
         [](DimScreen& dim) {
             // Showing takes IDs of either kind, in the order asked, and leaves out unknown ones.
             dim.showHighlightPolygonShapes({"p", "a", "unknown"});
         },
         {"dim.showShapes([/p /a], map)"}},
        {"hide nothing known",
         [](DimScreen& dim) { dim.hideHighlightMapPolygonShapes({"x"}); },
         {"dim.hideShapes([], map)"}},
        {"remove one unknown, whose callback comes in turn",
         [](DimScreen& dim) { dim.removeHighlightPolygonShape("x", [] {}); },
         {"dim.removeShapes([], callback, map)"}},
        {"remove one of the other kind",
         [](DimScreen& dim) { dim.removeHighlightPolygonShape("p"); },
         {}},
        {"remove several unknown",
         [](DimScreen& dim) {
             // The table holds a, but as offsets, so the method for map polygons finds neither ID.
             dim.removeHighlightMapPolygonShapes({"x", "a"});
         },
         {"dim.removeShapes([], none, map)"}},
        {"remove one",
         [](DimScreen& dim) { dim.removeHighlightMapPolygonShape("p", [] {}); },
         {"dim.removeShapes([/p], callback, map)"}},
        {"clear",
         [](DimScreen& dim) { dim.clearAllHighlightShapes(); },
         {"dim.clearAllShapes(, map)"}},
    };
    for (const auto& [name, act, sent] : cases) {
        act(dim());
        EXPECT_EQ(calls().take(), sent) << name;
    }
    EXPECT_EQ(dim().getHighlightPolygonShape("a"), nullptr);
}

TEST_F(DimScreenSending, AnimatorsGoToTheDimScreenAndIgnoreLines) {
    WaveAnimationEffect effect;
    effect.addAnimationData(1, 0, 1, 2, 0);
    effect.hideAtStop = true;
    const auto animator = dim().addShapeAnimator("pulse", effect);
    // A known ID gives back the animator already there. The empty effect doesn't replace the first
    // one: hideAtStop is still true in the cases below.
    EXPECT_EQ(dim().addShapeAnimator("pulse", {}), animator);
    const auto cutOut = dim().addHighlightMapPolygonShape(places("p"));
    calls().clear();

    struct Case {
        const char* name;
        std::function<void()> act;
        Rows sent;
    };
    // An empty list of polygons is sent but an empty list of lines isn't, so it is the kind, not
    // the emptiness, that keeps lines out. A removed animator sends nothing more, while clearing
    // all sends even with none left.
    const std::vector<Case> cases{
        {"add one",
         [&] { animator->addMapPolygonShape(cutOut); },
         {"dim.addMapPolygonShapes([/p], pulse, map)"}},
        {"add an empty list",
         [&] { animator->addMapPolygonShapes({}); },
         {"dim.addMapPolygonShapes([], pulse, map)"}},
        {"add lines", [&] { animator->addPolylineShapes({}); }, {}},
        {"hide at stop as it is", [&] { animator->setHideAtStop(true); }, {}},
        {"hide at stop changed twice",
         [&] {
             // The first call turns true into false and sends; the second finds false already
             // held.
             animator->setHideAtStop(false);
             animator->setHideAtStop(false);
         },
         {"dim.setHideAtStop(false, pulse, map)"}},
        {"start", [&] { animator->start(); }, {"dim.startAnimator(pulse, map)"}},
        {"ask", [&] { (void)animator->isStart(); }, {"dim.getIsStartAnimator(pulse, map)"}},
        {"remove",
         [&] { dim().removeShapeAnimator("pulse"); },
         {"dim.removeShapeAnimator(pulse, map)"}},
        {"start once removed", [&] { animator->start(); }, {}},
        {"clear all", [&] { dim().clearAllShapeAnimators(); }, {"dim.clearAllShapeAnimators(map)"}},
    };
    for (const auto& [name, act, sent] : cases) {
        act();
        EXPECT_EQ(calls().take(), sent) << name;
    }
    EXPECT_FALSE(animator->isStart());
}

TEST_F(DimScreenSending, NothingIsSentOnceTheMapIsGone) {
    const auto animator = dim().addShapeAnimator("pulse", {});
    calls().clear();
    dropMap();
    animator->start();
    // The animator keeps this value itself, so it can be set and read back with no map to send
    // through.
    animator->setHideAtStop(true);
    EXPECT_TRUE(animator->hideAtStop());
    EXPECT_FALSE(animator->isStart());
    EXPECT_EQ(calls().take(), Rows{});
}

}  // namespace
}  // namespace zarvo::openapi
