/*
 * Checks how a line's points become a triangle strip of vertices and indices, with its caps and
 * joins. MakeTesselatedLine first gives the points their directions and distances, then
 * MakeVertices appends to the buffers according to the style and to the isStart and isEnd flags.
 * GetSize, GetMaxSize and GetFittingPoints foretell the amount, and the tests hold them against
 * what MakeVertices really adds.
 */
#include <gmock/gmock.h>

#include "tests/support/TestStyles.h"
#include "zarvo/geometry/buffer/DFBuffer.h"
#include "zarvo/geometry/factory/StyleFactory.h"
#include "zarvo/geometry/line/processing/DfPolylineBuffering.h"

namespace zarvo::geometry::line::processing {
namespace {

using Buffer = buffer::DFBufferT<float>;
using Buffering = DfPolylineBufferingT<float>;
using Line = TesselatedLineT<float>;
using Points = std::vector<Vector2f>;
using testing::ElementsAre;

const Points kSegment{{0, 0}, {10, 0}};
const Points kBend{{0, 0}, {10, 0}, {10, 10}};

// The buffer is passed in and returned by value, so a result can be handed back to add a second
// line behind the first.
Buffer buffered(const Points& points, const style::StyleData& look, bool hasEnds = true,
                Buffer buffer = {}) {
    const auto style = test::makeStyle(look);
    // The line holds only a raw pointer to its style, so the owner above has to live until the
    // vertices are made.
    Line line{.style = style.get(), .isStart = hasEnds, .isEnd = hasEnds};
    Line::MakeTesselatedLine(line, 0, 1, 0, points);
    Buffering::MakeVertices({buffer.vertices, buffer.indices}, line);
    return buffer;
}

/// Where the shader puts the vertices from `first` on, relative to their points, in half widths.
void expectOffsets(const Buffer& buffer, std::size_t first, const Points& offsets) {
    for (const Vector2f& expected : offsets) {
        const auto& vertex = buffer.vertices.at(first++);
        // Normals store 16384 for one, and a_line.x stretches them: (0, -16384) with a factor of 1
        // is the offset (0, -1). The message prints first - 1 because the index has already moved
        // on.
        EXPECT_NEAR(vertex.a_normal.x / 16384.0 * vertex.a_line.x, expected.x, 1e-3) << first - 1;
        EXPECT_NEAR(vertex.a_normal.y / 16384.0 * vertex.a_line.x, expected.y, 1e-3) << first - 1;
    }
}

std::string capsOf(const Buffer& buffer) {
    std::string caps;
    // One letter for each vertex, chosen by a_line.w alone, so a string shows both the number and
    // the order of cap and body vertices.
    for (const auto& vertex : buffer.vertices) {
        caps += vertex.a_line.w == 0 ? 'r' : 's';
    }
    return caps;
}

TEST(TesselatedLine, RunsDistancesAndDirectionsAlongThePoints) {
    Line line;
    Line::MakeTesselatedLine(line, 10, 2, 5, Points{{0, 0}, {3, 4}, {3, 4}, {3, 5}});

    // A point takes the direction of the segment that arrives at it, and the first takes that of
    // the segment it starts. A repeated point gets (0, 0) instead of a division by zero. Distances
    // start at 10 and count double: 10 + 5 * 2 = 20, then 20 + 1 * 2 = 22.
    const Points directions{{0.6f, 0.8f}, {0.6f, 0.8f}, {0, 0}, {0, 1}};
    const float distances[]{10, 20, 20, 22};
    ASSERT_EQ(line.points.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(line.points[i].direction, directions[i]);
        EXPECT_EQ(line.points[i].distance, distances[i]);
        EXPECT_EQ(line.points[i].width, 5);
    }
    EXPECT_THROW(Line::MakeTesselatedLine(line, 0, 1, 0, Points(1)), std::out_of_range);
}

TEST(DfPolylineBuffering, RoundCapsExtendTheStripAtBothEnds) {
    const Buffer buffer = buffered(kSegment, {.cap = 0});

    // Four pairs of vertices make three quads of six indices. The outer pairs lie one half width
    // beyond the ends, which leaves room for the round caps.
    EXPECT_THAT(buffer.indices, ElementsAre(0, 3, 1, 0, 2, 3, 2, 5, 3, 2, 4, 5, 4, 7, 5, 4, 6, 7));
    expectOffsets(buffer, 0,
                  {{-1, -1}, {-1, 1}, {0, -1}, {0, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 1}});

    const auto& vertex = buffer.vertices[4];
    EXPECT_EQ(vertex.a_position, Vector4f(10, 0, 0, 0));
    EXPECT_EQ(vertex.a_normal, Vector2s(0, -16384));
    EXPECT_EQ(vertex.a_uv, Vector2s(16384 / 64, 16384 * 3 / 8));  // texel (0, 1) of 32 x 4
    EXPECT_EQ(vertex.a_line, Vector4f(1, 10, 0, 0));
    EXPECT_EQ(vertex.a_flag.ySide, YDir::Clockwise);
}

TEST(DfPolylineBuffering, TheCapCodeShapesTheTrueEndsOfSolidLines) {
    const struct {
        style::StyleData look;
        bool hasEnds;
        std::string caps;
        std::size_t indexCount;
    } cases[]{
        {{.cap = 0}, false, "rrrr", 6},
        {{.cap = 1}, true, "ssssrrssss", 18},
        {{.cap = 2}, true, "rrrr", 6},
        {{.cap = 3}, true, "ssssrrssssssssssss", 36},
        {{.cap = 4}, true, "ssssrrrssssrsrssss", 36},
        {{.cap = 5}, true, "ssssrr", 12},
        {{.cap = 1, .dashId = 1}, true, "rrrr", 6},
    };
    for (const auto& [look, hasEnds, caps, indexCount] : cases) {
        const Buffer buffer = buffered(kSegment, look, hasEnds);
        EXPECT_EQ(capsOf(buffer), caps) << int{look.cap};
        EXPECT_EQ(buffer.indices.size(), indexCount) << int{look.cap};
    }
}

TEST(DfPolylineBuffering, AnArrowReachesTwoHalfWidthsAheadAndAside) {
    const Buffer buffer = buffered(kBend, {.cap = 3});
    // The line ends upwards in y, so the tip is (0, 2) and the wings reach x = -2 and x = 2. The
    // arrow takes the vertices from 12 on, after the cap, the body and the join.
    expectOffsets(buffer, 12, {{-2, -1}, {-1, 0.5}, {0, 0}, {0, 0}, {0, 1}, {0, 2}});
    expectOffsets(buffer, 18, {{1, 0.5}, {2, -1}, {1, 0}, {-1, 0}, {1, 0.5}, {-1, 0.5}});

    // Nothing is larger than a line that bends everywhere and ends in an arrow.
    EXPECT_EQ(buffer.vertices.size(), Buffering::GetMaxSize(3).vertexCount);
    EXPECT_EQ(buffer.indices.size(), Buffering::GetMaxSize(3).indexCount);
}

TEST(DfPolylineBuffering, SolidJoinsProlongTheArrivingSegmentAndDashedOnesTheLeaving) {
    const Buffer solid = buffered(kBend, {}, false);
    // The arriving segment runs on for one half width past the corner, to the pair 4 and 5, and
    // fills the outer gap. The leaving segment starts afresh with the pair 6 and 7, and no
    // triangle links the two pairs.
    EXPECT_THAT(solid.indices, ElementsAre(0, 3, 1, 0, 2, 3, 2, 5, 3, 2, 4, 5, 6, 9, 7, 6, 8, 9));
    expectOffsets(solid, 4, {{1, -1}, {1, 1}, {1, 0}, {-1, 0}});

    const Buffer dashed = buffered(kBend, {.dashId = 1});
    // Here the extra pair belongs to the leaving segment: it lies behind the corner and is linked
    // to 6 and 7, but not to 2 and 3.
    EXPECT_THAT(dashed.indices, ElementsAre(0, 3, 1, 0, 2, 3, 4, 7, 5, 4, 6, 7, 6, 9, 7, 6, 8, 9));
    expectOffsets(dashed, 4, {{0.707f, -0.707f}, {-0.707f, -0.707f}, {1, 0}, {-1, 0}});
    EXPECT_EQ(dashed.vertices[0].a_flag.dashType, DashType::Dashed);

    // A rise of 4 in 100, about 2.3 degrees, needs no join and leaves three pairs. A rise of 5,
    // about 2.9 degrees, adds the two pairs of a join.
    EXPECT_EQ(buffered({{0, 0}, {100, 0}, {200, 4}}, {}, false).vertices.size(), 6u);
    EXPECT_EQ(buffered({{0, 0}, {100, 0}, {200, 5}}, {}, false).vertices.size(), 10u);
}

TEST(DfPolylineBuffering, LinesInOneListStaySeparateStrips) {
    const Buffer both = buffered(kSegment, {}, false, buffered(kSegment, {}, false));
    // The second line's indices start at 4, the number of vertices already there, and no quad
    // bridges 2, 3 and 4, 5.
    EXPECT_THAT(both.indices, ElementsAre(0, 3, 1, 0, 2, 3, 4, 7, 5, 4, 6, 7));
}

TEST(DfPolylineBuffering, CountsExactlyWhatALineAdds) {
    // Straight, turning (a join), turning too little for a join, and a repeated point.
    const Points shapes[]{kSegment,
                          kBend,
                          {{0, 0}, {10, 0}, {20, 0}, {30, 0}},
                          {{0, 0}, {100, 0}, {200, 4}, {200, 50}},
                          {{0, 0}, {10, 0}, {10, 0}, {20, 0}}};
    const style::StyleData looks[]{{.cap = 0}, {.cap = 1}, {.cap = 2},   {.cap = 3},
                                   {.cap = 4}, {.cap = 5}, {.dashId = 1}};
    for (const Points& points : shapes) {
        for (const auto& look : looks) {
            for (const bool hasEnds : {false, true}) {
                const auto style = test::makeStyle(look);
                // Exactly one of the two ends is a true one, so a cap counted at the wrong end
                // shows up as a difference.
                Line line{.style = style.get(), .isStart = hasEnds, .isEnd = !hasEnds};
                Line::MakeTesselatedLine(line, 0, 1, 0, points);
                Buffer buffer;
                Buffering::MakeVertices({buffer.vertices, buffer.indices}, line);
                const auto size = Buffering::GetSize(line);
                SCOPED_TRACE(testing::Message()
                             << points.size() << " points, cap " << int{look.cap} << ", dash "
                             << look.dashId << ", starts " << hasEnds);
                EXPECT_EQ(size.vertexCount, buffer.vertices.size());
                EXPECT_EQ(size.indexCount, buffer.indices.size());
            }
        }
    }
}

TEST(DfPolylineBuffering, ALineCutWhereItFillsARoomJoinsItsRestWithTheSamePair) {
    const auto style = test::makeStyle({.cap = 3});
    // Turns at every point.
    Points zigzag;
    for (int i = 0; i < 40; ++i)
        zigzag.emplace_back(i * 10.0f, (i / 2 % 2) * 10.0f);
    Line line{.style = style.get(), .isStart = true, .isEnd = true};
    Line::MakeTesselatedLine(line, 0, 1, 0, zigzag);
    // The head keeps the first points and ends halfway to the next one. isEnd stays false, so the
    // cut gets no arrow.
    const auto headOf = [&](std::size_t kept) {
        Line head{.style = line.style, .isStart = true};
        head.points.assign(line.points.begin(), line.points.begin() + kept);
        head.points.push_back(
            TesselatedPointT<float>::Halfway(line.points[kept - 1], line.points[kept]));
        return head;
    };

    for (const std::size_t room : {6u, 7u, 31u, 50u, 51u, 52u, 100u}) {
        SCOPED_TRACE(room);
        const std::size_t kept = Buffering::GetFittingPoints(line, room);
        ASSERT_GE(kept, 1u);
        ASSERT_LT(kept + 1, line.points.size());
        const Line head = headOf(kept);
        EXPECT_LE(Buffering::GetSize(head).vertexCount, room);
        // One more point would overflow the room, so the number found is the largest that fits.
        EXPECT_GT(Buffering::GetSize(headOf(kept + 1)).vertexCount, room);

        Line rest{.style = line.style, .isEnd = true};
        // The rest starts at the last kept point, which is at once replaced by the halfway point.
        // Both parts then share that point, with its position, direction and distance, and their
        // edges meet without a gap.
        rest.points.assign(line.points.begin() + kept - 1, line.points.end());
        rest.points.front() = head.points.back();
        Buffer first;
        Buffer second;
        Buffering::MakeVertices({first.vertices, first.indices}, head);
        Buffering::MakeVertices({second.vertices, second.indices}, rest);
        for (std::size_t i = 0; i < 2; ++i) {
            const auto& ending = first.vertices[first.vertices.size() - 2 + i];
            const auto& starting = second.vertices[i];
            EXPECT_EQ(ending.a_position, starting.a_position);
            EXPECT_EQ(ending.a_normal, starting.a_normal);
            EXPECT_EQ(ending.a_line, starting.a_line);
        }
        // The cut lies at the mean distance: between points at 0 and 10 it would be 5.
        EXPECT_EQ(second.vertices[0].a_line.y,
                  (line.points[kept - 1].distance + line.points[kept].distance) / 2);
    }
    // The smallest piece needs six vertices, as the first room above shows, so with five nothing
    // fits and the result is 0.
    EXPECT_EQ(Buffering::GetFittingPoints(line, 5), 0u);
}

TEST(DfPolylineBuffering, AnInvisibleStyleAddsNothing) {
    // The colour has no alpha, and the line is skipped before anything reaches the buffer.
    const auto style = factory::StyleFactory::CreatePalleteStyle({.color = image::Color(0u)});
    Line line{.style = style.get()};
    Line::MakeTesselatedLine(line, 0, 1, 0, kSegment);

    Buffer buffer;
    Buffering::MakeVertices({buffer.vertices, buffer.indices}, line);
    EXPECT_EQ(buffer.byteSize(), 0u);
}

}  // namespace
}  // namespace zarvo::geometry::line::processing
