/*
 * Checks text labels and text boxes, partly by the tokens, segments and sizes they report and
 * partly by the pixels they draw. Components are made inside the callback given to addPanel,
 * because they need the panel that will own their drawing, and are also held by the test so that
 * it can question them afterwards. The last suite repeats the check of a label's edges at three
 * display scales, where points and pixels differ.
 */
#include <gmock/gmock.h>

#include "tests/gui/PanelTest.h"
#include "zarvo/gui/component/Texts.h"

namespace zarvo::app::api::gui {
namespace {

using component::TextBox;
using component::TextLabel;
using geometry::font::TextFormat;
using test::areaIs;
using test::kBlue;
using test::kRed;
using test::pixelIs;
using testing::ElementsAre;

const image::Color kBackground{0xF3F0EAFF};

class Texts : public PanelTest {};

TEST_F(Texts, ALabelWithABackgroundFillsItsBitmapUnderTheText) {
    std::shared_ptr<TextLabel> label;
    addPanel([&](TestPanel& panel) {
        label = std::make_shared<TextLabel>(
            &panel, TextFormat{.size = 20, .color = kRed, .backgroundColor = kBlue}, "label");
        label->setText("Zarvo");
        panel.addRootComponent(label);
    });
    const auto size = label->getContentSize();
    EXPECT_GT(size.x, 30.0F);
    EXPECT_GT(size.y, 15.0F);
    const auto picture = draw();
    // The first column, without its top and bottom pixel, lies before the first letter and must be
    // pure background.
    EXPECT_TRUE(areaIs(picture, {0, 1, 1, static_cast<int>(size.y) - 2}, kBlue, 8));
    int red = 0;
    for (int x = 0; x < static_cast<int>(size.x); ++x) {
        for (int y = 0; y < static_cast<int>(size.y); ++y) {
            // The tolerance is wide because the edges of letters blend red with blue. More than 20
            // near-red pixels are enough to prove that text was drawn.
            if (test::isNear(picture.at(x, y), kRed, 40)) ++red;
        }
    }
    EXPECT_GT(red, 20);
}

TEST_F(Texts, ATextBoxDropsEmptyLinesAndCountsOnlyTheirCharacters) {
    // Splitting text into lines needs no panel, so the box is made without one.
    TextBox box(nullptr, "box");
    box.setText("ab\r\n\r\ncd");
    EXPECT_THAT(box.getTokens(), ElementsAre(L"ab", L"cd"));
    // The raw text has 8 characters and the two kept lines have 4 together, yet the end position
    // is 5: it is not just the sum of the token lengths.
    EXPECT_EQ(box.getEndPosition(), 5U);
}

TEST_F(Texts, ATextBoxSplitsItsLinesWhereTheFormatChanges) {
    struct Case {
        std::vector<std::uint32_t> positions;
        std::vector<std::vector<std::wstring>> segments;
    };
    // Positions run on over the lines without counting the break: World starts at 5, so 7 splits
    // it after 7 - 5 = 2 letters. Text before the first position still forms a segment, a repeated
    // position gives an empty one, and the order in which positions are set makes no difference.
    const std::vector<Case> cases{
        {{}, {{L"Hello"}, {L"World"}}},
        {{0, 3, 7}, {{L"Hel", L"lo"}, {L"Wo", L"rld"}}},
        {{2}, {{L"He", L"llo"}, {L"World"}}},
        {{0, 3, 3}, {{L"Hel", L"", L"lo"}, {L"World"}}},
        {{7, 0, 3}, {{L"Hel", L"lo"}, {L"Wo", L"rld"}}},
    };
    for (const Case& c : cases) {
        std::shared_ptr<TextBox> box;
        addPanel([&](TestPanel& panel) {
            box = std::make_shared<TextBox>(&panel, "box");
            box->setText("Hello\nWorld");
            for (const std::uint32_t position : c.positions) {
                // The size depends on the position, so that formats at different places differ.
                box->setTextFormat(position, TextFormat{.size = 12 + position});
            }
            panel.addRootComponent(box);
        });
        // Panels of earlier rounds stay alive in the layer and overlap this one, so only the box's
        // own answers are compared and no picture.
        EXPECT_EQ(box->getSegments(), c.segments) << testing::PrintToString(c.positions);
        EXPECT_GT(box->getContentSize().y, 0.0F);
    }
}

TEST_F(Texts, AnEmptyTextBoxDrawsNothingAndTakesNoRoom) {
    std::shared_ptr<TextBox> box;
    addPanel([&](TestPanel& panel) {
        box = std::make_shared<TextBox>(&panel, "box");
        // At two pixels a point, the least size of one pixel is less than a whole point.
        box->setDpScale(2.0);
        box->setText("");
        panel.addRootComponent(box);
    });
    EXPECT_THAT(box->getTokens(), testing::IsEmpty());
    EXPECT_EQ(box->getContentSize().x, 0.0F);
    EXPECT_EQ(box->getContentSize().y, 0.0F);
    EXPECT_TRUE(areaIs(draw(), {0, 0, 20, 20}, image::Color{0xF3F0EAFF}));
}

/// At the display scales 1, 2 and 3.
class TextAtScale : public PanelTest, public testing::WithParamInterface<float> {
protected:
    TextAtScale() : PanelTest(GetParam()) {}
};

TEST_P(TextAtScale, ALabelsBackgroundKeepsItsColourToItsEdgesAndNothingBeyond) {
    std::shared_ptr<TextLabel> label;
    addPanel([&](TestPanel& panel) {
        label = std::make_shared<TextLabel>(
            &panel, TextFormat{.size = 20, .color = kRed, .backgroundColor = kBlue}, "label");
        label->setText("Zarvo");
        panel.addRootComponent(label);
    });
    const auto picture = draw();
    // Content sizes are in points, and the picture is in pixels. A label 60 points wide at scale 3
    // gives w = 180: column 179 must still be blue and column 180 already background.
    const int w = static_cast<int>(label->getContentSize().x * GetParam());
    const int h = static_cast<int>(label->getContentSize().y * GetParam());
    EXPECT_TRUE(areaIs(picture, {0, 0, 1, h}, kBlue));
    EXPECT_TRUE(areaIs(picture, {w - 1, 0, 1, h}, kBlue));
    EXPECT_TRUE(areaIs(picture, {0, 0, w, 1}, kBlue));
    EXPECT_TRUE(areaIs(picture, {0, h - 1, w, 1}, kBlue));
    EXPECT_TRUE(pixelIs(picture, w, h / 2, kBackground));
    EXPECT_TRUE(pixelIs(picture, w / 2, h, kBackground));
}

INSTANTIATE_TEST_SUITE_P(DisplayScales, TextAtScale, testing::Values(1.0F, 2.0F, 3.0F));

}  // namespace
}  // namespace zarvo::app::api::gui
