#include <numeric>

#include <gmock/gmock.h>

#include "tests/app/GLCalls.h"
#include "tests/support/TileViewTest.h"
#include "zarvo/graphics/buffer/IIndexBuffer.h"
#include "zarvo/graphics/effect/EffectParameterType.h"
#include "zarvo/graphics/renderable/IRenderable.h"
#include "zarvo/scene/mesh/IMesh.h"
#include "zarvo/view/IRenderView.h"

// The tile point (x, y) is the top left corner of the pixel (64 + x, 64 - y) while untilted.
namespace zarvo::test {
namespace {

using geometry::style::StyleData;
using image::Color;
using sample::CoordinateWidth;
using sample::TilePath;
using sample::XgmEncoder;
using sample::XgmKind;

TilePath square(float x, float y, float halfSide) {
    const float h = halfSide;
    return {{x - h, y - h}, {x + h, y - h}, {x + h, y + h}, {x - h, y + h}};
}

int indicesOf(const std::vector<GLCalls::Draw>& draws) {
    return std::accumulate(draws.begin(), draws.end(), 0,
                           [](int sum, const GLCalls::Draw& draw) { return sum + draw.count; });
}

/// What the driver is asked to draw for one frame, and the frame.
struct Frame {
    Picture picture;
    std::vector<GLCalls::Draw> draws;
};

class TileChunkDrawing : public TileViewTest {
protected:
    Frame record() {
        const GLCalls calls;
        Picture picture = draw();
        return {std::move(picture), calls.draws()};
    }

    /// The shape's draw ranges that show at some level, as they are drawn without chunks.
    std::vector<GLCalls::Draw> wholeRangesOf(const scene::node::shape::IShape& shape) {
        const float level =
            view().getEffectParameter(graphics::effect::ViewEffectParameterType::ViewLevel).x;
        std::vector<GLCalls::Draw> ranges;
        for (const auto& mesh : shape.getMeshes()) {
            for (const auto& renderable : mesh->getRenderables()) {
                if (!graphics::renderable::isDrawnAt(renderable->getDrawnLevels(), level)) continue;
                // The driver counts from the start of the buffer that the indices may share.
                const auto& indices = *renderable->getIndexBuffer();
                ranges.push_back({renderable->getIndexOffset() +
                                      indices.getByteOffset() / indices.getElementSize(),
                                  static_cast<int>(renderable->getIndexLength())});
            }
        }
        return ranges;
    }

    static bool hasChunks(const scene::node::shape::IShape& shape) {
        for (const auto& mesh : shape.getMeshes()) {
            for (const auto& renderable : mesh->getRenderables()) {
                if (renderable->getIndexChunks()) return true;
            }
        }
        return false;
    }

    static void dropChunks(const scene::node::shape::IShape& shape) {
        for (const auto& mesh : shape.getMeshes()) {
            for (const auto& renderable : mesh->getRenderables()) {
                renderable->setIndexChunks(nullptr);
            }
        }
    }
};

TEST_F(TileChunkDrawing, ABatchHalfOutsideATiltedViewDrawsOnlyTheRunsThatReachIt) {
    // A long row of blocks that runs far out of the view on both sides, in one batch.
    std::vector<sample::XgmFootprint> blocks;
    for (int i = -60; i <= 60; ++i) {
        blocks.push_back({.rings = {square(i * 10.0f, 0, 3)}, .height = 20});
    }
    addStyles(makePalette("town", {{.color = kRed}}));
    const auto& shape = show(XgmEncoder(XgmKind::Building).addFootprints("town", blocks));
    ASSERT_TRUE(hasChunks(shape));
    tilt(50);

    const Frame chunked = record();
    dropChunks(shape);
    const Frame whole = record();

    EXPECT_TRUE(picturesMatch(chunked.picture, whole.picture, 1.0, 0));
    EXPECT_GT(chunked.picture.count(kRed, 60), 0);
    // Only some of the blocks reach the view, and they lie together: one run per range.
    EXPECT_THAT(whole.draws, testing::UnorderedElementsAreArray(wholeRangesOf(shape)));
    EXPECT_EQ(chunked.draws.size(), whole.draws.size());
    EXPECT_LT(indicesOf(chunked.draws), indicesOf(whole.draws) / 2);
}

TEST_F(TileChunkDrawing, ABatchWhollyInViewStaysOneDraw) {
    std::vector<sample::XgmFootprint> blocks;
    for (int i = -3; i <= 3; ++i) {
        for (int j = -3; j <= 3; ++j) {
            blocks.push_back({.rings = {square(i * 12.0f, j * 12.0f, 4)}, .height = 10});
        }
    }
    addStyles(makePalette("town", {{.color = kRed, .strokeSize = 1, .strokeColor = kBlue}}));
    const auto& shape = show(XgmEncoder(XgmKind::Building).addFootprints("town", blocks));
    ASSERT_TRUE(hasChunks(shape));

    EXPECT_THAT(record().draws, testing::UnorderedElementsAreArray(wholeRangesOf(shape)));
}

TEST_F(TileChunkDrawing, AWideLineWhosePointsLieOutsideIsDrawnWhereItsEdgeReachesIn) {
    // Twenty pixels above the top edge, further than a fringe reaches; its half width reaches
    // twelve pixels into the view.
    TilePath points;
    for (int x = -200; x <= 200; x += 4) {
        points.push_back({static_cast<float>(x), 84});
    }
    addStyles(makePalette("road", {{.color = kBlue, .size = 64}}));
    const auto& shape = show(XgmEncoder(XgmKind::Vector, CoordinateWidth::Float32)
                                 .addPolylines("road", {{.points = points}}));
    ASSERT_TRUE(hasChunks(shape));

    const Frame chunked = record();
    EXPECT_TRUE(areaIs(chunked.picture, {0, 0, 128, 10}, kBlue));
    EXPECT_TRUE(areaIs(chunked.picture, {0, 14, 128, 114}, kWhite));
    dropChunks(shape);
    EXPECT_TRUE(picturesMatch(chunked.picture, record().picture, 1.0, 0));
}

TEST_F(TileChunkDrawing, ALineOutsideTheViewWithItsWholeWidthIsNotDrawn) {
    TilePath points;
    for (int x = -200; x <= 200; x += 4) {
        points.push_back({static_cast<float>(x), 120});
    }
    addStyles(makePalette("road", {{.color = kBlue, .size = 32}}));
    const auto& shape = show(XgmEncoder(XgmKind::Vector, CoordinateWidth::Float32)
                                 .addPolylines("road", {{.points = points}}));
    ASSERT_TRUE(hasChunks(shape));

    const Frame frame = record();
    EXPECT_TRUE(areaIs(frame.picture, {0, 0, 128, 128}, kWhite));
    EXPECT_THAT(frame.draws, testing::IsEmpty());
}

}  // namespace
}  // namespace zarvo::test
