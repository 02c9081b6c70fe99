/*
 * Checks how label data given by the host is turned into the data the geometry side uses, and how
 * a style picks its look for a level. The tests need no view or engine: they build plain structs,
 * convert them or query them, and compare the result.
 */
#include <limits>

#include <gmock/gmock.h>

#include "zarvo/app/api/label/PointLabelData.h"
#include "zarvo/app/api/label/style/LabelStyles.h"

namespace zarvo::app::api::label {
namespace {

using geometry::label::OrientationMethod;
using geometry::label::TransformType;

// The unit names no layout and gets Bottom. The negative spacing and font size must become 0
// before they are stored unsigned, where -3 would otherwise turn into a huge number.
TEST(LabelData, StyleConversionFillsGapsAndClamps) {
    const style::PointLabelUnitStyleData unit{
        .text = {.lineStyles = {{.charSpace = -3, .lineSpace = 0.5F, .fontSize = -1}}},
        .keepImageScale = false};
    const auto converted = unit.toGeometryData(2.0F);
    EXPECT_THAT(converted.text.layouts, testing::ElementsAre(style::LayoutType::Bottom));
    EXPECT_EQ(converted.text.formats.at(0).characterSpace, 0U);
    EXPECT_EQ(converted.text.formats.at(0).lineSpace, 1.0F);
    EXPECT_EQ(converted.text.formats.at(0).size, 0U);
    EXPECT_EQ(converted.scale, 0.5F);
}

TEST(LabelData, LinesAreJoinedAndDecalsHaveNoTransform) {
    InternalPointLabelData data{
        {.transformType = PointTransformType::Upright, .text = {.lines = {{"a"}, {"b"}, {"c"}}}},
        "group"};
    EXPECT_EQ(data.toGeometryData().label.name, "a b c");
    EXPECT_EQ(data.toGeometryData().icon.transform.info.type, TransformType::R);
    EXPECT_EQ(data.toGeometryData().icon.transform.info.method, OrientationMethod::Upright);

    // The same object is reused, so the loop also shows that the conversion follows the current
    // type and keeps nothing of Upright.
    for (const auto type : {PointTransformType::MapDecal, PointTransformType::Decal}) {
        data.transformType = type;
        EXPECT_EQ(data.toGeometryData().icon.transform.info.type, TransformType::None);
    }
}

TEST(LabelData, LookOfALevelIsTheLastThatHasStarted) {
    const style::PerLevelPointLabelStyle style(
        nullptr, nullptr,
        {.datas = {{5, {.padding = 1}}, {10, {.padding = 2}}, {15, {.padding = 3}}}});
    // Level 3 comes before every entry and falls back to the first, 7 still uses the entry of 5,
    // 10 already uses its own, and 20 stays with the last.
    for (const auto& [level, padding] : {std::pair{3, 1.F}, {7, 1.F}, {10, 2.F}, {20, 3.F}}) {
        EXPECT_EQ(style.getData(level).padding, padding) << level;
    }
}

TEST(LabelData, LookOfALevelCountsEntriesOfNegativeLevels) {
    // The last entry whose level is at most the level, and the first below all of them.
    const style::PerLevelPointLabelStyle style(
        nullptr, nullptr,
        {.datas = {{-6, {.padding = 1}}, {-2, {.padding = 2}}, {3, {.padding = 3}}}});
    // -3 lies between -6 and -2 and so takes padding 1. The two extreme levels rule out a search
    // that subtracts levels, since the lowest value minus 3 overflows.
    for (const auto& [level, padding] : {std::pair{-9, 1.F},
                                         {-6, 1.F},
                                         {-3, 1.F},
                                         {-2, 2.F},
                                         {0, 2.F},
                                         {2, 2.F},
                                         {3, 3.F},
                                         {25, 3.F},
                                         {std::numeric_limits<std::int32_t>::min(), 1.F},
                                         {std::numeric_limits<std::int32_t>::max(), 3.F}}) {
        EXPECT_EQ(style.getData(level).padding, padding) << level;
    }
}

}  // namespace
}  // namespace zarvo::app::api::label
