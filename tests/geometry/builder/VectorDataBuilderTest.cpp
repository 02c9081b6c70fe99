/*
 * Exercises how styled polylines and polygons become triangle buffers and how those buffers are
 * packed into batches with sixteen-bit indices. Some tests look straight at the buffers the fill
 * functions append; others leave them in data under "road", where pack() builds the batches and
 * unpacks them again for checking. The last test sends the same features down two routes, through
 * buffers packed at the end and through a packer fed along the way, and expects equal bytes. Order
 * matters on both routes, since the strokes of a round go in before its bodies.
 */
#include <cmath>
#include <numbers>
#include <optional>

#include <gmock/gmock.h>

#include "tests/geometry/PackedGeometry.h"
#include "tests/support/TestStyles.h"
#include "zarvo/geometry/builder/VectorDataBuilder.h"

namespace zarvo::geometry::builder {
namespace {

using Builder = VectorDataBuilder<float>;
using Buffer = buffer::DFBufferT<float>;
using Vertex = buffer::DFVertexT<float>;
using line::processing::LineType;
using testing::ElementsAre;

class VectorDataBuilderTest : public testing::Test {
protected:
    // Building uses up the buffers in data: the overflow test calls this several times on one
    // fixture, and its expected sizes hold only if the earlier buffers are gone. operator[] gives
    // an empty list where no batch was made under the key.
    std::vector<Buffer> pack() {
        const auto shapeData = Builder::BuildVectorData(data);
        std::vector<Buffer> batches;
        for (const auto& batch : shapeData->vectorData["road"]) {
            batches.push_back(test::unpack<Vertex>(batch->bufferSet));
        }
        return batches;
    }

    // Blank vertices and zero indices are enough, as only the counts decide where a batch ends.
    // The result is the index count of each batch in order, so a buffer that was left out shows up
    // only as a missing amount.
    std::vector<std::size_t> batchSizesOf(const std::vector<buffer::GeometrySize>& sizes) {
        for (const auto& [vertexCount, indexCount] : sizes) {
            data.buffers["road"].push_back(
                {std::vector<Vertex>(vertexCount), std::vector<std::uint16_t>(indexCount)});
        }
        std::vector<std::size_t> indexCounts;
        for (const Buffer& batch : pack()) {
            indexCounts.push_back(batch.indices.size());
        }
        return indexCounts;
    }

    // Declared ahead of plain, cased and data, which read it: members are initialised in the order
    // of their declaration. The palette carries the same name, "road", as the key the buffers are
    // filed under.
    const std::shared_ptr<style::IStyles> styles =
        test::makePalette("road", {{.size = 4}, {.size = 4, .strokeSize = 1}});
    const std::shared_ptr<style::IStyle> plain = styles->getStyle(0);
    const std::shared_ptr<style::IStyle> cased = styles->getStyle(1);
    VectorDataT<float> data{.stylesSet = test::makeStylesSet("base", {styles})};
    // Kept apart so that the strokes of many lines can be placed ahead of all their bodies.
    Builder::Buffers strokes;
    Builder::Buffers bodies;
};

TEST_F(VectorDataBuilderTest, ACasedLineIsBufferedOncePerPass) {
    const std::vector<Vector2f> points{{0, 0}, {5, 0}};
    // One point makes no line: the call returns false and, as the sizes below show, adds to
    // neither list.
    EXPECT_FALSE(Builder::FillPolyline(strokes, bodies, {.points = {{0, 0}}, .style = cased}));
    EXPECT_TRUE(Builder::FillPolyline(strokes, bodies, {.points = points, .style = plain}));
    EXPECT_TRUE(Builder::FillPolyline(strokes, bodies,
                                      {.points = points, .style = cased, .capEnds = CapEnds::End}));

    ASSERT_EQ(strokes.size(), 1u);
    // bodies[0] is the plain line and bodies[1] the cased one, which alone has a stroke as well.
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(strokes[0].indices, bodies[1].indices);
    // Two points with a vertex on either side give 4, and the cap at the end adds 2, of which
    // vertex 5 is the last.
    ASSERT_EQ(strokes[0].vertices.size(), 6u);
    EXPECT_EQ(strokes[0].vertices[5].a_flag.xSide, line::processing::XDir::Extended);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(strokes[0].vertices[i].a_flag.lineType, LineType::Stroke);
        EXPECT_EQ(bodies[1].vertices[i].a_flag.lineType, LineType::Body);
    }
}

TEST_F(VectorDataBuilderTest, APolygonIsItsFillAndThenOneBufferOfOutlines) {
    PolygonDataT<float> polygon{.points = {{0, 0}, {4, 0}, {4, 4}, {0, 4}},
                                .ringSizes = {4},
                                .outlineRanges = {{0, 2}, {1, 1}, {4, 0}, {2, 2}},
                                .style = cased};
    ASSERT_EQ(Builder::FillPolygon(strokes, polygon), FillResult::Filled);

    ASSERT_EQ(strokes.size(), 2u);
    const Vertex& fill = strokes[0].vertices[2];
    EXPECT_EQ(fill.a_position, Vector4f(4, 4, 0, 0));
    EXPECT_EQ(fill.a_line, Vector4f(0, 0, 1, 0));
    EXPECT_EQ(fill.a_flag.lineType, LineType::Body);
    // The ranges {1, 1} and {4, 0} have too few points to draw. The other two are open lines of
    // two points with a cap at both ends, so each gives 4 + 2 + 2 = 8 vertices.
    ASSERT_EQ(strokes[1].vertices.size(), 16u);
    // Equals half of the strokeSize of 1, not half of the size of 4.
    EXPECT_EQ(strokes[1].vertices[2].a_line.x, 0.5f);
    EXPECT_EQ(strokes[1].vertices[2].a_flag.lineType, LineType::Stroke);

    // 65535 + 3 is 65538, which cut to sixteen bits would be 2 and seem to fit the 4 points. The
    // end of a range must be worked out in a wider type for this to be refused.
    polygon.outlineRanges = {{65535, 3}};
    EXPECT_THROW(Builder::FillPolygon(strokes, polygon), std::out_of_range);
    // Four equal points enclose nothing. The bad range is still set, so getting NoArea and no
    // exception shows that the area is judged before the outline ranges.
    polygon.points.assign(4, {});
    EXPECT_EQ(Builder::FillPolygon(bodies, polygon), FillResult::NoArea);
    EXPECT_TRUE(bodies.empty());
}

TEST_F(VectorDataBuilderTest, BatchesEndBeforeIndicesOrVerticesOverflow) {
    // 30000 + 20000 would pass the limit of 48000 indices, so a second batch starts and takes
    // 20000 + 10000.
    EXPECT_THAT(batchSizesOf({{3, 30000}, {3, 20000}, {3, 10000}}), ElementsAre(30000, 30000));
    // A batch may hold exactly 48000 indices, and an empty buffer between two full ones adds no
    // batch of its own.
    EXPECT_THAT(batchSizesOf({{3, 48000}, {0, 0}, {3, 48000}}), ElementsAre(48000, 48000));
    // 65000 + 534 = 65534 vertices still fit together; one more does not, although there are only
    // 9 indices in all.
    EXPECT_THAT(batchSizesOf({{65000, 3}, {534, 3}, {1, 3}}), ElementsAre(6, 3));
    EXPECT_THAT(batchSizesOf({{0, 0}}), ElementsAre());
    // A buffer that is too large by itself, with 48001 indices or 65535 vertices, is dropped, and
    // its neighbours still merge to 30 + 12.
    EXPECT_THAT(batchSizesOf({{3, 30}, {3, 48001}, {65535, 3}, {3, 12}}), ElementsAre(42));
}

TEST_F(VectorDataBuilderTest, PackingRenumbersIndicesAndAttachesThePalette) {
    data.buffers["road"] = {{std::vector<Vertex>(4), {0, 3, 1}},
                            {std::vector<Vertex>(6), {5, 0, 2}}};
    // Copied, because a reference into the temporary shape data would dangle after this statement.
    const auto batch = Builder::BuildVectorData(data)->vectorData.at("road").at(0);

    // The second buffer starts after 4 vertices, so its 5, 0, 2 become 9, 4, 6.
    EXPECT_THAT(test::unpack<Vertex>(batch->bufferSet).indices, ElementsAre(0, 3, 1, 9, 4, 6));
    const auto& range = batch->bufferSet.renderables.at(0);
    EXPECT_EQ(range.styles, styles.get());
    EXPECT_EQ(static_cast<int>(range.parameters.at(0).type), 2004);
    EXPECT_EQ(range.parameters[0].value, Vector4f(1.0f / 64, 1.0f / 4, 0, 1));
}

TEST_F(VectorDataBuilderTest, ALongLineIsCutWithoutGapsCapsOrLostJoins) {
    constexpr int kPoints = 20000;
    // Each step is (3, 4) or (3, -4) and so exactly 5 long. The whole line measures 5 * 19999 =
    // 99995, which a float holds exactly, so the length at the end can be compared without a
    // tolerance.
    PolylineDataT<float> zigzag{.style = plain, .capEnds = CapEnds::Both};
    for (int i = 0; i < kPoints; ++i) {
        zigzag.points.emplace_back(3 * i, 4 * (i % 2));
    }
    // A plain line has no stroke, so filing the bodies under "road" brings the whole line into
    // pack().
    Builder::FillPolyline(strokes, data.buffers["road"], zigzag);

    const std::vector<Buffer> batches = pack();
    ASSERT_GT(batches.size(), 1u);
    std::size_t corners = 0;
    for (std::size_t i = 0; i < batches.size(); ++i) {
        corners += std::ranges::count_if(batches[i].vertices, [](const Vertex& vertex) {
            return vertex.a_flag.xSide == line::processing::XDir::Extended;
        });
        if (i == 0) continue;
        // A batch that continues the line repeats the cross-section where the last one stopped, so
        // its vertex 1 equals the last vertex before the cut. A difference in a_line would mean
        // that the running length had jumped.
        const Vertex& before = batches[i - 1].vertices.back();
        const Vertex& after = batches[i].vertices[1];
        EXPECT_EQ(before.a_position, after.a_position);
        EXPECT_EQ(before.a_normal, after.a_normal);
        EXPECT_EQ(before.a_line, after.a_line);
    }
    // A cap added at a cut would raise the count by 2, and a join lost there would lower it by 2.
    EXPECT_EQ(corners, 2u * kPoints);  // a join or a cap at every point, and nowhere else
    EXPECT_EQ(batches.back().vertices.back().a_line.y, 5 * (kPoints - 1));
}

TEST_F(VectorDataBuilderTest, AHugePolygonKeepsAllOfItsFillAndOutline) {
    constexpr int kPoints = 30000;
    PolygonDataT<float> gear{
        .ringSizes = {kPoints}, .outlineRanges = {{0, kPoints}}, .style = cased};
    const double step = 2 * std::numbers::pi / kPoints;
    for (int i = 0; i < kPoints; ++i) {
        // Every second point is a dent, so the ring is concave. Its fill takes 29998 triangles, or
        // 89994 indices, and cannot fit in one batch.
        const double radius = i % 2 ? 10000 : 10010;
        gear.points.emplace_back(radius * std::cos(i * step), radius * std::sin(i * step));
    }
    Builder::FillPolygon(data.buffers["road"], gear);

    double area = 0;
    std::size_t outlineCorners = 0;
    for (const Buffer& batch : pack()) {
        // Outline triangles have no area until the shader widens them.
        area += test::areaOfTriangles(batch.indices,
                                      [&](auto i) { return batch.vertices[i].a_position; });
        outlineCorners += std::ranges::count_if(batch.vertices, [](const Vertex& vertex) {
            return vertex.a_flag.xSide == line::processing::XDir::Extended;
        });
    }
    // Seen from the centre, the gear is 30000 triangles with sides of 10000 and 10010 and the
    // angle step between them. Dividing by their area makes the tolerance a relative one.
    EXPECT_NEAR(area / (kPoints * 10000.0 * 10010 * std::sin(step) / 2), 1, 1e-6);
    EXPECT_EQ(outlineCorners, 2u * kPoints);
}

/// What the packer is told to expect: nothing, so that it takes whole batches, or too little, so
/// that its room grows, with cased lines packed again from a room that has grown.
class LinePackingWhileBuildingTest
    : public VectorDataBuilderTest,
      public testing::WithParamInterface<std::optional<buffer::GeometrySize>> {};

INSTANTIATE_TEST_SUITE_P(Expectations, LinePackingWhileBuildingTest,
                         testing::Values(std::nullopt, buffer::GeometrySize{1, 1},
                                         buffer::GeometrySize{3000, 5000}));

TEST_P(LinePackingWhileBuildingTest, GivesTheBytesOfPackingAtTheEnd) {
    // Areas, lines with and without casing, and lines long enough to be cut, over several batches.
    std::vector<PolylineDataT<float>> lines;
    for (int i = 0; i < 300; ++i) {
        PolylineDataT<float> line{.style = i % 3 ? cased : plain,
                                  .capEnds = static_cast<CapEnds>(i % 4)};
        const int pointCount = i % 50 == 7 ? 6000 : 2 + i % 40;
        for (int k = 0; k < pointCount; ++k) {
            line.points.emplace_back(3 * k + i, 4 * (k % 2) + 7 * (k % 3) - i);
        }
        lines.push_back(std::move(line));
    }
    const PolygonDataT<float> square{.points = {{0, 0}, {90, 0}, {90, 90}, {0, 90}, {0, 0}},
                                     .ringSizes = {5},
                                     .outlineRanges = {{0, 5}},
                                     .style = cased};

    VectorDataT<float> built{.stylesSet = data.stylesSet};
    // Refers to the entry inside built, so whatever is appended here is what
    // BuildVectorData(built) finds later.
    Builder::Packer& packer = built.packed.try_emplace("road", built.vertexComponent).first->second;
    if (GetParam()) packer.expect(*GetParam());
    Builder::PendingBodies pending;
    Buffer piece;
    std::size_t builtBytes = 0;
    std::size_t lineBytes = 0;
    // The second round puts an area after the first round's bodies. It also needs pending to be
    // empty again by then, as leftovers would be written twice and spoil the comparison.
    for (int round = 0; round < 2; ++round) {
        Builder::Buffers areas;
        Builder::FillPolygon(areas, square);
        Builder::FillPolygon(data.buffers["road"], square);
        for (const Buffer& area : areas) {
            packer.append(area);
        }
        // Taken after the area went in, so that the byte sum below covers lines only.
        const std::size_t firstLine = data.buffers["road"].size();
        for (const auto& line : lines) {
            // The returned size includes bodies that still wait in pending, since the total must
            // match lineBytes, which counts strokes and bodies.
            builtBytes += Builder::FillPolyline(packer, pending, piece, line);
            // Strokes go straight into "road" while bodies are set aside, the same order as on the
            // packer's route.
            Builder::FillPolyline(data.buffers["road"], bodies, line);
        }
        Builder::AppendBodies(packer, pending);
        // The exchange leaves bodies empty; otherwise the next round would append the first
        // round's bodies again.
        Builder::AppendBodies(data.buffers["road"], std::exchange(bodies, {}));
        for (std::size_t i = firstLine; i < data.buffers["road"].size(); ++i) {
            lineBytes += data.buffers["road"][i].byteSize();
        }
    }
    EXPECT_EQ(builtBytes, lineBytes);

    const auto atTheEnd = Builder::BuildVectorData(data);
    const auto whileBuilding = Builder::BuildVectorData(built);
    const auto& packedAtTheEnd = atTheEnd->vectorData.at("road");
    const auto& packedWhileBuilding = whileBuilding->vectorData.at("road");
    // Several batches are needed for the comparison to cover the places where one ends and the
    // next begins.
    ASSERT_GT(packedAtTheEnd.size(), 2u);
    ASSERT_EQ(packedWhileBuilding.size(), packedAtTheEnd.size());
    for (std::size_t i = 0; i < packedAtTheEnd.size(); ++i) {
        const serialization::xgm::BufferSet& expected = packedAtTheEnd[i]->bufferSet;
        const serialization::xgm::BufferSet& actual = packedWhileBuilding[i]->bufferSet;
        EXPECT_EQ(actual.vertexCount, expected.vertexCount);
        EXPECT_EQ(actual.indexCount, expected.indexCount);
        EXPECT_TRUE(std::ranges::equal(actual.vertices->bytes(), expected.vertices->bytes()));
        EXPECT_TRUE(std::ranges::equal(actual.indices->bytes(), expected.indices->bytes()));
        EXPECT_EQ(actual.renderables.at(0).indexLength, expected.renderables.at(0).indexLength);
        // A batch is kept in the room it was written in, cut down to what it holds.
        EXPECT_EQ(actual.vertices->getCapacity(), actual.vertices->getLength());
        EXPECT_EQ(actual.indices->getCapacity(), actual.indices->getLength());
    }
}

}  // namespace
}  // namespace zarvo::geometry::builder
