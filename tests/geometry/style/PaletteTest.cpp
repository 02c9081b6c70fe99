/*
 * Checks how styles become texels of a palette image and how a style's coordinate leads back to
 * them. Styles are added by id, build() paints them side by side, and sample() reads the result.
 * From its coordinate down, a style has a row each for body colour, outline colour and metrics. A
 * per-level palette gives a style one column per level and starts with the dash rows.
 */
#include <gtest/gtest.h>

#include "tests/support/Pixels.h"
#include "zarvo/geometry/factory/StyleFactory.h"

namespace zarvo::geometry::style {
namespace {

using factory::StyleFactory;
using image::Color;
using image::ImageData;
using test::rgbaAt;

constexpr std::uint32_t kBlank = 0xFFFFFF00;
constexpr Color kRed(0xFF0000FF);
constexpr Color kBlue(0x0000FFFF);

/// The texel that a shader reads, `right` and `down` texels from a style's coordinate.
std::uint32_t sample(const IStyles& styles, std::uint32_t id, int right, int down) {
    // A coordinate points at the middle of a texel, so dividing by the texel size leaves a half,
    // as in 0.375 / 0.25 = 1.5, and the cast drops it to reach column 1.
    const Vector2f uv = styles.getStyle(id)->getCenterUv();
    const Vector2f step = styles.getPixelUv();
    return rgbaAt(*styles.getImage(), static_cast<int>(uv.x / step.x) + right,
                  static_cast<int>(uv.y / step.y) + down);
}

/// A built palette in which every level of style i has the colour i.
std::shared_ptr<IStyles> numberedPalette(std::uint32_t count, int minLevel, int maxLevel,
                                         std::vector<DashStyleData> dashes = {}) {
    auto styles = StyleFactory::CreatePalletePerLevelStyles("p", minLevel, maxLevel, dashes);
    for (std::uint32_t id = 0; id < count; ++id) {
        styles->addStyle(id, StyleFactory::CreatePalletePerLevelStyle(
                                 std::vector(maxLevel + 1, StyleData{.color = Color(id)})));
    }
    styles->build();
    return styles;
}

TEST(Palette, GivesEachStyleAColumnOfBodyOutlineAndMetrics) {
    const auto styles = StyleFactory::CreatePalleteStyles("p");
    styles->addStyle(0, StyleFactory::CreatePalleteStyle({.color = Color(0u)}));
    styles->addStyle(1, StyleFactory::CreatePalleteStyle({kRed, 4.5f, 1.4f, kBlue}));
    styles->addStyle(2, StyleFactory::CreatePalleteStyle({kRed, 258.0f, 0.0f, kBlue}));
    styles->build();

    EXPECT_EQ(styles->getImage()->getSize(), ImageData::Size(4, 4));
    // Style 1 in an image 4 texels wide: (1 + 0.5) / 4 = 0.375 across and 0.5 / 4 = 0.125 down.
    EXPECT_EQ(styles->getStyle(1)->getCenterUv(), Vector2f(0.375f, 0.125f));
    EXPECT_EQ(sample(*styles, 1, 0, 0), kRed.getRGBAColor());
    EXPECT_EQ(sample(*styles, 1, 0, 1), kBlue.getRGBAColor());
    // Metrics are rounded here: 4.5 becomes 5 and 1.4 becomes 1. A width of 258 passes one byte
    // and leaves 2, while getMaxWidth() keeps the full number.
    EXPECT_EQ(sample(*styles, 1, 0, 2), 0x050100FFu);
    EXPECT_EQ(sample(*styles, 2, 0, 1), kRed.getRGBAColor());
    EXPECT_EQ(sample(*styles, 2, 0, 2), 0x020000FFu);
    EXPECT_EQ(sample(*styles, 2, 1, 0), kBlank);
    EXPECT_EQ(styles->getMaxWidth(), 258.0f);
    EXPECT_FALSE(styles->getStyle(0)->isVisible());
    EXPECT_TRUE(styles->getStyle(1)->hasStroke());
}

TEST(Palette, KeepsTheFirstStyleOfAnIdAndRefusesGaps) {
    const auto styles = StyleFactory::CreatePalleteStyles("p");
    EXPECT_EQ(styles->getStyle(0), nullptr);

    const auto first = StyleFactory::CreatePalleteStyle({});
    styles->addStyle(1, first);
    styles->addStyle(1, StyleFactory::CreatePalleteStyle({}));
    EXPECT_EQ(styles->getStyle(1), first);
    // An id that was not added gets a style that was, not null. build() still refuses the
    // collection, because id 1 is taken while id 0 is empty.
    EXPECT_EQ(styles->getStyle(77), first);
    EXPECT_THROW(styles->build(), std::out_of_range);
}

TEST(PerLevelPalette, WritesOneColumnPerLevel) {
    const auto thin = StyleFactory::CreatePalletePerLevelStyle({{kRed, 3.0f, 0.9f, kBlue}});
    const auto road = StyleFactory::CreatePalletePerLevelStyle(
        {{kRed, 3.0f, 0.0f, kBlue}, {kRed, 4.9f, 2.9f, kBlue, 0, 2}});
    const auto styles = StyleFactory::CreatePalletePerLevelStyles("p", 0, 1, {});
    styles->addStyle(5, thin);
    styles->addStyle(9, road);
    styles->build();

    EXPECT_EQ(sample(*styles, 9, 0, 1), kRed.getRGBAColor());
    EXPECT_EQ(sample(*styles, 9, 1, 1), kBlue.getRGBAColor());
    // Fractions are dropped here, not rounded: 4 for the width and 2 on either side make 8. The
    // edge of 0.9 in thin counts as 0, yet its outline texel keeps the edge's colour.
    EXPECT_EQ(sample(*styles, 9, 1, 2), 0x08020200u);
    EXPECT_TRUE(road->isVisible() && road->hasStroke() && road->hasDash());
    EXPECT_EQ(road->getData(1).dashId, 2);
    EXPECT_THROW(road->getData(2), std::out_of_range);

    EXPECT_EQ(sample(*styles, 5, 0, 1), kBlue.getRGBAColor());
    EXPECT_EQ(sample(*styles, 5, 0, 2), 0x03000000u);
    EXPECT_FALSE(thin->hasStroke() || thin->hasDash());
}

TEST(PerLevelPalette, TellsTheLevelsAtWhichEdgesGetAColourOfTheirOwn) {
    const StyleData unstroked{.color = kRed};
    const StyleData sameColour{kRed, 3.0f, 1.0f, kRed};
    const StyleData stroked{kRed, 3.0f, 1.0f, kBlue};
    const StyleData widthless{kRed, 3.0f, 0.0f, kBlue};
    const auto building = StyleFactory::CreatePalletePerLevelStyle(
        {unstroked, stroked, sameColour, widthless, stroked, unstroked});
    // Before build() no level is ruled out. Afterwards the low six bits hold levels 1 and 4, 2 +
    // 16 = 0b010010, because an edge without width or in the body's colour leaves two equal
    // texels.
    EXPECT_EQ(building->getEdgeLevels(), graphics::renderable::kEveryLevel);

    const auto styles = StyleFactory::CreatePalletePerLevelStyles("p", 0, 5, {});
    styles->addStyle(0, building);
    styles->build();

    const graphics::renderable::DrawnLevels levels = building->getEdgeLevels();
    for (int level = 0; level < 6; ++level) {
        const bool ownColour = sample(*styles, 0, level, 1) != sample(*styles, 0, level, 0);
        EXPECT_EQ((levels >> level & 1) != 0, ownColour) << level;
    }
    EXPECT_EQ(levels & 0x3F, 0b010010u);
    // Beyond its own columns a shader reads whatever lies there.
    EXPECT_EQ(levels >> 6, graphics::renderable::kEveryLevel >> 6);

    const auto single = StyleFactory::CreatePalleteStyle(unstroked);
    EXPECT_EQ(single->getEdgeLevels(), graphics::renderable::kEveryLevel);
}

TEST(PerLevelPalette, WidensToHoldTheDashRows) {
    const auto styles = numberedPalette(1, 0, 0, {{{4, 2}, 3, 1}, {{1, 0, 200, 100}}});
    const ImageData& palette = *styles->getImage();
    ASSERT_EQ(palette.getSize(), ImageData::Size(512, 8));

    // A pattern's row starts with the low byte of its length, 4 + 2 = 6 in row 1, then has a texel
    // per unit: column 5 is unit 4, in the gap that starts at 4 and is 2 long. Row 2 needs 1 + 301
    // columns, hence the width of 512. Row 3 is already the clear body colour of style 0.
    const std::uint32_t texels[][3] = {
        {0, 0, 0x010001FF}, {2, 0, 0x000101FF},   {3, 0, kBlank},     {0, 1, 0x060103FF},
        {4, 1, 0x000401FF}, {5, 1, 0x040200FF},   {7, 1, kBlank},     {0, 2, 0x2D0001FF},
        {2, 2, 0x01C801FF}, {301, 2, 0xC96400FF}, {0, 3, 0x00000000},
    };
    for (const auto& [x, y, rgba] : texels) {
        EXPECT_EQ(rgbaAt(palette, x, y), rgba) << x << ", " << y;
    }
    EXPECT_EQ(numberedPalette(1, 0, 0)->getImage()->getWidth(), 4u);
}

TEST(PerLevelPalette, KeepsEveryStyleWithinOneBand) {
    for (const int minLevel : {0, 5}) {
        const auto styles = numberedPalette(100, minLevel, 20);
        // With 21 levels a style, 2048 / 21 leaves room for 97 whole styles side by side. Style 97
        // would cross the right side, so it starts in a second band, where a step of 20 texels
        // stays within it.
        EXPECT_EQ(styles->getImage()->getSize(), ImageData::Size(2048, 8));
        EXPECT_EQ(styles->getMaxWidth(), 21.0f);
        for (std::uint32_t id = 0; id < 100; ++id) {
            ASSERT_EQ(sample(*styles, id, 0, 0), id);
            ASSERT_EQ(sample(*styles, id, 20, 0), id);
        }
    }
}

TEST(PerLevelPalette, LeavesOutStylesBelowTheLastRow) {
    // 2044 patterns and row 0 take 2045 rows, which leaves three for a single band of 97 styles.
    // Style 97 would have to start at row 2048, past the last one.
    const auto styles = numberedPalette(98, 0, 20, std::vector(2044, DashStyleData{{1}}));
    EXPECT_EQ(styles->getImage()->getHeight(), 2048u);
    EXPECT_TRUE(styles->getStyle(96)->isVisible());
    EXPECT_FALSE(styles->getStyle(97)->isVisible());
}

}  // namespace
}  // namespace zarvo::geometry::style
