/*
 * Checks ShapeTable, which holds shapes and finds them by ID, against a plain set of the IDs it
 * should contain. A long random run makes it grow and shrink; shorter tests cover unknown IDs,
 * reserving, taking everything out and the release of erased shapes.
 */
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "interface/shape/ShapeTable.h"

namespace zarvo::openapi {
namespace {

class ShapeTableTest : public testing::Test {
protected:
    std::shared_ptr<Shape> shape(std::string shapeID) {
        return std::make_shared<MapPolygonShape>(Shape::Identity{_home, std::move(shapeID)},
                                                 MapPolygonShapeOptions{});
    }

    /// Whether the table holds exactly the shapes of these IDs, each found under its own ID.
    void expectHolds(const ShapeTable& table, const std::set<std::string>& shapeIDs,
                     const std::vector<std::string>& pool) {
        // Equal sizes here and equal sets below together rule out a shape listed twice, which the
        // set alone would hide.
        ASSERT_EQ(table.size(), shapeIDs.size());
        std::set<std::string> listed;
        for (const auto& held : table.shapes()) {
            listed.insert(held->shapeID());
        }
        EXPECT_EQ(listed, shapeIDs);
        for (const std::string& shapeID : pool) {
            const auto* found = table.find(shapeID);
            EXPECT_EQ(found != nullptr, shapeIDs.contains(shapeID)) << shapeID;
            if (found) {
                EXPECT_EQ((*found)->shapeID(), shapeID);
            }
        }
    }

    std::shared_ptr<Shape::Home> _home =
        std::make_shared<Shape::Home>(Shape::Home{{{}, false}, "layer"});
};

TEST_F(ShapeTableTest, FindsWhatItHoldsThroughGrowthAndErasures) {
    std::vector<std::string> pool;
    for (int i = 0; i < 600; ++i) {
        pool.push_back("ags" + std::to_string(i));
    }
    ShapeTable table;
    std::set<std::string> held;
    // A fixed seed gives the same steps on each run, so a failure can be repeated.
    std::mt19937 random(3);
    // Mostly additions at first and mostly erasures later, so that the index both grows and
    // thins out, with long runs of neighbouring slots to close up.
    for (int step = 0; step < 6000; ++step) {
        const std::string& shapeID = pool[random() % pool.size()];
        // The chance of adding falls evenly with step: certain at 0, one half at 3000, close to
        // none at the end.
        const bool adds = static_cast<int>(random() % 6000) >= step;
        // The table is given an ID only while it doesn't hold it. Erasures aren't held back like
        // this, so they also hit IDs that aren't there.
        if (adds && !held.contains(shapeID)) {
            table.insert(shape(shapeID));
            held.insert(shapeID);
        } else if (!adds) {
            table.erase(shapeID);
            held.erase(shapeID);
        }
        // Compares in full every 500 steps, as each comparison looks up all 600 IDs.
        if (step % 500 == 0) expectHolds(table, held, pool);
    }
    expectHolds(table, held, pool);
}

TEST_F(ShapeTableTest, ErasingOrFindingAnUnknownIDChangesNothing) {
    ShapeTable table;
    EXPECT_EQ(table.find("a"), nullptr);
    table.erase("a");
    table.insert(shape("a"));
    table.insert(shape("b"));
    table.erase("c");
    expectHolds(table, {"a", "b"}, {"a", "b", "c"});
}

TEST_F(ShapeTableTest, ReservingAndTakingAllKeepItUsable) {
    ShapeTable table;
    table.reserve(100);
    const auto kept = shape("kept");
    table.insert(kept);
    table.insert(shape("other"));
    const auto taken = table.takeAll();
    EXPECT_EQ(taken.size(), 2u);
    // The shapes come out with the first one inserted in front.
    EXPECT_EQ(taken.front(), kept);
    expectHolds(table, {}, {"kept", "other"});
    table.insert(shape("again"));
    expectHolds(table, {"again"}, {"kept", "again"});
}

TEST_F(ShapeTableTest, ErasingLetsGoOfTheShapeAndKeepsTheOneMovedIntoItsPlace) {
    ShapeTable table;
    const auto kept = shape("kept");
    table.insert(kept);
    table.insert(shape("last"));
    table.erase("kept");
    // One reference is the test's own, so the table has kept no copy in the slot it freed.
    EXPECT_EQ(kept.use_count(), 1);
    expectHolds(table, {"last"}, {"kept", "last"});
}

}  // namespace
}  // namespace zarvo::openapi
