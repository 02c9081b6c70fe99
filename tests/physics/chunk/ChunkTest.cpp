/*
 * Covers what chunks keep, drop and compete with. An ordinary chunk derives its bound from its
 * vertices, a label chunk carries screen boxes for the label and for competition, and chunks with
 * shared vertices work on one common list. Competition and picking are checked on boxes that just
 * touch or just miss, with a polyline judged by its parts and not by the box around them.
 */
#include <gtest/gtest.h>

#include "tests/support/StubLabel.h"
#include "zarvo/math/intersection/Ray.h"
#include "zarvo/physics/chunk/LabelChunk.h"
#include "zarvo/physics/factory/BoundFactory.h"
#include "zarvo/scene/factory/ShapeFactory.h"

namespace zarvo::physics::chunk {

namespace {

using scene::factory::ShapeFactory;

Rayd touchAt(const Vector2d& point) {
    Rayd ray;
    ray.pickMin = point - 1.0;
    ray.pickMax = point + 1.0;
    return ray;
}

void layAlong(PolylineLabelChunk& chunk, const std::vector<Box2f>& parts) {
    // The box around the line is the same whatever the parts are, so differing results can come
    // from the parts alone.
    bound::PolylineBound line{.box = {0, 0, 100, 100}, .parts = parts};
    chunk.getLabelBound().getBound() = chunk.getCompetitionBound().getBound() = line;
}

TEST(Chunk, BoundFollowsTheVerticesWithTheirHeights) {
    const auto chunk = ShapeFactory::CreateChunk(BoundType::AxisAlignedBox);
    // The second call must replace this vertex: if it still counted, the maximum would be at least
    // 9 on each axis.
    chunk->setVertices({{9, 9, 9, 9}});
    chunk->setVertices({{1, 2, 3, 4}, {0, 5, 0, 0}});
    EXPECT_EQ(chunk->getBound()->getMin(), Vector3d(0, 2, 0));
    // The fourth component is a height on top of z, so the first vertex reaches 3 + 4 = 7.
    EXPECT_EQ(chunk->getBound()->getMax(), Vector3d(1, 5, 7));

    chunk->clearVertices();
    // The bound is emptied along with the list, so even the point that was its top is outside.
    EXPECT_FALSE(chunk->getBound()->containPoint({1, 2, 7}));
}

TEST(Chunk, ResetKeepsOnlyGeometryAndId) {
    const auto chunk = ShapeFactory::CreateChunk(BoundType::AxisAlignedBox);
    chunk->setVertices({{1, 2, 3, 4}});
    chunk->setId("id");
    chunk->setName("name");
    chunk->setIndices({0, 0, 0});
    chunk->setIndexOffset(3);
    chunk->setIndexLength(6);
    chunk->setTagInfo(1, 7);
    const auto mesh = ShapeFactory::CreateMesh();
    mesh->addChunk(chunk);
    // Proves that the tag was stored, so that the zero after the reset means something.
    ASSERT_EQ(chunk->getTagInfo(1), 7u);

    chunk->reset();
    EXPECT_EQ(chunk->getId(), "id");
    EXPECT_EQ(chunk->getVertices().size(), 1u);
    EXPECT_EQ(chunk->getIndices().size(), 3u);
    // The bound stays because the vertices do.
    EXPECT_EQ(chunk->getBound()->getMax(), Vector3d(1, 2, 7));
    EXPECT_EQ(chunk->getName(), "");
    EXPECT_EQ(chunk->getMesh(), nullptr);
    EXPECT_EQ(chunk->getIndexOffset(), 0u);
    EXPECT_EQ(chunk->getIndexLength(), 0u);
    EXPECT_EQ(chunk->getTagInfo(1), 0u);
}

TEST(LabelChunk, ResetForgetsOnlyTheLabel) {
    geometry::label::StubLabel label("cafe");
    PointLabelIconChunk chunk;
    chunk.setLabel(&label);
    chunk.setLabelBound({0, 0, 10, 10});
    chunk.setIndexLength(6);
    chunk.setTagInfo(1, 7);
    chunk.setName("ignored");
    // The id is the label's, which is why it turns empty once the reset drops the label.
    EXPECT_EQ(chunk.getId(), "cafe");
    // A label chunk ignores the tag set above.
    EXPECT_EQ(chunk.getTagInfo(1), 0u);

    chunk.reset();
    EXPECT_EQ(chunk.getLabel(), nullptr);
    EXPECT_EQ(chunk.getId(), "");
    EXPECT_EQ(chunk.getIndexLength(), 6u);
    // The label's box from before the reset is still there and touches this one at the corner (10,
    // 10).
    EXPECT_TRUE(chunk.compete(Vector2f(10, 10), Vector2f(20, 20)));
    // The label's box starts at the origin, yet the chunk's general bound does not contain it: the
    // two are kept apart.
    EXPECT_FALSE(chunk.getBound()->containPoint({}));
}

TEST(SharedVerticesChunk, CanClearButNotReplaceTheSharedList) {
    const auto vertices = std::make_shared<IChunk::Vertices>(3);
    const auto bound = factory::BoundFactory::CreateBoundingVolume(BoundType::Largest);
    const auto first = ShapeFactory::CreateSharedVerticesChunk(vertices, {0, 1, 2}, bound);
    const auto second = ShapeFactory::CreateSharedVerticesChunk(vertices, {2, 1, 0}, bound);

    // Ignored, since the list belongs to both chunks. Clearing does reach the shared list, so the
    // other chunk loses its vertices too.
    first->setVertices({});
    EXPECT_EQ(second->getVertices().size(), 3u);
    first->clearVertices();
    EXPECT_TRUE(second->getVertices().empty());
}

TEST(LabelChunk, IconsCompeteWithPaddingAndTextsWithout) {
    PointLabelIconChunk placed;
    placed.setLabelBound({0, 0, 10, 10});
    placed.setCompetitionBound({-5, -5, 15, 15});

    // The chunk is taken by value and its type is left open, so each call tries a fresh icon or
    // text. The chunk that asks decides which boxes are compared.
    const auto competesAt = [&](auto chunk, float left) {
        chunk.setLabelBound({left, 0, left + 10, 10});
        chunk.setCompetitionBound({left, 0, left + 10, 10});
        return chunk.compete(placed);
    };
    // Icons compare the padded boxes: the placed one ends at 15, where touching still counts, and
    // 16 is clear.
    EXPECT_TRUE(competesAt(PointLabelIconChunk(), 15));
    EXPECT_FALSE(competesAt(PointLabelIconChunk(), 16));
    // Texts compare the labels' own boxes, which end at 10. At 11 the text is free although the
    // icon's padding reaches 15.
    EXPECT_TRUE(competesAt(PointLabelTextChunk(), 10));
    EXPECT_FALSE(competesAt(PointLabelTextChunk(), 11));
}

TEST(LabelChunk, APolylineCoversOnlyItsParts) {
    PolylineLabelChunk road;
    layAlong(road, {{0, 0, 10, 10}, {90, 90, 100, 100}});

    // Both boxes lie within the box around the road. The first is in the gap between its parts,
    // the second overlaps the part that starts at 90.
    for (const auto& [box, overlaps] :
         {std::pair(Box2f(40, 40, 60, 60), false), std::pair(Box2f(80, 80, 95, 95), true)}) {
        PointLabelIconChunk icon;
        icon.setCompetitionBound(box);
        EXPECT_EQ(icon.compete(road), overlaps);
        EXPECT_EQ(road.compete(icon), overlaps);

        PolylineLabelChunk river;
        layAlong(river, {box});
        EXPECT_EQ(river.compete(road), overlaps);
        // The touches are at (60, 60), in the gap, and at (95, 95), inside the second part.
        EXPECT_EQ(road.pick(touchAt(ToVector2(box.max))), overlaps);
    }

    PolylineLabelChunk unplaced;
    // A line without parts covers nothing, although its surrounding box still spans 0 to 100.
    layAlong(unplaced, {});
    EXPECT_FALSE(unplaced.compete(road));
    EXPECT_FALSE(road.compete(unplaced));
    EXPECT_FALSE(unplaced.pick(touchAt({5, 5})));
}

}  // namespace

}  // namespace zarvo::physics::chunk
