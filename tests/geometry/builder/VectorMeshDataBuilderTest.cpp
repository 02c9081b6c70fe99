/*
 * Exercises how building footprints and ready-made meshes become shaded faces with separate
 * outline edges, and how both are packed into batches. The fill functions append to out, which is
 * the "town" entry of data, so pack() sees whatever a test has filled. Faces and edges are
 * numbered and counted apart, yet they share a batch, so either of them can bring it to an end.
 * The last test feeds the same features to a packer along the way and expects the bytes that
 * packing at the end gives.
 */
#include <cmath>
#include <numbers>
#include <optional>

#include <gmock/gmock.h>

#include "tests/geometry/PackedGeometry.h"
#include "tests/support/TestStyles.h"
#include "zarvo/geometry/builder/VectorMeshDataBuilder.h"

namespace zarvo::geometry::builder {
namespace {

using Builder = VectorMeshDataBuilder<float>;
using Buffer = buffer::VectorMeshBufferT<float>;
using serialization::xgm::VectorMeshData;
using testing::ElementsAre;

class VectorMeshDataBuilderTest : public testing::Test {
protected:
    /// A clockwise rectangle that repeats its first point.
    ExtrudedPolygonDataT<float> block() const {
        // The roof lies at base + height = 12 and the walls start at 2.
        return {.points = {{0, 0}, {0, 6}, {8, 6}, {8, 0}, {0, 0}},
                .ringSizes = {5},
                .outlineRanges = {{0, 5}},
                .style = styles->getStyle(0),
                .base = 2,
                .height = 10};
    }

    PolygonMeshDataT<float> triangle() const {
        // Seen in index order the triangle's front is (0, -2, 1). Its dot products with the three
        // normals are 127, 127 and 5, all positive, so the order already agrees with the normals.
        return {.vertices = {{0, 0, 0, 0}, {1, 0, 0, 0}, {0, 1, 2, 3}},
                .normals = {{0, 0, 127}, {0, 0, 127}, {-127, 0, 5}},
                .indices = {0, 1, 2},
                .style = styles->getStyle(0)};
    }

    std::vector<Buffer> pack() {
        const auto shapeData = Builder::BuildVectorMeshData(data);
        std::vector<Buffer> batches;
        for (const auto& batch : shapeData->meshes.at("town")) {
            batches.push_back({test::unpack<buffer::VectorMeshVertexT<float>>(batch->mesh),
                               test::unpack<buffer::VectorMeshEdgeVertexT<float>>(batch->outline)});
        }
        return batches;
    }

    // Has to come before data, and data before out, because each is initialised from the one above
    // it.
    const std::shared_ptr<style::IStyles> styles = test::makePalette("town", {{}});
    VectorMeshDataT<float> data{.stylesSet = test::makeStylesSet("buildings", {styles})};
    // A reference into the map entry, so filling out is the same as filling data.
    Builder::Buffers& out = data.buffers["town"];
};

TEST_F(VectorMeshDataBuilderTest, AFootprintGetsARoofWallsAndLinesDownItsCorners) {
    ASSERT_EQ(Builder::FillExtrudedPolygon(out, block()), FillResult::Filled);

    const auto& faces = out.at(0).faces;
    const auto& edges = out.at(0).edges;
    // The roof keeps all 5 points, the repeated one included. Each of the 4 walls has 4 vertices
    // of its own, because neighbouring walls need different normals at the corner they share.
    ASSERT_EQ(faces.vertices.size(), 5u + 4 * 4);
    // Two triangles cover the roof and two cover each wall.
    ASSERT_EQ(faces.indices.size(), 6u + 4 * 6);
    EXPECT_EQ(faces.vertices[2].position, Vector4f(8, 6, 12, 0));
    EXPECT_EQ(faces.vertices[2].normal, Vector4c(0, 0, 127, 0));

    // The first wall, seen from the west: foot, head and foot of its north end, then both heads.
    EXPECT_THAT(std::vector(faces.indices.begin() + 6, faces.indices.begin() + 12),
                ElementsAre(5, 6, 7, 6, 8, 7));
    // Wall vertices follow the roof's 0 to 4: 5 and 6 are foot and head at (0, 0), 7 and 8 are
    // foot and head at (0, 6). Vertex 9 begins the next wall, which faces north.
    EXPECT_EQ(faces.vertices[5].position, Vector4f(0, 0, 2, 0));
    EXPECT_EQ(faces.vertices[8].position, Vector4f(0, 6, 12, 0));
    EXPECT_EQ(faces.vertices[5].normal, Vector4c(-127, 0, 0, 0));
    EXPECT_EQ(faces.vertices[9].normal, Vector4c(0, 127, 0, 0));

    // Vertices 0 to 4 run along the top, giving four lines, and 5 to 8 are the feet below points 1
    // to 4. The corner where the ring closes is drawn once, at the repeated point 4 and not at
    // point 0.
    EXPECT_THAT(edges.indices, ElementsAre(0, 1, 1, 2, 2, 3, 3, 4, 1, 5, 2, 6, 3, 7, 4, 8));
    EXPECT_EQ(edges.vertices.at(6).position, Vector4f(8, 6, 2, 0));
}

/// Whether a point lies in a block of 8 by 6 from height 2 to 12 with an optional courtyard
/// between (2, 2) and (5, 4).
bool isInBlock(const Vector3f& p, bool withCourtyard) {
    // Both bounds are exclusive, so a point on a face counts as outside; the caller steps off the
    // face before asking.
    const auto within = [](float v, float low, float high) { return v > low && v < high; };
    const bool inCourtyard = withCourtyard && within(p.x, 2, 5) && within(p.y, 2, 4);
    return within(p.x, 0, 8) && within(p.y, 0, 6) && within(p.z, 2, 12) && !inCourtyard;
}

/// Every triangle with an area runs counter-clockwise seen from outside the block, and its corners'
/// normals point out of it. Returns how many walls it looked at.
int expectEveryFaceWindsOutwards(const Buffer& buffer, bool withCourtyard) {
    const auto& vertices = buffer.faces.vertices;
    const auto& indices = buffer.faces.indices;
    int walls = 0;
    for (std::size_t k = 0; k + 2 < indices.size(); k += 3) {
        // Goes through the index list, so at(0) to at(2) are the corners in drawing order, which
        // the cross product below depends on.
        const auto at = [&](std::size_t i) { return vertices[indices[k + i]].position.xyz(); };
        const Vector3f front = (at(1) - at(0)).cross(at(2) - at(0));
        // Without an area there is no front to normalise or test. Such triangles are not counted
        // as walls either.
        if (front.lengthSquared() == 0) continue;

        // A wall triangle has one vertical edge, so its front has no z at all and the exact
        // comparison holds. Triangles are counted, two for each wall.
        if (front.z == 0) ++walls;
        const Vector3f middle = (at(0) + at(1) + at(2)) / 3.0f;
        // A hundredth of a unit is far less than any side of the block or courtyard, so one step
        // back lands inside and one step forward outside.
        const Vector3f step = front.normalizedCopy() * 0.01f;
        EXPECT_TRUE(isInBlock(middle - step, withCourtyard)) << "triangle at " << k;
        EXPECT_FALSE(isInBlock(middle + step, withCourtyard)) << "triangle at " << k;
        for (std::size_t i = 0; i < 3; ++i) {
            const Vector4c normal = vertices[indices[k + i]].normal;
            EXPECT_GT(front.dot(Vector3f(normal.x, normal.y, normal.z)), 0) << "triangle at " << k;
        }
    }
    return walls;
}

TEST_F(VectorMeshDataBuilderTest, RoofsAndWallsFaceOutwardsWhicheverWayTheRingsRun) {
    struct Ring {
        std::vector<Vector2f> points;
        bool walled = true;

        // Keeps walled, so a ring that runs the other way is expected to have the same walls.
        Ring reversed() const { return {{points.rbegin(), points.rend()}, walled}; }
    };
    const Ring clockwise{block().points};
    const Ring courtyard{{{2, 2}, {5, 2}, {5, 4}, {2, 4}, {2, 2}}};
    // Without area, so without a way round: neither may fail or turn the rings after them.
    const Ring line{{{1, 5}, {4, 5}, {7, 5}, {1, 5}}, false};
    // Walled, but its walls have no length, so the expected count stays at that of the block and
    // the courtyard.
    const Ring point{{{3, 5}, {3, 5}, {3, 5}}};

    // A ring of 5 points has 4 walls of 2 triangles each. The courtyard cases cover two rings that
    // run the same way and two that run opposite ways, so neither direction can be taken for
    // granted.
    const struct {
        const char* name;
        std::vector<Ring> rings;
        int walls;
    } cases[] = {
        {"clockwise", {clockwise}, 4 * 2},
        {"anticlockwise", {clockwise.reversed()}, 4 * 2},
        {"with a courtyard", {clockwise.reversed(), courtyard}, 8 * 2},
        {"both the wrong way", {clockwise.reversed(), courtyard.reversed()}, 8 * 2},
        {"rings without area", {clockwise.reversed(), line, point, courtyard.reversed()}, 8 * 2},
    };
    for (const auto& [name, rings, walls] : cases) {
        SCOPED_TRACE(name);
        auto footprint = block();
        footprint.points.clear();
        footprint.ringSizes.clear();
        footprint.outlineRanges.clear();
        for (const Ring& ring : rings) {
            // Read before the points are inserted, so that it is the index of the ring's first
            // point.
            const auto start = static_cast<std::uint16_t>(footprint.points.size());
            const auto size = static_cast<std::uint16_t>(ring.points.size());
            footprint.points.insert(footprint.points.end(), ring.points.begin(), ring.points.end());
            footprint.ringSizes.push_back(size);
            if (ring.walled) footprint.outlineRanges.push_back({start, size});
        }
        // Makes out.at(0) the buffer of this case and not of the one before.
        out.clear();
        ASSERT_EQ(Builder::FillExtrudedPolygon(out, footprint), FillResult::Filled);
        // In these cases, more than one ring means that a courtyard is among them.
        EXPECT_EQ(expectEveryFaceWindsOutwards(out.at(0), rings.size() > 1), walls);
    }
}

TEST_F(VectorMeshDataBuilderTest, OnlySharpBendsAndClosedRingsGetCornerLines) {
    auto footprint = block();
    footprint.points.insert(footprint.points.end(),
                            {{1, 1}, {4, 1}, {7, 2}, {4, 5}, {1, 1}});  // gentle at (4, 1)
    footprint.ringSizes = {5, 5};
    // {0, 0} and {3, 1} have too few points for a wall, so only the second ring, points 5 to 9,
    // gets lines.
    footprint.outlineRanges = {{0, 0}, {3, 1}, {5, 5}};
    Builder::FillExtrudedPolygon(out, footprint);

    // Top vertices are numbered like the points, so this ring starts at 5, and the feet follow the
    // ten points at 10. The line turns by about 18 degrees at point 6, which gets no corner line,
    // and by more than 90 degrees at 7, 8 and 9, which do.
    EXPECT_THAT(out.at(0).edges.indices, ElementsAre(5, 6, 6, 7, 7, 8, 8, 9, 7, 10, 8, 11, 9, 12));

    // The end, 65538, would be 2 in sixteen bits and seem to lie within the points.
    footprint.outlineRanges = {{65535, 3}};
    EXPECT_THROW(Builder::FillExtrudedPolygon(out, footprint), std::out_of_range);
    // Ten equal points still match the ring sizes of 5 + 5 but enclose nothing, and this is found
    // before the bad range is looked at.
    footprint.points.assign(10, {});
    EXPECT_EQ(Builder::FillExtrudedPolygon(out, footprint), FillResult::NoArea);
    // Only the first call added a buffer; the one that threw and the one without area left none
    // behind.
    EXPECT_EQ(out.size(), 1u);
}

TEST_F(VectorMeshDataBuilderTest, MeshesWithAndWithoutOutlinesShareABatch) {
    auto ragged = triangle();
    // The fourth index does not complete a triangle and is dropped.
    ragged.indices.push_back(0);
    Builder::FillPolygonMesh(out, ragged);
    auto outlined = triangle();
    outlined.outlineVertices = {{0, 0, 0, 0}, {1, 0, 0, 0}};
    // The third index has no partner to make a line with and is dropped.
    outlined.outlineIndices = {1, 0, 1};
    Builder::FillPolygonMesh(out, outlined);
    Builder::FillPolygonMesh(out, outlined);

    const Buffer batch = pack().at(0);
    EXPECT_THAT(batch.faces.indices, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
    // Edges are renumbered by the outline vertices before them, not by the face vertices. The
    // first mesh has none, so the second keeps 1, 0 and the third becomes 3, 2.
    EXPECT_THAT(batch.edges.indices, ElementsAre(1, 0, 3, 2));
    EXPECT_EQ(batch.faces.vertices[5].position, Vector4f(0, 1, 2, 3));
    EXPECT_EQ(batch.faces.vertices[5].normal, Vector4c(-127, 0, 5, 0));
    EXPECT_EQ(batch.edges.vertices[0].uv, Vector2s(16384 / 64, 16384 * 3 / 8));
}

TEST_F(VectorMeshDataBuilderTest, AReadyMadeTriangleTurnsToFaceWhereItsNormalsPoint) {
    // Drawn as 0, 2, 1 the front is (0, 2, -1), which points against the normals of the second
    // case, so two indices are swapped. In the third case the normals point down as well and the
    // order stays. Zero normals give no direction, so the last case is left as it is.
    const struct {
        std::vector<std::uint16_t> given;
        std::vector<Vector3c> normals;
        std::vector<std::uint16_t> drawn;
    } cases[] = {
        {{0, 1, 2}, {{0, 0, 127}, {0, 0, 127}, {-127, 0, 5}}, {0, 1, 2}},
        {{0, 2, 1}, {{0, 0, 127}, {0, 0, 127}, {-127, 0, 5}}, {0, 1, 2}},
        {{1, 0, 2}, {{0, 0, -127}, {0, 0, -127}, {0, 0, -127}}, {1, 0, 2}},
        {{0, 2, 1}, {{}, {}, {}}, {0, 2, 1}},
    };
    for (const auto& [given, normals, drawn] : cases) {
        auto mesh = triangle();
        mesh.indices = given;
        mesh.normals = normals;
        out.clear();
        ASSERT_TRUE(Builder::FillPolygonMesh(out, mesh));
        EXPECT_THAT(out.at(0).faces.indices, testing::ElementsAreArray(drawn));
    }
}

TEST_F(VectorMeshDataBuilderTest, AMeshIsRefusedUnlessEveryIndexNamesAVertex) {
    auto mesh = triangle();
    // There are no outline vertices, so index 0 is already out of range, whatever the faces hold.
    mesh.outlineIndices = {0, 0};
    EXPECT_THROW(Builder::FillPolygonMesh(out, mesh), std::out_of_range);
    mesh = triangle();
    // The mesh has 3 vertices, which makes 3 the first index that names none.
    mesh.indices[1] = 3;
    EXPECT_THROW(Builder::FillPolygonMesh(out, mesh), std::out_of_range);
    mesh.indices.clear();
    EXPECT_FALSE(Builder::FillPolygonMesh(out, mesh));
    // Neither the exceptions nor the empty mesh left a buffer behind.
    EXPECT_TRUE(out.empty());
}

TEST_F(VectorMeshDataBuilderTest, ABatchEndsBeforeItsOutlineOverflows) {
    auto mesh = triangle();
    mesh.outlineVertices.resize(2);
    mesh.outlineIndices.assign(30000, 1);
    // The faces add only 9 indices in all, so it is the outline that ends the batch: two meshes
    // make 60000 edge indices, and a third would make 90000.
    for (int i = 0; i < 3; ++i) {
        Builder::FillPolygonMesh(out, mesh);
    }
    const auto batches = pack();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].edges.indices.size(), 60000u);
}

TEST_F(VectorMeshDataBuilderTest, ABufferTooLargeForABatchIsLeftOutAndTheRestStillMerge) {
    // The middle buffer is one index above the limit for faces. The others meet it exactly, 30000
    // + 18000 = 48000, and share a batch although the dropped one stood between them.
    for (const std::size_t indexCount : {30000U, 48001U, 18000U}) {
        Buffer& buffer = out.emplace_back();
        buffer.faces.vertices.resize(3);
        buffer.faces.indices.assign(indexCount, 0);
    }
    const auto batches = pack();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].faces.indices.size(), 48000u);
}

TEST_F(VectorMeshDataBuilderTest, ABuildingTooLargeForSixteenBitsKeepsEveryWall) {
    constexpr int kPoints = 20000;
    auto tower = block();
    tower.points.clear();
    for (int i = 0; i < kPoints; ++i) {
        // The minus sign makes the ring clockwise, like block().
        const double angle = -2 * std::numbers::pi * i / kPoints;
        tower.points.emplace_back(9000 * std::cos(angle), 9000 * std::sin(angle));
    }
    tower.ringSizes = {kPoints};
    // The first point is not repeated, so the outline is open and has 19999 walls. With 4 vertices
    // each that is 79996, more than sixteen bits can number.
    tower.outlineRanges = {{0, kPoints}};
    Builder::FillExtrudedPolygon(out, tower);

    double roofArea = 0;
    std::size_t wallIndices = 0;
    std::size_t edgeIndices = 0;
    for (const Buffer& batch : pack()) {
        const auto& vertices = batch.faces.vertices;
        // The sum runs over the walls too, but they add nothing, as a wall has no area when seen
        // from above.
        roofArea += test::areaOfTriangles(batch.faces.indices,
                                          [&](auto i) { return vertices[i].position; });
        // Roof normals point straight up and wall normals lie flat, so z tells them apart.
        wallIndices += std::ranges::count_if(batch.faces.indices,
                                             [&](auto i) { return vertices[i].normal.z == 0; });
        edgeIndices += batch.edges.indices.size();
    }
    EXPECT_NEAR(roofArea / (std::numbers::pi * 9000 * 9000), 1, 1e-6);
    EXPECT_EQ(wallIndices, 6u * (kPoints - 1));
    // Only the lines along the top remain: each bend is 0.018 degrees, far too gentle for a corner
    // line.
    EXPECT_EQ(edgeIndices, 2u * (kPoints - 1));
}

/// What the packer is told to expect: nothing, so that it takes whole batches, or too little, so
/// that its rooms grow.
class MeshPackingWhileBuildingTest
    : public VectorMeshDataBuilderTest,
      public testing::WithParamInterface<std::optional<buffer::VectorMeshSize>> {};

INSTANTIATE_TEST_SUITE_P(
    Expectations, MeshPackingWhileBuildingTest,
    testing::Values(std::nullopt, buffer::VectorMeshSize{.faces = {1, 1}, .edges = {1, 1}},
                    buffer::VectorMeshSize{.faces = {2000, 3000}, .edges = {500, 700}}));

TEST_P(MeshPackingWhileBuildingTest, GivesTheBytesOfPackingAtTheEnd) {
    // Footprints of growing size, meshes whose outlines fill batches first, and a tower that is
    // split over several batches.
    auto tower = block();
    tower.points.clear();
    for (int i = 0; i < 12000; ++i) {
        const double angle = -2 * std::numbers::pi * i / 12000;
        // 11999 walls take 71994 indices, which is more than one batch holds.
        tower.points.emplace_back(900 * std::cos(angle), 900 * std::sin(angle));
    }
    tower.ringSizes = {12000};
    tower.outlineRanges = {{0, 12000}};
    auto outlined = triangle();
    outlined.outlineVertices.resize(3);
    // 13000 edge indices against 3 face indices, so the outline decides where these batches end.
    outlined.outlineIndices.assign(13000, 2);

    VectorMeshDataT<float> built{.stylesSet = data.stylesSet};
    auto& packer =
        built.packed.try_emplace("town", built.meshComponent, built.outlineComponent).first->second;
    if (GetParam()) packer.expect(*GetParam());
    Builder::Buffers pieces;
    // Fills each feature twice, once into pieces for the packer and once into out, so both routes
    // get the same buffers in the same order. A fill function passed by its bare name must not be
    // overloaded, or auto could not be deduced.
    const auto both = [&](auto fill, const auto& feature) {
        // Without this the packer would get the pieces of earlier features again.
        pieces.clear();
        fill(pieces, feature);
        fill(out, feature);
        for (const Buffer& piece : pieces) {
            packer.append(piece);
        }
    };
    for (int i = 0; i < 400; ++i) {
        auto footprint = block();
        for (auto& point : footprint.points) {
            point = point * static_cast<float>(1 + i % 7) + Vector2f(i, -i);
        }
        both(Builder::FillExtrudedPolygon, footprint);
        if (i % 20 == 3) both(Builder::FillPolygonMesh, outlined);
        // Halfway through, so the tower meets a batch that is partly filled and is followed by
        // more small features.
        if (i == 200) both(Builder::FillExtrudedPolygon, tower);
    }

    const auto atTheEnd = Builder::BuildVectorMeshData(data);
    const auto whileBuilding = Builder::BuildVectorMeshData(built);
    const auto& expected = atTheEnd->meshes.at("town");
    const auto& actual = whileBuilding->meshes.at("town");
    // Guards against a comparison that never crosses from one batch to the next.
    ASSERT_GE(expected.size(), 4u);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        for (const auto part : {&VectorMeshData::mesh, &VectorMeshData::outline}) {
            // The unary star binds tighter than .*, so the batch is dereferenced first and part
            // then picks its mesh or outline.
            const serialization::xgm::BufferSet& want = *expected[i].*part;
            const serialization::xgm::BufferSet& got = *actual[i].*part;
            EXPECT_EQ(got.vertexCount, want.vertexCount);
            EXPECT_EQ(got.indexCount, want.indexCount);
            EXPECT_TRUE(std::ranges::equal(got.vertices->bytes(), want.vertices->bytes()));
            EXPECT_TRUE(std::ranges::equal(got.indices->bytes(), want.indices->bytes()));
            EXPECT_EQ(got.renderables.at(0).indexLength, want.renderables.at(0).indexLength);
            EXPECT_EQ(got.vertices->getCapacity(), got.vertices->getLength());
        }
    }
}

}  // namespace
}  // namespace zarvo::geometry::builder
