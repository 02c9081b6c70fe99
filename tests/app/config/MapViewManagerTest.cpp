/*
 * Drives a map view through configuration documents that a test server hands out by name, and
 * checks what the view holds afterwards: terrain, lens, overlays, styles, layers and API managers.
 * Tests register a document with serveConfig and load it with apply; appliedCount and failedCount
 * then tell how the load ended. The first use of view() or viewManager() already loads the
 * document "map", so the counts normally start from one applied. A load that fails must leave the
 * earlier map as it was.
 */
#include <future>

#include <gmock/gmock.h>

#include "tests/support/LogCapture.h"
#include "tests/support/MapViewTest.h"
#include "zarvo/app/api/MapGlobalAttributeManager.h"
#include "zarvo/app/api/MapSystemLayerManager.h"
#include "zarvo/app/config/IConfig.h"
#include "zarvo/app/config/MapViewManager.h"
#include "zarvo/app/factory/ViewInfoFactory.h"
#include "zarvo/common/StringUtils.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/node/camera/ICamera.h"
#include "zarvo/scene/node/camera/lense/ILense.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/terrain/ITileSystem.h"
#include "zarvo/scene/terrain/TerrainOption.h"

namespace zarvo::app::config {
namespace {

using api::MapGlobalAttributeManager;
using api::MapSystemLayerManager;
using testing::ElementsAre;

class ViewConfiguration : public test::MapViewTest {
protected:
    ViewConfiguration() : MapViewTest(300, 200, 1.5F) {}

    // The tests read the counters straight after this call, so the load must have ended, well or
    // badly, by the time it returns.
    void apply(const std::string& name, std::uint32_t timeout = 30000) {
        const ViewInfoData data{.viewInfoName = name, .timeout = timeout, .isService = true};
        engine()->makeView(&view(), factory::CreateMapViewInfo(data, engine()->getAppInfo()));
    }

    /// A good document with one piece of its text replaced.
    static std::string documentWith(const std::string& from, const std::string& to) {
        // Replacing a text that is not there would change nothing, and a case meant to be bad
        // would then quietly test a good document; the check rules that out.
        auto document = configDocument(R"({"id": "a", "minLevel": 1, "styles": []})");
        EXPECT_THAT(document, testing::HasSubstr(from));
        common::StringUtils::ReplaceAll(&document, from, to);
        return document;
    }

    std::shared_ptr<scene::terrain::ITerrain> terrain() {
        return view().getSceneManager()->getTerrain();
    }
};

TEST_F(ViewConfiguration, GivesTheViewItsTerrainAndLens) {
    EXPECT_TRUE(viewManager().getConfig()->isEnable());
    EXPECT_EQ(viewManager().getConfig()->getName(), "base");
    EXPECT_EQ(std::pair(appliedCount, failedCount), std::pair(1, 0));
    // 768 is 512 at the fixture's scale of 1.5.
    EXPECT_EQ(terrain()->getOption().visibleTileResolution, 768);

    const auto& lens = *view().getSceneManager()->getCamera()->getLense();
    EXPECT_NEAR(std::tan(lens.getFov()), 0.75, 1e-6);
    // The lens spans the longer side of the 300 by 200 view, so the ratio is 200 / 300 and the
    // angle is not the vertical one.
    EXPECT_DOUBLE_EQ(lens.getAspectRatio(), 2.0 / 3);
    EXPECT_FALSE(lens.getUseFovY());
    EXPECT_GT(lens.getFar(), api::kDefaultViewPosition.z);
}

TEST_F(ViewConfiguration, FindsATileUnderTheCameraOnEveryTerrainOfTheBundle) {
    for (const std::string name : {"quadtree_flat", "quadtree_3d", "grid_flat", "grid_3d"}) {
        SCOPED_TRACE(name);
        // The document is served under the name of the terrain it asks for.
        serveConfig(name, configDocument(R"({"id": "a"})", "", name));
        apply(name);
        frame();

        EXPECT_EQ(terrain()->hasHeight(), name.ends_with("3d"));
        const auto tiles = terrain()->getTileSystem();
        const auto& position = api::kDefaultViewPosition;
        const int level = tiles->getCurrentLevel();
        const scene::TileKey key{level, tiles->getRow(level, position.y),
                                 tiles->getColumn(level, position.x)};
        EXPECT_EQ(level, 13);
        EXPECT_TRUE(tiles->findNode(key));
        // A point lies at most half a tile from the centre of its own tile along either axis, so a
        // row or column counted from the wrong edge shows up here.
        const double reach = tiles->getTileInfoPerLevel(level).tileSize / 2;
        EXPECT_NEAR(tiles->getTileCenter(key).x, position.x, reach);
        EXPECT_NEAR(tiles->getTileCenter(key).y, position.y, reach);
    }
    EXPECT_EQ(failedCount, 0);
}

TEST_F(ViewConfiguration, MayOverrideTheTerrainsResolutionAndDepth) {
    // The new members go in front of "system", inside the same terrain object. 256 at the scale of
    // 1.5 gives 384, and the unvisible resolution is four times that, 1536.
    serveConfig("fine", documentWith(R"("system")",
                                     R"("tile_resolution": 256, "max_level": 19, "system")"));
    apply("fine");
    EXPECT_EQ(terrain()->getOption().visibleTileResolution, 384);
    EXPECT_EQ(terrain()->getOption().unvisibleTileResolution, 1536);
    EXPECT_EQ(terrain()->getOption().maxLevel, 19);
}

TEST_F(ViewConfiguration, KeepsTheOldMapWhenTheNewDocumentIsUnusable) {
    // Taken before the failures, so that the checks at the end can compare identity: an equal but
    // rebuilt configuration or terrain would not pass.
    const auto config = viewManager().getConfig();
    const auto oldTerrain = terrain();
    const int objects = surface().countObjects();
    const test::LogCapture log;

    // The cases go from text that is no document at all, through a missing closing brace and
    // members of the wrong type, to terrains and techniques that cannot be found. A name with a
    // path in it, such as "../techniques/map", is as unusable as a missing one.
    const std::string documents[] = {
        "",
        "{}       ",
        "{}        ",
        "[1, 2, 3, 4, 5]",
        documentWith("]}}", "]}"),
        configDocument(""),
        documentWith("basemap", "other"),
        documentWith(R"("minLevel": 1)", R"("minLevel": "one")"),
        documentWith(R"("id": "a")", R"("id": {})"),
        documentWith(R"("styles": [])", R"("styles": "day")"),
        documentWith(R"("overlays": [])", R"("overlays": [7])"),
        documentWith("quadtree_flat", "missing"),
        documentWith("quadtree_flat", "../terrains/quadtree_flat"),
        documentWith(R"("map")", R"("missing")"),
        documentWith(R"("map")", R"("../techniques/map")"),
        documentWith(R"("system")", R"("max_level": "deep", "system")"),
    };
    int expectedFailures = 0;
    // Counting after each document pins a failure to the one that caused it, and also catches a
    // document that fails twice.
    for (const auto& document : documents) {
        serveConfig("bad", document);
        apply("bad");
        EXPECT_EQ(failedCount, ++expectedFailures) << document;
    }
    // Nothing is served under this name. With the 16 documents above that makes 17 failures beside
    // the one load that went well.
    apply("unknown");

    EXPECT_EQ(std::pair(appliedCount, failedCount), std::pair(1, expectedFailures + 1));
    EXPECT_EQ(viewManager().getConfig(), config);
    EXPECT_EQ(viewManager().getViewData().viewInfoName, "map");
    EXPECT_EQ(terrain(), oldTerrain);
    EXPECT_EQ(surface().countObjects(), objects);
}

TEST_F(ViewConfiguration, FailsWhenTheServerTakesTooLong) {
    // Loads "map" first, so that the slow document is the second load and has an earlier success
    // to leave in place.
    view();
    std::promise<void> timedOut;
    server().route(std::string(kConfigPath) + "slow",
                   [wait = timedOut.get_future().share()](const auto&) {
                       wait.wait();
                       return sample::Response{.body = configDocument(R"({"id": "a"})")};
                   });
    // The limit of 50 runs out while the handler is still waiting.
    apply("slow", 50);
    // The handler may answer only now; released any earlier, its good document could arrive in
    // time and be applied.
    timedOut.set_value();
    EXPECT_EQ(std::pair(appliedCount, failedCount), std::pair(1, 1));
}

TEST_F(ViewConfiguration, LeavesAFirstFailureWithManagersButNoMap) {
    // This test never calls view(), so no load of "map" comes before this one and the applied
    // count stays at 0.
    auto& empty = addMapView("empty", surface().bounds(), {.viewInfoName = "unknown"});
    EXPECT_EQ(std::pair(appliedCount, failedCount), std::pair(0, 1));
    EXPECT_FALSE(engine()->getViewManager(empty)->getConfig());
    EXPECT_TRUE(MapSystemLayerManager::Get(engine().get(), &empty)->isEnable());
    (void)draw();
}

TEST_F(ViewConfiguration, ListsOverlaysAndTheStylesOfShapeLayers) {
    // The styles of layer "b" must not be listed because it is a label layer, while "dusk" counts
    // although it belongs to an overlay. The result is sorted and not in document order.
    serveConfig("rich", configDocument(
                            R"({"id": "a", "styles": [{"key": "night"}, {"key": "default"}]},
                               {"id": "b", "type": "label", "styles": [{"key": "labels"}]})",
                            R"({"name": "traffic", "layers": [{"styles": [{"key": "dusk"}]}]},
                               {"name": "bicycle"})"));
    apply("rich");
    EXPECT_THAT(viewManager().getAvailableStyleIds(), ElementsAre("default", "dusk", "night"));
    EXPECT_THAT(viewManager().getOverlayIds(), ElementsAre("traffic", "bicycle"));
    // Loading an overlay's configuration does not switch the overlay on.
    EXPECT_FALSE(viewManager().getOverlayConfig("traffic")->isEnable());

    // The lists describe the current document alone, so nothing of "rich" may stay behind.
    apply("map");
    EXPECT_THAT(viewManager().getAvailableStyleIds(), ElementsAre());
    EXPECT_FALSE(viewManager().getOverlayConfig("traffic"));
}

TEST_F(ViewConfiguration, BuildsTheLastOfOverlaysWithOneNameAndLeavesNoneOfThemBehind) {
    // An overlay named "traffic" with a single raster layer, whose id tells the two overlays apart
    // in the scene.
    const auto overlay = [](const char* layer) {
        return std::string(R"({"name": "traffic", "layers": [{"id": ")") + layer +
               R"(", "type": "raster", "tile": "$SERVER/tiles/[z]/[x]/[y]"}]})";
    };
    serveConfig("twice", configDocument(R"({"id": "a"})", overlay("jam") + "," + overlay("flow")));
    apply("twice");
    const auto& scene = *view().getSceneManager();
    // The list of ids keeps both entries, although only the layers of the last one are built.
    EXPECT_THAT(viewManager().getOverlayIds(), ElementsAre("traffic", "traffic"));
    EXPECT_TRUE(viewManager().getOverlayConfig("traffic"));
    EXPECT_TRUE(scene.getLayer("flow"));
    EXPECT_FALSE(scene.getLayer("jam"));

    apply("map");
    EXPECT_FALSE(scene.getLayer("flow"));
    EXPECT_FALSE(scene.getLayer("jam"));
    // The three loads are the view's own "map", then "twice", then "map" again.
    EXPECT_EQ(std::pair(appliedCount, failedCount), std::pair(3, 0));
}

TEST_F(ViewConfiguration, LeavesManagersThatWereOffSwitchedOff) {
    // Loading a document enables managers, but one that was off before the load has to stay off.
    manager<MapSystemLayerManager>().disable();
    apply("map");
    EXPECT_FALSE(manager<MapSystemLayerManager>().isEnable());
    EXPECT_TRUE(manager<MapGlobalAttributeManager>().isEnable());
}

TEST_F(ViewConfiguration, KeepsOneManagerUnderEachName) {
    // Holding the pointer keeps the manager alive after its removal, so its state can still be
    // read at the end.
    const auto first = MapGlobalAttributeManager::Get(engine().get(), &view());
    const test::LogCapture log;
    // The second manager carries the name of the first, which stays registered; the newcomer is
    // turned away with a message.
    viewManager().addApiManager(
        std::make_shared<MapGlobalAttributeManager>(engine().get(), &view()));
    EXPECT_TRUE(log.contains("같은 이름을 가진 UI 추가"));
    EXPECT_EQ(MapGlobalAttributeManager::Get(engine().get(), &view()), first);

    viewManager().removeApiManager("unknown");
    viewManager().removeApiManager(first->getName());
    // A new load must not bring back or enable a manager that has been removed.
    apply("map");
    EXPECT_FALSE(first->isEnable());
    EXPECT_FALSE(MapGlobalAttributeManager::Get(engine().get(), &view()));
    EXPECT_TRUE(log.contains("UI가 없다: map_global_attribute_manager(old version or deprecated)"));
}

}  // namespace
}  // namespace zarvo::app::config
