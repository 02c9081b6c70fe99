#include <gtest/gtest.h>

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
    EXPECT_FALSE(Collisions(1).compare(Collisions(1)));
}

TEST(Collisions, ACopyOutlastsItsSourceButLacksLabelDetails) {
    Collisions source = hitOn("a", "1");
    Collisions copy(1);
    copy.copyFrom(source);
    source.reset();

    EXPECT_TRUE(copy.compare(hitOn("a", "1")));
    EXPECT_EQ(copy.getCollision(0)->distance, 3);
    EXPECT_EQ(copy.getCollision(0)->type, "");
}

TEST(Collisions, NeverExceedTheirCapacity) {
    Collisions hits = hitOn("a", "1");
    EXPECT_THROW(hits.setCollisionCount(2), std::logic_error);
    EXPECT_THROW((void)hits.getCollision(1), std::out_of_range);

    Collisions many(3);
    many.setCollisionCount(3);
    hits.copyFrom(many);
    EXPECT_EQ(hits.getCollisionCount(), 1u);
}

}  // namespace

}  // namespace zarvo::physics::pick
