/*
 * Feeds finger events into the engine's touch receiver and checks which view's listener hears
 * them, in which coordinates, and which view gets the focus. Each view has a recording listener,
 * and the tests compare its record after a run of presses, moves and lifts. Moves take two steps:
 * pointMoved stores a new position for one finger, and moveEventOccured then delivers the gathered
 * moves as one event with id -1. A press binds its finger to a view, and later events go to that
 * view wherever the finger is.
 */
#include <functional>
#include <limits>

#include <gmock/gmock.h>

#include "tests/support/GLTest.h"
#include "tests/support/TestEngine.h"
#include "zarvo/app/api/ITouchEventListeningUi.h"
#include "zarvo/app/input/touch/TouchEventReceiver.h"
#include "zarvo/view/IRenderViewTouchManager.h"

namespace zarvo::app::input::touch {
namespace {

using enum TouchEventPhase;
using testing::ElementsAre;
using testing::IsEmpty;

class Listener final : public api::ITouchEventListeningUi {
public:
    // The event is recorded before the reaction runs, and the points are copied after it, so they
    // must stay readable even if the reaction removes the view.
    bool onTouchEvent(TouchEventPhase phase, int id, const TouchPoints& given) override {
        heard.emplace_back(phase, id);
        if (reaction) reaction();
        points = given;
        return consumesPresses && phase == Began;
    }
    void resetTouchEvents() override { ++resetCount; }

    std::vector<std::pair<TouchEventPhase, int>> heard;
    TouchPoints points;
    std::function<void()> reaction;
    bool consumesPresses = false;
    int resetCount = 0;
};

/// Two views side by side, with a strip below them that belongs to neither.
class TouchReceiver : public test::GLTest, protected test::TestEngine {
protected:
    TouchReceiver() : GLTest(200, 120), TestEngine(surface(), 1.0F, {.osType = OsType::Ios}) {}

    std::shared_ptr<Listener> listenTo(const std::string& viewName) {
        auto listener = std::make_shared<Listener>();
        receiver.addListeningUi(viewName, listener);
        return listener;
    }
    static bool isFocused(const view::IRenderView& view) {
        return view.getRenderViewTouchManager()->isFocused();
    }

    // Members are initialised in order of declaration: listenTo uses the receiver, so the receiver
    // must stand above the listeners.
    ITouchEventReceiver& receiver = *engine()->getTouchEventReceiver();
    view::IRenderView& left = addView("left", {0, 0, 100, 100});
    view::IRenderView& right = addView("right", {100, 10, 100, 90});
    std::shared_ptr<Listener> onLeft = listenTo("left");
    std::shared_ptr<Listener> onRight = listenTo("right");
};

TEST_F(TouchReceiver, KeepsAFingerWithItsViewInThatViewsPixelsAndInMilliseconds) {
    receiver.eventOccured(Began, 7, 130, 30, 1.5);
    receiver.eventOccured(Began, 8, 150, 50, 1.5);
    // Finger 7 is now over the left view but stays with the right one, whose corner is at (100,
    // 10): 40 - 100 = -60 and 60 - 10 = 50.
    receiver.pointMoved(7, 40, 60, 2.0);
    // A position that is not a number is dropped, so finger 8 stays at its press: (150 - 100, 50 -
    // 10) = (50, 40).
    receiver.pointMoved(8, std::numeric_limits<float>::quiet_NaN(), 0, 2.0);
    receiver.moveEventOccured();
    // Nothing has moved since the call before, so no second Moved is heard.
    receiver.moveEventOccured();

    EXPECT_THAT(onLeft->heard, IsEmpty());
    EXPECT_THAT(onRight->heard,
                ElementsAre(std::pair(Began, 7), std::pair(Began, 8), std::pair(Moved, -1)));
    EXPECT_EQ(onRight->points.at(7).position, Vector2f(-60, 50));
    EXPECT_EQ(onRight->points.at(7).beganTimeStamp, 1500.0);
    EXPECT_EQ(onRight->points.at(7).timeStamp, 2000.0);
    EXPECT_EQ(receiver.getTouchPoint(8), Vector2f(50, 40));

    // A repeated press of a finger that is still down renews its time stamp but keeps the time it
    // began.
    receiver.eventOccured(Began, 7, 130, 30, 2.5);
    EXPECT_EQ(onRight->points.at(7).beganTimeStamp, 1500.0);
    EXPECT_EQ(onRight->points.at(7).timeStamp, 2500.0);

    receiver.eventOccured(Ended, 8, 150, 50, 2.0);
    EXPECT_EQ(onRight->points.at(8).phase, Ended);
    EXPECT_EQ(receiver.getTouchPoint(8), kNoPosition);
}

TEST_F(TouchReceiver, GivesAFingerToTheTopmostVisibleView) {
    auto& inset = addView("inset", {20, 20, 40, 40});
    const auto onInset = listenTo("inset");
    receiver.eventOccured(Began, 1, 30, 30, 0);
    inset.setVisible(false);
    receiver.eventOccured(Began, 2, 30, 30, 0);

    EXPECT_THAT(onInset->heard, ElementsAre(std::pair(Began, 1)));
    EXPECT_THAT(onLeft->heard, ElementsAre(std::pair(Began, 2)));
}

TEST_F(TouchReceiver, StopsAtTheListenerThatConsumesAnEvent) {
    const auto second = listenTo("left");
    onLeft->consumesPresses = true;
    receiver.eventOccured(Began, 1, 30, 30, 0);
    // Began stopped at the first listener. Cancelled is not consumed, so the second listener hears
    // the end of a touch whose start it missed.
    receiver.eventOccured(Cancelled, 1, 30, 30, 0);
    EXPECT_THAT(second->heard, ElementsAre(std::pair(Cancelled, 1)));
}

TEST_F(TouchReceiver, FocusesTheViewOfTheFirstFingerUntilTheLastLifts) {
    receiver.eventOccured(Began, 1, 30, 30, 0);
    receiver.eventOccured(Began, 2, 130, 30, 0);
    receiver.eventOccured(Ended, 1, 30, 30, 0);
    EXPECT_TRUE(isFocused(left));
    EXPECT_FALSE(isFocused(right));
    receiver.eventOccured(Ended, 2, 130, 30, 0);
    EXPECT_FALSE(isFocused(left));

    // This press lies below both views, yet it is the first finger down, so the later press on the
    // left view brings no focus.
    receiver.eventOccured(Began, 1, 30, 110, 0);
    receiver.eventOccured(Began, 2, 30, 30, 0);
    EXPECT_FALSE(isFocused(left)) << "a finger outside the views counts too";
}

TEST_F(TouchReceiver, IgnoresTheLiftOfAFingerThatAPauseForgot) {
    receiver.eventOccured(Began, 1, 30, 30, 0);
    engine()->pause();
    engine()->resume();
    receiver.eventOccured(Ended, 1, 30, 30, 0);
    EXPECT_EQ(onLeft->resetCount, 2);
    EXPECT_THAT(onLeft->heard, ElementsAre(std::pair(Began, 1)));

    // Finger 1 must not still count as down here, or finger 2 would not be the first and the right
    // view would stay without focus.
    receiver.eventOccured(Began, 2, 130, 30, 0);
    EXPECT_TRUE(isFocused(right));
}

TEST_F(TouchReceiver, SurvivesAListenerThatRemovesItsView) {
    const auto second = listenTo("left");
    // The view goes away in the middle of a delivery, so its second listener must not be called
    // any more, and the later events of finger 1 have no view to go to.
    onLeft->reaction = [this] { engine()->removeRenderView("left"); };
    receiver.eventOccured(Began, 1, 30, 30, 0);
    receiver.pointMoved(1, 40, 40, 0);
    receiver.moveEventOccured();
    receiver.eventOccured(Ended, 1, 40, 40, 0);
    EXPECT_THAT(second->heard, IsEmpty());

    receiver.eventOccured(Began, 2, 130, 30, 0);
    EXPECT_TRUE(isFocused(right));
}

}  // namespace
}  // namespace zarvo::app::input::touch
