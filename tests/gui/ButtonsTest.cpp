/*
 * Drives a button with simulated fingers and checks its state, its picture and the events it
 * sends. The fixture puts one button into a panel and notes events of types 0, 1 and 2; read from
 * the tests, 2 is the press, 0 the click and 1 the cancel. A touch needs frames to reach the
 * button, so the tests let time pass or draw before they look, and told() does so itself before it
 * empties the list.
 */
#include <chrono>

#include <gmock/gmock.h>

#include "tests/gui/PanelTest.h"
#include "tests/support/Fingers.h"
#include "zarvo/app/api/MapMultitouchNavigationManager.h"
#include "zarvo/gui/component/Buttons.h"

namespace zarvo::app::api::gui {
namespace {

using component::Button;
using component::ButtonState;
using test::areaIs;
using test::kBlue;
using test::kRed;
using testing::ElementsAre;
using testing::IsEmpty;

class Buttons : public PanelTest {
protected:
    Buttons() { manager<MapMultitouchNavigationManager>().disableAllGestures(); }

    /// A 40 by 40 red button at (20, 20), unless `at` says otherwise, whose events are noted.
    std::shared_ptr<TestPanel> addButtonPanel(std::shared_ptr<Button>& button, bool show = true,
                                              const IGui::ViewTransform& at = {
                                                  .position = {20, 20}}) {
        auto panel = addPanel(
            [&](TestPanel& panel) {
                button = std::make_shared<Button>(&panel, "ok");
                button->setImage(filled(40, 40, kRed));
                button->setClickImage(filled(40, 40, kBlue));
                // With no extra hit area the button reacts exactly where it is drawn, which the
                // taps around its edges depend on.
                button->setCollisionAreaPadding({0, 0, 0, 0});
                for (std::uint32_t type : {0U, 1U, 2U}) {
                    _subscriptions.push_back(
                        button->subscribe(type, [this, type] { _told.push_back(type); }));
                }
                panel.addRootComponent(button);
            },
            at, show);
        (void)draw();
        // A frame has been drawn by now, so a panel that is to show is on the screen before the
        // first touch.
        return panel;
    }

    // Waits 100 ms first, so that touches still on their way arrive and their events are in the
    // returned list. The exchange leaves the list empty for the next call.
    std::vector<std::uint32_t> told() {
        runFor(std::chrono::milliseconds(100));
        return std::exchange(_told, {});
    }

    test::Fingers fingers{*this};

private:
    std::vector<std::uint32_t> _told;
    std::vector<base::event::Subscription> _subscriptions;
};

TEST_F(Buttons, ATapPressesAndClicksAndTheStateReturns) {
    std::shared_ptr<Button> button;
    const auto panel = addButtonPanel(button);
    EXPECT_EQ(button->getButtonState(), ButtonState::Normal);
    fingers.tap({40, 40});
    EXPECT_THAT(told(), ElementsAre(2U, 0U));
    EXPECT_EQ(button->getButtonState(), ButtonState::Normal);
    EXPECT_TRUE(areaIs(draw(), {22, 22, 36, 36}, kRed));
}

TEST_F(Buttons, ShowsItsClickImageWhilePressed) {
    std::shared_ptr<Button> button;
    const auto panel = addButtonPanel(button);
    fingers.down(0, {40, 40});
    runFor(std::chrono::milliseconds(50));
    EXPECT_EQ(button->getButtonState(), ButtonState::Pressed);
    EXPECT_TRUE(areaIs(draw(), {22, 22, 36, 36}, kBlue));
    fingers.upAll();
}

TEST_F(Buttons, APressCountsOnlyOnceTheGuardTimeHasPassedSinceTheShow) {
    // The panel shows in the next frame; the finger goes down one frame later and the button
    // hears of it in the frame after that.
    const auto frame = static_cast<std::uint32_t>(test::TestEngine::kFrameTime.count());
    // Both guards meet the same delay of two frames. One millisecond less lets the press through
    // and exactly two frames refuse it, so the time passed must exceed the guard.
    for (const auto& [guard, counts] : {std::pair{2 * frame - 1, true}, {2 * frame, false}}) {
        std::shared_ptr<Button> button;
        const auto panel = addButtonPanel(button, false);
        // Set while the panel is still hidden, because the guard time is counted from the show.
        button->setPressGuard(guard);
        panel->show();
        (void)draw();
        fingers.down(0, {40, 40});
        (void)draw();
        EXPECT_EQ(button->getButtonState() == ButtonState::Pressed, counts) << guard;
        fingers.upAll();
        // A refused press stays refused: lifting the finger sends no click either.
        const std::vector<std::uint32_t> events =
            counts ? std::vector<std::uint32_t>{2U, 0U} : std::vector<std::uint32_t>{};
        EXPECT_EQ(told(), events) << guard;
        // The next pass puts its button at the same place, so this one must not remain under the
        // finger.
        panel->hide();
    }
}

TEST_F(Buttons, LeavingTheButtonCancelsThePress) {
    std::shared_ptr<Button> button;
    const auto panel = addButtonPanel(button);
    // The button covers 20 to 60 each way, so the finger is lifted well outside it and the press
    // ends in 1, not in 0.
    fingers.drag({40, 40}, {200, 200}, {.steps = 2});
    EXPECT_THAT(told(), ElementsAre(2U, 1U));
    EXPECT_EQ(button->getButtonState(), ButtonState::Normal);
}

TEST_F(Buttons, ACancelledTouchCancelsThePressAndClicksNothing) {
    std::shared_ptr<Button> button;
    const auto panel = addButtonPanel(button);
    fingers.down(0, {40, 40});
    runFor(std::chrono::milliseconds(50));
    EXPECT_EQ(button->getButtonState(), ButtonState::Pressed);
    fingers.cancel(0);
    EXPECT_THAT(told(), ElementsAre(2U, 1U));
    EXPECT_EQ(button->getButtonState(), ButtonState::Normal);
    // The next tap is a whole click again.
    fingers.tap({40, 40});
    EXPECT_THAT(told(), ElementsAre(2U, 0U));
}

TEST_F(Buttons, AreHitWhereAnAnchoredScaledPanelDrawsThem) {
    // Drawn at anchor + position + scale x point: from (50, 30) to (130, 110).
    std::shared_ptr<Button> button;
    const auto panel =
        addButtonPanel(button, true, {.position = {20, 20}, .anchor = {30, 10}, .scale = {2, 2}});
    const auto picture = draw();
    ASSERT_TRUE(areaIs(picture, {52, 32, 76, 76}, kRed));
    ASSERT_FALSE(areaIs(picture, {131, 50, 1, 1}, kRed));

    fingers.tap({55, 35});
    EXPECT_THAT(told(), ElementsAre(2U, 0U));
    fingers.tap({125, 105});
    EXPECT_THAT(told(), ElementsAre(2U, 0U));
    // Beyond the drawn button, though the anchor scaled with the panel would reach there.
    fingers.tap({150, 115});
    // A scaled anchor would put the button at 20 + 2 x 30 = 80 to 160 across and at 40 to 120
    // down, and this tap would hit it.
    EXPECT_THAT(told(), IsEmpty());
}

TEST_F(Buttons, ATapElsewhereReportsNothing) {
    std::shared_ptr<Button> button;
    const auto panel = addButtonPanel(button);
    fingers.tap({200, 200});
    EXPECT_THAT(told(), IsEmpty());
}

TEST_F(Buttons, StillWorkAfterTheLayerWasTouchedWhileTheirPanelWasHidden) {
    std::shared_ptr<Button> button;
    auto panel = addButtonPanel(button);
    panel->hide();
    std::shared_ptr<Button> other;
    const auto second = addPanel(
        [&](TestPanel& second) {
            other = std::make_shared<Button>(&second, "other");
            other->setImage(filled(40, 40, kBlue));
            second.addRootComponent(other);
        },
        {.position = {150, 150}});
    (void)draw();
    fingers.tap({170, 170});
    // The button of the hidden panel reads as disabled after the tap on the other one. Showing its
    // panel again has to make it work once more.
    EXPECT_EQ(button->getButtonState(), ButtonState::Disabled);
    // Drops what was noted so far, so that the last check sees the final tap alone.
    told();

    panel->show();
    (void)draw();
    fingers.tap({40, 40});
    EXPECT_THAT(told(), ElementsAre(2U, 0U));
}

}  // namespace
}  // namespace zarvo::app::api::gui
