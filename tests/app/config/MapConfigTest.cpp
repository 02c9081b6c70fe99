/*
 * Runs whole view configurations against a test server and a bundle of assets, and checks the
 * layers, passes, policies and requests that come of them. Tests that need other documents write
 * or serve them before they first touch the view. Loading goes on in the background, so results
 * are awaited with becomes, isStyled or runUntil instead of being read at once. The fixture's
 * helpers look up layers by id and list what is registered in a render pass. The later tests cover
 * faulty descriptions, reloading after fonts, and what remains after many changes of
 * configuration.
 */
#include <future>

#include <gmock/gmock.h>

#include "tests/app/StyledMapTest.h"
#include "tests/support/LogCapture.h"
#include "zarvo/app/api/dev/MapTileGridManager.h"
#include "zarvo/base/LibName.h"
#include "zarvo/base/toolkit/BlowFish.h"
#include "zarvo/geometry/IGeometryManager.h"
#include "zarvo/geometry/label/ILabelManager.h"
#include "zarvo/geometry/style/IStyleManager.h"
#include "zarvo/graphics/effect/IEffectPass.h"
#include "zarvo/graphics/effect/IEffectTechnique.h"
#include "zarvo/scene/layer/ContentOption.h"
#include "zarvo/scene/layer/ILayer.h"

namespace zarvo::app::config {
namespace {

using test::kBlue;
using test::kGreen;
using test::kYellow;
using testing::ElementsAre;
using testing::Pair;

class MapConfig : public test::StyledMapTest {
protected:
    // Gives null for an id without a layer, which several tests use to check that a layer is gone.
    std::shared_ptr<scene::layer::ILayer> layer(const std::string& id) {
        return view().getSceneManager()->getLayer(id);
    }

    // Waits until the layer is enabled, which here stands for its style having been dealt with.
    // The layer must already exist, because its pointer is dereferenced on the first try.
    bool isStyled(const std::string& id) {
        return runUntil([&] { return layer(id)->getEnable(); });
    }

    // Reads the first pass of that name, so the technique must have one. The pairs keep the order
    // of the pass, which lets tests check the stacking as well as the members.
    std::vector<std::pair<std::string, int>> entries(const std::string& passName) {
        std::vector<std::pair<std::string, int>> found;
        for (const auto& info :
             view().getEffectTechnique()->getPasses(passName).at(0)->getLayerInfos()) {
            found.emplace_back(info.name, info.order);
        }
        return found;
    }

    /// The bundle's technique gives way to one with only these passes.
    void usePasses(const std::vector<std::string>& names) {
        std::string operations;
        for (const auto& name : names) {
            // A comma goes before each operation but the first, since JSON allows none at the end
            // of a list.
            operations += operations.empty() ? "" : ",";
            operations += R"({"type": "effect", "effect": "textured", "name": ")" + name + R"("})";
        }
        writeAsset("svc/config/techniques/map",
                   R"({"render_pass": [{"operations": [)" + operations + "]}]}");
    }
};

TEST_F(MapConfig, ChangesStyleThereAndBack) {
    view();
    EXPECT_TRUE(becomes(kGreen));
    viewInfo().changeMapStyle("night");
    EXPECT_TRUE(becomes(kBlue));

    // A style name that the configuration does not know leaves the layer enabled.
    viewInfo().changeMapStyle("unknown");
    frame();
    EXPECT_TRUE(layer("ground")->getEnable());

    viewInfo().changeMapStyle("default");
    EXPECT_TRUE(becomes(kGreen));
    // A single entry after three changes of style shows that the label manager was not registered
    // again each time.
    EXPECT_THAT(entries("label"), ElementsAre(Pair("label_manager", 100)));
    EXPECT_THAT(entries("label_bg"), ElementsAre(Pair("label_manager_bg", 100)));
}

TEST_F(MapConfig, StartsInTheStyleAskedForAndDropsOneThatIsStillLoading) {
    addMapView("map", surface().bounds(), {.styleName = "night"});
    EXPECT_TRUE(becomes(kBlue));

    // No frame runs between the two calls, so "default" is still loading when "night" replaces it.
    // Its late arrival must not turn the map green.
    viewManager().changeStyle("default");
    viewManager().changeStyle("night");
    EXPECT_TRUE(becomes(kBlue));
}

TEST_F(MapConfig, ShowsAnOverlayAgainAndAgain) {
    view();
    // The second round would find what the first left behind: an entry that survived hiding would
    // make two "sand" entries in the pass.
    for (int round = 0; round < 2; ++round) {
        viewInfo().showOverlayMap("sand");
        EXPECT_TRUE(becomes(kYellow));
        EXPECT_THAT(entries("vector_overlay"), ElementsAre(Pair("sand", 0)));
        viewInfo().hideOverlayMap("sand");
        EXPECT_TRUE(becomes(kGreen));
        EXPECT_FALSE(layer("sand"));
    }
}

TEST_F(MapConfig, RecoversFromStyleFilesThatFailed) {
    // Both files fail from the first request on. The layers are still enabled, so a failed style
    // does not hold them back for good.
    server().serve("/styles/day.json", {.status = 404});
    server().serve("/styles/labels", {.status = 404});
    const auto styles = view().getGeometryManager()->getStyleManager();
    ASSERT_TRUE(isStyled("ground") && isStyled("landcover_label"));

    viewInfo().changeMapStyle("night");
    EXPECT_TRUE(becomes(kBlue));
    // The default set of styles has to be usable again after the change, although its first load
    // failed.
    EXPECT_TRUE(styles->getDefaultStylesSet()->isValid());
}

TEST_F(MapConfig, ShowsCategoriesByTiltOnlyWhileTheirStyleIsOn) {
    serveFill("sand", "sand", "FFFF00FF", R"(, "visible_on_tilt": "tilt-only")");
    viewInfo().showOverlayMap("sand");
    // Waits for the layer itself, so that the green map below means hidden by tilt and not merely
    // still loading.
    ASSERT_TRUE(runUntil([&] { return layer("sand") != nullptr; }));
    EXPECT_TRUE(becomes(kGreen));

    tilt(0.05);
    EXPECT_TRUE(becomes(kYellow));
    tilt(0);
    EXPECT_TRUE(becomes(kGreen));

    // The overlay is off now, so the same tilt that turned the map yellow must leave this layer
    // disabled.
    viewInfo().hideOverlayMap("sand");
    tilt(0.05);
    EXPECT_FALSE(layer("dunes")->getEnable());
}

TEST_F(MapConfig, GivesEachKindOfCategoryItsSubLayersAndPasses) {
    usePasses({"vector", "vector_outline"});
    // The document lists towers before hills, but the pass orders them by z_order, 2 before 5.
    serve("/styles/day.json", R"({"category_list": [
        {"id": "towers", "type": "vector-mesh", "z_order": 5},
        {"id": "hills", "type": "raster-mesh", "z_order": 2},
        {"id": "streets", "type": "label"}]})");
    ASSERT_TRUE(isStyled("ground"));
    const auto labels = view().getGeometryManager()->getLabelManager();

    EXPECT_THAT(entries("vector"), ElementsAre(Pair("hills", 2), Pair("towers", 5)));
    // Only the vector mesh has an outline. It is a layer of its own with the z order of the layer
    // it belongs to.
    EXPECT_THAT(entries("vector_outline"), ElementsAre(Pair("towers_outline", 5)));
    EXPECT_EQ(layer("towers_outline")->getZOrder(), 5);
    // A label category makes a layer and also a policy under the same id.
    EXPECT_TRUE(layer("streets") && labels->getPolicy("streets"));

    viewManager().changeStyle("night");
    // No frame is awaited after changeStyle, so the old categories have to leave the passes, the
    // scene and the label manager within the call.
    EXPECT_THAT(entries("vector"), ElementsAre());
    EXPECT_THAT(entries("vector_outline"), ElementsAre());
    EXPECT_FALSE(layer("towers") || layer("streets") || labels->getPolicy("streets"));
}

TEST_F(MapConfig, StacksRasterLayersAndKeepsTheirOrderAcrossStyles) {
    usePasses({"raster"});
    writeAsset("svc/config/layers/raster", R"([{"type": "wtm_terrain"}])");
    // "rain" comes as an overlay and has no "night" style, so the change of style below reaches
    // only "photo" with a style of its own.
    serveConfig("map",
                configDocument(R"({"id": "photo", "type": "raster", "styles": [
            {"key": "default", "url": "$SERVER/styles/day.json"},
            {"key": "night", "url": "$SERVER/styles/night.json"}]})",
                               R"({"name": "rain", "layers": [{"id": "rain", "type": "raster",
            "styles": [{"key": "default", "url": "$SERVER/styles/day.json"}]}]})"));
    ASSERT_TRUE(isStyled("photo"));
    viewInfo().showOverlayMap("rain");
    ASSERT_TRUE(isStyled("rain"));

    viewManager().changeStyle("night");
    ASSERT_TRUE(isStyled("photo"));
    // The layer that is styled anew must return to its place at 100 below the overlay at 110, not
    // be put on top of it.
    EXPECT_THAT(entries("raster"), ElementsAre(Pair("photo", 100), Pair("rain", 110)));
    EXPECT_EQ(layer("photo")->getZOrder(), 100);
}

TEST_F(MapConfig, MakesLayersOnlyFromDescriptionsThatItUnderstands) {
    writeAsset("svc/config/layers/odd", R"([{"max_level": 30, "content": {"reader": "unknown"}}])");
    writeAsset("svc/config/layers/kept", R"([{"type": "xgm", "content": {
        "reader": "xgm_to_shape", "priority": "low", "disk_cache": true}}])");
    // Layer b names an existing description through a path. A type has to be a plain name, so no
    // layer is made from it.
    serveConfig("map", configDocument(R"({"id": "a", "type": "odd", "maxLevel": 5},
                                         {"id": "b", "type": "../layers/kept"},
                                         {"id": "c", "type": "kept", "maxLevel": 5})"));
    ASSERT_TRUE(isStyled("a"));
    // Neither the 5 of the configuration nor the 30 of the description, whose reader is unknown,
    // ends up in the layer.
    EXPECT_EQ(layer("a")->getMaxLevel(), 21);
    EXPECT_FALSE(layer("b"));

    const auto& option = layer("c")->getContentOption();
    EXPECT_EQ(layer("c")->getMaxLevel(), 5);
    // The word "low" in the description becomes priority 2.
    EXPECT_EQ(option.priority, 2U);
    EXPECT_EQ(option.diskCacheType, base::cache::DiskCacheType::Normal);
    // The description asks for the disk cache only, and the memory cache stays off.
    EXPECT_FALSE(option.useMemoryCache);
}

// The bundle's layer descriptions pass the same checks as the configuration that names them.
TEST_F(MapConfig, LayerDescriptionWithAValueOfTheWrongKindFailsTheConfigurationNamingIt) {
    struct Case {
        std::string name;
        std::string description;
        // The expected message gives the file, the value and the path to it. List elements appear
        // as [0] and object members by name, joined with dots, as in roads.check_frustum.
        std::string told;
    };
    for (const Case& each : std::vector<Case>{
             {"kept", R"([{"type": "xgm", "content": {"reader": "xgm_to_shape"},
                   "policy": {"type": "visible_node", "keep_max_level": "yes"}}])",
              R"(svc/config/layers/kept holds "yes" at [0].policy.keep_max_level, where true or )"
              R"(false belongs)"},
             {"frustum", R"({"roads": {"type": "xgm", "check_frustum": "yes"}})",
              R"(svc/config/layers/frustum holds "yes" at roads.check_frustum, where true or )"
              R"(false belongs)"},
             {"priority", R"([{"type": "xgm", "content": {"priority": [1]}}])",
              R"(svc/config/layers/priority holds [1] at [0].content.priority, where a text )"
              R"(belongs)"},
             {"text", R"(["xgm"])",
              R"(svc/config/layers/text holds "xgm" at [0], where an object belongs)"},
         }) {
        SCOPED_TRACE(each.told);
        writeAsset("svc/config/layers/" + each.name, each.description);
        serveConfig(each.name, configDocument(R"({"id": "a", "type": ")" + each.name + R"("})"));
        // Made before the view, so that it catches the messages logged while the configuration
        // loads.
        const test::LogCapture log;
        // The fixture is shared by all the cases, so a failure counted for the previous one would
        // end the wait below too early.
        failedCount = 0;
        addMapView(each.name, surface().bounds(), {.viewInfoName = each.name});
        ASSERT_TRUE(runUntil([&] { return failedCount > 0; }));
        // One message tells the fault and one reports the configuration as unusable, and neither
        // may be repeated.
        EXPECT_EQ(log.count(each.told), 1);
        EXPECT_EQ(log.count("unusable view configuration"), 1);
    }
}

TEST_F(MapConfig, MakesTheLayersOfADescriptionObjectInTheDocumentsOrder) {
    // Each member makes a layer of the one ID, and the scene keeps the one made last.
    writeAsset("svc/config/layers/pair", R"({
        "zebra": {"type": "xgm", "content": {"reader": "xgm_to_shape", "disk_cache": false}},
        "apple": {"type": "xgm", "content": {"reader": "xgm_to_shape", "disk_cache": true}}})");
    serveConfig("map", configDocument(R"({"id": "c", "type": "pair", "maxLevel": 5})"));
    ASSERT_TRUE(runUntil([&] { return layer("c") != nullptr; }));
    // The cache can only be on if "apple", written last, was made last. In alphabetical order
    // "zebra" would come last and leave it off.
    EXPECT_EQ(layer("c")->getContentOption().diskCacheType, base::cache::DiskCacheType::Normal);
}

TEST_F(MapConfig, IdentifiesTheApplicationToLabelServersOnly) {
    view();
    // Both kinds of request must have been made, or the loop below could pass without checking one
    // of them.
    ASSERT_TRUE(isRequested("/tiles/labels/") && isRequested("/tiles/land/"));
    for (const auto& request : server().requests()) {
        if (request.path.starts_with("/tiles/land")) {
            EXPECT_TRUE(request.query.empty());
        } else if (request.path.starts_with("/tiles/labels")) {
            EXPECT_THAT(
                base::toolkit::BlowFish::Decode(request.query.at("app_info"), base::LibName),
                testing::StartsWith("id=zarvo_map&key=&view=map&time="));
        }
    }
}

TEST_F(MapConfig, ReloadsEveryLayerThatWaitsForAFont) {
    std::promise<void> styled;
    // The server holds back its answer to the font request until the test fulfils the promise. A
    // shared future is used because the handler may be copied and run more than once, while a
    // plain future can be neither copied nor shared.
    server().route("/mapstyle/z/font", [wait = styled.get_future().share()](const auto&) {
        wait.wait();
        return sample::Response{.status = 404};
    });
    // Both the label style and the map style name the font, so both kinds of layer have to wait
    // for it.
    const auto style = R"({"font_set": {"1": "Serif"}, "category_list": [{"id": "unused"}]})";
    serve("/styles/labels", style);
    serve("/styles/day.json", style);
    writeAsset("svc/config/layers/vector", R"([{
        "type": "xgm", "content": {"reader": "xgm_to_shape"}, "policy": {"type": "visible_node"}}])");
    // Gives the highest number of requests for any single path under the prefix. A total would not
    // do, because many different tiles requested once each would look like a reload.
    const auto loadedCount = [&](const std::string& prefix) {
        std::map<std::string, int> counts;
        int most = 0;
        for (const auto& request : server().requests()) {
            if (request.path.starts_with(prefix)) most = std::max(most, ++counts[request.path]);
        }
        return most;
    };
    view();
    // The first round of tiles is requested while the font is still held back, which makes the
    // second request a reload.
    EXPECT_TRUE(isRequested("/tiles/labels/") && isRequested("/tiles/land/"));

    // Releases the font request, which ends in status 404. The layers must reload after that
    // answer too.
    styled.set_value();
    EXPECT_TRUE(runUntil(
        [&] { return loadedCount("/tiles/labels/") == 2 && loadedCount("/tiles/land/") == 2; }));
}

TEST_F(MapConfig, LeaksNothingOverThirtyConfigurations) {
    // An enabled manager takes part in the changes, so anything it left behind each time would
    // show in the census.
    const auto grid = std::make_shared<api::dev::MapTileGridManager>(engine().get(), &view());
    viewInfo().addApiManager(grid);
    grid->enable();

    // Counts whatever could pile up: objects of the surface, listeners of the view, the engine and
    // the camera, layers of the scene, and label policies.
    const auto census = [&] {
        const auto& scene = *view().getSceneManager();
        std::size_t listeners = 0;
        for (std::uint32_t type = 0; type < 12; ++type) {
            listeners += view().getEventListeners(type)->size() +
                         engine()->getEventListeners(type)->size() +
                         scene.getCamera()->getEventListeners(type)->size();
        }
        return std::tuple(surface().countObjects(), listeners, scene.getLayers().size(),
                          view().getGeometryManager()->getLabelManager()->getPolicyTable().size());
    };
    const auto change = [&](const char* name) {
        viewInfo().changeViewInfo({.viewInfoName = name});
        frame();
        EXPECT_TRUE(becomes(kGreen));
        EXPECT_TRUE(isStyled("landcover_label"));
        // Waits until tiles are there, so that two counts are taken in the same settled state and
        // can be compared for equality.
        EXPECT_TRUE(runUntil([&] { return !layer("landcover_label")->getContentTiles().empty(); }));
    };

    // Each configuration is applied once before the first count, so that things made on first use
    // are not taken for leaks.
    change("plain");
    change("map");
    const auto before = census();
    // A weak pointer does not keep the layer alive, so it expires once the last owner lets go.
    const std::weak_ptr oldLayer = layer("ground");
    for (int round = 0; round < 15; ++round) {
        change("plain");
        change("map");
    }
    // The view's first configuration, the two changes before the count and 15 rounds of two make 1
    // + 2 + 30 = 33.
    EXPECT_EQ(appliedCount, 33);
    EXPECT_EQ(census(), before);
    EXPECT_TRUE(oldLayer.expired());
}

}  // namespace
}  // namespace zarvo::app::config
