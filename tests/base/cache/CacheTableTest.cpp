/*
 * Adds entries to a cache table and checks which are evicted when an addition reaches the
 * capacity. Adding and acquiring decide the order of eviction; existItem looks without changing
 * it.
 */
#include <gtest/gtest.h>

#include "zarvo/base/cache/CacheTable.h"

namespace zarvo::base::cache {
namespace {

std::shared_ptr<object::IObject> AnObject() {
    return std::make_shared<object::ObjectBase<>>();
}

TEST(CacheTable, ReachingTheCapacityDropsTheOldestFifth) {
    // With capacity 10 the tenth addition drops keys 0 and 1. A fifth of 4 is less than one, yet
    // one entry goes; capacity 0 means no limit.
    const struct {
        std::uint32_t capacity, added, dropped;
    } cases[] = {{100, 99, 0}, {100, 100, 20}, {10, 10, 2}, {4, 4, 1}, {1, 3, 3}, {0, 500, 0}};

    for (const auto& [capacity, added, dropped] : cases) {
        CacheTable table(capacity);
        for (std::uint32_t i = 0; i < added; ++i) {
            table.addItem(std::to_string(i), AnObject());
        }
        for (std::uint32_t i = 0; i < added; ++i) {
            EXPECT_EQ(table.existItem(std::to_string(i)), i >= dropped) << i << " of " << capacity;
        }
    }
}

TEST(CacheTable, AcquiringProtectsAnEntryAndTestingDoesNot) {
    CacheTable table(5);
    for (const char* key : {"a", "b", "c", "d"}) {
        table.addItem(key, AnObject());
    }
    table.acquireItem("a");
    EXPECT_TRUE(table.existItem("b"));
    // The fifth entry evicts one: "b", as "a" was renewed by acquiring it.
    table.addItem("e", AnObject());

    EXPECT_TRUE(table.acquireItem("a"));
    EXPECT_FALSE(table.acquireItem("b"));
}

TEST(CacheTable, KeyAddedTwiceKeepsItsFirstObjectUntilEitherIsEvicted) {
    CacheTable table(3);
    const auto first = AnObject();
    table.addItem("a", first);
    table.addItem("a", AnObject());
    EXPECT_EQ(table.acquireItem("a"), first);

    // Both additions of "a" take a place, so this third one reaches the capacity.
    table.addItem("b", AnObject());
    EXPECT_FALSE(table.existItem("a"));
    table.reset();
    EXPECT_EQ(first.use_count(), 1);
}

}  // namespace
}  // namespace zarvo::base::cache
