/*
 * Reads vector and raster mesh tiles built by the sample encoders and checks what is drawn, what a
 * ray hits and what remains in the view. Much of it concerns the tile that stands in for missing
 * or unusable data: a surface in the empty colour, on a sub-layer that the reader keeps until it
 * is released. A reader takes over the fixture's layer as it is when tileReader is called, so a
 * test that changes the layer must mind the order.
 */
#include "sample/tile/RasterMeshEncoder.h"
#include "tests/content/reader/ReaderTest.h"
#include "tests/support/BoxShape.h"
#include "tests/support/ImageFiles.h"
#include "tests/support/LogCapture.h"
#include "zarvo/graphics/effect/IEffectPass.h"
#include "zarvo/graphics/effect/IEffectTechnique.h"
#include "zarvo/physics/IPhysicsModel.h"
#include "zarvo/physics/pick/Collision.h"
#include "zarvo/scene/ISceneManager.h"
#include "zarvo/scene/factory/LayerFactory.h"
#include "zarvo/scene/layer/IXgmLayer.h"
#include "zarvo/scene/mesh/IMesh.h"

namespace zarvo::test {
namespace {

using scene::factory::LayerFactory;

class XgmReaders : public ReaderTest {
protected:
    // Style 1 of "park" is opaque green, so green pixels in the tests are park and yellow ones the
    // empty colour.
    XgmReaders() {
        useStyle(R"({"version": 2, "style_set": [{"category_id": "park", "type": "LOD_set",
                     "styles": {"1": [{"level": 0, "size": 1, "color": "#00FF00FF"}]}}]})");
    }

    Reader tileReader(const std::string& type = "vector", image::Color emptyColor = kYellow) {
        return add(MapReaderFactory::CreateXgmTypeReaderToShape(view(), layer, kLayerId, type,
                                                                emptyColor));
    }

    /// The western half of the tile.
    static Bytes park() {
        // Coordinates count from the middle of the tile, which reaches from -32 to 32 on both
        // axes.
        return sample::XgmEncoder(sample::XgmKind::Vector)
            .addPolygons("park",
                         {{.style = 1, .rings = {{{-32, -32}, {0, -32}, {0, 32}, {-32, 32}}}}})
            .finish();
    }

    /// A roof over the tile whose ridge runs from west to east, 16 units high.
    static Bytes ridge(std::vector<std::uint8_t> textureIds) {
        // The first six indices are the southern slope and the last six the northern, one entity
        // each. The mesh is 32 units wide and is doubled across the ground but not in height, so
        // it covers 64 by 64 units and stays 16 high.
        const sample::RasterMesh mesh{.vertices = {{-16, 16, 0, 0, 0},
                                                   {16, 16, 0, 1, 0},
                                                   {-16, 0, 16, 0, 0.5f},
                                                   {16, 0, 16, 1, 0.5f},
                                                   {-16, -16, 0, 0, 1},
                                                   {16, -16, 0, 1, 1}},
                                      .indices = {2, 4, 5, 2, 5, 3, 0, 2, 3, 0, 3, 1},
                                      .ranges = {{{0, 12}, std::move(textureIds)}},
                                      .entities = {{0, 6}, {6, 6}}};
        return sample::RasterMeshEncoder({{32, 32, 0}, {2, 2, 1}})
            .addMesh("hill", mesh)
            .addTexture(3, quarteredImageFile())
            .finish();
    }

    // Asks the technique that is current, so drawWith("vector") has to come first.
    std::size_t passLayerCount() {
        return view().getEffectTechnique()->getPasses("vector").at(0)->getLayerInfos().size();
    }

    std::shared_ptr<scene::layer::ILayer> layer = LayerFactory::CreateXgmLayer(kLayerId);
    LogCapture log;
};

TEST_F(XgmReaders, DrawEachTileAtItsKeyWithTheStylesOfItsQueue) {
    const auto reader = tileReader();
    // Both reads are started before either is finished, so each has to hold on to its own key.
    const auto first = start(reader, park());
    const auto second = start(reader, park(), {4, 8, 7});
    drawWith("vector");
    show(std::dynamic_pointer_cast<IShape>(finish(first)));
    // Park fills the left half of its 64 pixel tile. The second tile, with its other key, appears
    // one tile to the left and one down.
    EXPECT_TRUE(onlyAreaIs(draw(), {64, 0, 32, 64}, kGreen));
    show(std::dynamic_pointer_cast<IShape>(finish(second)));
    EXPECT_TRUE(areaIs(draw(), {0, 64, 32, 64}, kGreen));
    EXPECT_TRUE(reader->isCacheable(finish(second)));
}

TEST_F(XgmReaders, CoverATileWithoutDataWithTheEmptyColourWhichNoCacheKeeps) {
    const auto reader = tileReader();
    drawWith("vector");
    Bytes truncated = park();
    truncated.resize(truncated.size() - 2);

    // One input is nothing but zeros; the other is a real tile without its last two bytes.
    for (const Bytes& bytes : {Bytes(40), truncated}) {
        const auto tile = read<IShape>(reader, bytes);
        EXPECT_FALSE(reader->isCacheable(tile));
        show(tile);
        EXPECT_TRUE(onlyAreaIs(draw(), kTileArea, kYellow));

        physics::pick::Collision hit;
        EXPECT_TRUE(tile->getMeshes().at(0)->getPhysicsModel()->intersectRay(
            hit, rayDownFrom({62, 61, 10})));
    }
    EXPECT_EQ(log.count("import of"), 1);
}

// Geometry far past its tile comes from a wrong server; drawn, it would cover the tiles around.
TEST_F(XgmReaders, TileWhoseGeometryReachesFarPastItsExtentIsToldAndLeftEmpty) {
    const auto reader = tileReader();
    drawWith("vector");
    const auto square = [](float half) {
        return sample::XgmPolygon{
            .style = 1, .rings = {{{-half, -half}, {half, -half}, {half, half}, {-half, half}}}};
    };
    // A thousand times past the tile's extent, and near the largest float.
    for (const float far : {32000.0F, 3.0e38F}) {
        SCOPED_TRACE(far);
        // The capture belongs to the fixture and would otherwise still hold the warning of the
        // first round.
        log.clear();
        // Written as 32-bit floats, which can hold 3.0e38; their largest value is about 3.4e38.
        const auto bytes =
            sample::XgmEncoder(sample::XgmKind::Vector, sample::CoordinateWidth::Float32)
                .addPolygons("park", {square(16), square(far)})
                .finish();
        const auto tile = read<IShape>(reader, bytes);
        show(tile);
        EXPECT_TRUE(onlyAreaIs(draw(), kTileArea, kYellow)) << savePicture(draw());
        EXPECT_EQ(log.count("reaches past 16 times the tile's half extent"), 1)
            << testing::PrintToString(log.lines());
    }
    // Lines and areas that go on a little into the neighbouring tiles stay.
    const auto bytes = sample::XgmEncoder(sample::XgmKind::Vector, sample::CoordinateWidth::Float32)
                           .addPolygons("park", {square(96)})
                           .finish();
    show(read<IShape>(reader, bytes));
    // Looks at the tile's own area alone, because the square rightly runs on 64 units past each
    // edge.
    EXPECT_TRUE(areaIs(draw(), kTileArea, kGreen));
}

TEST_F(XgmReaders, KeepOneSubLayerForEmptyTilesUntilReleased) {
    drawWith("vector");
    // Counted before the reader exists, so that the last check can show that release() gives back
    // everything made in between.
    const auto objects = surface().countObjects();
    // A reference to the layer's own table, so the later checks see it change.
    const auto& subLayers = dynamic_cast<scene::layer::IXgmLayer&>(*layer).getSubLayerTable();
    const auto reader = tileReader();
    EXPECT_TRUE(subLayers.empty());

    read(reader, {});
    // Copied out, as the name is needed after the tile and its mesh are gone.
    const std::string name = read<IShape>(reader, {})->getMeshes().at(0)->getName();
    EXPECT_TRUE(subLayers.contains(name));
    EXPECT_TRUE(view().getSceneManager()->getLayer(name));
    // One for the layer and one for the sub-layer; the second empty tile added none.
    EXPECT_EQ(passLayerCount(), 2u);

    reader->release();
    EXPECT_TRUE(subLayers.empty());
    EXPECT_FALSE(view().getSceneManager()->getLayer(name));
    EXPECT_EQ(passLayerCount(), 1u);
    EXPECT_EQ(surface().countObjects(), objects);
}

TEST_F(XgmReaders, MakeEmptyTilesOnlyForAColouredVectorLayer) {
    // These two are made while the layer is still an Xgm layer, so the type and the transparent
    // colour are what rules out an empty tile. The third reader has a fitting type and colour but
    // a plain layer.
    std::vector readers{tileReader("building"), tileReader("vector", image::Color::Transparent())};
    layer = LayerFactory::CreateLayer(kLayerId);
    readers.push_back(tileReader());

    for (const Reader& reader : readers) {
        // Data that cannot be used gives a shape without meshes here, whereas a real tile, read
        // next, still gets its one mesh.
        EXPECT_TRUE(read<IShape>(reader, Bytes(41))->getMeshes().empty());
        EXPECT_EQ(read<IShape>(reader, park())->getMeshes().size(), 1u);
    }
}

TEST_F(XgmReaders, DrawARasterMeshWithTheFirstTextureThatExists) {
    // The file holds only texture 3, so the reader has to pass over 9 and go on to the next id in
    // the list.
    const auto tile = read<IShape>(tileReader(), ridge({9, 3, 3}));
    drawWith("raster_mesh");
    show(tile);
    const Picture above = draw();
    EXPECT_TRUE(pixelIs(above, 80, 16, kRed));
    EXPECT_TRUE(pixelIs(above, 112, 16, kGreen));
    EXPECT_TRUE(pixelIs(above, 80, 48, kBlue));
    EXPECT_TRUE(pixelIs(above, 112, 48, kYellow));
    EXPECT_TRUE(areaIs(above, {0, 0, 64, 128}, kWhite));

    physics::pick::Collision hit;
    const auto& mesh = *tile->getMeshes().at(0);
    EXPECT_EQ(mesh.getName(), "hill");
    ASSERT_TRUE(mesh.getPhysicsModel()->intersectRay(hit, rayDownFrom({20, 40, 100})));
    // At y 40 the ray is (40 - 32) / 2 = 4 mesh units north of the ridge. The slope falls 16 over
    // 16 units, so the roof is 16 - 4 = 12 high there.
    EXPECT_NEAR(hit.position.z, 12, 1e-4);
}

}  // namespace
}  // namespace zarvo::test
