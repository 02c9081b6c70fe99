/*
 * Checks how rectangles are placed in an atlas of fixed size, in one that grows, and through an
 * executor that sorts and pads them first. Small layouts are compared with exact positions, while
 * random ones go through expectAllPlaced, which tests only what must hold for any layout: sizes
 * kept, everything inside, nothing overlapping. Positions in the growing atlas are read from
 * getRects after the last pack, since growth can change them.
 */
#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "zarvo/image/packer/FixedPacker.h"
#include "zarvo/image/packer/FlexiblePacker.h"
#include "zarvo/image/packer/PackExecutor.h"

namespace zarvo::image::packer {
namespace {

// Edges that merely touch do not count: rectangles at x = 0 and x = 32, both 32 wide, are
// neighbours.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// A failed ASSERT leaves only this helper, so a caller's loop goes on with its next set.
void expectAllPlaced(const std::vector<Size>& items) {
    FlexiblePacker packer(64, 64);
    for (const Size& item : items) {
        packer.pack(item);
    }

    const std::vector<Rect>& rects = packer.getRects();
    ASSERT_EQ(rects.size(), items.size());
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const auto [x, y, width, height] = rects[i];
        // Entry i must answer for item i with width and height unswapped, so neither reordering
        // nor turning an item is allowed.
        ASSERT_EQ(Size(width, height), items[i]);
        ASSERT_TRUE(std::cmp_less_equal(x + width, packer.getWidth()) &&
                    std::cmp_less_equal(y + height, packer.getHeight()));
        for (std::size_t j = 0; j < i; ++j) {
            ASSERT_FALSE(overlap(rects[i], rects[j]));
        }
    }
}

TEST(FixedPacker, CutsAcrossTheRoomierAxisAndFailsWhenFull) {
    FixedPacker packer(10, 10);
    packer.pack({4, 6});
    // The 4x6 item leaves 6 free to its right and 4 below, so the right part keeps the full height
    // of 10.
    EXPECT_EQ(packer.pack({6, 10}), Rect(4, 0, 6, 10));
    // What remains is 4x4 at the lower left, too narrow for a width of 5, and failure is reported
    // as a zero rectangle.
    EXPECT_EQ(packer.pack({5, 1}), Rect::Zero());

    packer.reset();
    packer.pack({6, 6});
    // Now 4 is free both ways, and the tie leaves the bottom strip with the full width of 10.
    EXPECT_EQ(packer.pack({10, 4}), Rect(0, 6, 10, 4));
}

TEST(FlexiblePacker, MovesEarlierItemsWhenItGrows) {
    FlexiblePacker packer(64, 64);
    for (int i = 0; i < 5; ++i) {
        packer.pack({32, 32});
    }
    EXPECT_EQ(packer.getSize(), Size(128, 64));
    EXPECT_EQ(
        packer.getRects(),
        (std::vector<Rect>{
            {0, 0, 32, 32}, {0, 32, 32, 32}, {32, 0, 32, 32}, {32, 32, 32, 32}, {64, 0, 32, 32}}));
}

TEST(FlexiblePacker, GrowsInTheDirectionTheItemSuggests) {
    // The first item fills the 64x64 atlas, so each second one forces growth. A wide item adds
    // height and a tall one adds width. The 8x100 item ends at 256x128, although 128 would cover
    // 64 + 8 in width.
    const std::pair<Size, Size> cases[] = {
        {{64, 32}, {64, 128}},  {{32, 64}, {128, 64}},    {{100, 8}, {128, 128}},
        {{8, 100}, {256, 128}}, {{130, 130}, {256, 256}},
    };
    for (const auto& [item, atlas] : cases) {
        FlexiblePacker packer(64, 64);
        packer.pack({64, 64});
        packer.pack(item);
        EXPECT_EQ(packer.getSize(), atlas) << item.width << "x" << item.height;
    }

    // An item longer than the atlas in one direction only grows it that way alone.
    const std::pair<Size, Size> thin[] = {{{64, 8}, {16, 100}}, {{8, 64}, {100, 16}}};
    const Size grown[] = {{64, 128}, {128, 64}};
    for (std::size_t i = 0; i < std::size(thin); ++i) {
        FlexiblePacker packer(64, 64);
        packer.pack(thin[i].first);
        packer.pack(thin[i].second);
        EXPECT_EQ(packer.getSize(), grown[i]);
    }

    FlexiblePacker empty(0, 0);
    empty.pack({3, 5});
    // Growth from nothing still reaches powers of two, 3 to 4 and 5 to 8.
    EXPECT_EQ(empty.getSize(), Size(4, 8));
    EXPECT_THROW(empty.pack({1u << 31, 1}), std::length_error);
}

TEST(FlexiblePacker, NeverLosesOrOverlapsAnItem) {
    expectAllPlaced({{8, 16}, {16, 60}, {16, 64}, {48, 36}});

    // The fixed seed repeats the same sequence on each run, and sides of 1 to 80 include items
    // larger than the starting atlas.
    std::mt19937 random(1);
    for (int round = 0; round < 100; ++round) {
        std::vector<Size> items(20);
        std::ranges::generate(items, [&] { return Size(1 + random() % 80, 1 + random() % 80); });
        expectAllPlaced(items);
    }
}

TEST(OrderedPackExecutor, PacksLargestFirstAndAnswersInTheOrderAdded) {
    OrderedPackExecutor<FlexiblePacker> executor(64, 64);
    executor.setPadding(2);
    for (const int side : {8, 32, 16}) {
        executor.addPackItem({side, side});
    }
    // The second run must give the same answer, so execute may neither keep old placements nor
    // lose the order of adding.
    for (int run = 0; run < 2; ++run) {
        executor.execute();
        // Padding lies on both sides of an item: the 32 takes 2 + 32 + 2 = 36, which puts the 16
        // at x = 36 + 2 = 38. That one takes 20 in height, so the 8 follows at y = 20 + 2 = 22.
        EXPECT_EQ(executor.getPackedRects(),
                  (std::vector<Rect>{{38, 22, 8, 8}, {2, 2, 32, 32}, {38, 2, 16, 16}}));
    }
}

}  // namespace
}  // namespace zarvo::image::packer
