/*
 * Checks the meshes that two makers build from tesselated lines: PolylineToSDF draws casings and
 * bodies, PatternToP3T2 places quads of repeated images along the line. Lines from lineOf go into
 * makeVertices, and the tests read back the vertices, the 16-bit indices and the pieces, which are
 * the runs of both that one mesh can name. Indices start again with each piece, so they mean
 * something only together with its firstVertex and firstIndex. The expected numbers follow from
 * the line's length, its style and the 65,536 vertices that such an index can tell apart. A maker
 * that is used again replaces what it held.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "tests/geometry/line/route/RouteFrames.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestStyles.h"
#include "zarvo/base/container/ByteArray.h"
#include "zarvo/geometry/factory/StyleFactory.h"
#include "zarvo/geometry/line/renderable/PatternToP3T2.h"
#include "zarvo/geometry/line/renderable/PolylineToSDF.h"
#include "zarvo/geometry/style/IStyles.h"
#include "zarvo/geometry/style/pattern/IPattern.h"
#include "zarvo/image/ImageData.h"

namespace zarvo::geometry::line::renderable {
namespace {

using factory::StyleFactory;
using Line = TesselatedLineT<float>;
using Points = std::vector<Vector2f>;

// Gives each point the length and unit direction of the segment that ends there. For (0, 0), (15,
// 0), (15, 30) the second point gets 15 and (1, 0), the third 30 and (0, 1). The style is a bare
// pointer, so the palette has to outlive the line.
Line lineOf(const Points& points, const style::IStyle* style) {
    Line line{.style = style, .isStart = true, .isEnd = true};
    for (std::size_t i = 0; i < points.size(); ++i) {
        TesselatedPointT<float> point{.position = points[i]};
        if (i > 0) {
            Vector2f direction = points[i] - points[i - 1];
            // normalize() changes the direction in place and returns the length it had, so the
            // direction can be stored only after this call.
            point.distance = static_cast<float>(direction.normalize());
            point.direction = direction;
        } else if (points.size() > 1) {
            // No segment ends at the first point, so it takes the direction of the one that leaves
            // it and its distance stays at the default. A line of a single point keeps both
            // defaults.
            point.direction = (points[1] - points[0]).normalizedCopy();
        }
        line.points.push_back(point);
    }
    return line;
}

template <class Vertex>
void expectIndicesNameVertices(const std::vector<Vertex>& vertices,
                               const std::vector<std::uint16_t>& indices) {
    // A failed ASSERT leaves this helper only; the test that called it runs on.
    ASSERT_FALSE(vertices.empty());
    // The largest 16-bit index is 65,535, so one mesh names at most 65,536 vertices.
    EXPECT_LE(vertices.size(), 65536u);
    EXPECT_LT(*std::ranges::max_element(indices), vertices.size());
}

// The lines are 8 wide and lie 5 apart, so they overlap, and a casing drawn after the other line's
// body would cover part of it. Hence the vertices have to fall into two runs, casings first.
TEST(PolylineToSDF, DrawsEveryCasingBeforeAnyBody) {
    const auto palette = zarvo::test::makePalette(
        "route", {{.size = 8, .strokeSize = 2, .strokeColor = image::Color(0xFF0000FF)}});
    const std::vector lines{lineOf({{0, 0}, {10, 0}}, palette->getStyle(0).get()),
                            lineOf({{0, 5}, {10, 5}}, palette->getStyle(0).get())};
    PolylineToSDF maker;
    maker.makeVertices(lines, 2);
    const auto& vertices = maker.getVertices();
    ASSERT_EQ(maker.getVertexCount(), vertices.size());
    const auto firstBody = std::ranges::find_if(vertices, [](const auto& vertex) {
        return vertex.a_flag.lineType == processing::LineType::Body;
    });
    ASSERT_NE(firstBody, vertices.end());
    // A body at the very front would mean that no casing was made, and the check of the order
    // would prove nothing.
    EXPECT_NE(firstBody, vertices.begin());
    EXPECT_TRUE(std::all_of(firstBody, vertices.end(), [](const auto& vertex) {
        return vertex.a_flag.lineType == processing::LineType::Body;
    }));

    ASSERT_EQ(maker.getPieces().size(), 1u);
    // The arrays get 44 bytes a vertex and 2 an index, and their lengths have to be the same once
    // the only piece is written.
    base::container::ByteArray vertexBytes(maker.getVertexCount() * 44);
    base::container::ByteArray indexBytes(maker.getIndexCount() * 2);
    maker.fillVertices(maker.getPieces().front(), vertexBytes, indexBytes);
    EXPECT_EQ(vertexBytes.getLength(), maker.getVertexCount() * 44);
    EXPECT_EQ(indexBytes.getLength(), maker.getIndexCount() * 2);
}

using LineType = processing::LineType;

/// The triangles of each piece, with the vertices that they name, in drawing order.
std::vector<std::array<buffer::DFVertexT<float>, 3>> trianglesOf(const PolylineToSDF& maker) {
    std::vector<std::array<buffer::DFVertexT<float>, 3>> triangles;
    for (const auto& piece : maker.getPieces()) {
        EXPECT_LE(piece.vertexCount, 65536u);
        for (std::uint32_t i = 0; i < piece.indexCount; i += 3) {
            auto& triangle = triangles.emplace_back();
            for (std::uint32_t corner = 0; corner < 3; ++corner) {
                // Indices are relative to the piece: index 3 in a piece whose firstVertex is
                // 65,000 names vertex 65,003.
                const std::uint16_t index = maker.getIndices()[piece.firstIndex + i + corner];
                EXPECT_LT(index, piece.vertexCount);
                triangle[corner] = maker.getVertices()[piece.firstVertex + index];
            }
        }
    }
    return triangles;
}

// A layer takes two vertices a point and four more, 2 × 12,000 + 4 = 24,004, and has two triangles
// fewer than vertices, 24,002 × 3 = 72,006 indices. Look 0 has a stroke, so its casing and body
// double both numbers; look 1 is a body alone. Even 48,008 vertices stay below 65,536, hence the
// single piece.
TEST(PolylineToSDF, DrawsAStraightLineOf12000PointsWholeInOneMesh) {
    const auto palette = zarvo::test::makePalette(
        "route",
        {{.size = 8, .strokeSize = 2, .strokeColor = image::Color(0xFF0000FF)}, {.size = 8}});
    Points straight;
    for (int i = 0; i < 12000; ++i)
        straight.emplace_back(i * 10.0f, 0.0f);
    const struct {
        int look;
        std::uint32_t vertexCount;
        std::uint32_t indexCount;
    } cases[]{{0, 48008, 144012}, {1, 24004, 72006}};
    for (const auto& [look, vertexCount, indexCount] : cases) {
        PolylineToSDF maker;
        maker.makeVertices({lineOf(straight, palette->getStyle(look).get())}, 1);
        EXPECT_EQ(maker.getVertexCount(), vertexCount) << look;
        EXPECT_EQ(maker.getIndexCount(), indexCount) << look;
        ASSERT_EQ(maker.getPieces().size(), 1u);
        expectIndicesNameVertices(maker.getVertices(), maker.getIndices());
        // The body reaches the last point and caps it.
        const auto& last = maker.getVertices().back();
        EXPECT_EQ(last.a_flag.lineType, LineType::Body);
        EXPECT_EQ(last.a_position.x, 119990.0f);
    }
}

TEST(PolylineToSDF, CutsWhatOneMeshCannotNameIntoPiecesThatMeetWithTheSamePair) {
    const auto palette = zarvo::test::makePalette(
        "route",
        {{.size = 8, .strokeSize = 2, .strokeColor = image::Color(0xFF0000FF)},
         {.size = 8, .dashId = 1}},
        {{.dashArray = {4, 4}}});
    // Turns at every point, so that each needs six vertices, and is cut where its meshes fill.
    Points zigzag;
    for (int i = 0; i < 20000; ++i)
        zigzag.emplace_back(i * 10.0f, (i % 2) * 10.0f);
    const std::vector lines{lineOf(zigzag, palette->getStyle(0).get()),
                            lineOf(zigzag, palette->getStyle(1).get())};
    PolylineToSDF maker;
    maker.makeVertices(lines, 2);

    // Casing, body and the dashed body each need about 120,000 vertices.
    const auto& pieces = maker.getPieces();
    // Three layers make about 360,000 vertices, and 360,000 / 65,536 is about 5.5, so five pieces
    // could not hold them.
    ASSERT_GE(pieces.size(), 6u);
    std::uint32_t vertexCount = 0;
    std::uint32_t indexCount = 0;
    for (const auto& piece : pieces) {
        EXPECT_EQ(piece.firstVertex, vertexCount);
        EXPECT_EQ(piece.firstIndex, indexCount);
        vertexCount += piece.vertexCount;
        indexCount += piece.indexCount;
        // The last piece has no successor to compare with and may be partly filled. Its counts are
        // already in the totals.
        if (&piece == &pieces.back()) break;
        // Pieces run on from one layer into the next. If one ended with its layer, the second
        // would hold only the 55,000 or so vertices that the first left of a casing's 120,000.
        EXPECT_GT(piece.vertexCount, 65000u);
        // The next piece goes on from the same pair, halfway along a segment.
        const auto* ending = &maker.getVertices()[piece.firstVertex + piece.vertexCount - 2];
        const auto* starting = &maker.getVertices()[piece.firstVertex + piece.vertexCount];
        // An index cannot reach into another piece, so both hold a copy of the pair. Copies that
        // differed would leave a visible seam at the cut.
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(ending[i].a_position, starting[i].a_position);
            EXPECT_EQ(ending[i].a_normal, starting[i].a_normal);
            EXPECT_EQ(ending[i].a_line, starting[i].a_line);
            EXPECT_EQ(ending[i].a_flag.lineType, starting[i].a_flag.lineType);
        }
        // The points' x are multiples of 10, so the middle of a segment leaves 5: for 655, 655 −
        // 65 × 10.
        EXPECT_EQ(ending[0].a_position.x - std::floor(ending[0].a_position.x / 10) * 10, 5.0f);
    }
    EXPECT_EQ(vertexCount, maker.getVertexCount());
    EXPECT_EQ(indexCount, maker.getIndexCount());

    // Every casing is drawn before any body; both bodies reach the line's end.
    const auto triangles = trianglesOf(maker);
    // Looks at triangles rather than vertices, because the indices decide what is drawn first. One
    // corner stands for its triangle.
    const auto firstBody = std::ranges::find_if(triangles, [](const auto& triangle) {
        return triangle[0].a_flag.lineType == LineType::Body;
    });
    EXPECT_TRUE(std::all_of(firstBody, triangles.end(), [](const auto& triangle) {
        return triangle[0].a_flag.lineType == LineType::Body;
    }));
    EXPECT_EQ(maker.getVertices().back().a_position.x, 199990.0f);
    // The dashed body belongs to the second line and comes last of all, ending at 19,999 × 10.
    EXPECT_EQ(maker.getVertices().back().a_flag.dashType, processing::DashType::Dashed);
}

// Builds patterns whose images sit in an atlas and reads back the quads made from them. A quad is
// four vertices, the back edge first and the front edge as its third and fourth. Tests may call
// the one maker several times.
class PatternToP3T2Test : public testing::Test {
protected:
    /// Patterns are 4 pixels across and 8 along the line, 12 apart: one every 20 units.
    static constexpr float kStep = 20;

    // The step is the image's 8 pixels along the line plus the distance, so the default gives 8 +
    // 12 = 20. The symbol is 6 pixels along the line and 10 across.
    std::shared_ptr<style::IStyles> paletteWith(bool pinStart, bool pinEnd, bool symbol,
                                                float distance = 12) {
        auto pattern = StyleFactory::CreatePattern(
            {.patternImage = std::make_shared<image::ImageData>(4, 8, image::PixelFormat::RGBA),
             .distance = distance,
             .symbolImage =
                 symbol ? std::make_shared<image::ImageData>(10, 6, image::PixelFormat::RGBA)
                        : nullptr,
             .pinStart = pinStart,
             .pinEnd = pinEnd});
        pattern->makeImage();
        auto atlas = StyleFactory::CreateAtlasImageStyles("route_p", image::PixelFormat::RGBA);
        atlas->addStyle(10000, pattern);
        atlas->build();
        // Keeps the atlas alive until the fixture goes, since the local pointer ends with this
        // call.
        _atlases.push_back(atlas);
        return zarvo::test::makePalette("route", {{.size = 8, .pattern = pattern}});
    }

    void make(const std::vector<Line>& lines, const RouteFrame& frame) {
        maker.makeVertices(lines, static_cast<int>(lines.size()), 0, frame, {});
    }

    /// The front of each pattern quad: the middle of its front edge.
    [[nodiscard]] std::vector<Vector2f> fronts(std::size_t quads) const {
        std::vector<Vector2f> result;
        for (std::size_t q = 0; q < quads; ++q) {
            // Nothing checks the range here, so quads may be at most getVertexCount() / 4.
            const auto& v2 = maker.getVertices()[q * 4 + 2];
            const auto& v3 = maker.getVertices()[q * 4 + 3];
            result.emplace_back((v2.x + v3.x) / 2, (v2.y + v3.y) / 2);
        }
        return result;
    }

    // Reaches 1,000 units each way, so lines of a few hundred units from the origin lose no
    // pattern at the screen's edge.
    RouteFrame frame = test::frameOver({-1000, -1000}, {1000, 1000});
    PatternToP3T2 maker;

private:
    std::vector<std::shared_ptr<style::IStyles>> _atlases;
};

// The first front lies one step along the line, not at its start, so 200 units hold ten patterns
// with fronts at 20, 40 and on to 200.
TEST_F(PatternToP3T2Test, SpacesPatternsByTheStepAndCarriesItAcrossCorners) {
    const auto palette = paletteWith(false, false, false);
    const auto* style = palette->getStyle(0).get();
    make({lineOf({{0, 0}, {10 * kStep, 0}}, style)}, frame);
    ASSERT_EQ(maker.getVertexCount(), 40u);
    for (std::size_t q = 0; q < 10; ++q) {
        EXPECT_NEAR(fronts(10)[q].x, kStep * static_cast<float>(q + 1), 1e-3) << q;
    }
    for (const auto& vertex : maker.getVertices())
        EXPECT_EQ(vertex.z, 0);

    // 18 units end before the first front at 20.
    make({lineOf({{0, 0}, {0.9f * kStep, 0}}, style)}, frame);
    EXPECT_EQ(maker.getVertexCount(), 0u);

    // 15 units on the first leg leave 5 for the second.
    make({lineOf({{0, 0}, {15, 0}, {15, 30}}, style)}, frame);
    // The line is 45 units long and holds fronts at 20 and 40, which are 5 and 25 up the second
    // leg. A third would need 60.
    ASSERT_EQ(maker.getVertexCount(), 8u);
    EXPECT_NEAR(fronts(2)[0].y, 5, 1e-4);
    EXPECT_NEAR(fronts(2)[1].y, 25, 1e-4);
}

TEST_F(PatternToP3T2Test, PinsTheEndsAndPutsTheSymbolOnTheMiddlePattern) {
    const auto palette = paletteWith(true, true, true);
    make({lineOf({{0, 0}, {3 * kStep, 0}}, palette->getStyle(0).get())}, frame);
    // The start pin, two patterns from its front on, the end pin, then the symbol on the third.
    ASSERT_EQ(maker.getVertexCount(), 20u);
    // The start pin covers −4 to 4 and the steps go on from its front, to 24 and 44. The next, 64,
    // would pass the line's end at 60, where the end pin has its front.
    const auto front = fronts(4);
    EXPECT_NEAR(front[0].x, 4, 1e-4);  // centred on the start
    EXPECT_NEAR(front[1].x, 4 + kStep, 1e-4);
    EXPECT_NEAR(front[2].x, 4 + 2 * kStep, 1e-4);
    EXPECT_NEAR(front[3].x, 3 * kStep, 1e-4);
    // The symbol is quad 4, from vertex 16 on. Its first and third vertices are opposite corners,
    // so the mean of their x is its centre and the difference its length along the line.
    const auto& symbolBack = maker.getVertices()[16];
    const auto& symbolFront = maker.getVertices()[18];
    // The front at 44 less half the pattern's length of 8 gives 40.
    const float patternCentre = front[2].x - 4;
    EXPECT_NEAR((symbolBack.x + symbolFront.x) / 2, patternCentre, 1e-4);
    EXPECT_NEAR(symbolFront.x - symbolBack.x, 6, 1e-4);
}

TEST_F(PatternToP3T2Test, StepThatIsNotPositivePlacesNoRepeatedPatterns) {
    // The steps are 8 − 8 = 0, a large negative number and NaN. A walk by zero would never reach
    // the end, and NaN fails every ordered comparison, so a check for step <= 0 alone would let it
    // through.
    for (const float distance : {-8.0f, -1e9f, std::nanf("")}) {
        const auto palette = paletteWith(false, false, false, distance);
        make({lineOf({{0, 0}, {400, 0}}, palette->getStyle(0).get())}, frame);
        EXPECT_EQ(maker.getVertexCount(), 0u) << distance;
    }
}

TEST_F(PatternToP3T2Test, LeavesOutPatternsOffTheScreen) {
    const auto palette = paletteWith(false, false, false);
    // A pattern covers the 8 units behind its front. The one at 40 covers 32 to 40 and the one at
    // 120 covers 112 to 120, both outside 50 to 110.
    auto narrow = test::frameOver({50, -100}, {110, 100});
    make({lineOf({{0, 0}, {10 * kStep, 0}}, palette->getStyle(0).get())}, narrow);
    const auto front = fronts(maker.getVertexCount() / 4);
    EXPECT_EQ(front, (std::vector<Vector2f>{{60, 0}, {80, 0}, {100, 0}}));
}

// 16-bit indices limit the vertices, not the indices: 16,384 quads from base 0 reach index 65,535.
TEST_F(PatternToP3T2Test, PutsQuadsPastWhatOneMeshNamesIntoFurtherPieces) {
    const auto palette = paletteWith(false, false, false);
    const std::vector lines{lineOf({{0, 0}, {20000 * kStep, 0}}, palette->getStyle(0).get())};
    // The line runs to x = 400,000, and a narrower frame would take quads out of the counts.
    const auto wide = test::frameOver({-1e6, -1e6}, {1e6, 1e6});
    for (const std::uint16_t base : {0, 100}) {
        SCOPED_TRACE(base);
        PatternToP3T2& route = maker;
        route.makeVertices(lines, 1, base, wide, {});
        EXPECT_EQ(route.getVertexCount(), 4 * 20000u);
        EXPECT_EQ(route.getIndexCount(), 6 * 20000u);

        // Base 0 leaves room for 16,384 quads, and 3,616 go into the second piece. Base 100 leaves
        // 65,436 / 4 = 16,359, whose last index is 100 + 65,436 − 1 = 65,535, and 3,641 go on.
        const std::uint32_t firstQuads = (65536u - base) / 4;
        const std::uint32_t quads[]{firstQuads, 20000 - firstQuads};
        // Only the first piece starts at the base; the second is a mesh of its own and counts from
        // 0.
        const std::uint16_t bases[]{base, 0};
        const auto& pieces = route.getPieces();
        ASSERT_EQ(pieces.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(pieces[i].vertexCount, 4 * quads[i]);
            EXPECT_EQ(pieces[i].indexCount, 6 * quads[i]);
            const auto indices =
                std::span(route.getIndices()).subspan(pieces[i].firstIndex, pieces[i].indexCount);
            EXPECT_EQ(std::ranges::min(indices), bases[i]);
            EXPECT_EQ(std::ranges::max(indices), bases[i] + 4 * quads[i] - 1);
        }
        EXPECT_EQ(pieces[1].firstVertex, pieces[0].vertexCount);
        EXPECT_EQ(pieces[1].firstIndex, pieces[0].indexCount);
        // The last quad is the last pattern, at the line's end.
        EXPECT_NEAR(fronts(20000).back().x, 20000 * kStep, 1e-2);
    }
}

}  // namespace
}  // namespace zarvo::geometry::line::renderable
