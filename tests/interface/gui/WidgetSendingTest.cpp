/*
 * Checks which bridge calls a map view's sprites, info windows, animated images, compass and
 * window animators make, and which they hold back. A test changes widgets through the layers of
 * the fixture's widget manager, then compares the recorded rows with what it expects. Reading the
 * rows also empties the log, so a comparison covers only what happened since the previous one.
 * Most results depend on whether a widget is on the map at that moment, so the order of set, add
 * and remove calls is part of what is tested.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "tests/support/RecordingMapManagers.h"
#include "zarvo/openapi/gui/GuiComponents.h"
#include "zarvo/openapi/gui/GuiManager.h"
#include "zarvo/openapi/gui/GuiWidgets.h"
#include "zarvo/openapi/view/ZarvoMap.h"

namespace zarvo::openapi {
namespace {

using test::CallLog;
using Rows = CallLog::Rows;

/// The widget manager of a map view named "map" whose calls to the bridge are recorded.
class WidgetSending : public testing::Test {
protected:
    ZarvoMap& map() { return *_map; }
    GuiManager& widgets() { return *_map->getGuiManager(); }
    SpriteGuiLayer& sprites() { return *widgets().spriteGuiLayer(); }
    InfoWindowLayer& windows() { return *widgets().infoWindowLayer(); }
    Rows sent() { return _bridge->calls().take(); }

private:
    // Must stay declared before _map: members are initialised in declaration order, and
    // MakeRecordedMap needs the recorder to exist already.
    std::shared_ptr<test::RecordingMapManagers> _bridge =
        std::make_shared<test::RecordingMapManagers>();
    std::shared_ptr<ZarvoMap> _map = test::MakeRecordedMap(_bridge);
};

TEST_F(WidgetSending, CreatesAWidgetOnceAndKeepsWhatADetachedOneIsToldToItself) {
    const auto sprite = SpriteGui::create("zoom");
    sprite->setZOrder(3);
    sprite->setPosition({5, 6});
    sprite->show();
    // A detached sprite does not take on the shown state, and it answers the query itself, since
    // no getSpriteGuiIsShow row appears.
    EXPECT_FALSE(sprite->isShow());
    EXPECT_EQ(sent(), Rows{});

    sprites().addSpriteGui(sprite);
    // A second sprite with a taken name is not added: there is one create row, and the lookup
    // still returns the first object.
    sprites().addSpriteGui(SpriteGui::create("zoom"));
    EXPECT_EQ(sent(), Rows{"createSpriteGui(zoom, map)"});
    EXPECT_EQ(sprites().getSpriteGui("zoom"), sprite);

    // The Z order 3 was stored while the sprite was detached, so setting 3 again sends nothing and
    // only 4 is sent. Origin and position are sent even when unchanged, and isShow() now asks the
    // bridge.
    sprite->setZOrder(3);
    sprite->setZOrder(4);
    sprite->setOrigin(sprite->origin());
    sprite->setPosition({5, 6});
    (void)sprite->isShow();
    EXPECT_EQ(sent(),
              (Rows{"setSpriteGuiZOrder(zoom, 4, map)", "setSpriteGuiOrigin(zoom, align(1 1), map)",
                    "setSpriteGuiPosition(zoom, (5 6), map)", "getSpriteGuiIsShow(zoom, map)"}));

    sprites().removeSpriteGui(SpriteGui::create("other"));
    EXPECT_EQ(sent(), Rows{});
    // Removal goes by name, not by object: this new sprite takes the attached one of the same name
    // off the map, after which the old object is silent again.
    sprites().removeSpriteGui(SpriteGui::create("zoom"));
    EXPECT_EQ(sent(), Rows{"removeSpriteGui(zoom, map)"});
    sprite->show();
    sprite->setZOrder(9);
    EXPECT_EQ(sent(), Rows{});
    EXPECT_FALSE(sprites().isSpriteGuiExist("zoom"));
}

TEST_F(WidgetSending, LeavesTheEngineWidgetsUnlessCleared) {
    const auto sprite = SpriteGui::create("a");
    const auto window = InfoWindow::create("a");
    // A window without a position would be refused by addInfoWindow.
    window->setPosition(MapPoint(127, 37));
    sprites().addSpriteGui(sprite);
    windows().addInfoWindow(window);
    EXPECT_EQ(sent(), (Rows{"createSpriteGui(a, map)", "createInfoWindow(a, map)"}));

    // The engine names them apart, and a tap reaches only the widget it names.
    std::vector<std::string> tapped;
    const auto owner = std::make_shared<int>();
    sprite->addTapEventHandler(owner, [&](const GuiInteractionEventParam& param) {
        tapped.push_back("sprite " + param.guiComponentName.value_or(""));
    });
    window->addTapEventHandler(owner, [&](const GuiInteractionEventParam& param) {
        tapped.push_back("window " + param.guiComponentName.value_or(""));
    });
    auto& reports = static_cast<NativeEventDelegate&>(map());
    // Only the prefixed names find a handler: sg_a reaches the sprite and iw_a the window,
    // although both widgets are called a. The bare a and the unknown sg_b reach neither.
    for (const char* name : {"sg_a", "iw_a", "a", "sg_b"}) {
        reports.onGuiClicked(name, name);
    }
    EXPECT_EQ(tapped, (std::vector<std::string>{"sprite sg_a", "window iw_a"}));

    // Emptying the sprite layer sends nothing, while clearing the window layer sends a row. Both
    // stop later clicks from reaching the old handlers, so tapped stays at two entries.
    sprites().removeAllItems();
    EXPECT_EQ(sent(), Rows{});
    EXPECT_TRUE(sprites().getAllSpriteGuis().empty());
    windows().clear();
    EXPECT_EQ(sent(), Rows{"clearAllInfoWindows(map)"});
    reports.onGuiClicked("sg_a", "again");
    reports.onGuiClicked("iw_a", "again");
    EXPECT_EQ(tapped.size(), 2U);
}

TEST_F(WidgetSending, MovesAndShowsAnInfoWindowOnlyWhileItIsOnTheMap) {
    const auto window = InfoWindow::create("shop");
    // Detached, it sends nothing and calls back at once.
    int called = 0;
    window->showWithAutoMove([&] { ++called; });
    EXPECT_EQ(called, 1);
    window->moveAt({127, 37}, 100);
    window->setPosition(MapPoint(127.5, 37.5));
    EXPECT_EQ(sent(), Rows{});

    windows().addInfoWindow(window);
    MapPoint place(127.25, 37.25);
    window->setPosition(place);
    // Changing the variable after the call shows that the window keeps its own copy: position()
    // still gives 127.25 at the end.
    place = MapPoint(1, 1);
    // An empty position is ignored, neither sent nor stored. The moveAt that follows is sent but
    // does not change position() either.
    window->setPosition(std::nullopt);
    window->moveAt({127, 37}, 100);
    window->showWithAutoMove();
    window->show();
    EXPECT_EQ(
        sent(),
        (Rows{"createInfoWindow(shop, map)", "setInfoWindowPosition(shop, (127.25 37.25), map)",
              "moveInfoWindow(shop, (127 37), 100, map)", "showInfoWindow(shop, true, false, map)",
              "showInfoWindow(shop, false, false, map)"}));
    EXPECT_DOUBLE_EQ(window->position()->wgsCoord().longitude, 127.25);
    EXPECT_EQ(called, 1);
}

TEST_F(WidgetSending, RefusesAnInfoWindowWithoutAPlaceUntilItHasOne) {
    const test::LogCapture log;
    const auto window = InfoWindow::create("shop");
    windows().addInfoWindow(window);
    // A default MapPoint counts as no position, so the second attempt is refused like the first,
    // which makes the two log lines.
    window->setPosition(MapPoint());
    windows().addInfoWindow(window);
    EXPECT_EQ(sent(), Rows{});
    EXPECT_FALSE(windows().isInfoWindowExist("shop"));
    EXPECT_EQ(log.count("addInfoWindow refused for info window shop: its position is not set; "
                        "the window is not added"),
              2);

    window->setPosition(MapPoint(127.25, 37.25));
    windows().addInfoWindow(window);
    EXPECT_EQ(sent(), Rows{"createInfoWindow(shop, map)"});
    EXPECT_TRUE(windows().isInfoWindowExist("shop"));
}

TEST_F(WidgetSending, AnimatedImageNamesTheWidgetItIsInOnlyWhileItIsOnTheMap) {
    const auto spinner = GuiAnimatedImage::create("spinner");
    const auto sprite = SpriteGui::create("busy");
    sprite->addChild(spinner);
    spinner->start();
    EXPECT_EQ(sent(), Rows{});

    sprites().addSpriteGui(sprite);
    spinner->start();
    spinner->stop();
    // The child added through the sprite sits in main(). Taking it out there cuts its link to the
    // widget, so the next start() sends nothing.
    sprite->main()->removeChild("spinner");
    spinner->start();
    EXPECT_EQ(sent(),
              (Rows{"createSpriteGui(busy, map)", "startAnimationBitmap(spinner, busy, 0, map)",
                    "stopAnimationBitmap(spinner, busy, 0, map)"}));

    const auto body = GuiImage::create("body");
    body->setChild(spinner);
    const auto window = InfoWindow::create("shop");
    window->setBody(body);
    window->setPosition(MapPoint(127, 37));
    windows().addInfoWindow(window);
    // The spinner is nested in the body image, yet it finds the window around it. The number after
    // the widget's name is 1 here and was 0 for the sprite.
    spinner->pause();
    spinner->resume();
    EXPECT_EQ(sent(),
              (Rows{"createInfoWindow(shop, map)", "pauseAnimationBitmap(spinner, shop, 1, map)",
                    "resumeAnimationBitmap(spinner, shop, 1, map)"}));
}

TEST_F(WidgetSending, AnimatedImageHiddenByALaterOneOfItsIdNamesNoWidget) {
    const auto hidden = GuiAnimatedImage::create("spinner");
    const auto shown = GuiAnimatedImage::create("spinner");
    const auto column = GuiLayout::create("column");
    column->addChild(hidden);
    column->addChild(shown);
    const auto body = GuiImage::create("body");
    body->setChild(column);
    const auto window = InfoWindow::create("shop");
    window->setBody(body);
    window->setPosition(MapPoint(127, 37));
    windows().addInfoWindow(window);

    // Both images are inside a window on the map, but the ID belongs to the later one. Their rows
    // would read the same, so a single row shows that one start was held back, and getChild shows
    // which image holds the ID.
    hidden->start();
    shown->start();
    EXPECT_EQ(sent(),
              (Rows{"createInfoWindow(shop, map)", "startAnimationBitmap(spinner, shop, 1, map)"}));
    EXPECT_EQ(window->getChild("spinner"), shown);
}

TEST_F(WidgetSending, SendsTheCompassOnceAndClearsAnimatorsEvenWhenThereAreNone) {
    // Hiding a compass that was not shown sends nothing, and showing it twice sends one row.
    map().hideCompass();
    map().showCompass();
    map().showCompass();
    widgets().clearAllInfoWindowAnimators();
    const auto drop = widgets().addInfoWindowAnimator("drop", {.pixelHeight = 20});
    // A taken animator name returns the existing animator and ignores the new options, so the only
    // create row carries the height 20.
    EXPECT_EQ(widgets().addInfoWindowAnimator("drop", {}), drop);
    // An empty list is still sent. The window in the next call is not on the map, and its name is
    // sent all the same.
    drop->addInfoWindows({});
    drop->addInfoWindow(InfoWindow::create("shop"));
    // A host may keep its animators of every kind as one.
    const std::shared_ptr<Animator> handle = drop;
    handle->start();
    widgets().removeInfoWindowAnimator("other");
    widgets().removeInfoWindowAnimator("drop");
    drop->start();
    EXPECT_FALSE(drop->isStart());
    EXPECT_FALSE(widgets().getInfoWindowAnimator("drop"));
    EXPECT_EQ(sent(), (Rows{"showCompass(map)", "clearAllInfoWindowAnimators(map)",
                            "createInfoWindowAnimator(drop, 0, 20, false, map)",
                            "addInfoWindows([], drop, map)", "addInfoWindows([shop], drop, map)",
                            "startAnimator(drop, map)", "removeInfoWindowAnimator(drop, map)"}));
}

}  // namespace
}  // namespace zarvo::openapi
