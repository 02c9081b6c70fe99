/*
 * Runs the managers that the two factories make inside a map view and judges them mostly by the
 * pixels drawn. Each test registers a manager through the fixture, gives it filled squares, then
 * changes shown flags, positions or the manager's own state. Released managers are judged by their
 * log messages and by what a lookup then returns.
 */
#include <gmock/gmock.h>

#include "tests/support/LogCapture.h"
#include "tests/support/MapViewTest.h"
#include "zarvo/gui/CustomWidgetManagers.h"
#include "zarvo/gui/GuiManagerFactory.h"
#include "zarvo/gui/builder/GuiComponentData.h"
#include "zarvo/gui/component/GuiComponentBase.h"

namespace zarvo::app::api {
namespace {

using test::areaIs;
using test::kBlue;
using test::kRed;

const image::Color kBackground{0xF3F0EAFF};

std::shared_ptr<gui::builder::GuiComponentData> square(image::Color color) {
    auto image = std::make_shared<gui::builder::BitmapData>();
    image->image = gui::component::MakeFilledBitmap(20, 20, color);
    return image;
}

class CustomWidgets : public test::MapViewTest {
protected:
    // Brings a manager into use in order: register, initialize, enable. It then returns what the
    // typed lookup finds for this engine and view, so the tests work on the registered instance.
    template <typename Manager>
    Manager& add(std::shared_ptr<IApiManager> made) {
        viewManager().addApiManager(made);
        made->initialize();
        made->enable();
        return *Manager::Get(engine().get(), &view());
    }
};

TEST_F(CustomWidgets, SpritesKeepTheirShownFlagsThroughDisableAndEnable) {
    auto& sprites =
        add<CustomSpriteManager>(factory::CreateCustomSpriteManager(engine().get(), &view()));
    // This square covers 10 to 30 on both axes; the checks read 12 to 28, which keeps them clear
    // of the edges.
    sprites.addSprite("a", {.viewTransform = {.position = {10, 10}}, .component = square(kRed)});
    sprites.addSprite("b", {.viewTransform = {.position = {60, 10}}, .component = square(kBlue)});
    sprites.show("a");
    sprites.show("b");
    EXPECT_TRUE(areaIs(draw(), {12, 12, 16, 16}, kRed));

    sprites.disable();
    EXPECT_TRUE(areaIs(draw(), {12, 12, 16, 16}, kBackground));
    // Hidden while its manager is disabled, "b" must stay away after enable, whereas "a" returns
    // without another show.
    sprites.hide("b");
    sprites.enable();
    const auto picture = draw();
    EXPECT_TRUE(areaIs(picture, {12, 12, 16, 16}, kRed));
    EXPECT_TRUE(areaIs(picture, {62, 12, 16, 16}, kBackground));
    sprites.removeSprite("a");
    EXPECT_EQ(sprites.getSprite("a"), nullptr);
}

TEST_F(CustomWidgets, InfoWindowsStandAtTheirMapPositions) {
    test::lookDown(view(), {});
    auto& windows = add<CustomInfoWindowManager>(
        factory::CreateCustomInfoWindowManager(engine().get(), &view()));
    auto body = square(kRed);
    // With bottom centre as origin, the anchor at (158, 128) puts the body at 148 to 168 by 108 to
    // 128.
    body->origin = {gui::Vertical::Bottom, gui::Horizontal::Center};
    windows.addSprite("w", {.body = body, .position = {30, 0, 0}});
    windows.show("w");
    EXPECT_TRUE(areaIs(draw(), {150, 110, 16, 16}, kRed));
    windows.setPosition("w", {-30, 0, 0});
    EXPECT_TRUE(areaIs(draw(), {90, 110, 16, 16}, kRed));
}

TEST_F(CustomWidgets, ReleasedManagersAddNothingAndTellTheFirstCallOnce) {
    auto& sprites =
        add<CustomSpriteManager>(factory::CreateCustomSpriteManager(engine().get(), &view()));
    auto& windows = add<CustomInfoWindowManager>(
        factory::CreateCustomInfoWindowManager(engine().get(), &view()));
    const test::LogCapture log;
    sprites.release();
    windows.release();
    // Two calls on each released manager must leave a single message each.
    for (int time = 0; time < 2; ++time) {
        sprites.addSprite("a", {.component = square(kRed)});
        windows.addSprite("w", {.body = square(kRed)});
    }
    sprites.show("a");
    windows.show("w");
    EXPECT_EQ(sprites.getSprite("a"), nullptr);
    EXPECT_EQ(log.count("custom_sprite_manager is released: addSprite answers nothing"), 1);
    EXPECT_EQ(log.count("custom_info_window_manager is released: addSprite answers nothing"), 1);
}

}  // namespace
}  // namespace zarvo::app::api
