/*
 * Checks how ground heights and ray hits are found, first on a flat terrain and then on one fed by
 * tiles with heights. The second fixture adds sloped tiles to a layer; the terrain listens to that
 * layer, takes its heights from the tiles and tells labels when heights arrive. Each slope follows
 * a simple formula, so the expected heights can be worked out by hand. Where no usable tile covers
 * a point, the height is 0.
 */
#include "tests/scene/TileSceneTest.h"
#include "tests/support/StubLabel.h"
#include "zarvo/geometry/label/Labels.h"
#include "zarvo/physics/chunk/IChunk.h"
#include "zarvo/scene/mesh/IMesh.h"
#include "zarvo/scene/node/shape/LabelsContainerShape.h"

namespace zarvo::scene::terrain {
namespace {

using FlatTerrain = TileSceneTest;

TEST_F(FlatTerrain, MeetsRaysInThePlane) {
    // The ray drops 0.8 per unit, so it meets the plane after 10 units, at x = 1 + 6 = 7.
    EXPECT_EQ(ground().getTerrainCoordinate(Rayd({1, 2, 8}, {0.6, 0, -0.8})), Vector3d(7, 2, 0));
    // Pointing upwards, the ray is followed backwards instead: 10 units back give x = 1 - 6 = -5.
    EXPECT_EQ(ground().getTerrainCoordinate(Rayd({1, 2, 8}, {0.6, 0, 0.8})), Vector3d(-5, 2, 0));
    // A level ray never meets the plane, and its own origin is returned.
    EXPECT_EQ(ground().getTerrainCoordinate(Rayd({1, 2, 8}, {1, 0, 0})), Vector3d(1, 2, 8));
    EXPECT_EQ(ground().getHeightAt(1, 2), 0);
}

TEST_F(FlatTerrain, UpdatesItsTilesOnlyWhenTheCameraHasMoved) {
    int updates = 0;
    const auto counting = tiles().subscribe(TileSystemEvent::Updated, [&] { ++updates; });
    render();
    // A frame without camera movement does not update the tiles.
    EXPECT_EQ(updates, 0);
    fly({0, 0}, 5);
    render();
    EXPECT_EQ(updates, 1);
}

/// A terrain with heights, whose terrain layer draws through the sub-layer "ground".
class TerrainWithHeights : public TileSceneTest {
protected:
    TerrainWithHeights() {
        auto option = test::quadtreeOption();
        option.terrainType = "3d";
        useTerrain(option);
        const auto subLayer = LayerFactory::CreateSubRasterMeshLayer(layer, "ground");
        scene().addLayer(layer, true);
        scene().addLayer(subLayer, false);
        layer->setEnable(true);
    }

    /// Adds a tile that rises from 10 at its west edge to 30 at its east edge, and by 4 northwards.
    physics::chunk::IChunk& addSlope(const TileKey& key, int cells = 32) {
        physics::chunk::IChunk::Vertices vertices;
        physics::chunk::IChunk::Indices indices;
        for (int row = 0; row <= cells; ++row) {
            for (int column = 0; column <= cells; ++column) {
                const float u = 1.0f * column / cells, v = 1.0f * row / cells;
                const int here = vertices.size(), above = here + cells + 1;
                // The grid is a unit square around the origin. The shape below scales z by 2 and
                // lifts it by 10, so the height in the world is 10 + 20u + 4v, from 10 in the
                // southwest corner to 34 in the northeast.
                vertices.emplace_back(u - 0.5f, v - 0.5f, 10 * u, 2 * v);
                // The last row and column supply corners but start no cell: 32 cells a side need
                // 33 * 33 = 1089 vertices.
                if (row == cells || column == cells) continue;
                // Two triangles per cell, split from its southwest to its northeast corner.
                for (const int index : {here, here + 1, above + 1, here, above + 1, above}) {
                    indices.push_back(index);
                }
            }
        }
        // The bound is in the mesh's own units, where 10u + 2v reaches 12 at most.
        const auto shape = test::makeBoxShape({{-0.5, -0.5, 0}, {0.5, 0.5, 12}});
        auto& mesh = *shape->getMeshes()[0];
        auto& chunk = *mesh.getChunks()[0];
        mesh.setName("ground");
        chunk.setIndexLength(indices.size());
        chunk.setVertices(vertices);
        chunk.setIndices(indices);

        const double side = tiles().getTileInfoPerLevel(key.level).tileSize;
        shape->setPosition({tiles().getTileCenter(key).xy(), 10});
        shape->setScale({side, side, 2});
        // Brings the transform up to date first, so the tile is in its place when the layer gets
        // it.
        shape->updateTransform();
        layer->addShape(key, shape);
        // The layer keeps the shape and with it this chunk, so the reference is good while the
        // tile stays in the layer.
        return chunk;
    }

    std::shared_ptr<layer::ILayer> layer = LayerFactory::CreateXgmLayer("terrain");
    /// From (1024, 2048) to (1280, 2304).
    const TileKey tile = tileAt(kHome, 12);
};

TEST_F(TerrainWithHeights, SamplesTheFinestTileThatItHas) {
    EXPECT_EQ(ground().getHeightAt(1088, 2176), 0);
    addSlope(tileAt(kHome, 11));
    // The level 11 tile is 512 wide and starts at (1024, 2048), so the point lies at u = 0.125 and
    // v = 0.25.
    EXPECT_NEAR(ground().getHeightAt(1088, 2176), 10 + 2.5 + 1, 1e-4);

    addSlope(tile);
    // In the finer tile, 256 wide, the same point is at u = 0.25 and v = 0.5, which gives 17.
    EXPECT_NEAR(ground().getHeightAt(1088, 2176), 10 + 5 + 2, 1e-4);
    // Lies inside a cell, which is 8 wide, so the height has to be interpolated between its
    // corners.
    EXPECT_NEAR(ground().getHeightAt(1025, 2051), 10 + (20 * 1 + 4 * 3) / 256.0, 1e-4);
    // The far corner still belongs to the tile, while x = 1000 below is west of it and gives 0.
    EXPECT_NEAR(ground().getHeightAt(tile, 1280, 2304), 34, 1e-4);
    EXPECT_EQ(ground().getHeightAt(tile, 1000, 2176), 0);

    layer->removeShape(tile);
    EXPECT_NEAR(ground().getHeightAt(1088, 2176), 13.5, 1e-4);
}

TEST_F(TerrainWithHeights, HasNoHeightOnASmallOrBrokenGrid) {
    addSlope(tile, 16);
    // With 16 cells a side the tile is not used for heights at all.
    EXPECT_EQ(ground().getHeightAt(1088, 2176), 0);
    // Index 60000 is far beyond the 1089 vertices. The first point below lies in the corner of the
    // grid where that triangle starts, the second away from it, and neither may get a height.
    addSlope(tile).setIndices({0, 1, 60000});
    EXPECT_EQ(ground().getHeightAt(1025, 2049), 0);
    EXPECT_EQ(ground().getHeightAt(1088, 2176), 0);
}

TEST_F(TerrainWithHeights, PicksTheDrawnGroundAndFallsBackToThePlane) {
    addSlope(tile);
    fly(kHome, 12);
    const auto groundUnder = [&](double x, double y) {
        return ground().getTerrainCoordinate(test::rayDownFrom({x, y, 500}));
    };
    // One unit east of the point with height 17, and the slope rises by 20 over 256 units.
    EXPECT_NEAR(groundUnder(1089, 2176).z, 17 + 20 / 256.0, 1e-4);
    EXPECT_EQ(groundUnder(900, 2176), Vector3d(900, 2176, 0));
    EXPECT_EQ(ground().getMaxHeight(), 34);
}

TEST_F(TerrainWithHeights, ForgetsTheHeightsOfALayerThatItNoLongerHears) {
    addSlope(tile);
    ground().setTerrainLayer(nullptr);
    // Taking the layer away without a new one keeps the heights already known.
    EXPECT_NEAR(ground().getHeightAt(1088, 2176), 17, 1e-4);

    // The old layer's tiles could leave without the terrain hearing of it.
    ground().setTerrainLayer(LayerFactory::CreateXgmLayer("elsewhere"));
    EXPECT_EQ(ground().getHeightAt(1088, 2176), 0);
    layer->removeShape(tile);
    // The terrain no longer listens to this layer, so a tile added to it brings no height.
    addSlope(tile);
    EXPECT_EQ(ground().getHeightAt(1088, 2176), 0);
}

TEST_F(TerrainWithHeights, TellsTheLabelsOfATileWhenItsHeightsArriveAndNotWhenTheyGo) {
    const auto names = show(LayerFactory::CreateLabelLayer(view(), "names"));
    const auto peak = std::make_shared<geometry::label::StubLabel>("peak");
    names->addShape(tile, std::make_shared<node::shape::LabelsContainerShape>(
                              std::make_shared<geometry::label::Labels>(
                                  geometry::label::Labels({peak}, {{"poi", 0, 1}}))));

    addSlope(tile);
    addSlope(tileAt(kHome, 11));
    // One update, for the label's own tile. The level 11 tile covers the same ground but has
    // another key, and adds none.
    EXPECT_THAT(peak->heightUpdates, testing::ElementsAre(tile));
    layer->removeShape(tile);
    EXPECT_THAT(peak->heightUpdates, testing::ElementsAre(tile));
}

}  // namespace
}  // namespace zarvo::scene::terrain
