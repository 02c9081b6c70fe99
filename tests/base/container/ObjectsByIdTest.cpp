#include <algorithm>
#include <memory>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "zarvo/base/container/ObjectsById.h"

namespace zarvo::base::container {
namespace {

/// Keeps its id, which the table reads and keeps nowhere else.
class Item {
public:
    explicit Item(std::string id) : _id(std::move(id)) {}
    [[nodiscard]] const std::string& id() const { return _id; }

private:
    std::string _id;
};

using Items = ObjectsById<Item, &Item::id>;

std::shared_ptr<Item> item(std::string id) {
    return std::make_shared<Item>(std::move(id));
}

/// Whether the table holds exactly the objects of these ids, each found under its own id, and
/// visits them in the order of their ids.
void expectHolds(const Items& table, const std::set<std::string>& ids,
                 const std::vector<std::string>& pool) {
    ASSERT_EQ(table.size(), ids.size());
    EXPECT_EQ(table.empty(), ids.empty());
    std::vector<std::string> ordered;
    for (const Item* held : table.inIdOrder()) {
        ordered.push_back(held->id());
    }
    EXPECT_EQ(ordered, std::vector<std::string>(ids.begin(), ids.end()));
    std::vector<std::string> shared;
    for (const auto& held : table.sharedInIdOrder()) {
        shared.push_back(held->id());
    }
    EXPECT_EQ(shared, ordered);
    for (const std::string& id : pool) {
        const auto found = table.find(id);
        EXPECT_EQ(found != table.end(), ids.contains(id)) << id;
        EXPECT_EQ(table.contains(id), ids.contains(id)) << id;
        if (found != table.end()) {
            EXPECT_EQ(found->second->id(), id);
        }
    }
}

std::vector<std::string> poolOf(int count) {
    std::vector<std::string> pool;
    for (int i = 0; i < count; ++i) {
        pool.push_back("agstriangles" + std::to_string(i));
    }
    return pool;
}

TEST(ObjectsById, FindsWhatItHoldsThroughGrowthAndErasures) {
    const auto pool = poolOf(600);
    Items table;
    std::set<std::string> held;
    std::mt19937 random(3);
    // Mostly additions at first and mostly erasures later, so that the table both grows and
    // thins out, with long runs of neighbouring slots to close up.
    for (int step = 0; step < 6000; ++step) {
        const std::string& id = pool[random() % pool.size()];
        const bool adds = static_cast<int>(random() % 6000) >= step;
        if (adds && !held.contains(id)) {
            table.insert(item(id));
            held.insert(id);
        } else if (!adds) {
            table.erase(id);
            held.erase(id);
        }
        if (step % 500 == 0) expectHolds(table, held, pool);
    }
    expectHolds(table, held, pool);
}

/// Which of the ids of a full table to erase.
struct Erasure {
    const char* name;
    bool (*erases)(int i);
};

void PrintTo(const Erasure& erasure, std::ostream* out) {
    *out << erasure.name;
}

class ObjectsByIdErasing : public testing::TestWithParam<Erasure> {};

TEST_P(ObjectsByIdErasing, FindsEveryObjectLeftAndAddsTheErasedOnesBack) {
    constexpr int kCount = 3000;
    const auto pool = poolOf(kCount);
    Items table;
    for (const std::string& id : pool) {
        table.insert(item(id));
    }
    std::set<std::string> left;
    for (int i = 0; i < kCount; ++i) {
        if (GetParam().erases(i)) {
            const auto erased = table.extract(pool[i]);
            ASSERT_NE(erased, nullptr);
            EXPECT_EQ(erased->id(), pool[i]);
            EXPECT_EQ(erased.use_count(), 1);
        } else {
            left.insert(pool[i]);
        }
    }
    expectHolds(table, left, pool);

    for (const std::string& id : pool) {
        table.insert(item(id));
    }
    expectHolds(table, std::set<std::string>(pool.begin(), pool.end()), pool);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, ObjectsByIdErasing,
    testing::Values(
        // Removals in runs and apart, which move what stood behind them.
        Erasure{"RunsAndApart", [](int i) { return i % 3 == 0 || (i > 1000 && i < 2000); }},
        // Down to one, which shrinks the table many times over.
        Erasure{"AllButOne", [](int i) { return i != 7; }},
        Erasure{"All", [](int) { return true; }}),
    [](const testing::TestParamInfo<Erasure>& info) { return std::string(info.param.name); });

TEST(ObjectsById, KeepsTheFirstObjectOfAnIdAndIgnoresUnknownIds) {
    Items table;
    EXPECT_EQ(table.find("a"), table.end());
    EXPECT_EQ(table.extract("a"), nullptr);
    table.erase("a");
    const auto first = item("a");
    EXPECT_EQ(table.insert(first), first);
    EXPECT_EQ(table.insert(item("a")), first);
    table.insert(item("b"));
    table.erase("c");
    EXPECT_EQ(table.extract("c"), nullptr);
    expectHolds(table, {"a", "b"}, {"a", "b", "c"});
}

TEST(ObjectsById, ErasingLetsGoOfTheObjectAndKeepsTheOthers) {
    Items table;
    const auto kept = item("kept");
    table.insert(kept);
    table.insert(item("last"));
    table.erase("kept");
    EXPECT_EQ(kept.use_count(), 1);
    expectHolds(table, {"last"}, {"kept", "last"});
}

TEST(ObjectsById, ReservingAndTakingAllKeepItUsable) {
    Items table;
    table.reserve(100);
    const auto kept = item("kept");
    table.insert(kept);
    table.insert(item("other"));
    const auto taken = table.takeAll();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_NE(std::ranges::find(taken, kept), taken.end());
    EXPECT_EQ(kept.use_count(), 2);
    expectHolds(table, {}, {"kept", "other"});
    table.insert(item("again"));
    expectHolds(table, {"again"}, {"kept", "again"});
    table.clear();
    expectHolds(table, {}, {"again"});
}

TEST(ObjectsById, ReservedRoomTakesTheBatchWithoutMovingWhatItHolds) {
    Items table;
    table.insert(item("first"));
    table.reserve(1000);
    const auto* reserved = &*table.find("first");
    const auto pool = poolOf(1000);
    for (const std::string& id : pool) {
        table.insert(item(id));
    }
    EXPECT_EQ(&*table.find("first"), reserved);
    std::set<std::string> held(pool.begin(), pool.end());
    held.insert("first");
    expectHolds(table, held, pool);
}

}  // namespace
}  // namespace zarvo::base::container
