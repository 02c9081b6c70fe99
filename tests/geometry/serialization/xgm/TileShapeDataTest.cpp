/*
 * Checks the shapes, meshes and renderables made from tile data, by looking at the objects rather
 * than at pictures. Some tests encode a tile and have makeShape read it; others fill the shape
 * data by hand and call toShape, which allows cases such as empty batches or missing textures.
 * Meshes are found by their place in the shape, so the order that several tests pin down, by name
 * and with each outline right after its faces, is what the indices in the others rest on.
 */
#include <gmock/gmock.h>

#include "tests/support/BoxShape.h"
#include "tests/support/Pixels.h"
#include "tests/support/TileViewTest.h"
#include "zarvo/base/container/ByteArray.h"
#include "zarvo/geometry/factory/StyleFactory.h"
#include "zarvo/geometry/label/Labels.h"
#include "zarvo/geometry/serialization/xgm/RasterMeshShapeData.h"
#include "zarvo/geometry/serialization/xgm/VectorMesh.h"
#include "zarvo/geometry/serialization/xgm/VectorMeshShapeData.h"
#include "zarvo/geometry/serialization/xgm/VectorShapeData.h"
#include "zarvo/graphics/buffer/IIndexBuffer.h"
#include "zarvo/graphics/buffer/IVertexBuffer.h"
#include "zarvo/graphics/buffer/VertexComponentPreset.h"
#include "zarvo/graphics/material/IMaterial.h"
#include "zarvo/graphics/renderable/IRenderable.h"
#include "zarvo/physics/IPhysicsModel.h"
#include "zarvo/physics/bound/IBoundingVolume.h"
#include "zarvo/physics/pick/Collision.h"
#include "zarvo/scene/mesh/IMesh.h"

namespace zarvo::geometry::serialization::xgm {
namespace {

using graphics::PrimitiveType;
using graphics::buffer::VertexComponentPreset;
using sample::XgmEncoder;
using sample::XgmKind;
using testing::ElementsAre;

// Three corners, so that a building on it has few edges to count.
const sample::TilePath kTriangle{{0, 0}, {0, 9}, {9, 9}};

class TileShapeDataTest : public test::TileViewTest {
protected:
    // Keeps the shape's own order and repeated names, since the tests check both.
    static std::vector<std::string> meshNames(const scene::node::shape::IShape& shape) {
        std::vector<std::string> names;
        for (const auto& mesh : shape.getMeshes()) {
            names.push_back(mesh->getName());
        }
        return names;
    }

    // A set of the given size whose contents are all zero, for tests that care only about counts.
    // Setting the length to the capacity makes the whole of each buffer count as filled.
    static BufferSet zeroes(std::uint32_t vertexCount, std::uint32_t indexCount) {
        BufferSet set(VertexComponentPreset::GetDFVertex(), vertexCount, indexCount);
        for (const auto& bytes : {set.vertices, set.indices}) {
            bytes->clearBuffer();
            bytes->setLength(bytes->getCapacity());
        }
        return set;
    }

    // Calls the mesh maker directly, without a tile or a shape around it, so that a test controls
    // the buffer set alone.
    auto makeMesh(const BufferSet& set) {
        return MakeVectorMesh(view(), set, "mesh", PrimitiveType::Triangles, 1,
                              MeshPicking::Chunks);
    }
};

TEST_F(TileShapeDataTest, AVectorTileLiesWhereItsKeySaysAndIsBoundedByItsSquare) {
    const auto shape =
        makeShape(XgmEncoder(XgmKind::Vector).addPolygons("park", {{0, {kTriangle}}}));

    EXPECT_EQ(shape->getAbsolutePosition(), kTileCenter);
    // Only x and y are scaled.
    EXPECT_EQ(shape->getAbsoluteScale(), Vector3d(kTileScale, kTileScale, 1));
    const auto& bound = shape->getMeshes().at(0)->getPhysicsModel()->getBound();
    // The triangle covers just 9 units near the centre, but the bound is the tile's full square,
    // with a height from 0 to 1.
    EXPECT_EQ(bound->getMin(), kTileCenter - Vector3d(kTileSize / 2, kTileSize / 2, 0));
    EXPECT_EQ(bound->getMax(), kTileCenter + Vector3d(kTileSize / 2, kTileSize / 2, 1));
}

TEST_F(TileShapeDataTest, MeshesComeByNameAndThenTheLabels) {
    VectorShapeData data;
    data.setScale({1, 1, 1});
    const auto batch = std::make_shared<VectorData>(VertexComponentPreset::GetDFVertex(), 0, 0);
    // Given out of order on purpose. The name with two batches yields two meshes, and the one with
    // no batch yields none, while a batch without vertices still counts.
    data.vectorData = {{"b", {batch}}, {"a", {batch, batch}}, {"c", {}}};
    data.labels["P"] = std::make_shared<label::Labels>();

    // P would come before the small letters in a plain sort, so its last place shows that labels
    // are added after all vector meshes.
    EXPECT_THAT(meshNames(*data.toShape(view().getSceneManager().get(), nullptr, nullptr)),
                ElementsAre("a", "a", "b", "P"));
}

TEST_F(TileShapeDataTest, OnlyPickableVectorDataGivesItsMeshesChunksAndAPhysicsModel) {
    for (const bool pickable : {true, false}) {
        VectorShapeData data;
        data.setScale({1, 1, 1});
        data.pickable = pickable;
        data.vectorData = {{"a", {std::make_shared<VectorData>(zeroes(3, 3))}}};

        const auto shape = data.toShape(view().getSceneManager().get(), nullptr, nullptr);
        ASSERT_EQ(shape->getMeshes().size(), 1U);
        const auto& mesh = *shape->getMeshes().front();
        // The mesh takes over the batch's own ranges, whether or not it can be picked.
        EXPECT_EQ(mesh.getRenderables().size(),
                  data.vectorData["a"][0]->bufferSet.renderables.size());
        EXPECT_EQ(mesh.getPhysicsModel() != nullptr, pickable);
        EXPECT_EQ(mesh.getChunks().empty(), !pickable);
    }
}

TEST_F(TileShapeDataTest, EveryBatchOfBuildingsGetsALineMeshEvenWithoutEdges) {
    const auto shape = makeShape(XgmEncoder(XgmKind::Building)
                                     .addMeshes("b", {{0, kTriangle, {{}, {}, {}}, {0, 1, 2}}})
                                     .addFootprints("a", {{0, {kTriangle}}}));

    // The collections were encoded with b first and still come out by name, each followed by its
    // outline.
    ASSERT_THAT(meshNames(*shape), ElementsAre("a", "a_outline", "b", "b_outline"));
    const auto& meshes = shape->getMeshes();
    // Faces are at the even places and their lines at the next odd ones.
    for (const std::size_t i : {0, 2}) {
        EXPECT_EQ(meshes[i]->getRenderables().at(0)->getPrimitiveType(), PrimitiveType::Triangles);
        EXPECT_EQ(meshes[i + 1]->getRenderables().at(0)->getPrimitiveType(), PrimitiveType::Lines);
    }
    EXPECT_GT(meshes[1]->getRenderables()[0]->getIndexLength(), 0u);
    // The mesh in b came without edges. Its line mesh is there all the same, with an empty range,
    // so the pairing of places holds.
    EXPECT_EQ(meshes[3]->getRenderables()[0]->getIndexLength(), 0u);

    VectorMeshShapeData data;
    data.setScale({1, 1, 1});
    // A batch carries two sets of buffers, the first for the faces and the second, with a vertex
    // layout of its own, for the lines.
    const auto batch = std::make_shared<VectorMeshData>(
        VertexComponentPreset::GetVMVertex(), 0, 0, VertexComponentPreset::GetVMOVertex(), 0, 0);
    data.meshes = {{"B", {batch}}, {"A", {batch, batch}}, {"C", {}}};
    data.labels["P"] = std::make_shared<label::Labels>();
    // Each of the two batches of A brings its own outline directly after it, and C, without
    // batches, brings not even an outline.
    EXPECT_THAT(meshNames(*data.toShape(view().getSceneManager().get(), nullptr, nullptr)),
                ElementsAre("A", "A_outline", "A", "A_outline", "B", "B_outline", "P"));
}

TEST_F(TileShapeDataTest, ABatchsEdgesAreDrawnOnlyWhereTheirBuildingsStylesShowThem) {
    const style::StyleData plain{.color = test::kRed};
    // By position: the colour, a size of 0, a stroke size of 1 and the stroke colour. The stroke
    // is what makes edges show.
    const style::StyleData edged{test::kRed, 0, 1, test::kBlue};
    const auto town = factory::StyleFactory::CreatePalletePerLevelStyles("town", 0, 2, {});
    // Style 0 shows edges from level 2 on and style 1 already from level 1, so level 1 is where
    // the two kinds of building differ.
    town->addStyle(0, factory::StyleFactory::CreatePalletePerLevelStyle({plain, plain, edged}));
    town->addStyle(1, factory::StyleFactory::CreatePalletePerLevelStyle({plain, edged, edged}));
    town->build();
    addStyles(town);

    using Ranges = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
    // The outline ranges drawn at a level, in units of one footprint's edges.
    const auto drawnAt = [](const scene::node::shape::IShape& shape, float level) {
        // Place 1 is the outline mesh of the first collection.
        const auto& renderables = shape.getMeshes().at(1)->getRenderables();
        Ranges ranges;
        for (const auto& renderable : renderables) {
            if (!graphics::renderable::isDrawnAt(renderable->getDrawnLevels(), level)) continue;
            // A building on the triangle has 12 line indices, so dividing by 12 turns an index
            // range into a first footprint and a count.
            ranges.emplace_back(renderable->getIndexOffset() / 12,
                                renderable->getIndexLength() / 12);
        }
        return ranges;
    };
    // The leading number picks the style: 0 for the low building, 1 for the tower.
    const sample::XgmFootprint low{0, {kTriangle}};
    const sample::XgmFootprint tower{1, {kTriangle}};
    // A tower, 50 low buildings and another tower, 52 in all, with the towers at places 0 and 51.
    const std::vector<sample::XgmFootprint> farApart = [&] {
        std::vector<sample::XgmFootprint> row(50, low);
        row.insert(row.begin(), tower);
        row.push_back(tower);
        return row;
    }();
    struct Case {
        // The ranges expected for these footprints, with the level as the index into byLevel.
        std::vector<sample::XgmFootprint> footprints;
        std::vector<Ranges> byLevel;
    };
    // Levels 0, 1, 2 and 3; past its own levels a style is read from other texels, so edges show.
    for (const auto& [footprints, byLevel] : std::vector<Case>{
             {{low}, {{}, {}, {{0, 1}}, {{0, 1}}}},
             {{low, tower, low}, {{}, {{1, 1}}, {{0, 3}}, {{0, 3}}}},
             {{tower, low, tower}, {{}, {{0, 3}}, {{0, 3}}, {{0, 3}}}},
             {farApart, {{}, {{0, 1}, {51, 1}}, {{0, 52}}, {{0, 52}}}},
         }) {
        // At level 1 a single low building between two towers is drawn along with them, as one
        // range of 3, while the 50 low ones are left out and the towers become two ranges. Nearby
        // ranges are thus joined at the price of some edges that need not show.
        const auto shape =
            makeShape(XgmEncoder(XgmKind::Building).addFootprints("town", footprints));
        for (int level = 0; level < 4; ++level) {
            EXPECT_EQ(drawnAt(*shape, static_cast<float>(level)), byLevel[level])
                << footprints.size() << " footprints, level " << level;
        }
    }

    const auto meshes =
        makeShape(XgmEncoder(XgmKind::Building)
                      .addMeshes("town", {{0, kTriangle, {{}, {}, {}}, {0, 1, 2}},
                                          {1, kTriangle, {{}, {}, {}}, {0, 1, 2}}}));
    // Without edges there is one range, and its level set is 0, so it is drawn at no level, while
    // the faces are drawn at every one.
    EXPECT_EQ(meshes->getMeshes().at(1)->getRenderables().size(), 1u);
    EXPECT_EQ(meshes->getMeshes().at(1)->getRenderables()[0]->getDrawnLevels(), 0u);
    EXPECT_EQ(meshes->getMeshes().at(0)->getRenderables().at(0)->getDrawnLevels(),
              graphics::renderable::kEveryLevel);
}

TEST_F(TileShapeDataTest, BuffersHoldWhatWasUploadedAndRangesStayWithinIt) {
    // Below the limit on indices, all that was put in is kept.
    const auto small = makeMesh(zeroes(1000, 4095));
    EXPECT_EQ(small->getVertices(graphics::buffer::VertexSemantic::Position)->getCount(), 1000u);
    EXPECT_EQ(small->getIndices()->getCount(), 4095u);

    BufferSet set = zeroes(3, 70000);
    // The range ends at 70000, beyond the 65535 indices that are kept. It is cut to 65535 - 65000
    // = 535 and not dropped. It also names a texture that nobody supplies, so its material has to
    // do without one.
    set.renderables = {{.indexOffset = 65000, .indexLength = 5000, .textureIndices = {{1}}}};
    const auto large = makeMesh(set);
    EXPECT_EQ(large->getIndices()->getCount(), 65535u);
    EXPECT_EQ(large->getRenderables().at(0)->getIndexLength(), 535u);
    EXPECT_FALSE(large->getRenderables()[0]->getMaterial()->getTexture(
        graphics::texture::TextureLayer::Diffuse));
}

TEST_F(TileShapeDataTest, OnlyEntitiesCanBePicked) {
    const auto isHit = [&](const std::vector<EntityData>& entities) {
        // The batch has no vertices or indices to draw, so a hit can come only from the entities.
        const auto batch = std::make_shared<VectorData>(VertexComponentPreset::GetDFVertex(), 0, 0);
        batch->bufferSet.entities = entities;
        VectorShapeData data;
        data.setScale({1, 1, 1});
        data.vectorData["a"] = {batch};
        const auto shape = data.toShape(view().getSceneManager().get(), nullptr, nullptr);

        physics::pick::Collision collision;
        // The ray goes straight down from height 50 above the point (1, 1).
        return shape->getMeshes().at(0)->getPhysicsModel()->intersectRay(
            collision, test::rayDownFrom({1, 1, 50}));
    };
    // A level triangle at height 1 that holds (1, 1), since 1 + 1 is less than 9.
    const std::vector<Vector4f> corners{{0, 0, 1, 0}, {9, 0, 1, 0}, {0, 9, 1, 0}};

    EXPECT_FALSE(isHit({}));
    // The bounds reach up to 2 and so enclose the triangle.
    EXPECT_TRUE(isHit({{.indexLength = 3,
                        .boundsMax = {9, 9, 2},
                        .positions = std::make_shared<std::vector<Vector4f>>(corners),
                        .indices = {0, 1, 2}}}));
}

TEST_F(TileShapeDataTest,
       RasterMeshesShareATextureOfAnIdWithinAShapeAndNeverMakeOneForAnotherKind) {
    RasterMeshData hill{{VertexComponentPreset::GetPs4Ts2Vertex(), 3, 3}, {}};
    const auto textured = [](std::uint32_t id) {
        return RenderableData{.indexLength = 3, .textureIndices = {{.id = id}}};
    };
    // Three cases in one mesh: an id with a usable image, one whose entry is of kind 0, and one
    // without an entry.
    hill.renderables = {textured(5), textured(6), textured(7)};
    hill.entities = {{.indexLength = 3,
                      .positions = std::make_shared<std::vector<Vector4f>>(3),
                      .indices = {0, 1, 2}}};
    RasterMeshData field{{VertexComponentPreset::GetPs4Ts2Vertex(), 3, 3}, {}};
    // Uses id 5 as the hill does, to see whether two meshes get the same texture.
    field.renderables = {textured(5)};

    RasterMeshShapeData data;
    data.setScale({1, 1, 1});
    data.meshes = {{"hill", {hill}}, {"field", {field}}};
    data.textures = {{5, {.image = test::solidImage(2, 2, 0xFF0000FF)}},
                     {6, {.image = test::solidImage(2, 2, 0x00FF00FF), .kind = 0}}};

    // The range is the place of the renderable within the mesh, in the order given above. The
    // colour must be plain white with or without a texture, so that it does not tint the image.
    const auto textureOf = [](const scene::node::shape::IShape& shape, int mesh, int range) {
        const auto& material =
            shape.getMeshes().at(mesh)->getRenderables().at(range)->getMaterial();
        EXPECT_EQ(material->getParameter(graphics::material::MaterialType::DiffuseColor),
                  Vector4f(1, 1, 1, 1));
        return material->getTexture(graphics::texture::TextureLayer::Diffuse);
    };
    // Two shapes from the same data, which must therefore be left intact by the first call.
    const auto first = data.toShape(view().getSceneManager().get(), nullptr, nullptr);
    const auto second = data.toShape(view().getSceneManager().get(), nullptr, nullptr);
    ASSERT_THAT(meshNames(*first), ElementsAre("field", "hill"));
    ASSERT_TRUE(textureOf(*first, 0, 0));
    // Field sorts before hill, so mesh 0 is the field and mesh 1 the hill. Both use id 5 and must
    // hold the very same texture object.
    EXPECT_EQ(textureOf(*first, 1, 0), textureOf(*first, 0, 0));
    EXPECT_FALSE(textureOf(*first, 1, 1));  // of kind 0
    EXPECT_FALSE(textureOf(*first, 1, 2));  // of no entry
    // Sharing ends at the shape: the second one makes a texture of its own for the same id.
    EXPECT_NE(textureOf(*second, 0, 0), textureOf(*first, 0, 0));

    // Each shape's picking took a copy of the entity's indices.
    EXPECT_EQ(data.meshes.at("hill")[0].entities[0].indices, (std::vector<std::uint16_t>{0, 1, 2}));
    // The hill of the second shape still has its one entity to pick.
    EXPECT_EQ(second->getMeshes()[1]->getChunks().size(), 1u);
}

}  // namespace
}  // namespace zarvo::geometry::serialization::xgm
