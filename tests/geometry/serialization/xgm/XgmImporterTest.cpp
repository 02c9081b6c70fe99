/*
 * Runs the importer over hand-written, encoded and damaged tiles and checks the vertices, indices
 * and log lines that come out. The tests share a fixture with one style set, one importer and a
 * log capture; importTile sends bytes through that importer and casts the outcome to the kind of
 * tile expected. Several tests patch the hand-written tiles at fixed offsets, so a change to the
 * layout of those tiles has to be followed by the offsets here.
 */
#include <cmath>
#include <limits>
#include <numbers>
#include <random>

#include <gmock/gmock.h>

#include "sample/tile/XgmEncoder.h"
#include "tests/geometry/PackedGeometry.h"
#include "tests/geometry/serialization/xgm/XgmFixtures.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestStyles.h"
#include "zarvo/geometry/buffer/DFVertex.h"
#include "zarvo/geometry/buffer/VectorMeshBuffer.h"
#include "zarvo/geometry/serialization/xgm/VectorMeshShapeData.h"
#include "zarvo/geometry/serialization/xgm/VectorShapeData.h"
#include "zarvo/geometry/serialization/xgm/XgmImporter.h"

namespace zarvo::geometry::serialization::xgm {
namespace {

using sample::Bytes;
using sample::CoordinateWidth;
using sample::TilePath;
using sample::XgmEncoder;
using sample::XgmKind;
using test::xgm::kBuildingTile;
using test::xgm::kVectorTile;
using testing::ElementsAre;

using LineVertex = buffer::DFVertexT<float>;
using FaceVertex = buffer::VectorMeshVertexT<float>;
using EdgeVertex = buffer::VectorMeshEdgeVertexT<float>;

constexpr float kInfinity = std::numeric_limits<float>::infinity();
const TilePath kTriangle{{0, 0}, {0, 9}, {9, 9}};

// Works on its own copy, so the shared tiles stay as they are. The patch overwrites without
// lengthening: offset plus patch size must stay within the tile, since the copy checks no bounds.
Bytes patched(Bytes bytes, std::size_t offset, const Bytes& patch) {
    std::ranges::copy(patch, bytes.begin() + offset);
    return bytes;
}

class XgmImporterTest : public testing::Test {
protected:
    // Null means either that the import left no shape data or that the data is of another kind;
    // the default type leaves only the first meaning.
    template <class ShapeData = IShapeData>
    std::shared_ptr<ShapeData> importTile(const Bytes& bytes) {
        importer.import(base::container::ByteArray::CopyOf(bytes), nullptr);
        return std::dynamic_pointer_cast<ShapeData>(importer.getShapeData());
    }

    static auto verticesOf(const VectorShapeData& tile, const std::string& name) {
        return test::unpack<LineVertex>(tile.vectorData.at(name).at(0)->bufferSet).vertices;
    }

    // Stands before the importer because members are built in this order and the importer's
    // settings take it. "bare" is a name with an empty palette, unlike "tower" in the tests below,
    // which the set does not know at all.
    const std::shared_ptr<style::IStylesSet> stylesSet = test::makeStylesSet(
        "base", {test::makePalette("road", {{.size = 2}, {.size = 4, .strokeSize = 1}}),
                 test::makePalette("park", {{}}), test::makePalette("town", {{}}),
                 test::makePalette("bare", {})});
    XgmImporter importer{{.scale = {0.5, 0.5, 1},
                          .position = {1000, 2000, 0},
                          .tileKey = {14, 6000, 12000},
                          .name = "base",
                          .stylesSet = stylesSet}};
    test::LogCapture log;
};

TEST_F(XgmImporterTest, ReadsAHandWrittenVectorTile) {
    const auto tile = importTile<VectorShapeData>(kVectorTile);
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->tileKey, (scene::TileKey{14, 6000, 12000}));
    EXPECT_EQ(tile->getPosition(), Vector3d(1000, 2000, 0));
    EXPECT_EQ(tile->getScale(), Vector3d(0.5, 0.5, 1));

    const auto road = verticesOf(*tile, "road");
    ASSERT_EQ(road.size(), 2u * 6);  // casing and body, each capped at the end only
    EXPECT_EQ(road[0].a_position, Vector4f(-3, 7, 0, 0));
    EXPECT_EQ(road[0].a_line, Vector4f(1, 100, 3, 0));
    EXPECT_EQ(road[2].a_position, Vector4f(297, 7, 0, 0));
    // Distances grow in scaled units while positions stay in tile units: the line is 300 long and
    // the scale 0.5, so its far end lies at 100 + 150 = 250.
    EXPECT_EQ(road[2].a_line.y, 100 + 300 * 0.5);

    const auto park = verticesOf(*tile, "park");
    // Three vertices fill the area. The outline run of two points is one segment capped at both
    // ends, 4 + 2 + 2 = 8 vertices, so it starts at index 3 with point 1 and ends with point 2.
    ASSERT_EQ(park.size(), 3u + 8);
    EXPECT_EQ(park[3].a_position, Vector4f(10, 0, 0, 0));
    EXPECT_EQ(park.back().a_position, Vector4f(0, 20, 0, 0));
}

TEST_F(XgmImporterTest, ReadsAHandWrittenBuildingTile) {
    const auto tile = importTile<VectorMeshShapeData>(kBuildingTile);
    ASSERT_TRUE(tile);
    const VectorMeshData& batch = *tile->meshes.at("town").at(0);

    const auto [vertices, indices] = test::unpack<FaceVertex>(batch.mesh);
    // The roof has 4 vertices, as the closed ring repeats its first point, then come three walls
    // of 4 and the mesh's 3. So the roof lies at base 2 plus height 30 = 32, the walls start at
    // index 4 and the mesh at 16, which turns its own indices 2, 1, 0 into 18, 17, 16.
    ASSERT_EQ(vertices.size(), 4u + 3 * 4 + 3);
    EXPECT_EQ(vertices[0].position, Vector4f(-1, -128, 32, 0));
    EXPECT_EQ(vertices[4].position, Vector4f(-1, -128, 2, 0));
    EXPECT_EQ(vertices[16].position, Vector4f(-3, 7, 2.5, 0));
    EXPECT_EQ(vertices[16].normal, Vector4c(-127, 0, 0, 0));
    EXPECT_THAT(std::vector(indices.end() - 3, indices.end()), ElementsAre(18, 17, 16));
    EXPECT_EQ(test::unpack<EdgeVertex>(batch.outline).vertices.back().position,
              Vector4f(1, 0, 0, 0));
}

TEST_F(XgmImporterTest, AllCoordinateWidthsGiveTheSameGeometry) {
    // Whole numbers from -128 to 127, with both ends present, are what all three widths can store
    // exactly; a value beyond them would make the 8-bit encoder throw.
    const TilePath path{{-128, 5}, {3, 127}, {60, -40}};
    const auto bytesFor = [&](CoordinateWidth width) {
        const auto vector =
            importTile<VectorShapeData>(XgmEncoder(XgmKind::Vector, width)
                                            .addLabels("poi", {{.points = path}})
                                            .addPolylines("road", {{1, path}})
                                            .addPolygons("road", {{0, {path}, true}})
                                            .finish());
        const sample::XgmMesh mesh{0, path, {{}, {}, {}}, {0, 1, 2}};
        const auto town =
            importTile<VectorMeshShapeData>(XgmEncoder(XgmKind::Building, width)
                                                .addFootprints("town", {{0, {path}}})
                                                .addMeshes("town", {mesh}, {.dimension = 2})
                                                .addMeshes("town", {mesh}, {.dimension = 4})
                                                .finish());
        return std::string(vector->vectorData.at("road").at(0)->bufferSet.vertices->text()) +
               std::string(town->meshes.at("town").at(0)->mesh.vertices->text());
    };
    EXPECT_EQ(bytesFor(CoordinateWidth::Int8), bytesFor(CoordinateWidth::Float32));
    EXPECT_EQ(bytesFor(CoordinateWidth::Int16), bytesFor(CoordinateWidth::Float32));
    EXPECT_THAT(log.lines(), ElementsAre());
}

TEST_F(XgmImporterTest, MeshesOfANameWithoutStylesAreDrawnInTheDefaultColourWithOneWarning) {
    const sample::XgmMesh mesh{0, kTriangle, {{}, {}, {}}, {0, 1, 2}};
    // Three meshes in two chunks lack styles, with a styled chunk between them, yet one line is
    // logged: the warning is given per name and tile, not per chunk or mesh.
    const auto tile = importTile<VectorMeshShapeData>(XgmEncoder(XgmKind::Building)
                                                          .addMeshes("tower", {mesh})
                                                          .addMeshes("town", {mesh})
                                                          .addMeshes("tower", {mesh, mesh})
                                                          .finish());
    ASSERT_TRUE(tile);
    EXPECT_TRUE(tile->meshes.contains("tower"));
    EXPECT_THAT(log.lines(),
                ElementsAre("[W][XfwCore] xgm tile base L:14, R:6000, C:12000: the style file has "
                            "no styles named \"tower\"; its building meshes are drawn in the "
                            "default colour"));
    // Every tile tells of it again.
    log.clear();
    (void)importTile(XgmEncoder(XgmKind::Building).addMeshes("tower", {mesh}).finish());
    EXPECT_EQ(log.count("no styles named \"tower\""), 1);
}

// Corners of a circle taken 7,919 apart, too tangled to triangulate within the steps allowed.
TilePath star(int corners) {
    TilePath path;
    for (int i = 0; i < corners; ++i) {
        // 7919 shares no factor with 10000, so the step visits each corner once: 0, 7919, 5838 and
        // so on. The product is an int, which is enough for some 271,000 corners.
        const double angle = 2 * std::numbers::pi * (i * 7919 % corners) / corners;
        path.push_back(
            {std::round(1000 * float(std::cos(angle))), std::round(1000 * float(std::sin(angle)))});
    }
    return path;
}

TEST_F(XgmImporterTest, ATangledAreaOrFootprintIsLeftOutWithOneWarningAndTheTileGoesOn) {
    const auto tangle = star(10000);
    const auto areas = importTile<VectorShapeData>(
        XgmEncoder(XgmKind::Vector)
            .addPolygons("park", {{0, {kTriangle}}, {0, {tangle}}, {0, {kTriangle}}})
            .addPolylines("road", {{0, {{0, 0}, {9, 0}}}})
            .finish());
    ASSERT_TRUE(areas);
    EXPECT_EQ(verticesOf(*areas, "park").size(), 2u * 3);
    EXPECT_TRUE(areas->vectorData.contains("road"));

    const auto buildings = importTile<VectorMeshShapeData>(
        XgmEncoder(XgmKind::Building)
            .addFootprints("town", {{0, {tangle}}, {0, {kTriangle}}})
            .finish());
    ASSERT_TRUE(buildings);
    // One roof triangle and three walls of two triangles make 21 indices, all from the second
    // footprint.
    EXPECT_EQ(test::unpack<FaceVertex>(buildings->meshes.at("town").at(0)->mesh).indices.size(),
              3u + 3 * 6);

    // The area is reported with the 10000 points it was given, the footprint with 10001, because
    // its ring is stored closed. The 1 and the 0 are places within the chunk, counted from 0.
    EXPECT_THAT(log.lines(),
                ElementsAre("[W][XfwCore] xgm tile base L:14, R:6000, C:12000: area 1 of \"park\", "
                            "of 10000 points in 1 rings, is too tangled to triangulate and is left "
                            "out",
                            "[W][XfwCore] xgm tile base L:14, R:6000, C:12000: footprint 0 of "
                            "\"town\", of 10001 points in 1 rings, is too tangled to triangulate "
                            "and is left out"));
}

TEST_F(XgmImporterTest, AChunkDrawsAllCasingsBeforeAnyBody) {
    const sample::XgmPolyline line{1, {{0, 0}, {9, 0}}, false, false};
    const auto tile = importTile<VectorShapeData>(
        XgmEncoder(XgmKind::Vector).addPolylines("road", {line, {1, {{5, 5}}}, line}).finish());

    std::string passes;
    for (const LineVertex& vertex : verticesOf(*tile, "road")) {
        passes += vertex.a_flag.lineType == line::processing::LineType::Body ? 'b' : 's';
    }
    // A segment without caps has 4 vertices in each pass, so two lines give 8 and 8, and the line
    // of a single point between them adds none. Finishing each line before the next would read
    // "ssssbbbbssssbbbb".
    EXPECT_EQ(passes, "ssssssssbbbbbbbb");
}

TEST_F(XgmImporterTest, AFootprintWithoutRangesIsWalledAlongAllItsPoints) {
    // A chunk count of 1 leaves out the mesh chunk, whose 3 vertices would join the total. Offset
    // 37 holds the number of wall ranges and the four bytes after it the only range.
    Bytes bytes = patched(kBuildingTile, 6, {1});
    bytes[37] = 0;
    bytes.erase(bytes.begin() + 38, bytes.begin() + 42);
    EXPECT_EQ(importTile<VectorMeshShapeData>(bytes)->meshes.at("town").at(0)->mesh.vertexCount,
              4u + 3 * 4);
}

TEST_F(XgmImporterTest, SkipsChunksThatItCannotUseAndReadsOn) {
    const auto tile = importTile<VectorShapeData>(XgmEncoder(XgmKind::Vector)
                                                      .addChunk(9999, {1, 2, 3})
                                                      .addPolylines("bare", {{0, kTriangle}})
                                                      .addPolygons("bare", {{0, {kTriangle}}})
                                                      .addPolygons("park", {{0, {kTriangle}}})
                                                      .finish());
    // A name without styles gets no entry here, whereas the building tile below keeps an entry for
    // "bare" with no batches in it.
    EXPECT_THAT(tile->vectorData, ElementsAre(testing::Key("park")));

    const auto town = importTile<VectorMeshShapeData>(XgmEncoder(XgmKind::Building)
                                                          .addPolylines("road", {{0, kTriangle}})
                                                          .addFootprints("bare", {{0, {kTriangle}}})
                                                          .finish());
    EXPECT_THAT(town->meshes.at("bare"), ElementsAre());
    EXPECT_THAT(log.lines(),
                ElementsAre("[E][XfwCore] base, xgm chunk error. L:14, R:6000, C:12000",
                            "[E][XfwCore] Not supported"));
}

TEST_F(XgmImporterTest, UnknownKindsAndReleasedStylesGiveAnEmptyTile) {
    const auto isEmptyTile = [&](const Bytes& bytes) {
        const auto tile = importTile<VectorShapeData>(bytes);
        return tile && tile->vectorData.empty() && tile->labels.empty();
    };
    // Offset 3 is the tile's kind and offset 5 its coordinate type. The result is still a vector
    // tile, only with nothing in it, and not null.
    EXPECT_TRUE(isEmptyTile(patched(kVectorTile, 3, {40})));
    EXPECT_TRUE(isEmptyTile(patched(kVectorTile, 5, {3})));
    // Raster meshes have no 8-bit form.
    EXPECT_TRUE(isEmptyTile(patched(kVectorTile, 3, {30, 0, 1})));
    // Comes last because the importer holds this same set, and from here on even good bytes give
    // an empty tile.
    stylesSet->release(nullptr);
    EXPECT_TRUE(isEmptyTile(kVectorTile));
    EXPECT_THAT(log.lines(), ElementsAre());
}

TEST_F(XgmImporterTest, BytesWithoutATileHeaderGiveNoShapeDataAndNoLogLine) {
    const Bytes cases[]{
        patched(kVectorTile, 1, {'H'}),
        Bytes{'x', 'g', 0, 10, 0, 5, 0, 0},
        Bytes{'X', 'G', 0},
        Bytes{'X', 'G', 0, 10},
    };
    for (const Bytes& bytes : cases) {
        // With a good tile imported first, the null that follows shows that the earlier shape data
        // was dropped, not merely that there never was any.
        ASSERT_TRUE(importTile(kVectorTile));
        EXPECT_FALSE(importTile(bytes)) << bytes.size();
    }
    EXPECT_THAT(log.lines(), ElementsAre());

    // With its kind and spare byte the header is whole but for the coordinate type.
    EXPECT_FALSE(importTile(Bytes{'X', 'G', 0, 10, 0}));
    EXPECT_TRUE(log.contains("buffer overflow"));
}

TEST_F(XgmImporterTest, AnAreasTagIsPassedOverWhateverItsValues) {
    // The last byte is the area's tag count. The added tag has the key 4 and the float type 5,
    // like the road's width, and the chunk's size field is left as it was.
    Bytes bytes = kVectorTile;
    bytes.back() = 1;
    bytes.insert(bytes.end(), {4, 5, 0, 0, 0xC0, 0x7F});  // a width that is not a number
    EXPECT_TRUE(importTile(bytes));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(XgmImporterTest, DamageEndsThatImportAloneWithALogLine) {
    // Infinity can only be encoded in a float tile. The start distance of 1e300 used below is
    // finite as the double in the tile, but too large for the float of a vertex.
    const auto floats = [](XgmKind kind) { return XgmEncoder(kind, CoordinateWidth::Float32); };
    const auto lineTile = [&](const sample::XgmPolyline& line) {
        return floats(XgmKind::Vector).addPolylines("road", {line}).finish();
    };
    // In the vector tile, offset 8 is the first chunk's type and size, 20 its dimension, 47 the
    // value type of the width tag and 74 the start of the outline run. In the building tile, 63 is
    // the mesh chunk's dimension and 147 its first index, where 3 is one past the last vertex. The
    // size 0xFFFFFFFA would be -6 if signed, the length of a chunk header, so a skip that wrapped
    // would return to the same chunk. The two big rings each fit a 16-bit count, but together have
    // 70000 points.
    const std::pair<const char*, Bytes> cases[]{
        {"buffer overflow", Bytes(kVectorTile.begin(), kVectorTile.end() - 1)},
        {"buffer overflow", patched(kVectorTile, 8, {9, 9, 0xFA, 0xFF, 0xFF, 0xFF})},
        {"two coordinates", patched(kVectorTile, 20, {3})},
        {"unknown value type 12", patched(kVectorTile, 47, {12})},
        {"outline reaches past", patched(kVectorTile, 74, {0xFF, 0xFF})},
        {"no points", lineTile({})},
        {"not finite", lineTile({.points = {{0, 0}, {kInfinity, 0}}})},
        {"not finite", lineTile({.points = kTriangle, .startDistance = 1e300})},
        {"not finite", lineTile({.points = kTriangle, .width = kInfinity})},
        {"not finite",
         floats(XgmKind::Building).addFootprints("town", {{0, {kTriangle}, kInfinity}}).finish()},
        {"too many points", XgmEncoder(XgmKind::Vector)
                                .addPolygons("park", {{0, {TilePath(40000), TilePath(30000)}}})
                                .finish()},
        {"two to four", patched(kBuildingTile, 63, {5})},
        {"names no vertex", patched(kBuildingTile, 147, {3})},
    };
    for (const auto& [reason, bytes] : cases) {
        // This would wait for ever if the failure before it had kept the style set locked.
        ASSERT_TRUE(importTile(kVectorTile));
        // Drops what earlier cases logged, so that the reason found below belongs to this import.
        log.clear();
        EXPECT_FALSE(importTile(bytes)) << reason;
        EXPECT_TRUE(log.contains("import of xgm tile base L:14, R:6000, C:12000 failed"));
        EXPECT_TRUE(log.contains(reason)) << reason;
    }
}

TEST_F(XgmImporterTest, ASmallTileCannotExpandWithoutLimit) {
    TilePath ring(60000);
    std::ranges::copy(kTriangle, ring.begin());
    // The ring is stored once, in about 120 KB, but each of the 255 runs goes over all of it,
    // which asks for 255 * 60000 = 15.3 million outline points.
    const sample::XgmPolygon bomb{.rings = {ring}, .outlineRuns = {255, {0, 60000}}};
    Bytes bytes =
        XgmEncoder(XgmKind::Vector, CoordinateWidth::Int8).addPolygons("park", {bomb}).finish();
    EXPECT_FALSE(importTile(bytes));

    // The same record as a footprint: another kind and chunk type, and a base and a height.
    bytes = patched(patched(bytes, 3, {20}), 8, {0xA2, 0x08});
    // Offset 26 follows the record's style number, and the eight zero bytes are two floats. This
    // holds for a name of four letters, as the name stands before it.
    bytes.insert(bytes.begin() + 26, 8, 0);
    EXPECT_FALSE(importTile(bytes));
    EXPECT_EQ(log.count("too much data"), 2);
}

TEST_F(XgmImporterTest, WhateverSurvivesMutationCanBeDrawnSafely) {
    // The fixed seed gives the same tiles in every run, so a failure can be repeated.
    std::mt19937 random(1);
    int survivors = 0;
    for (int trial = 0; trial < 4000; ++trial) {
        Bytes bytes = trial % 2 ? kVectorTile : kBuildingTile;
        // Makes one to three writes. About half of them put in 0 to 5, values that are likely to
        // pass as counts or types and so get deeper into the reader than an arbitrary byte.
        for (int i = 0; i <= trial % 3; ++i) {
            bytes[random() % bytes.size()] = random() % 2 ? random() % 6 : random();
        }
        // An unknown kind also lands here, as an empty tile that adds no survivors. A building
        // tile fails this cast and is imported a second time below.
        if (const auto tile = importTile<VectorShapeData>(bytes)) {
            for (const auto& [name, batches] : tile->vectorData) {
                // The result is dropped, as it only matters that the buffers can be unpacked. A
                // name without batches would throw here, while the meshes below may have such
                // names.
                test::unpack<LineVertex>(batches.at(0)->bufferSet);
                ++survivors;
            }
        } else if (const auto town = importTile<VectorMeshShapeData>(bytes)) {
            for (const auto& [name, batches] : town->meshes) {
                if (batches.empty()) continue;
                test::unpack<FaceVertex>(batches[0]->mesh);
                test::unpack<EdgeVertex>(batches[0]->outline);
                ++survivors;
            }
        }
    }
    // Keeps the test from passing because nearly every tile was refused. Names are counted, not
    // tiles: an undamaged vector tile adds two.
    EXPECT_GT(survivors, 1000);
}

}  // namespace
}  // namespace zarvo::geometry::serialization::xgm
