/*
 * Checks how raster-mesh tiles are imported, starting from a tile written out byte by byte that
 * the encoder has to reproduce. Variants of that tile, patched at known offsets, show what is
 * read, what is skipped and what is refused. A refused tile gives no shape data and logs its
 * reason; a tile of unknown layout gives an empty one.
 */
#include <gtest/gtest.h>

#include "sample/tile/RasterMeshEncoder.h"
#include "tests/support/ImageFiles.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Pixels.h"
#include "tests/support/TestStyles.h"
#include "zarvo/geometry/serialization/xgm/RasterMeshShapeData.h"
#include "zarvo/geometry/serialization/xgm/XgmImporter.h"

namespace zarvo::geometry::serialization::xgm {
namespace {

using sample::Bytes;
using sample::RasterMeshEncoder;

// Written out by hand, so that the encoder and the importer cannot agree on a mistake.
// clang-format off
const Bytes kTile{
    'X', 'G', 0, 30, 0, 2, 2, 0,                    // a raster-mesh tile of two chunks
    0xD1, 0x07, 65, 0, 0, 0,                        // 8: 2001, the transform record
    0, 0, 0, 0, 0, 0, 0x59, 0x40,  0, 0, 0, 0, 0, 0, 0x69, 0x40,  0, 0, 0, 0, 0, 0, 0, 0,  // 14: at (100, 200, 0)
    0, 0, 0, 0, 0, 0, 0, 0x40,  0, 0, 0, 0, 0, 0, 0, 0x40,  0, 0, 0, 0, 0, 0, 0xF0, 0x3F,  // scaled by (2, 2, 1)
    0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0x80, 0x3F,
    2,                                              // 78: the vertex layout
    0x34, 0x08, 120, 0, 0, 0,                       // 79: 2100, a mesh
    4, 0, 'h', 'i', 'l', 'l', 12, 3, 0, 3, 0,       // 85: name, stride, vertices, indices
    0, 0, 0x80, 0xBF, 0, 0, 0, 0, 0, 0, 0, 0,       // 96: from (-1, 0, 0)
    0, 0, 0, 0x40, 0, 0, 0x80, 0x3F, 0, 0, 0, 0x40, //   to (2, 1, 2)
    0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,       // 120: (-1, 0, 0), uv (0, 0)
    2, 0, 0, 0, 0, 0, 0, 0, 0, 0x40, 0, 0,          //   (2, 0, 0), uv (1, 0)
    0, 0, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0x20,          //   (0, 1, 2), uv (0, 0.5)
    2, 0, 1, 0, 0, 0,                               // 156: indices
    0, 1, 0,                                        // 162: no tags, one entity
    1, 0, 2, 0,                                     // 165: indices 1 and 2
    0, 0, 0x80, 0xBF, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0x40, 0, 0, 0, 0, 0, 0, 0, 0,
    0,
    1, 0,                                           // 194: one draw range
    0, 0, 0, 3, 0, 0, 2, 7, 5,                      // 196: all indices, no parameters, textures 7 and 5
};
// clang-format on

const sample::MeshPlacement kPlacement{{100, 200, 0}, {2, 2, 1}};
// The same mesh as in kTile: x, y, z, then u and v, which are 0 where left out. Texture
// coordinates are stored as 16-bit fractions with 0x4000 for 1, so 0.5 becomes 0x2000.
const sample::RasterMesh kMesh{.vertices = {{-1, 0, 0}, {2, 0, 0, 1, 0}, {0, 1, 2, 0, 0.5f}},
                               .indices = {2, 1, 0},
                               .ranges = {{{0, 3}, {7, 5}}},
                               .entities = {{1, 2}}};

// Differs from a default key, so a test can tell whether the key was handed on to the tile.
const scene::TileKey kKey{3, 2, 5};

// The scale and position given here differ on purpose from those in kTile's transform record, so
// the tests show that the record decides. Null if the import is refused.
std::shared_ptr<RasterMeshShapeData> importTile(const Bytes& tile) {
    XgmImporter importer({.scale = {4, 4, 1},
                          .position = {7, 8, 0},
                          .tileKey = kKey,
                          .stylesSet = test::makeStylesSet("tiles", {})});
    importer.import(base::container::ByteArray::CopyOf(tile), nullptr);
    return std::dynamic_pointer_cast<RasterMeshShapeData>(importer.getShapeData());
}

// Works on a copy of kTile and keeps its length, so the offsets in its comments hold for the
// result.
Bytes patched(std::size_t offset, const Bytes& patch) {
    Bytes tile = kTile;
    std::ranges::copy(patch, tile.begin() + offset);
    return tile;
}

TEST(RasterMeshEncoder, WritesTheHandWrittenTile) {
    EXPECT_EQ(RasterMeshEncoder(kPlacement).addMesh("hill", kMesh).finish(), kTile);
}

TEST(RasterMeshTile, IsReadAlikeWhateverItsCoordinateType) {
    // Sets the parameter count to 1 and inserts the 17 bytes that one parameter takes. The
    // textures behind it still have to be found, although the length in the mesh's header remains
    // 120.
    Bytes withParameter = patched(201, {1});
    withParameter.insert(withParameter.begin() + 202, 17, 0xEE);

    for (const Bytes& bytes : {kTile, patched(5, {5}), withParameter}) {
        const auto tile = importTile(bytes);
        ASSERT_TRUE(tile);
        EXPECT_EQ(tile->getPosition(), Vector3d(100, 200, 0));
        EXPECT_EQ(tile->getScale(), Vector3d(2, 2, 1));
        EXPECT_EQ(tile->tileKey, kKey);

        const RasterMeshData& mesh = tile->meshes.at("hill").at(0);
        EXPECT_EQ(mesh.bounds.max, Vector3f(2, 1, 2));
        const EntityData& entity = mesh.entities.at(0);
        // The entity covers two indices from offset 1 of {2, 1, 0}, which are 1 and 0.
        EXPECT_EQ(entity.indices, (std::vector<std::uint16_t>{1, 0}));
        EXPECT_EQ(entity.boundsMax, Vector3f(2, 0, 0));
        // An entity refers to the positions of the whole mesh, not just to the two it uses, so its
        // indices need no renumbering.
        EXPECT_EQ(*entity.positions,
                  (std::vector<Vector4f>{{-1, 0, 0, 0}, {2, 0, 0, 0}, {0, 1, 2, 0}}));
        EXPECT_EQ(mesh.renderables.at(0).indexLength, 3);
        EXPECT_EQ(mesh.renderables.at(0).textureIndices.at(1).id, 5u);
    }
}

TEST(RasterMeshTile, HoldsNothingAndStaysUnplacedWithoutAKnownVertexLayout) {
    struct Case {
        const char* what;
        Bytes bytes;
        bool placed;
    };
    // The first patch changes the id of the transform record and the second names an unknown
    // vertex layout; in both cases even the placement is left out. The third lowers the chunk
    // count from 2 to 1, so the transform is applied and the mesh is never reached.
    const Case cases[] = {
        {"no transform record", patched(8, {0}), false},
        {"unknown layout", patched(78, {3}), false},
        {"only the record counted", patched(6, {1}), true},
    };
    for (const auto& [what, bytes, placed] : cases) {
        const auto tile = importTile(bytes);
        ASSERT_TRUE(tile) << what;
        EXPECT_TRUE(tile->meshes.empty()) << what;
        EXPECT_EQ(tile->getPosition(), placed ? Vector3d(100, 200, 0) : Vector3d()) << what;
        EXPECT_EQ(tile->getScale(), placed ? Vector3d(2, 2, 1) : Vector3d()) << what;
        EXPECT_EQ(tile->tileKey, placed ? kKey : scene::TileKey()) << what;
    }
}

TEST(RasterMeshTile, KeepsTheLastImageOfAnIdAndReadsOnBehindADamagedOne) {
    Bytes damaged = test::quarteredImageFile();
    // The image is shortened before it is encoded, so the record is complete and only the picture
    // in it is cut. The texture behind it can still be read, unlike in a tile that itself ends
    // early.
    damaged.resize(damaged.size() - 30);
    const test::LogCapture log;
    const auto tile =
        importTile(RasterMeshEncoder(kPlacement)
                       .addTexture(7, test::quarteredImageFile())
                       .addTexture(5, damaged)
                       .addTexture(7, test::imageFile(*test::solidImage(2, 2, 0x11223344)), 0)
                       .finish());
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->textures.at(5).image->getPixelFormat(), image::PixelFormat::RGB565);
    EXPECT_EQ(tile->textures.at(7).image->getPixelFormat(), image::PixelFormat::RGBA4444);
    // The second texture with id 7 has replaced the first, its kind included.
    EXPECT_EQ(tile->textures.at(7).kind, 0);
}

TEST(RasterMeshTile, RefusesWhatCouldNotBeDrawn) {
    // 2100 entities each name the same 65535 indices. The tile stores those once, but giving each
    // entity its own would take 137,623,500 indices. They are all 0, so they do name the one
    // vertex and the amount is the reason for refusal.
    const sample::RasterMesh overlapping{.vertices = {{}},
                                         .indices = std::vector<std::uint16_t>(65535),
                                         .entities = {2100, sample::IndexRun{0, 65535}}};
    Bytes cutImage =
        RasterMeshEncoder(kPlacement).addTexture(1, test::quarteredImageFile()).finish();
    cutImage.resize(cutImage.size() - 10);
    // The patches hit one field each: the chunk count, the top of a double (infinity), the stride,
    // the vertex count, an index, an entity's offset and a draw range's length. 65535 vertices of
    // 12 bytes need 786,420 bytes, far more than the tile has.
    const std::pair<const char*, Bytes> cases[] = {
        {"not counted", patched(6, {0})},
        {"not finite", patched(20, {0xF0, 0x7F})},
        {"layout", patched(91, {16})},
        {"buffer overflow", patched(92, {0xFF, 0xFF})},
        {"names no vertex", patched(156, {3})},
        {"past the indices", patched(165, {0xFF, 0xFF})},
        {"past the indices", patched(199, {4})},
        {"pixel format", RasterMeshEncoder(kPlacement).addTexture(1, Bytes(80)).finish()},
        {"buffer overflow", cutImage},
        {"too much data", RasterMeshEncoder(kPlacement).addMesh("", overlapping).finish()},
    };
    for (const auto& [reason, tile] : cases) {
        // Created anew for each tile, so that only this import can have logged the reason.
        const test::LogCapture log;
        EXPECT_FALSE(importTile(tile)) << reason;
        EXPECT_TRUE(log.contains(reason)) << reason;
    }
}

}  // namespace
}  // namespace zarvo::geometry::serialization::xgm
