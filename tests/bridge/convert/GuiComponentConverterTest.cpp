/*
 * Converts interface components to builder records and checks which kind of record comes out and
 * how its fields are filled. Children are converted along with their parent in the same call.
 * Sizes, insets and timings are given distinct numbers, so a mix-up of two fields shows.
 */
#include <gtest/gtest.h>

#include "bridge/convert/GuiComponentConverter.h"
#include "zarvo/openapi/gui/GuiComponents.h"

namespace zarvo::bridge {
namespace {

namespace builder = app::api::gui::builder;
using namespace openapi;

// Yields null both for no record and for one of another type, so each ASSERT_TRUE on a result
// checks its kind as well.
template <class Record>
std::shared_ptr<Record> convert(const std::shared_ptr<GuiComponentBase>& component) {
    return std::dynamic_pointer_cast<Record>(
        GuiComponentConverter::convertGuiComponent(component.get(), nullptr));
}

TEST(GuiComponentConverter, LayoutPutsDividersBetweenChildrenOnly) {
    for (const bool lines : {false, true}) {
        const auto layout = GuiLayout::create("list", LayoutArrangement::horizontal);
        layout->setShowSplitLine(lines);
        // Set in both rounds: a width alone brings no dividers, only the flag does.
        layout->setSplitLineWidth(3);
        for (const auto* id : {"a", "b", "c"})
            layout->addChild(GuiText::create(id));

        const auto data = convert<builder::HorizontalLayoutData>(layout);
        ASSERT_TRUE(data);
        // Three children have two gaps, so dividers make it 3 + 2 = 5 records, with the children
        // at 0, 2 and 4.
        ASSERT_EQ(data->children.size(), lines ? 5U : 3U);
        const std::size_t step = lines ? 2 : 1;
        EXPECT_EQ(data->children[0]->id, "a");
        EXPECT_EQ(data->children[step]->id, "b");
        EXPECT_EQ(data->children[2 * step]->id, "c");
        if (lines) {
            const auto divider =
                std::dynamic_pointer_cast<builder::HorizontalDividingLineData>(data->children[1]);
            ASSERT_TRUE(divider);
            EXPECT_EQ(divider->lineWidth, 3);
            // No colour was set, so this opaque red is the default.
            EXPECT_EQ(divider->lineColor.getRGBAColor(), 0xFF0000FFU);
        }
    }
    // The default layout is vertical, with a transparent white background.
    const auto vertical = convert<builder::VerticalLayoutData>(GuiLayout::create("v"));
    ASSERT_TRUE(vertical);
    // Makes sure that the vertical record is not a horizontal one that merely passes the cast
    // above.
    EXPECT_FALSE(std::dynamic_pointer_cast<builder::HorizontalLayoutData>(vertical));
    EXPECT_EQ(vertical->bgColor.getRGBAColor(), 0xFFFFFF00U);
}

TEST(GuiComponentConverter, TextsBecomeALabelOrABoxOfLines) {
    // A component without texts still gives a label, with empty text and the default format.
    const auto none = convert<builder::TextLabelData>(GuiText::create("none"));
    ASSERT_TRUE(none);
    EXPECT_EQ(none->text.text, "");
    EXPECT_EQ(none->text.format, builder::TextData{}.format);

    const auto one = GuiText::create("one");
    one->addText("Hi", {.fontSize = 30, .fontColor = {0.5, 0.5, 0.5, 1}, .strokeThickness = 2});
    const auto label = convert<builder::TextLabelData>(one);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text.text, "Hi");
    EXPECT_EQ(label->text.format.size, 30U);
    // 0.5 * 255 = 127.5 is cut to 127, or 0x7F, and the full alpha gives 0xFF.
    EXPECT_EQ(label->text.format.color.getRGBAColor(), 0x7F7F7FFFU);
    EXPECT_EQ(label->text.format.stroke, 2U);

    const auto three = GuiText::create("three");
    for (const auto* line : {"a", "b", "c"})
        three->addText(line, {});
    const auto box = convert<builder::TextBoxData>(three);
    // More than one text changes the record's type from a label to a box.
    ASSERT_TRUE(box);
    ASSERT_EQ(box->texts.size(), 3U);
    // Each line but the last carries its own line break.
    EXPECT_EQ(box->texts[0].text, "a\n");
    EXPECT_EQ(box->texts[1].text, "b\n");
    EXPECT_EQ(box->texts[2].text, "c");
}

TEST(GuiComponentConverter, ImagesAndButtonsCarryTheirSizesInsetsAndBaseFields) {
    const auto plain = GuiImage::create("plain");
    // The four values stand for left, right, top and bottom, in that order, as the checks below
    // show.
    plain->setPadding({1, 2, 3, 4});
    plain->setAlign({VerticalAlign::bottom, HorizontalAlign::center});
    plain->setOrigin({VerticalAlign::middle, HorizontalAlign::right});
    const auto bitmap = convert<builder::BitmapData>(plain);
    ASSERT_TRUE(bitmap);
    // Without stretch insets the image must not become the stretchable kind.
    EXPECT_FALSE(std::dynamic_pointer_cast<builder::NinePatchBitmapData>(bitmap));
    EXPECT_EQ(bitmap->id, "plain");
    EXPECT_EQ(bitmap->padding.marginLeft, 1);
    EXPECT_EQ(bitmap->padding.marginRight, 2);
    EXPECT_EQ(bitmap->padding.marginTop, 3);
    EXPECT_EQ(bitmap->padding.marginBottom, 4);
    EXPECT_EQ(bitmap->alignment, (app::api::gui::LayoutInfo{app::api::gui::Vertical::Bottom,
                                                            app::api::gui::Horizontal::Center}));
    EXPECT_EQ(bitmap->origin, (app::api::gui::LayoutInfo{app::api::gui::Vertical::Middle,
                                                         app::api::gui::Horizontal::Right}));

    const auto stretchable = GuiImage::create("nine");
    stretchable->setImageStretch({.top = 5, .left = 6, .bottom = 7, .right = 8});
    // A width of 0 leaves the size incomplete, so the height of 40 is not used by itself and the
    // size falls back to that of the image.
    stretchable->setImageSize({0, 40});
    stretchable->setChild(GuiText::create("inside"));
    const auto nine = convert<builder::NinePatchBitmapData>(stretchable);
    ASSERT_TRUE(nine);
    EXPECT_EQ(nine->staticArea.staticLeft, 6);
    EXPECT_EQ(nine->staticArea.staticRight, 8);
    EXPECT_EQ(nine->staticArea.staticTop, 5);
    EXPECT_EQ(nine->staticArea.staticBottom, 7);
    // Without an image to measure, the fallback size is 0 by 0.
    EXPECT_EQ(nine->width, 0U);
    EXPECT_EQ(nine->height, 0U);
    ASSERT_TRUE(nine->child);
    EXPECT_EQ(nine->child->id, "inside");

    const auto button = convert<builder::ButtonData>(GuiButton::create("go"));
    ASSERT_TRUE(button);
    // A button without images still has its pressed state, with no image and a width of 0.
    EXPECT_FALSE(button->pressedImage.image);
    EXPECT_EQ(button->pressedImage.width, 0U);
}

TEST(GuiComponentConverter, AnimatedImageTakesItsTimingAndNoComponentGivesNothing) {
    const auto animated = GuiAnimatedImage::create("spin");
    // Both sides are given, so this size holds even though there are no frames to measure.
    animated->setImageSize({100, 50});
    animated->setDuration(120);
    animated->setPlayCount(3);
    const auto data = convert<builder::AnimationBitmapData>(animated);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->width, 100U);
    EXPECT_EQ(data->height, 50U);
    EXPECT_EQ(data->duration, 120U);
    // The play count arrives as the record's repeat, unchanged.
    EXPECT_EQ(data->repeat, 3);
    EXPECT_TRUE(data->images.empty());

    // A null component is allowed and gives a null record.
    EXPECT_FALSE(GuiComponentConverter::convertGuiComponent(nullptr, nullptr));
}

}  // namespace
}  // namespace zarvo::bridge
