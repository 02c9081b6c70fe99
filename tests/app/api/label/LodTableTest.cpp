/*
 * Checks a table that keeps labels per tile on several levels, with fewer of them on the coarser
 * ones. Entries go in at level 2, and the table fills levels 1 and 0 by rank, by distance between
 * labels and by a limit per tile. The tests compare filling it at once with adding piece by piece,
 * then remove and clear.
 */
#include <deque>
#include <vector>

#include <gmock/gmock.h>

#include "zarvo/app/api/label/LodTable.h"
#include "zarvo/app/api/label/PointLabel.h"

namespace zarvo::app::api::label {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// Levels 0 to 2, with at most four labels to a tile. Labels are known by their rank.
class LodTableTest : public testing::Test {
protected:
    // The table gets raw pointers, so the labels live in a deque, whose emplace_back leaves
    // existing elements where they are.
    LodTable::Entry entry(std::int64_t rank, double x, int row = 0, int column = 0) {
        InternalPointLabelData data;
        data.rank = rank;
        return {.label = &_labels.emplace_back(nullptr, nullptr, nullptr, data),
                .rank = rank,
                .position = {x, 0, 0},
                .key = {2, row, column}};
    }

    std::vector<std::int64_t> ranksIn(const scene::TileKey& key) const {
        std::vector<std::int64_t> ranks;
        table.forEachLabel(key, [&](PointLabel* label) { ranks.push_back(label->getScore()); });
        return ranks;
    }

    LodTable table{4};

private:
    std::deque<PointLabel> _labels;
};

TEST_F(LodTableTest, BuildKeepsTheBestOfThoseThatStandClose) {
    // The limits are squared distances for levels 0 and 1. On level 1, rank 3 stands at 10 and
    // drops rank 1, since 100 is not above 100, but keeps rank 2 at 21, since 121 is. On level 0,
    // 121 is below 2500, so rank 2 goes too.
    table.build({entry(1, 0), entry(3, 10), entry(2, 21)}, {50 * 50, 10 * 10});
    EXPECT_THAT(ranksIn({2, 0, 0}), UnorderedElementsAre(1, 2, 3));
    EXPECT_THAT(ranksIn({1, 0, 0}), ElementsAre(3, 2));
    EXPECT_THAT(ranksIn({0, 0, 0}), ElementsAre(3));
}

TEST_F(LodTableTest, TilePassesUpHalfTheLimitAndOnlyTheFinestLevelIsUncut) {
    std::vector<LodTable::Entry> entries{entry(1, 1, 0, 1), entry(2, 2, 1, 0), entry(3, 3, 1, 1)};
    for (int rank = 10; rank < 16; ++rank) {
        entries.push_back(entry(rank, rank));
    }
    // Tile {2, 0, 0} holds six labels and passes up two, 15 and 14. With 3, 2 and 1 from its
    // neighbours that makes five on level 1, where the limit of four drops rank 1.
    table.build(entries, {0, 0});
    EXPECT_EQ(ranksIn({2, 0, 0}).size(), 6U);
    EXPECT_THAT(ranksIn({1, 0, 0}), ElementsAre(15, 14, 3, 2));
    EXPECT_THAT(ranksIn({0, 0, 0}), ElementsAre(15, 14));
}

TEST_F(LodTableTest, AddOneByOneThinsAsTheBuildDoes) {
    for (const auto& entry : {entry(1, 0), entry(3, 10), entry(2, 21)}) {
        table.add({entry}, {50 * 50, 10 * 10});
    }
    EXPECT_THAT(ranksIn({2, 0, 0}), UnorderedElementsAre(1, 2, 3));
    EXPECT_THAT(ranksIn({1, 0, 0}), UnorderedElementsAre(3, 2));
    EXPECT_THAT(ranksIn({0, 0, 0}), ElementsAre(3));
}

TEST_F(LodTableTest, AddCutsByRankAndRemovalBringsNothingBack) {
    const auto best = entry(5, 5, 3, 2);
    table.add({entry(1, 1, 3, 2), best, entry(2, 2, 3, 2)}, {0, 0});
    table.add({entry(3, 3, 3, 2), entry(4, 4, 3, 2)}, {0, 0});
    // Five labels meet a limit of four, so rank 1 drops out. It stays out of level 0 below, even
    // after removing rank 5 has made room.
    EXPECT_THAT(ranksIn({1, 1, 1}), ElementsAre(5, 4, 3, 2));

    table.remove({best.label});
    EXPECT_THAT(ranksIn({2, 3, 2}), UnorderedElementsAre(1, 2, 3, 4));
    EXPECT_THAT(ranksIn({0, 0, 0}), ElementsAre(4, 3, 2));

    table.clear();
    EXPECT_TRUE(table.isEmpty());
    EXPECT_THAT(ranksIn({2, 3, 2}), IsEmpty());
}

}  // namespace
}  // namespace zarvo::app::api::label
