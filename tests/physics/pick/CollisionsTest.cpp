/*
 * Checks the list of hits that a pick returns: its comparison, its copies and its fixed capacity.
 * The capacity is given on construction and the entries are reused, so reset and copyFrom change
 * some fields of an entry and leave others as they were. Code that reuses a list must not take
 * those remaining fields for part of the new hit.
 */
#include <gtest/gtest.h>

#include "zarvo/physics/bound/ConstantBounds.h"
#include "zarvo/physics/chunk/Chunk.h"
#include "zarvo/physics/pick/Collisions.h"

namespace zarvo::physics::pick {

namespace {

Collisions hitOn(const std::string& layer, const std::string& id) {
    Collisions hits(1);
    hits.setCollisionCount(1);
    hits.setLayer(layer);
    *hits.getCollision(0) = {.distance = 3, .id = id, .type = "shop"};
    return hits;
}

TEST(Collisions, AreEqualOnlyForTheSameObjectInTheSameLayer) {
    EXPECT_TRUE(hitOn("a", "1").compare(hitOn("a", "1")));
    EXPECT_FALSE(hitOn("a", "1").compare(hitOn("a", "2")));
    EXPECT_FALSE(hitOn("a", "1").compare(hitOn("b", "1")));
    // Two lists without a hit do not count as equal.
    EXPECT_FALSE(Collisions(1).compare(Collisions(1)));
}

TEST(Collisions, ACopyOutlastsItsSourceButLacksLabelDetails) {
    Collisions source = hitOn("a", "1");
    const auto chunk =
        std::make_shared<chunk::Chunk>(chunk::IChunk::Vertices{}, chunk::IChunk::Indices{},
                                       bound::LargestBounds::GetLargestBound());
    source.getCollision(0)->chunk = chunk;
    source.getCollision(0)->indices = {3, 4, 5};
    Collisions copy(1);
    // Marks the target's entry, to show that copying leaves its group as it was instead of
    // clearing it.
    copy.getCollision(0)->groupId = "before";
    copy.copyFrom(source);
    source.reset();

    // Equal although the copy has no type, so the type takes no part in the comparison.
    EXPECT_TRUE(copy.compare(hitOn("a", "1")));
    EXPECT_EQ(copy.getCollision(0)->distance, 3);
    EXPECT_EQ(copy.getCollision(0)->indices, (std::array{3u, 4u, 5u}));
    EXPECT_EQ(copy.getCollision(0)->type, "");
    EXPECT_EQ(copy.getCollision(0)->groupId, "before");

    // The reset list lets go of what it hit, and keeps the rest until the next hit.
    EXPECT_EQ(chunk.use_count(), 2);
    EXPECT_EQ(source.getCollisionCount(), 0u);
    EXPECT_EQ(source.getLayer(), "");
    EXPECT_EQ(source.getCollision(0)->id, "");
    EXPECT_EQ(source.getCollision(0)->type, "shop");
}

TEST(Collisions, NeverExceedTheirCapacity) {
    Collisions hits = hitOn("a", "1");
    try {
        hits.setCollisionCount(2);
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Out of range!");
    }
    // The refused count has not replaced the old one.
    EXPECT_EQ(hits.getCollisionCount(), 1u);
    EXPECT_THROW((void)hits.getCollision(1), std::out_of_range);

    Collisions many(3);
    many.setCollisionCount(3);
    // Copying three hits into room for one is no error: the count is cut to the capacity.
    hits.copyFrom(many);
    EXPECT_EQ(hits.getCollisionCount(), 1u);
}

}  // namespace

}  // namespace zarvo::physics::pick
