/*
 * Checks how label options become the engine's records: points, layers, wave texts, drop
 * animations and line styles. Identities come from separate arguments, and an itemID inside the
 * options is ignored. Many option fields are 64 bits wide and the records' fields 32, so the tests
 * pass numbers that would turn into small, plausible ones if their upper bits were cut off, and
 * expect the end of the range instead.
 */
#include <limits>
#include <tuple>

#include <gtest/gtest.h>

#include "bridge/convert/LabelDataConverter.h"
#include "bridge/convert/ZVCoordConverter.h"

namespace zarvo::bridge {
namespace {

using namespace openapi;
namespace label = app::api::label;

TEST(LabelDataConverter, PoiRecordTakesTheOptionsButNotTheirId) {
    const PoiOptions options{.itemID = "ignored",
                             .styleID = "pin",
                             .rank = -3,
                             .clickable = true,
                             .transformType = PoiTransformType::decal,
                             .texts = {{"top", 1}, {"bottom", (1ULL << 32) + 2}}};
    const auto data = LabelDataConverter::createLabelData(options, "poi", {10, 20});

    EXPECT_EQ(data.id, "poi");
    EXPECT_EQ(data.rank, -3);
    // The position has two coordinates; the record's height is 0.
    EXPECT_EQ(data.position, Vector3d(10, 20, 0));
    EXPECT_TRUE(data.clickable);
    EXPECT_EQ(data.transformType, label::PointTransformType::Decal);
    // Cut to 32 bits, the second index would be 2 and could pick a style that exists.
    ASSERT_EQ(data.text.lines.size(), 2U);
    EXPECT_EQ(data.text.lines[1].text, "bottom");
    // An index past what 32 bits hold names no style, as one just past the last does.
    EXPECT_EQ(data.text.lines[1].styleIndex, std::numeric_limits<std::uint32_t>::max());
    // The options name the style "pin", but the conversion does not look it up; the record leaves
    // here without a style.
    EXPECT_FALSE(data.style);
}

TEST(LabelDataConverter, LayerRecordsHoldAWiderZOrderAtTheEndOfTheirRange) {
    const auto group = LabelDataConverter::getGroupData(
        LabelLayerOptions{.layerID = "a",
                          .competitionType = CompetitionType::upperSame,
                          .competitionUnit = CompetitionUnit::iconFirst,
                          .orderType = OrderingType::closerFromLeftBottom,
                          .zOrder = (1LL << 32) + 1});
    EXPECT_EQ(group.layerId, "a");
    EXPECT_EQ(group.competitionType, label::CompetitionType::UpperSame);
    EXPECT_EQ(group.competitionUnit, label::CompetitionUnit::IconFirst);
    EXPECT_EQ(group.orderType, label::OrderType::LeftBottom);
    // Cutting would give 1 and sink the layer below others; the largest value keeps it on top.
    EXPECT_EQ(group.zOrder, std::numeric_limits<std::int32_t>::max());

    const auto lod = LabelDataConverter::getGroupData(
        LodLabelLayerOptions{.layerID = "b", .zOrder = 5, .radius = 35.5F});
    // The options name no tile limit, so this is the default.
    EXPECT_EQ(lod.tileLimit, 128);
    EXPECT_EQ(lod.radius, 35.5F);
    EXPECT_EQ(lod.zOrder, 5);
}

TEST(LabelDataConverter, WaveTextsTakeOnlySizesAndColoursOfTheirTextStyle) {
    // Font, spacing and aspect ratio differ from the defaults, so any of them leaking into the
    // wave style would show below.
    const TextStyle text{.fontSize = 30,
                         .fontColor = UIColor::white(),
                         .strokeThickness = 2,
                         .strokeColor = UIColor::black(),
                         .font = "Other",
                         .charSpace = 5,
                         .lineSpace = 2,
                         .aspectRatio = 0.8F};
    const auto style = LabelDataConverter::getWaveTextStyleData(
        {{text, 0}, {text, (std::int64_t{1} << 32) + 3}}, "wave");
    EXPECT_EQ(style.styleId, "wave");
    ASSERT_EQ(style.datas.size(), 2U);
    EXPECT_FALSE(style.isUniform());
    const auto& line = style.datas[1].unit.text;
    // Cut to 32 bits, the level would be 3, an ordinary one.
    EXPECT_EQ(style.datas[1].level, std::numeric_limits<std::int32_t>::max());
    // From here to the aspect ratio the record keeps its defaults, although the text style sets
    // all four.
    EXPECT_EQ(line.font, "");
    EXPECT_EQ(line.charSpace, 0);
    EXPECT_EQ(line.lineSpace, 1.0F);
    EXPECT_EQ(line.aspectRatio, 1.0F);
    EXPECT_EQ(line.fontSize, 30);
    EXPECT_EQ(line.strokeThickness, 2);
    // Opaque white, with alpha in the lowest byte.
    EXPECT_EQ(line.fontColor, image::Color(0xFFFFFFFF));

    const MapPoint origin{0, 0};
    const auto wave = LabelDataConverter::getWaveTextData(
        {.itemID = "ignored", .rank = 4, .text = "River", .points = {origin}}, "w");
    EXPECT_EQ(wave.id, "w");
    EXPECT_EQ(wave.rank, 4);
    EXPECT_EQ(wave.text.text, "River");
    ASSERT_EQ(wave.points.size(), 1U);
    // Longitude and latitude 0 project to the origin. The tolerance allows for rounding in the
    // projection.
    EXPECT_NEAR(wave.points[0].length(), 0, 1e-9);
}

TEST(LabelDataConverter, DropHeightIsScaledAndTheTimingCopied) {
    const auto drop = LabelDataConverter::getDropAnimationData(
        "drop", {.duration = 800, .repeat = 2, .method = InterpolationMethodType::easeIn}, 30, true,
        2.0F);
    EXPECT_EQ(drop.id, "drop");
    // 30 * 2.0 = 60: the height is multiplied by the scale passed last.
    EXPECT_EQ(drop.pixelHeight, 60);
    EXPECT_EQ(drop.interpolation.duration, 800U);
    EXPECT_EQ(drop.interpolation.repeat, 2);
    // easeIn has the number 1 among the engine's methods.
    EXPECT_EQ(drop.interpolation.method, math::interpolation::InterpolationMethod(1));
    EXPECT_TRUE(drop.hideAtStop);
}

TEST(LabelDataConverter, LineStylesReachTheEngineUnscaledAndUnclamped) {
    // No scale takes part here, unlike the drop height, and a negative character space is kept.
    const auto line = LabelDataConverter::getTextLineStyleData(
        {.fontSize = 24, .font = "Serif", .charSpace = -3, .lineSpace = 0.5F});
    EXPECT_EQ(line.font, "Serif");
    EXPECT_EQ(line.fontSize, 24);
    EXPECT_EQ(line.charSpace, -3);
    EXPECT_EQ(line.lineSpace, 0.5F);
}

TEST(LabelDataConverter, SizesBeyondTheEnginesRangeBecomeTheNearestItHolds) {
    constexpr auto kLargest = std::numeric_limits<std::int32_t>::max();
    constexpr auto kSmallest = std::numeric_limits<std::int32_t>::min();
    // Each number goes wrong differently if its upper bits are cut: 2^31 would turn negative, 2^32
    // + 1 would become 1 and 2^40 would become 0.
    const TextStyle huge{
        .fontSize = 1ULL << 31, .strokeThickness = (1ULL << 32) + 1, .charSpace = 1LL << 40};
    const auto line = LabelDataConverter::getTextLineStyleData(huge);
    EXPECT_EQ(std::tie(line.fontSize, line.strokeThickness, line.charSpace),
              std::tie(kLargest, kLargest, kLargest));
    // The lower end is held in the same way.
    EXPECT_EQ(LabelDataConverter::getTextLineStyleData({.charSpace = -(1LL << 40)}).charSpace,
              kSmallest);

    // Wave styles must keep to the same limits. Character space is left out of the comparison, as
    // they don't take it from the text style.
    const auto wave = LabelDataConverter::getWaveTextStyleData({{.textStyle = huge}}, "wave");
    const auto& waveText = wave.datas.at(0).unit.text;
    EXPECT_EQ(std::tie(waveText.fontSize, waveText.strokeThickness), std::tie(kLargest, kLargest));
}

}  // namespace
}  // namespace zarvo::bridge
