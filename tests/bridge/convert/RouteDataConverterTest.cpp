/*
 * Converts route segments and style sets to the engine's records. Segments need no view and are
 * tested alone, while style sets need the engine's level table and the view's image store, which
 * the fixture supplies through context(). Positions in the lists matter, since segments point to
 * styles and styles to patterns by index, so empty entries are kept.
 */
#include <limits>

#include <gmock/gmock.h>

#include "bridge/convert/RouteDataConverter.h"
#include "bridge/convert/ZVCoordConverter.h"
#include "bridge/module/ViewContext.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MapViewTest.h"
#include "zarvo/app/AppInfo.h"
#include "zarvo/app/IAppEngine.h"
#include "zarvo/app/api/ExternalResourceManager.h"
#include "zarvo/image/ImageData.h"

namespace zarvo::bridge {
namespace {

using openapi::PerLevelRouteStyle;
using openapi::UIColor;
using testing::ElementsAre;

/// Converts for a real view, whose image store the patterns' images go through.
class RouteStyleSets : public test::MapViewTest {
protected:
    [[nodiscard]] ViewContext context() { return {*engine(), view()}; }
    // Asked of the engine, so the expected levels follow its table instead of a fixed number.
    [[nodiscard]] int maxLevel() { return engine()->getAppInfo().maxStyleLevel; }
};

TEST(RouteDataConverter, SegmentsBecomeMetresWithTheLowBitsOfTheirStyle) {
    const openapi::MapPoint place{127.0, 37.5};
    const auto segments = RouteDataConverter::getPointsData(
        {{.points = {place, place}, .styleIndex = (1ULL << 32) + 1}, {}});
    ASSERT_EQ(segments.size(), 2u);
    // 2^32 + 1 becomes the largest index and not 1, which its low 32 bits alone would give.
    EXPECT_EQ(segments[0].styleIndex, std::numeric_limits<std::uint32_t>::max());
    // Exact equality works because the expected value comes from the same projection.
    EXPECT_EQ(segments[0].points.front(), ZVCoordConverter::to3857(place));
    // A segment without points still takes its place in the result.
    EXPECT_TRUE(segments[1].points.empty());
}

TEST_F(RouteStyleSets, WiderLevelsStandAtTheEndsOfTheTableAndWidthsAndColoursPassWhole) {
    // Cut to 32 bits, the third level would be 3, the same as the second entry's, and the fourth
    // would be -1, which counts as below 0. The fifth fits into 32 bits but still lies past the
    // table.
    const std::vector<openapi::RouteStyle> styles{
        {{{.width = 4, .color = UIColor::fromRGB(0xFF0000), .strokeWidth = 1, .level = -1},
          {.width = 6, .patternIndex = (1LL << 32) + 2, .level = 3},
          {.level = (1LL << 32) + 3},
          {.level = (1LL << 33) - 1},
          {.level = (1LL << 31) - 1}}},
        {}};
    const auto datas = RouteDataConverter::getMultiStyleData("set", styles, {}, context());
    EXPECT_EQ(datas.id, "set");
    ASSERT_EQ(datas.styles.size(), 2u);
    const auto& entries = datas.styles[0];
    ASSERT_EQ(entries.size(), 5u);
    // A level below 0 holds from 0; one past the table, however wide, never applies.
    EXPECT_EQ(entries[0].level, 0u);
    EXPECT_EQ(entries[1].level, 3u);
    // One past the highest level is where the table ends, so everything beyond it is held there.
    EXPECT_EQ(entries[2].level, static_cast<std::uint32_t>(maxLevel() + 1));
    EXPECT_EQ(entries[3].level, static_cast<std::uint32_t>(maxLevel() + 1));
    // Past the highest level, where the look never applies.
    EXPECT_EQ(entries[4].level, static_cast<std::uint32_t>(maxLevel() + 1));
    EXPECT_FLOAT_EQ(entries[0].data.width, 4);
    EXPECT_FLOAT_EQ(entries[0].data.strokeWidth, 1);
    // The RGB colour gains a full alpha byte at its low end.
    EXPECT_EQ(entries[0].data.color, image::Color(0xFF0000FF));
    // -1 means that no pattern was chosen.
    EXPECT_EQ(entries[0].data.patternIndex, -1);
    // An index past the patterns, however wide, stands for the last, as the engine takes it.
    EXPECT_EQ(entries[1].data.patternIndex, std::numeric_limits<std::int32_t>::max());
    // A style without levels stays as an empty entry, which keeps later styles at their index.
    EXPECT_TRUE(datas.styles[1].empty());
}

TEST_F(RouteStyleSets, PatternImagesComeFromTheViewsStoreOnceEachAndNoneGetsItsPlaceholder) {
    test::LogCapture log;
    // 2 by 3 pixels of four bytes each make 24 bytes.
    const auto image = openapi::UIImage::fromRGBA(2, 3, std::vector<std::uint8_t>(24, 255));
    const auto datas = RouteDataConverter::getMultiStyleData(
        "set", {},
        {{.pattern = image, .distance = 7, .pinEnd = true},
         {.pattern = std::nullopt, .symbol = image, .pinStart = true}},
        context());
    ASSERT_EQ(datas.patterns.size(), 2u);
    const auto& first = datas.patterns[0];
    ASSERT_NE(first.patternImage, nullptr);
    EXPECT_EQ(first.patternImage->getWidth(), 2u);
    // A symbol left out stays null, whereas a pattern left out gets the placeholder.
    EXPECT_EQ(first.symbolImage, nullptr);
    EXPECT_FLOAT_EQ(first.distance, 7);
    EXPECT_TRUE(first.pinEnd);
    // One decoded image for both uses, the one the view keeps.
    const auto& second = datas.patterns[1];
    // Compares pointers: equal pixels in two separate images would not do.
    EXPECT_EQ(second.symbolImage, first.patternImage);
    EXPECT_TRUE(second.pinStart);
    const auto& store = manager<app::api::ExternalResourceManager>();
    EXPECT_EQ(second.patternImage, store.getPlaceholderImage());
    // Had the image failed to decode, both uses could hold the placeholder and still match above.
    EXPECT_NE(first.patternImage, store.getPlaceholderImage());
    // Only the absent pattern is logged; the first entry's absent symbol is not.
    EXPECT_EQ(log.count("Image is nil"), 1);
}

}  // namespace
}  // namespace zarvo::bridge
