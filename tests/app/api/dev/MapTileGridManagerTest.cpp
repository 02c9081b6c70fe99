/*
 * Drives the tile grid through a rendered view and checks it in two ways: by the pixels it leaves
 * in the picture and by the layer, label policy and pass entries it adds to the scene. The fixture
 * registers the manager with the view, aims the camera relative to one fixed tile and looks for
 * red near the middle of the picture. Shown and enabled are separate switches, so the tests set
 * them in both orders and expect the grid to be visible when both are on.
 */
#include "tests/app/StyledMapTest.h"
#include "zarvo/app/api/dev/MapTileGridManager.h"
#include "zarvo/geometry/IGeometryManager.h"
#include "zarvo/geometry/label/ILabelManager.h"
#include "zarvo/graphics/effect/IEffectPass.h"
#include "zarvo/graphics/effect/IEffectTechnique.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/layer/ILayer.h"
#include "zarvo/scene/terrain/ITerrain.h"
#include "zarvo/scene/terrain/ITileSystem.h"

namespace zarvo::app::api::dev {
namespace {

class TileGrid : public test::StyledMapTest {
protected:
    TileGrid() {
        viewInfo().addApiManager(std::make_shared<MapTileGridManager>(engine().get(), &view()));
    }

    MapTileGridManager& grid() { return manager<MapTileGridManager>(); }

    /// Looks at a point of a tile, given in tile sizes from its centre.
    void lookAtTile(double x, double y) {
        // Offsets are fractions of the tile's own size: 0.5 in x puts the camera on the edge
        // shared with the neighbouring tile, 0 on the tile's centre.
        constexpr scene::TileKey kTile{15, 12697, 27946};
        const auto tiles = view().getSceneManager()->getTerrain()->getTileSystem();
        const double size = tiles->getTileInfoPerLevel(kTile.level).tileSize;
        test::lookDown(view(), tiles->getTileCenter(kTile) + Vector3d(x * size, y * size, 0),
                       size / 600);
    }

    bool showsRedAlongTheMiddleRow() {
        return runUntil([&] {
            const auto picture = draw();
            for (int x = 100; x < 156; ++x) {
                if (picture.at(x, 128).getRed() > 200 && picture.at(x, 128).getGreen() < 60)
                    return true;
            }
            return false;
        });
    }
};

TEST_F(TileGrid, OutlinesAndLabelsTilesWhileItIsShownAndEnabled) {
    lookAtTile(0.5, 0);
    grid().showGrid();
    EXPECT_TRUE(becomes(test::kGreen));

    grid().enable();
    EXPECT_TRUE(showsRedAlongTheMiddleRow());
    EXPECT_TRUE(areaIs(draw(), {0, 0, 120, 100}, test::kGreen));
    // The camera is now half a tile away from the edge, so the red found here has to come from the
    // label.
    lookAtTile(0, 0);
    EXPECT_TRUE(showsRedAlongTheMiddleRow());

    grid().hideGrid();
    runFor(std::chrono::seconds(1));
    EXPECT_TRUE(becomes(test::kGreen));
}

TEST_F(TileGrid, ComesBackWithTheNextConfiguration) {
    grid().enable();
    grid().showGrid();
    viewInfo().changeViewInfo({.viewInfoName = "plain"});
    frame();

    for (const double x : {0.5, 0.0}) {
        lookAtTile(x, 0);
        EXPECT_TRUE(showsRedAlongTheMiddleRow());
    }
}

TEST_F(TileGrid, SwitchesItsLayerOnlyWhileEnabledAndEntersItsLinesOnce) {
    const auto& scene = *view().getSceneManager();
    // Gives one count per pass, so comparing with a vector of ones demands exactly one entry in
    // every pass, not one in total.
    const auto entries = [&] {
        std::vector<int> counts;
        for (const auto& pass : view().getEffectTechnique()->getPasses("vector")) {
            counts.push_back(static_cast<int>(
                std::ranges::count(pass->getLayerInfos(), std::string("map_grid_line"),
                                   &graphics::effect::IEffectPass::LayerInfo::name)));
        }
        return counts;
    };
    const auto policy = [&] {
        return view().getGeometryManager()->getLabelManager()->getPolicy("map_tile_lrc");
    };
    // With no passes, none and once would both be empty and the comparisons below would prove
    // nothing.
    ASSERT_FALSE(entries().empty());
    const std::vector<int> none(entries().size(), 0);
    const std::vector<int> once(entries().size(), 1);

    grid().showGrid();
    EXPECT_FALSE(scene.getLayer("map_tile_grid_manager"));
    EXPECT_EQ(entries(), none);
    // The second round shows that disabling undoes enabling completely: an entry left behind would
    // make the count 2.
    for (int round = 0; round < 2; ++round) {
        grid().enable();
        ASSERT_TRUE(scene.getLayer("map_tile_grid_manager"));
        EXPECT_TRUE(scene.getLayer("map_tile_grid_manager")->getEnable());
        EXPECT_TRUE(policy());
        EXPECT_EQ(entries(), once) << round;
        grid().disable();
        EXPECT_FALSE(scene.getLayer("map_tile_grid_manager"));
        EXPECT_FALSE(policy());
        EXPECT_EQ(entries(), none) << round;
    }

    // Hiding while disabled is remembered: enabling then creates the layer switched off, yet still
    // enters the lines.
    grid().hideGrid();
    grid().enable();
    EXPECT_FALSE(scene.getLayer("map_tile_grid_manager")->getEnable());
    EXPECT_EQ(entries(), once);
}

}  // namespace
}  // namespace zarvo::app::api::dev
