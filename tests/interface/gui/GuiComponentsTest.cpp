/*
 * Checks the component tree that widgets are built from: the type a component reports, access to
 * text lines, lookup by id, and the refusal of links that would close a loop. The widgets here are
 * never attached to anything, so the tests see only stored state. Lookup walks down from a
 * container and does not count the container itself, and a component placed in a widget's tree can
 * name that widget as its root.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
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
    // Once set, stretching stays part of the type, even when the insets go back to zero.
    EXPECT_EQ(image->type(), GuiComponentType::stretchableImage);

    const auto button = GuiButton::create("b");
    button->setImageStretch({1, 1, 1, 1});
    // Insets change the type of an image but not that of a button.
    EXPECT_EQ(button->type(), GuiComponentType::button);

    const auto text = GuiText::create("t");
    text->addText("a", {});
    EXPECT_EQ(text->type(), GuiComponentType::text);
    text->addText("b", {.fontSize = 9});
    // The second line is what turns the type into multiLineText.
    EXPECT_EQ(text->type(), GuiComponentType::multiLineText);
}

TEST(GuiComponents, TextIndicesOutsideTheLinesAreRefusedOrIgnored) {
    const auto text = GuiText::create("t");
    text->addText("a", {.fontSize = 9});
    // Reading has no value to give for a bad index and throws, while updateText below ignores one.
    EXPECT_THROW((void)text->text(1), std::out_of_range);
    EXPECT_THROW((void)text->text(-1), std::out_of_range);
    EXPECT_THROW((void)text->textStyle(1), std::out_of_range);

    text->updateText(1, "x");
    text->updateText(-1, "x");
    text->updateText(0, "b");
    EXPECT_EQ(text->text(0), "b");
    // Replacing the words leaves the line's style as it was added.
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
    // A component does not find itself by its own id, only what lies below it.
    EXPECT_EQ(image->getChild("image"), nullptr);
    EXPECT_EQ(layout->getChild("root"), nullptr);

    // Removal follows the same rule as lookup and takes only the later of the two, leaving first
    // and image.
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
    // show has no lasting effect on a sprite that is not attached, whereas the z-order set above
    // is kept.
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
    // setBody overrides the body's placement: the alignment set above returns to its default and
    // the origin becomes bottom centre.
    EXPECT_EQ(body->align(), GuiAlignment{});
    EXPECT_EQ(body->origin(), (GuiAlignment{VerticalAlign::bottom, HorizontalAlign::center}));
    EXPECT_EQ(label->rootGui(), window);
    EXPECT_EQ(window->getChild("label"), label);
    // Lookup in a window starts below the body, so the label is found but the body is not.
    EXPECT_EQ(window->getChild("body"), nullptr);

    window->setPosition(MapPoint{127, 37});
    // An empty position is ignored and does not clear the one set before.
    window->setPosition(std::nullopt);
    ASSERT_TRUE(window->position());
    EXPECT_EQ(window->position()->wgsCoord().longitude, 127);
}

/// Each way a host could make a tree hold itself: the link that closes the loop is refused with one
/// warning naming both ends, the tree stays as it was, and looking up below it ends.
TEST(GuiComponents, ALinkThatWouldMakeATreeHoldItselfIsRefusedAndTheTreeStays) {
    // link makes the forbidden connection, warning is a part of the message it must log, and check
    // looks at the tree afterwards.
    struct Case {
        const char* shape;
        std::function<void()> link;
        const char* warning;
        std::function<void()> check;
    };
    // The components are shared by all cases, and the second case counts on what the first one's
    // check adds to the sprite, so the order of the table matters.
    const auto sprite = SpriteGui::create("s");
    const auto mainKid = GuiText::create("kept");
    sprite->addChild(mainKid);
    const auto looped = GuiLayout::create("looped");
    const auto image = GuiImage::create("image");
    const auto list = GuiLayout::create("list");
    const auto card = GuiImage::create("card");
    const auto column = GuiLayout::create("column");
    const auto frames = GuiAnimatedImage::create("frames");
    const auto window = InfoWindow::create("w");
    const auto body = GuiImage::create("body");
    const auto inside = GuiLayout::create("inside");
    const auto text = GuiText::create("text");
    const std::vector<Case> cases{
        {"a layout added to itself", [&] { looped->addChild(looped); },
         "addChild refused for component looped: a component cannot hold itself; the tree stays as "
         "it was",
         [&] {
             EXPECT_FALSE(looped->hasChildren());
             // Added only after the warnings were counted. The search for a missing id then has to
             // pass through looped and come to an end, which it could not do if looped held
             // itself.
             sprite->addChild(looped);
             EXPECT_EQ(sprite->getChild("nothing"), nullptr);
         }},
        {"a sprite's main layout added to the sprite", [&] { sprite->addChild(sprite->main()); },
         "addChild refused for component main: a component cannot hold itself",
         [&] {
             // The two are mainKid and looped, which the first case's check added. The refused
             // main layout would have made three.
             EXPECT_EQ(sprite->main()->children().size(), 2U);
             EXPECT_EQ(sprite->getChild("kept"), mainKid);
             EXPECT_EQ(sprite->getChild("nothing"), nullptr);
         }},
        {"an image its own child", [&] { image->setChild(image); },
         "setChild refused for component image: a component cannot hold itself",
         [&] { EXPECT_EQ(image->child(), nullptr); }},
        {"a layout and an image that hold each other",
         [&] {
             // This link is allowed and must survive; only the one back from card to list closes
             // the loop.
             list->addChild(card);
             card->setChild(list);
         },
         "setChild refused for component card and component list: list holds card already, so "
         "card would hold itself; the tree stays as it was",
         [&] {
             EXPECT_EQ(card->child(), nullptr);
             EXPECT_EQ(list->getChild("card"), card);
             EXPECT_EQ(list->getChild("nothing"), nullptr);
         }},
        {"a layout below an animation below the layout",
         [&] {
             frames->setChild(column);
             // The text goes in while frames already holds column, so only the link that closes
             // the loop is refused, not later changes to column.
             column->addChild(text);
             column->addChild(frames);
         },
         "addChild refused for component column and component frames: frames holds column "
         "already",
         [&] {
             EXPECT_EQ(column->children().size(), 1U);
             EXPECT_EQ(frames->getChild("text"), text);
         }},
        {"an info window given a body whose child holds it",
         [&] {
             body->setChild(inside);
             inside->addChild(body);
             // The body is still accepted, because the refused link left it an ordinary tree, and
             // inside can be found through the window.
             window->setBody(body);
         },
         "addChild refused for component inside and component body: body holds inside already",
         [&] {
             EXPECT_FALSE(inside->hasChildren());
             EXPECT_EQ(window->getChild("inside"), inside);
             EXPECT_EQ(window->getChild("nothing"), nullptr);
         }},
    };
    for (const auto& [shape, link, warning, check] : cases) {
        SCOPED_TRACE(shape);
        // A new capture for each case makes the counts below start from zero.
        const test::LogCapture log;
        link();
        // Counting the word by itself shows that the other links of the case were taken without a
        // warning.
        EXPECT_EQ(log.count("refused"), 1);
        EXPECT_EQ(log.count(warning), 1);
        check();
    }

    // A component that two containers share holds nothing of itself, and is taken.
    const auto shared = GuiText::create("shared");
    const auto left = GuiLayout::create("left");
    const auto right = GuiLayout::create("right");
    left->addChild(shared);
    right->addChild(shared);
    // left now reaches shared twice, directly and through right, yet no path leads from a
    // component back to itself.
    left->addChild(right);
    EXPECT_EQ(left->children().size(), 2U);
}

}  // namespace
}  // namespace zarvo::openapi
