/*
 * Checks the widget manager that a map view already carries: its layers, the events that their
 * widgets send and its store of drop animators. Widgets are added through the layers and drawn,
 * and a simulated finger tap is followed to a subscriber of the view manager's event dispatcher.
 * Lookups are compared by object identity, which shows when an existing or a placeholder object is
 * handed back.
 */
#include <gmock/gmock.h>

#include "tests/support/Fingers.h"
#include "tests/support/MapViewTest.h"
#include "zarvo/app/api/MapMultitouchNavigationManager.h"
#include "zarvo/app/event/GuiApplicationEvent.h"
#include "zarvo/app/event/IAppEventManager.h"
#include "zarvo/gui/MapGuiManager.h"
#include "zarvo/gui/builder/GuiComponentData.h"
#include "zarvo/gui/component/GuiComponentBase.h"

namespace zarvo::app::api {
namespace {

using testing::ElementsAre;

class WidgetManager : public test::MapViewTest {
protected:
    // Turns the map's own gestures off, so that a tap in these tests can only matter to the
    // widgets.
    WidgetManager() { manager<MapMultitouchNavigationManager>().disableAllGestures(); }
};

TEST_F(WidgetManager, EveryMapViewHasItsWidgetLayersAndReportsTheirClicks) {
    auto& widgets = manager<MapGuiManager>();
    ASSERT_TRUE(widgets.getSpriteLayer());
    ASSERT_TRUE(widgets.getSystemGuiLayer());
    EXPECT_EQ(widgets.getSpriteLayer()->getId(), "user_spirte");

    std::vector<std::string> told;
    // Subscribed before the tap, because the handler writes to the list by reference. The list is
    // declared first and so is destroyed after the subscription.
    const auto subscription =
        viewManager()
            .getAppEventManager()
            ->getEventDispatcher(event::EventCategory::Gui)
            ->subscribe(event::GuiEventType::Clicked, [&](const base::event::Event& e) {
                // The cast relies on events of this category and type being GuiApplicationEvent
                // objects.
                const auto& gui = static_cast<const event::GuiApplicationEvent&>(e);
                told.push_back(gui.getGuiId() + "/" + gui.getGuiComponentId());
            });

    auto button = std::make_shared<gui::builder::ButtonData>();
    button->id = "ok";
    button->image = gui::component::MakeFilledBitmap(40, 40, test::kRed);
    widgets.getSpriteLayer()
        ->addSprite({.name = "menu", .component = button, .viewTransform = {.position = {20, 20}}})
        ->show();
    EXPECT_TRUE(test::areaIs(draw(), {22, 22, 36, 36}, test::kRed));

    test::Fingers fingers(*this);
    // The button covers 20 to 60 on both axes, so this hits its centre. The frames that follow let
    // the tap be processed before the list is read.
    fingers.tap({40, 40});
    runFor(std::chrono::milliseconds(100));
    EXPECT_THAT(told, ElementsAre("menu/ok"));
}

TEST_F(WidgetManager, HidingTheViewTakesTheWidgetsAwayAndShowingBringsThemBack) {
    auto& widgets = manager<MapGuiManager>();
    widgets.getSystemGuiLayer()->getCompass()->show();
    const image::Color needle{0xE5483BFF};
    EXPECT_TRUE(test::pixelIs(draw(), 191, 45, needle, 12));
    // Nothing shows the compass again after the view is toggled, so its shown state has to survive
    // being hidden along with the view.
    view().setVisible(false);
    view().setVisible(true);
    EXPECT_TRUE(test::pixelIs(draw(), 191, 45, needle, 12));
}

TEST_F(WidgetManager, KeepsDropAnimatorsByIdAndAnswersTheNullOneForOthers) {
    auto& widgets = manager<MapGuiManager>();
    const auto none = widgets.getInfoWindowAnimator("drop");
    ASSERT_TRUE(none);
    const auto drop = widgets.addInfoWindowDropAnimator({.id = "drop", .pixelHeight = 50});
    EXPECT_NE(drop, none);
    // Adding under a taken id returns the animator that is already there, although the data
    // differ.
    EXPECT_EQ(widgets.addInfoWindowDropAnimator({.id = "drop", .pixelHeight = 10}), drop);
    EXPECT_EQ(widgets.getInfoWindowAnimator("drop"), drop);
    // The manager hands the animator out already enabled; the test never calls enable.
    EXPECT_TRUE(drop->isEnable());
    widgets.removeInfoWindowAnimator("drop");
    // After removal the lookup returns the very same placeholder as before the animator was added.
    EXPECT_EQ(widgets.getInfoWindowAnimator("drop"), none);
    ASSERT_TRUE(widgets.getInfoWindowLayer());
    EXPECT_EQ(widgets.getInfoWindowLayer()->getId(), "user_info_window");
}

}  // namespace
}  // namespace zarvo::app::api
