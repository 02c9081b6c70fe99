#include <vector>

#include <gmock/gmock.h>

#include "zarvo/graphics/renderable/IndexChunks.h"
#include "zarvo/math/algebra/Matrix4.h"

namespace zarvo::graphics::renderable {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Chunks of ten indices, one unit wide each, side by side along x from `firstX`.
IndexChunks row(int count, float firstX, VertexReach reach = VertexReach::AsStored) {
    IndexChunks chunks{.reach = reach};
    for (int i = 0; i < count; ++i) {
        const float x = firstX + static_cast<float>(i);
        chunks.chunks.push_back({.indices = {static_cast<std::uint32_t>(10 * i), 10},
                                 .boundsMin = {x, 0, 0},
                                 .boundsMax = {x + 1, 0, 0}});
    }
    chunks.all = {.indices = {0, static_cast<std::uint32_t>(10 * count)},
                  .boundsMin = {firstX, 0, 0},
                  .boundsMax = {firstX + static_cast<float>(count), 0, 0}};
    return chunks;
}

/// Clip space itself: from -1 to 1 on each axis.
ChunkView clipCube() {
    ChunkView view;
    view.frustum.makeFrustumPlane(Matrix4d::Identity());
    return view;
}

std::vector<IndexRange> runsOf(const IndexChunks& chunks, IndexRange range,
                               const ChunkView& view = clipCube(),
                               const Matrix4d& model = Matrix4d::Identity()) {
    std::vector<IndexRange> runs{{7, 7}};
    CollectVisibleRuns(chunks, range, model, view, runs);
    return runs;
}

TEST(IndexChunks, AdjacentChunksInViewAreOneRun) {
    // Chunks 2 and 3 reach from -1 to 1; 1 and 4 touch the volume, the rest lie outside.
    EXPECT_THAT(runsOf(row(7, -3), {0, 70}), ElementsAre(IndexRange{10, 40}));
    EXPECT_THAT(runsOf(row(2, -0.5f), {0, 20}), ElementsAre(IndexRange{0, 20}));
    EXPECT_THAT(runsOf(row(3, 5), {0, 30}), IsEmpty());
}

TEST(IndexChunks, OnlyTheRangeIsDrawnAndWhatNoChunkCoversIsKept) {
    // The range starts inside chunk 1 and goes past the last chunk.
    EXPECT_THAT(runsOf(row(3, 5), {15, 30}), ElementsAre(IndexRange{30, 15}));
    // Moved into view, the same chunks are drawn within the range only.
    Matrix4d model = Matrix4d::Identity();
    model[12] = -6;
    EXPECT_THAT(runsOf(row(3, 5), {15, 10}, clipCube(), model), ElementsAre(IndexRange{15, 10}));
}

TEST(IndexChunks, OneChunkWithoutAListIsTheWholeRangeAndCulledAsSuch) {
    for (const float firstX : {-0.5f, 0.5f, 5.0f}) {
        const IndexChunks listed = row(1, firstX);
        const IndexChunks alone{.all = listed.all};
        for (const IndexRange range : {IndexRange{0, 10}, IndexRange{4, 3}, IndexRange{6, 9}}) {
            EXPECT_EQ(runsOf(alone, range), runsOf(listed, range)) << firstX;
        }
    }
    EXPECT_THAT(runsOf(IndexChunks{.all = row(1, 5).all}, {0, 10}), IsEmpty());
    Matrix4d model = Matrix4d::Identity();
    model[12] = -5.5;
    EXPECT_THAT(runsOf(IndexChunks{.all = row(1, 5).all}, {4, 3}, clipCube(), model),
                ElementsAre(IndexRange{4, 3}));
}

TEST(IndexChunks, RaisedChunksFollowTheHeightScale) {
    // Stored beyond the near plane at z = -1; the far one is not tested.
    IndexChunks tower{.reach = VertexReach::ScaledHeight};
    tower.chunks.push_back({.indices = {0, 6}, .boundsMin = {0, 0, -3}, .boundsMax = {0, 0, -2}});
    tower.all = tower.chunks.front();
    ChunkView view = clipCube();
    EXPECT_THAT(runsOf(tower, {0, 6}, view), IsEmpty());
    view.heightScale = 0.4;
    EXPECT_THAT(runsOf(tower, {0, 6}, view), ElementsAre(IndexRange{0, 6}));
}

TEST(IndexChunks, LinesReachAsFarAsTheirWidthAndFringeAtTheLevel) {
    IndexChunks line = row(1, 1.5f, VertexReach::Sideways);
    line.chunks.front().widthReach = line.all.widthReach = 0.5f;
    line.widestLines = std::make_shared<const std::vector<float>>(std::vector<float>{4, 1});
    ChunkView view = clipCube();
    view.groundPerStylePixel = 0.25;
    // Half of four style pixels of a quarter each: the edge lies at 1.
    EXPECT_THAT(runsOf(line, {0, 10}, view), ElementsAre(IndexRange{0, 10}));
    view.level = 5;
    EXPECT_THAT(runsOf(line, {0, 10}, view), IsEmpty());
    line.chunks.front().fringeReach = line.all.fringeReach = 1;
    view.groundPerFringe = 0.5;
    EXPECT_THAT(runsOf(line, {0, 10}, view), ElementsAre(IndexRange{0, 10}));
    // Without the widths the line may lie anywhere.
    line.widestLines = nullptr;
    view.groundPerFringe = 0;
    EXPECT_THAT(runsOf(line, {0, 10}, view), ElementsAre(IndexRange{0, 10}));
}

}  // namespace
}  // namespace zarvo::graphics::renderable
