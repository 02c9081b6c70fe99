#include <gmock/gmock.h>

#include "bridge/convert/RouteDataConverter.h"
#include "bridge/convert/ZVCoordConverter.h"
#include "tests/support/LogCapture.h"
#include "zarvo/image/ImageData.h"

namespace zarvo::bridge {
namespace {

using openapi::PerLevelRouteStyle;
using openapi::UIColor;
using testing::ElementsAre;

constexpr int kMaxLevel = 24;

TEST(RouteDataConverter, SegmentsBecomeMetresWithTheLowBitsOfTheirStyle) {
    const openapi::MapPoint place{127.0, 37.5};
    const auto segments = RouteDataConverter::getPointsData(
        {{.points = {place, place}, .styleIndex = (1ULL << 32) + 1}, {}});
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0].styleIndex, 1u);
    EXPECT_EQ(segments[0].points.front(), ZVCoordConverter::to3857(place));
    EXPECT_TRUE(segments[1].points.empty());
}

TEST(RouteDataConverter, LevelsAreClampedAndWidthsAndColoursPassWhole) {
    const std::vector<openapi::RouteStyle> styles{
        {{{.width = 4, .color = UIColor::fromRGB(0xFF0000), .strokeWidth = 1, .level = -1},
          {.width = 6, .patternIndex = (1LL << 32) + 2, .level = 3},
          {.level = (1LL << 32) + 3}}},
        {}};
    const auto datas = RouteDataConverter::getMultiStyleData("set", styles, {}, kMaxLevel);
    EXPECT_EQ(datas.id, "set");
    ASSERT_EQ(datas.styles.size(), 2u);
    const auto& entries = datas.styles[0];
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].level, 0u);
    EXPECT_EQ(entries[1].level, 3u);
    // Past the highest level, where the look never applies.
    EXPECT_EQ(entries[2].level, static_cast<std::uint32_t>(kMaxLevel + 1));
    EXPECT_FLOAT_EQ(entries[0].data.width, 4);
    EXPECT_FLOAT_EQ(entries[0].data.strokeWidth, 1);
    EXPECT_EQ(entries[0].data.color, image::Color(0xFF0000FF));
    EXPECT_EQ(entries[0].data.patternIndex, -1);
    EXPECT_EQ(entries[1].data.patternIndex, 2);
    EXPECT_TRUE(datas.styles[1].empty());
}

TEST(RouteDataConverter, PatternWithoutAnImageGetsAClearOneAndALogLine) {
    test::LogCapture log;
    const auto image = openapi::UIImage::fromRGBA(2, 3, std::vector<std::uint8_t>(24, 255));
    const auto datas = RouteDataConverter::getMultiStyleData(
        "set", {},
        {{.pattern = image, .distance = 7, .pinEnd = true},
         {.pattern = std::nullopt, .symbol = image, .pinStart = true}},
        kMaxLevel);
    ASSERT_EQ(datas.patterns.size(), 2u);
    EXPECT_EQ(datas.patterns[0].patternImage->getWidth(), 2u);
    EXPECT_EQ(datas.patterns[0].symbolImage, nullptr);
    EXPECT_FLOAT_EQ(datas.patterns[0].distance, 7);
    EXPECT_TRUE(datas.patterns[0].pinEnd);
    ASSERT_NE(datas.patterns[1].patternImage, nullptr);
    EXPECT_EQ(datas.patterns[1].symbolImage->getHeight(), 3u);
    EXPECT_TRUE(datas.patterns[1].pinStart);
    EXPECT_EQ(log.count("Image is nil"), 1);
}

}  // namespace
}  // namespace zarvo::bridge
