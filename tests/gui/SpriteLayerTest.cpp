/*
 * Checks a sprite layer end to end on a 256 by 256 map view: sprites are added, changed and shown,
 * then judged by the pixels of a drawn frame or by the clicks that taps cause. One red button
 * serves as the content of nearly every sprite, so red in an area means drawn and the background
 * colour means not drawn. Clicks pass from the layer's listener into the fixture's list, which is
 * emptied on each reading, so every expectation covers just the taps since the one before.
 */
#include <numbers>

#include <gmock/gmock.h>

#include "tests/gui/WidgetLayerTest.h"
#include "tests/support/Fingers.h"
#include "zarvo/gui/SpriteLayer.h"
#include "zarvo/gui/builder/GuiComponentData.h"
#include "zarvo/gui/component/GuiComponentBase.h"
#include "zarvo/scene/node/shape/IShape.h"

namespace zarvo::app::api::gui {
namespace {

using test::areaIs;
using test::kBlue;
using test::kRed;
using testing::ElementsAre;
using testing::IsEmpty;

const image::Color kBackground{0xF3F0EAFF};

class Sprites : public WidgetLayerTest<SpriteLayer> {
protected:
    Sprites() : WidgetLayerTest({.name = "test_sprites", .zOrder = 2000}) {}

    /// A red 40 by 40 button at (20, 20).
    static SpriteData buttonSprite(const std::string& name) {
        auto button = std::make_shared<builder::ButtonData>();
        button->id = "ok";
        button->image = component::MakeFilledBitmap(40, 40, kRed);
        return {.name = name, .component = button, .viewTransform = {.position = {20, 20}}};
    }

    // Lets 100 ms pass first, so that a tap has time to be reported and an empty answer means that
    // nothing came in that time.
    std::vector<std::string> told() {
        runFor(std::chrono::milliseconds(100));
        return takeClicks();
    }

    test::Fingers fingers{*this};
};

TEST_F(Sprites, AreHiddenUntilShownAndReportTheirClicksByComponent) {
    const auto sprite = layer->addSprite(buttonSprite("menu"));
    // The button covers pixels 20 to 59 on both axes. The area checked starts at 22 and is 36
    // wide, which leaves out two pixels at each edge.
    EXPECT_TRUE(areaIs(draw(), {22, 22, 36, 36}, kBackground));
    sprite->show();
    EXPECT_TRUE(areaIs(draw(), {22, 22, 36, 36}, kRed));
    fingers.tap({40, 40});
    EXPECT_THAT(told(), ElementsAre("menu/ok"));

    // A frame is drawn between each change and its tap, so this covers the settled state. The
    // disabled layer's test covers a tap before the next frame.
    sprite->hide();
    (void)draw();
    fingers.tap({40, 40});
    EXPECT_THAT(told(), IsEmpty());
    sprite->show();
    (void)draw();
    fingers.tap({40, 40});
    EXPECT_THAT(told(), ElementsAre("menu/ok"));
}

TEST_F(Sprites, ATakenNameGivesTheSpriteStored) {
    const auto first = layer->addSprite(buttonSprite("menu"));
    auto other = buttonSprite("menu");
    // Another position makes the two sprites distinguishable: had the second been stored, the
    // transform read below would be 100.
    other.viewTransform.position = {100, 100};
    EXPECT_EQ(layer->addSprite(other), first);
    EXPECT_EQ(layer->getSprite("menu"), first);
    // The stored sprite reports the transform it was made with, not the refused one's.
    EXPECT_FLOAT_EQ(first->getViewTransform().position.x, 20);
    EXPECT_FLOAT_EQ(first->getViewTransform().position.y, 20);
    layer->removeSprite("menu");
    // An unknown name gives a placeholder with an empty id, not null, so a caller may go on using
    // it without a check.
    const auto placeholder = layer->getSprite("menu");
    EXPECT_NE(placeholder, first);
    EXPECT_EQ(placeholder->getId(), "");
    placeholder->show();
    EXPECT_EQ(placeholder->findComponent("ok"), nullptr);
}

TEST_F(Sprites, MoveTurnAndReorderAtOnce) {
    const auto sprite = layer->addSprite(buttonSprite("menu"));
    sprite->setZOrder(7);
    EXPECT_EQ(sprite->getShape()->getZOrder(), 7);
    sprite->show();
    sprite->setViewOrigin({Vertical::Bottom, Horizontal::Right});
    // Measured from the bottom right, the offset runs up and to the left.
    auto picture = draw();
    // 256 - 20 - 40 = 196 is the button's left and top edge now, and 198 after the margin of two.
    EXPECT_TRUE(areaIs(picture, {198, 198, 36, 36}, kRed));
    EXPECT_TRUE(areaIs(picture, {22, 22, 36, 36}, kBackground));
    sprite->setViewPosition({0, 0});
    // Without an offset the button ends at the view's edge: 256 - 40 = 216, and 218 with the
    // margin.
    EXPECT_TRUE(areaIs(draw(), {218, 218, 36, 36}, kRed));
    sprite->setViewOrigin({Vertical::Top, Horizontal::Left});
    sprite->setViewPosition({100, 100});
    sprite->setViewOrientation(std::numbers::pi_v<float>);
    // Turned half a turn about its top left corner.
    EXPECT_TRUE(areaIs(draw(), {62, 62, 36, 36}, kRed));
}

TEST_F(Sprites, AnInvisibleLayerHidesItsSpritesUntilVisibleAgain) {
    layer->addSprite(buttonSprite("menu"))->show();
    layer->setVisible(false);
    EXPECT_TRUE(areaIs(draw(), {22, 22, 36, 36}, kBackground));
    // Visibility is given back while the layer is disabled, and must still hold once it is
    // enabled.
    layer->disable();
    layer->setVisible(true);
    layer->enable();
    EXPECT_TRUE(areaIs(draw(), {22, 22, 36, 36}, kRed));
}

TEST_F(Sprites, ADisabledLayerNeitherDrawsNorHearsTapsUntilEnabledAgain) {
    layer->addSprite(buttonSprite("menu"))->show();
    EXPECT_TRUE(areaIs(draw(), {22, 22, 36, 36}, kRed));
    // Tapped at once, before a frame has drawn what is left.
    layer->disable();
    fingers.tap({40, 40});
    EXPECT_THAT(told(), IsEmpty());
    EXPECT_TRUE(areaIs(draw(), {22, 22, 36, 36}, kBackground));
    // The second tap comes after a frame without the button, so both moments are covered.
    fingers.tap({40, 40});
    EXPECT_THAT(told(), IsEmpty());

    layer->enable();
    EXPECT_TRUE(areaIs(draw(), {22, 22, 36, 36}, kRed));
    fingers.tap({40, 40});
    EXPECT_THAT(told(), ElementsAre("menu/ok"));
}

TEST_F(Sprites, ASpriteWithoutAComponentDrawsNothing) {
    const auto sprite = layer->addSprite({.name = "empty"});
    sprite->show();
    EXPECT_TRUE(areaIs(draw(), {0, 0, 64, 64}, kBackground));
    EXPECT_EQ(sprite->findComponent("any"), nullptr);
}

}  // namespace
}  // namespace zarvo::app::api::gui
