#include <algorithm>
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

Line lineOf(const Points& points, const style::IStyle* style) {
    Line line{.style = style, .isStart = true, .isEnd = true};
    for (std::size_t i = 0; i < points.size(); ++i) {
        TesselatedPointT<float> point{.position = points[i]};
        if (i > 0) {
            Vector2f direction = points[i] - points[i - 1];
            point.distance = static_cast<float>(direction.normalize());
            point.direction = direction;
        } else if (points.size() > 1) {
            point.direction = (points[1] - points[0]).normalizedCopy();
        }
        line.points.push_back(point);
    }
    return line;
}

template <class Vertex>
void expectIndicesNameVertices(const std::vector<Vertex>& vertices,
                               const std::vector<std::uint16_t>& indices) {
    ASSERT_FALSE(vertices.empty());
    EXPECT_LE(vertices.size(), 65536u);
    EXPECT_LT(*std::ranges::max_element(indices), vertices.size());
}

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
    EXPECT_NE(firstBody, vertices.begin());
    EXPECT_TRUE(std::all_of(firstBody, vertices.end(), [](const auto& vertex) {
        return vertex.a_flag.lineType == processing::LineType::Body;
    }));

    base::container::ByteArray vertexBytes(maker.getVertexCount() * 44);
    base::container::ByteArray indexBytes(maker.getIndexCount() * 2);
    maker.fillVertices(vertexBytes, indexBytes);
    EXPECT_EQ(vertexBytes.getLength(), maker.getVertexCount() * 44);
    EXPECT_EQ(indexBytes.getLength(), maker.getIndexCount() * 2);
}

TEST(PolylineToSDF, StopsWhereSixteenBitIndicesEnd) {
    const auto palette = zarvo::test::makePalette(
        "route", {{.size = 8, .strokeSize = 2, .strokeColor = image::Color(0xFF0000FF)}});
    Points zigzag;
    for (int i = 0; i < 20000; ++i)
        zigzag.emplace_back(i * 10.0f, (i % 2) * 10.0f);
    PolylineToSDF maker;
    maker.makeVertices({lineOf(zigzag, palette->getStyle(0).get())}, 1);
    expectIndicesNameVertices(maker.getVertices(), maker.getIndices());
    // The vertices run out, not the indices, of which there are half as many again.
    EXPECT_GT(maker.getVertexCount(), 65000u);
    // Casing and body both made it, of the same part of the line.
    EXPECT_EQ(std::ranges::count_if(maker.getVertices(),
                                    [](const auto& vertex) {
                                        return vertex.a_flag.lineType == processing::LineType::Body;
                                    }) *
                  2,
              static_cast<std::ptrdiff_t>(maker.getVertexCount()));
}

class PatternToP3T2Test : public testing::Test {
protected:
    /// Patterns are 4 pixels across and 8 along the line, 12 apart: one every 20 units.
    static constexpr float kStep = 20;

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
            const auto& v2 = maker.getVertices()[q * 4 + 2];
            const auto& v3 = maker.getVertices()[q * 4 + 3];
            result.emplace_back((v2.x + v3.x) / 2, (v2.y + v3.y) / 2);
        }
        return result;
    }

    RouteFrame frame = test::frameOver({-1000, -1000}, {1000, 1000});
    PatternToP3T2 maker;

private:
    std::vector<std::shared_ptr<style::IStyles>> _atlases;
};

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

    make({lineOf({{0, 0}, {0.9f * kStep, 0}}, style)}, frame);
    EXPECT_EQ(maker.getVertexCount(), 0u);

    // 15 units on the first leg leave 5 for the second.
    make({lineOf({{0, 0}, {15, 0}, {15, 30}}, style)}, frame);
    ASSERT_EQ(maker.getVertexCount(), 8u);
    EXPECT_NEAR(fronts(2)[0].y, 5, 1e-4);
    EXPECT_NEAR(fronts(2)[1].y, 25, 1e-4);
}

TEST_F(PatternToP3T2Test, PinsTheEndsAndPutsTheSymbolOnTheMiddlePattern) {
    const auto palette = paletteWith(true, true, true);
    make({lineOf({{0, 0}, {3 * kStep, 0}}, palette->getStyle(0).get())}, frame);
    // The start pin, two patterns from its front on, the end pin, then the symbol on the third.
    ASSERT_EQ(maker.getVertexCount(), 20u);
    const auto front = fronts(4);
    EXPECT_NEAR(front[0].x, 4, 1e-4);  // centred on the start
    EXPECT_NEAR(front[1].x, 4 + kStep, 1e-4);
    EXPECT_NEAR(front[2].x, 4 + 2 * kStep, 1e-4);
    EXPECT_NEAR(front[3].x, 3 * kStep, 1e-4);
    const auto& symbolBack = maker.getVertices()[16];
    const auto& symbolFront = maker.getVertices()[18];
    const float patternCentre = front[2].x - 4;
    EXPECT_NEAR((symbolBack.x + symbolFront.x) / 2, patternCentre, 1e-4);
    EXPECT_NEAR(symbolFront.x - symbolBack.x, 6, 1e-4);
}

TEST_F(PatternToP3T2Test, StepThatIsNotPositivePlacesNoRepeatedPatterns) {
    for (const float distance : {-8.0f, -1e9f, std::nanf("")}) {
        const auto palette = paletteWith(false, false, false, distance);
        make({lineOf({{0, 0}, {400, 0}}, palette->getStyle(0).get())}, frame);
        EXPECT_EQ(maker.getVertexCount(), 0u) << distance;
    }
}

TEST_F(PatternToP3T2Test, LeavesOutPatternsOffTheScreen) {
    const auto palette = paletteWith(false, false, false);
    auto narrow = test::frameOver({50, -100}, {110, 100});
    make({lineOf({{0, 0}, {10 * kStep, 0}}, palette->getStyle(0).get())}, narrow);
    const auto front = fronts(maker.getVertexCount() / 4);
    EXPECT_EQ(front, (std::vector<Vector2f>{{60, 0}, {80, 0}, {100, 0}}));
}

// 16-bit indices limit the vertices, not the indices: 16,384 quads from base 0 reach index 65,535.
TEST_F(PatternToP3T2Test, FillsEveryVertexThatSixteenBitIndicesNameAndSaysOnceWhatIsLeftOut) {
    const auto palette = paletteWith(false, false, false);
    const std::vector lines{lineOf({{0, 0}, {20000 * kStep, 0}}, palette->getStyle(0).get())};
    const auto wide = test::frameOver({-1e6, -1e6}, {1e6, 1e6});
    for (const std::uint16_t base : {0, 100}) {
        zarvo::test::LogCapture log;
        PatternToP3T2 route;
        for (int frame = 0; frame < 2; ++frame) {
            route.makeVertices(lines, 1, base, wide, {});
        }
        const std::uint32_t quads = (65536u - base) / 4;
        EXPECT_EQ(route.getVertexCount(), 4 * quads);
        EXPECT_EQ(route.getIndexCount(), 6 * quads);
        EXPECT_EQ(std::ranges::min(route.getIndices()), base);
        EXPECT_EQ(std::ranges::max(route.getIndices()), base + 4 * quads - 1);
        EXPECT_EQ(log.lines(), std::vector<std::string>{
                                   "[W][XfwCore] route patterns: " + std::to_string(20000 - quads) +
                                   " quads past the 65536 vertices that 16-bit indices name are "
                                   "not drawn"});
    }
}

}  // namespace
}  // namespace zarvo::geometry::line::renderable
