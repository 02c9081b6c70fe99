/*
 * Checks how the style records of the API turn into geometry styles, without needing a map view.
 * The toGeometryData methods carry widths and colours over and turn an index into a dash id or a
 * pattern object. A set of one style can be widened to a set of several styles before it is
 * converted. The order of styles, and of the levels within a style, is kept on the way.
 */
#include <gmock/gmock.h>

#include "zarvo/app/api/route/style/RouteStyleData.h"
#include "zarvo/app/api/shape/style/ShapeStyleData.h"
#include "zarvo/geometry/factory/StyleFactory.h"
#include "zarvo/geometry/style/pattern/IPattern.h"
#include "zarvo/image/ImageData.h"

namespace zarvo::app::api {
namespace {

using geometry::style::pattern::IPattern;
using shape::style::LineCap;
using shape::style::PolygonUnitStyleData;
using shape::style::PolylineStyleDatas;
using shape::style::PolylineUnitStyleData;

TEST(ShapeStyleRecords, ShiftDashIndicesPastSolidAndKeepWidthsWhole) {
    struct Case {
        std::int32_t dashIndex;
        std::int32_t dashId;
    };
    // The id is dashIndex + 1, because id 0 is the solid line: -1 becomes 0, 0 becomes 1 and 3
    // becomes 4.
    for (const auto [dashIndex, dashId] : {Case{-1, 0}, Case{0, 1}, Case{3, 4}}) {
        const auto style = PolylineUnitStyleData{.bodyWidth = 4,
                                                 .bodyColor = image::Color(0x11223344),
                                                 .strokeWidth = 2,
                                                 .strokeColor = image::Color(0x55667788),
                                                 .dashIndex = dashIndex}
                               .toGeometryData(LineCap::Square);
        EXPECT_EQ(style.dashId, dashId) << dashIndex;
        EXPECT_EQ(style.size, 4.0f);
        EXPECT_EQ(style.strokeSize, 2.0f);
        EXPECT_EQ(style.color.getRGBAColor(), 0x11223344u);
        EXPECT_EQ(style.strokeColor.getRGBAColor(), 0x55667788u);
        // The cap is not part of the unit style but an argument of the conversion, and it arrives
        // as the number of its enum value.
        EXPECT_EQ(style.cap, static_cast<std::uint8_t>(LineCap::Square));
    }

    const auto area = PolygonUnitStyleData{.bodyColor = image::Color(0x11223344),
                                           .strokeWidth = 3,
                                           .strokeColor = image::Color(0x55667788)}
                          .toGeometryData();
    // A polygon has no line body, so size stays 0 and only the outline has a width. Its conversion
    // takes no cap, and cap and dash id stay 0.
    EXPECT_EQ(area.size, 0.0f);
    EXPECT_EQ(area.strokeSize, 3.0f);
    EXPECT_EQ(area.cap, 0);
    EXPECT_EQ(area.dashId, 0);
}

TEST(ShapeStyleRecords, StartAsOpaqueWhiteLinesWithoutCasingOrDash) {
    const PolylineUnitStyleData line;
    EXPECT_EQ(line.bodyWidth, 1.0f);
    EXPECT_EQ(line.bodyColor.getRGBAColor(), 0xFFFFFFFFu);
    EXPECT_EQ(line.strokeWidth, 0.0f);
    // White with alpha 0 in RGBA order, so the casing is invisible by its colour as well as by its
    // width of 0.
    EXPECT_EQ(line.strokeColor.getRGBAColor(), 0xFFFFFF00u);
    EXPECT_EQ(line.dashIndex, -1);
    const route::style::RouteUnitStyleData route;
    EXPECT_EQ(route.color.getRGBAColor(), 0xFFFFFFFFu);
    EXPECT_EQ(route.strokeColor.getRGBAColor(), 0xFFFFFF00u);
    EXPECT_EQ(route.patternIndex, -1);
}

TEST(ShapeStyleRecords, SingleStyleSetKeepsItsEntriesInOrderWithTheSetsCap) {
    const PolylineStyleDatas single{
        .id = "a",
        .styles = {{.level = 3, .data = {.bodyWidth = 2}}, {.level = 10, .data = {.bodyWidth = 5}}},
        .dashes = {{.dashArray = {4, 2}}},
        .capType = LineCap::Arrow};
    // The implicit conversion makes the list of level entries the only style of the wider set.
    // That is why the result has one style with two levels inside.
    const shape::style::PolylineMultiStyleDatas set = single;
    EXPECT_EQ(set.id, "a");
    const auto converted = set.toGeometryData();
    ASSERT_EQ(converted.size(), 1u);
    ASSERT_EQ(converted[0].size(), 2u);
    EXPECT_EQ(converted[0][0].level, 3);
    EXPECT_EQ(converted[0][0].data.size, 2.0f);
    EXPECT_EQ(converted[0][1].level, 10);
    EXPECT_EQ(converted[0][1].data.size, 5.0f);
    // The cap is given once for the whole set and reaches the individual level entries during
    // conversion.
    EXPECT_EQ(converted[0][1].data.cap, static_cast<std::uint8_t>(LineCap::Arrow));

    const auto dash = set.dashes[0].toGeometryData();
    EXPECT_THAT(dash.dashArray, testing::ElementsAre(4, 2));
    // Neither scale nor inversion was given above, so these are the defaults.
    EXPECT_EQ(dash.scale, 1);
    EXPECT_FALSE(dash.inversion);
}

TEST(RouteStyleRecords, PatternIndexPastTheEndTakesTheLastAndNegativeTakesNone) {
    std::vector<std::shared_ptr<IPattern>> patterns;
    // Two separate objects made from equal data, so that comparing pointers tells which one was
    // picked.
    for (int i = 0; i < 2; ++i) {
        patterns.push_back(geometry::factory::StyleFactory::CreatePattern(
            {.patternImage = std::make_shared<image::ImageData>(4, 8, image::PixelFormat::RGBA),
             .distance = 12}));
    }
    struct Case {
        std::int32_t index;
        std::shared_ptr<IPattern> expected;
    };
    // With two patterns the last index is 1, so 5 is brought down to 1, while -1 gives no pattern
    // at all.
    for (const auto& [index, expected] :
         {Case{-1, nullptr}, Case{0, patterns[0]}, Case{1, patterns[1]}, Case{5, patterns[1]}}) {
        const auto style =
            route::style::RouteUnitStyleData{.patternIndex = index}.toGeometryData(patterns);
        EXPECT_EQ(style.pattern, expected) << index;
        EXPECT_EQ(style.dashId, 0);
    }
    // An empty list has no last pattern to fall back on, so even index 0 gives null.
    EXPECT_EQ(route::style::RouteUnitStyleData{.patternIndex = 0}.toGeometryData({}).pattern,
              nullptr);
}

TEST(RouteStyleRecords, SetConvertsEveryStyleInOrder) {
    // The outer list holds styles and the inner lists hold levels. The third style has two levels,
    // which shows that the nesting survives the conversion.
    const route::style::RouteMultiStyleDatas set{
        .id = "a",
        .styles = {{{.level = 0, .data = {.width = 1}}},
                   {{.level = 2, .data = {.width = 2}}},
                   {{.level = 4, .data = {.width = 3}}, {.level = 7, .data = {.width = 6}}}}};
    const auto converted = set.toGeometryData({});
    ASSERT_EQ(converted.size(), 3u);
    EXPECT_EQ(converted[1][0].level, 2);
    EXPECT_EQ(converted[1][0].data.size, 2.0f);
    ASSERT_EQ(converted[2].size(), 2u);
    EXPECT_EQ(converted[2][1].level, 7);
    EXPECT_EQ(converted[2][1].data.size, 6.0f);
}

}  // namespace
}  // namespace zarvo::app::api
