/*
 * Feeds host-side shape options to ShapeDataConverter and checks the engine-side records that come
 * back, mainly where a wide integer has to fit a narrower one. Levels are held between 0 and one
 * past the given maximum, draw orders stop at the ends of int, and style indices that do not fit
 * become UINT32_MAX. The converter is called through static functions, so each test stands alone
 * and shares only the maximum level.
 */
#include <climits>
#include <cstdint>
#include <limits>
#include <utility>

#include <gmock/gmock.h>

#include "bridge/convert/ShapeDataConverter.h"

namespace zarvo::bridge {
namespace {

using openapi::UIColor;

// The highest level is passed to the converter, but results may still reach kMaxLevel + 1, here
// 21, which stands for everything above the table.
constexpr int kMaxLevel = 20;

// Levels below 0 would become four billion styles in the engine, and those above the
// table's last one would read past it.
struct LevelCase {
    // Signed, so that negative inputs can be tried.
    int level;
    // Unsigned like the level of a converted fill or line style; a wave's level is signed and
    // needs a cast before comparing.
    std::uint32_t reaches;
};

class ShapeLevels : public testing::TestWithParam<LevelCase> {};

// One level goes through all three conversions, which must agree on the clamped result.
TEST_P(ShapeLevels, AreClampedForFillsLinesAndWaves) {
    const auto [level, reaches] = GetParam();
    const auto fills = ShapeDataConverter::getPolygonMultiStyleData(
        {.styleSetID = "fill",
         .styles = {{{{.color = UIColor::fromRGB(0x00FF00), .level = level}}}}},
        kMaxLevel);
    // The size checks are assertions because the lines after them index into the lists.
    ASSERT_EQ(fills.styles.size(), 1u);
    ASSERT_EQ(fills.styles[0].size(), 1u);
    EXPECT_EQ(fills.styles[0][0].level, reaches);
    // The 24-bit colour gains a full alpha byte at its low end: 0x00FF00 becomes 0x00FF00FF.
    EXPECT_EQ(fills.styles[0][0].data.bodyColor, image::Color(0x00FF00FF));

    const auto lines = ShapeDataConverter::getPolylineMultiStyleData(
        {.styleSetID = "line",
         .styles = {{{{.bodyWidth = 6, .level = level}}}},
         .capType = openapi::PolylineCapType::round},
        kMaxLevel);
    ASSERT_EQ(lines.styles.size(), 1u);
    EXPECT_EQ(lines.styles[0][0].level, reaches);
    EXPECT_FLOAT_EQ(lines.styles[0][0].data.bodyWidth, 6);
    EXPECT_EQ(lines.capType, app::api::shape::style::LineCap::Round);

    const auto waves = ShapeDataConverter::getCircleWaveDatas(
        "wave", {.datas = {{.startRadius = 1, .endRadius = 3, .level = level}}}, kMaxLevel);
    ASSERT_EQ(waves.datas.size(), 1u);
    EXPECT_EQ(waves.datas[0].level, static_cast<std::int32_t>(reaches));
    EXPECT_EQ(waves.id, "wave");
}

// Below zero ends at 0, and 7 passes through. 21 is kept, not pulled down to 20, and INT_MAX comes
// down to the same 21.
INSTANTIATE_TEST_SUITE_P(ShapeDataConverter, ShapeLevels,
                         testing::Values(LevelCase{-1, 0}, LevelCase{INT_MIN, 0}, LevelCase{7, 7},
                                         LevelCase{kMaxLevel + 1, kMaxLevel + 1},
                                         LevelCase{INT_MAX, kMaxLevel + 1}));

TEST(ShapeDataConverter, LevelsBeyondThirtyTwoBitsStandAtTheEndsOfTheTable) {
    // The low 32 bits of this value are 3, a valid level. Cutting it to 32 bits before clamping
    // would give 3 instead of 21, so the clamp has to see the full 64 bits.
    constexpr std::int64_t kHigh = (std::int64_t{1} << 32) + 3;
    const auto fills = ShapeDataConverter::getPolygonMultiStyleData(
        {.styleSetID = "fill", .styles = {{{{.level = kHigh}}}}}, kMaxLevel);
    EXPECT_EQ(fills.styles[0][0].level, static_cast<std::uint32_t>(kMaxLevel + 1));
    const auto lines = ShapeDataConverter::getPolylineMultiStyleData(
        {.styleSetID = "line", .styles = {{{{.bodyWidth = 1ULL << 33, .level = -kHigh}}}}},
        kMaxLevel);
    EXPECT_EQ(lines.styles[0][0].level, 0U);
    // The width 2^33 is a power of two, which a float holds exactly; passing through a 32-bit
    // integer would have left 0.
    EXPECT_FLOAT_EQ(lines.styles[0][0].data.bodyWidth, 8589934592.0F);
}

// The repeat counts include values with the top bit set, which would turn negative or be clamped
// if they were treated as signed numbers on the way.
TEST(ShapeDataConverter, WaveTimingIsCopiedBitForBit) {
    for (const auto& [repeat, reaches] :
         {std::pair{3U, 3U}, {0U, 0U}, {0xFFFFFFFFU, 0xFFFFFFFFU}, {0x80000000U, 0x80000000U}}) {
        const auto waves = ShapeDataConverter::getCircleWaveDatas(
            "wave",
            {.interpolation = {.duration = 700,
                               .repeat = repeat,
                               .method = openapi::InterpolationMethodType::easeOut},
             .hideAtStop = true},
            kMaxLevel);
        EXPECT_EQ(waves.interpolation.duration, 700U);
        EXPECT_EQ(waves.interpolation.repeat, reaches) << repeat;
        // Compared as a number, this ties easeOut to the value 2 on the engine's side.
        EXPECT_EQ(static_cast<int>(waves.interpolation.method), 2);
        EXPECT_TRUE(waves.hideAtStop);
    }
}

TEST(ShapeDataConverter, WiderOrdersReachTheEngineAtTheNearerEndOfItsRange) {
    // Plain truncation would hide in these values: 2^32 + 5 would become 5, 0x80000000 would wrap
    // to INT_MIN, and -2^32 would become 0. Each must stop at the nearer limit instead.
    for (const auto& [order, reaches] : {std::pair{std::int64_t{7}, 7},
                                         {std::int64_t{-2}, -2},
                                         {(std::int64_t{1} << 32) + 5, INT_MAX},
                                         {std::int64_t{0x80000000}, INT_MAX},
                                         {-(std::int64_t{1} << 32), INT_MIN}}) {
        openapi::MapPolylineShapeOptions line{.zOrder = order};
        openapi::PolygonShapeOptions offsets{.zOrder = order};
        EXPECT_EQ(ShapeDataConverter::getShapeData(line, "line").zOrder, reaches) << order;
        EXPECT_EQ(ShapeDataConverter::getShapeData(offsets, "offsets").zOrder, reaches) << order;
    }
}

// Cut to 32 bits, 2^32 and 2^32 + 1 would become 0 and 1 and pick a wrong style. They become
// UINT32_MAX instead, in polygons and polylines alike.
TEST(ShapeDataConverter, WiderStyleIndicesNameNoStyle) {
    for (const auto& [index, reaches] : {std::pair{std::uint64_t{2}, 2U},
                                         {std::uint64_t{1} << 32, UINT32_MAX},
                                         {(std::uint64_t{1} << 32) + 1, UINT32_MAX}}) {
        openapi::Polygon polygon{.styleIndex = index};
        openapi::MapPolyline line{.styleIndex = index};
        EXPECT_EQ(ShapeDataConverter::getPointsData(std::vector{polygon}).front().styleIndex,
                  reaches);
        EXPECT_EQ(ShapeDataConverter::getShapeData(
                      openapi::MapPolylineShapeOptions{.polylines = {line}}, "line")
                      .polylines.front()
                      .styleIndex,
                  reaches);
    }
}

// A set with only an ID gets no default style, so callers must expect an empty list.
TEST(ShapeDataConverter, StyleSetWithoutStylesStaysEmpty) {
    EXPECT_TRUE(ShapeDataConverter::getPolygonMultiStyleData({.styleSetID = "none"}, kMaxLevel)
                    .styles.empty());
    EXPECT_TRUE(ShapeDataConverter::getPolylineMultiStyleData({.styleSetID = "none"}, kMaxLevel)
                    .styles.empty());
}

}  // namespace
}  // namespace zarvo::bridge
