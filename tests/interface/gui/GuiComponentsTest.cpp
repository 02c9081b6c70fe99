#include <stdexcept>

#include <gtest/gtest.h>

#include "zarvo/openapi/gui/GuiManager.h"

namespace zarvo::openapi {
namespace {

TEST(GuiComponents, TypesFollowArrangementInsetsAndLineCount) {
    const auto layout = GuiLayout::create("l");
    EXPECT_EQ(layout->type(), GuiComponentType::verticalLayout);
    layout->setArrangement(LayoutArrangement::horizontal);
    EXPECT_EQ(layout->type(), GuiComponentType::horizontalLayout);
    EXPECT_EQ(layout->arrangement(), LayoutArrangement::horizontal);

    const auto image = GuiImage::create("i");
    image->setImageStretch({0, 0, 0, 1});
    EXPECT_EQ(image->type(), GuiComponentType::stretchableImage);
    image->setImageStretch({});
    EXPECT_EQ(image->type(), GuiComponentType::stretchableImage);

    const auto button = GuiButton::create("b");
    button->setImageStretch({1, 1, 1, 1});
    EXPECT_EQ(button->type(), GuiComponentType::button);

    const auto text = GuiText::create("t");
    text->addText("a", {});
    EXPECT_EQ(text->type(), GuiComponentType::text);
    text->addText("b", {.fontSize = 9});
    EXPECT_EQ(text->type(), GuiComponentType::multiLineText);
}

TEST(GuiComponents, TextIndicesOutsideTheLinesAreRefusedOrIgnored) {
    const auto text = GuiText::create("t");
    text->addText("a", {.fontSize = 9});
    EXPECT_THROW((void)text->text(1), std::out_of_range);
    EXPECT_THROW((void)text->text(-1), std::out_of_range);
    EXPECT_THROW((void)text->textStyle(1), std::out_of_range);

    text->updateText(1, "x");
    text->updateText(-1, "x");
    text->updateText(0, "b");
    EXPECT_EQ(text->text(0), "b");
    EXPECT_EQ(text->textStyle(0).fontSize, 9U);
    EXPECT_EQ(text->textCount(), 1);
}

TEST(GuiComponents, ChildrenAreFoundAtAnyDepthAndTheLaterOfTwoIdsWins) {
    const auto layout = GuiLayout::create("root");
    const auto first = GuiText::create("same");
    const auto second = GuiText::create("same");
    const auto image = GuiImage::create("image");
    const auto deep = GuiText::create("deep");
    image->setChild(deep);
    layout->addChild(first);
    layout->addChild(second);
    layout->addChild(image);

    EXPECT_EQ(layout->getChild("same"), second);
    EXPECT_EQ(layout->getChild("deep"), deep);
    EXPECT_EQ(image->getChild("image"), nullptr);
    EXPECT_EQ(layout->getChild("root"), nullptr);

    layout->removeChild("same");
    ASSERT_EQ(layout->children().size(), 2U);
    EXPECT_EQ(layout->children().front(), first);
}

TEST(GuiWidgets, DetachedWidgetsStoreButSendNothing) {
    const auto sprite = SpriteGui::create("s");
    EXPECT_EQ(sprite->main()->componentId(), "main");
    EXPECT_EQ(sprite->origin(), (GuiAlignment{VerticalAlign::middle, HorizontalAlign::center}));
    sprite->setZOrder(4);
    sprite->setPosition({3, 4});
    sprite->show();
    EXPECT_FALSE(sprite->isShow());
    EXPECT_EQ(sprite->zOrder(), 4);

    // Components below the root report to its widget.
    const auto spin = GuiAnimatedImage::create("spin");
    sprite->addChild(spin);
    EXPECT_EQ(spin->rootGui(), sprite);

    const auto window = InfoWindow::create("w");
    const auto body = GuiImage::create("body");
    body->setAlign({VerticalAlign::bottom, HorizontalAlign::right});
    const auto label = GuiText::create("label");
    body->setChild(label);
    window->setBody(body);
    EXPECT_EQ(body->align(), GuiAlignment{});
    EXPECT_EQ(body->origin(), (GuiAlignment{VerticalAlign::bottom, HorizontalAlign::center}));
    EXPECT_EQ(label->rootGui(), window);
    EXPECT_EQ(window->getChild("label"), label);
    EXPECT_EQ(window->getChild("body"), nullptr);

    window->setPosition(MapPoint{127, 37});
    window->setPosition(std::nullopt);
    ASSERT_TRUE(window->position());
    EXPECT_EQ(window->position()->wgsCoord().longitude, 127);
}

}  // namespace
}  // namespace zarvo::openapi
