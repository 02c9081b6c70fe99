/*
 * Drives TouchEventConverter with hand-made touches and a recording engine. Work happens in two
 * stages: a callback queues a command with the engine, and running the commands later delivers the
 * events, with points turned into pixels. Each finger gets a number from a counter that pointer
 * scrolls share, and keeps it until it lifts or is cancelled. Tests change a touch's phase and
 * place first and then send it, as the converter reads both from the shared object.
 */
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

#include "bridge/touch/TouchEventConverter.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingEngine.h"
#include "tests/support/SteppedClock.h"
#include "zarvo/base/toolkit/SteadyClock.h"
#include "zarvo/platform/UIView.h"

namespace zarvo::bridge {
namespace {

using app::input::touch::TouchEventPhase;
using platform::TouchSet;
using platform::UITouch;
using platform::UITouchPhase;
using test::CallLog;
using Rows = CallLog::Rows;

/// A container two pixels to the point, whose converter feeds a recording engine.
class TouchConversion : public testing::Test {
protected:
    // The factor of 2 explains the rows below: a touch at (10, 20) is delivered as (20, 40).
    TouchConversion() { engine().appInfo().graphicsDeviceInfo.screenScale = 2; }

    test::RecordingEngine& engine() { return *_engine; }

    std::shared_ptr<UITouch> finger(platform::CGPoint at, double timestamp = 1.5) {
        return std::make_shared<UITouch>(UITouch{.location = at, .timestamp = timestamp});
    }

    void send(UITouchPhase phase, const TouchSet& touches, const TouchSet& allTouches) {
        _converter.dispatchConvertEvent(touches, allTouches, phase);
    }
    // Shorthand for a callback that concerns all the touches there are.
    void send(UITouchPhase phase, const TouchSet& touches) { send(phase, touches, touches); }

    /// What the engine was sent since the last look.
    Rows queued() { return engine().calls().take(); }
    /// What the queued commands deliver when the next frame runs them.
    Rows delivered() {
        // Running the commands writes to the same log as queueing them. Unless queued() was called
        // first, the result therefore starts with one invokeInputCommand() row per callback.
        engine().runCommands();
        return engine().calls().take();
    }

    // Must come before the converter, which is built from a reference to the engine and is
    // destroyed before it.
    std::unique_ptr<test::RecordingEngine> _engine = std::make_unique<test::RecordingEngine>();
    platform::UIView _view{{.size = {100, 100}}};
    TouchEventConverter _converter{_view, *_engine};
};

// Writes expected rows through the same CallLog as the real ones, so computed numbers are
// formatted alike.
Rows rows(const std::function<void(CallLog&)>& write) {
    CallLog log;
    write(log);
    return log.take();
}

TEST_F(TouchConversion, EachCallbackIsOneCommandAndEachFingerKeepsItsNumberUntilItLifts) {
    const auto first = finger({10, 20});
    const auto second = finger({30, 40}, 1.75);
    send(UITouchPhase::began, {first, second});
    EXPECT_EQ(queued(), Rows{"invokeInputCommand()"});
    EXPECT_EQ(delivered(),
              (Rows{"eventOccured(0, 0, 20, 40, 1.5)", "eventOccured(0, 1, 60, 80, 1.75)"}));

    // The same object is changed in place, because a finger's number stays with its touch object.
    first->phase = UITouchPhase::moved;
    first->location = {11, 21};
    // Only the first finger is in the changed set, so the second one, though still down, gets no
    // pointMoved row. moveEventOccured() closes the batch.
    send(UITouchPhase::moved, {first}, {first, second});
    EXPECT_EQ(delivered(),
              (Rows{"invokeInputCommand()", "pointMoved(0, 22, 42, 1.5)", "moveEventOccured()"}));

    first->phase = UITouchPhase::ended;
    send(UITouchPhase::ended, {first}, {first, second});
    EXPECT_EQ(delivered(), (Rows{"invokeInputCommand()", "eventOccured(2, 0, 22, 42, 1.5)"}));

    // A lifted finger is not moved again, and the next one gets a number never used.
    first->phase = UITouchPhase::moved;
    send(UITouchPhase::moved, {first}, {first, second});
    EXPECT_EQ(delivered(), (Rows{"invokeInputCommand()", "moveEventOccured()"}));
    // The lifted finger had number 0 and the second still holds 1, so the new one gets 2; 0 is not
    // handed out again.
    send(UITouchPhase::began, {finger({0, 0})}, {second});
    EXPECT_EQ(delivered(), (Rows{"invokeInputCommand()", "eventOccured(0, 2, 0, 0, 1.5)"}));
}

TEST_F(TouchConversion, CancellingDeliversEachFingerThenResetsOnce) {
    const auto first = finger({1, 1});
    const auto second = finger({2, 2});
    send(UITouchPhase::began, {first, second});
    // Empties the log and the queue so that only the cancellation is seen below.
    queued();
    delivered();

    first->phase = second->phase = UITouchPhase::cancelled;
    send(UITouchPhase::cancelled, {first, second});
    EXPECT_EQ(delivered(), (Rows{"invokeInputCommand()", "eventOccured(3, 0, 2, 2, 1.5)",
                                 "eventOccured(3, 1, 4, 4, 1.5)", "resetAll()"}));

    // Cancelling also forgot the numbers: the move is still a command, but it carries no finger.
    first->phase = UITouchPhase::moved;
    send(UITouchPhase::moved, {first});
    EXPECT_EQ(delivered(), (Rows{"invokeInputCommand()", "moveEventOccured()"}));
}

TEST_F(TouchConversion, AFingerThatLiftedUnseenIsResetBeforeTheNextCallback) {
    const auto lost = finger({5, 5});
    send(UITouchPhase::began, {lost});
    delivered();

    // It lifted while the container was not passing touches on.
    lost->phase = UITouchPhase::ended;
    // The lost finger is not part of this callback, yet its reset must reach the engine ahead of
    // the new touch. That takes two commands, both queued before either runs, and the new finger
    // gets 1 because the lost one held 0.
    const auto next = finger({6, 6});
    send(UITouchPhase::began, {next});
    EXPECT_EQ(delivered(), (Rows{"invokeInputCommand()", "invokeInputCommand()", "resetAll()",
                                 "eventOccured(0, 1, 12, 12, 1.5)"}));

    // Found once, reset once.
    next->phase = UITouchPhase::moved;
    send(UITouchPhase::moved, {next});
    EXPECT_EQ(delivered(),
              (Rows{"invokeInputCommand()", "pointMoved(1, 12, 12, 1.5)", "moveEventOccured()"}));
}

TEST_F(TouchConversion, UnknownAndStrayTouchesAreNumberedOrDropped) {
    // A lift never seen landing gets a number for that one delivery.
    const auto stranger = finger({3, 4});
    stranger->phase = UITouchPhase::ended;
    send(UITouchPhase::ended, {stranger});
    EXPECT_EQ(delivered(), (Rows{"invokeInputCommand()", "eventOccured(2, 0, 6, 8, 1.5)"}));

    // A touch in a moved set that did not move is dropped with a note.
    const test::LogCapture log;
    const auto still = finger({1, 1});
    send(UITouchPhase::began, {still});
    delivered();
    still->phase = UITouchPhase::stationary;
    send(UITouchPhase::moved, {still});
    EXPECT_EQ(delivered(), (Rows{"invokeInputCommand()", "moveEventOccured()"}));
    EXPECT_EQ(log.count("[I][API] unreachable code TouchEventConverter.cpp _dispatchMoveEvent"), 1);

    // A stationary callback is no event.
    send(UITouchPhase::stationary, {still});
    EXPECT_EQ(queued(), Rows{});
}

// A scroll has no touch object, so the caller keeps its number between steps. It is written at the
// beginning and only read afterwards.
TEST_F(TouchConversion, APointerScrollIsOneFingerNumberedFromTheSameCounterInWholeSeconds) {
    test::SteppedClock clock;
    // Moves the clock off a whole second. The assertion below guards this, since on a whole second
    // rounded and unrounded times would look the same.
    clock.advance(std::chrono::milliseconds(700));
    const double now =
        std::chrono::duration<double>(base::toolkit::SteadyClock::now().time_since_epoch()).count();
    const double second = std::floor(now);
    ASSERT_NE(second, now);

    // Uses up number 0, so the scroll must get 1 if both draw on one counter.
    send(UITouchPhase::began, {finger({0, 0})});
    delivered();

    // A value the counter would not give here, which shows that beginning the scroll overwrites
    // it.
    std::uint32_t scroll = 99;
    _converter.dispatchPanRecognizerEvent({50, 50}, scroll, UITouchPhase::began);
    EXPECT_EQ(scroll, 1u);
    for (int step = 1; step <= 3; ++step) {
        _converter.dispatchPanRecognizerEvent({50.0 + step, 50}, scroll, UITouchPhase::moved);
    }
    _converter.dispatchPanRecognizerEvent({60, 50}, scroll, UITouchPhase::ended);
    // Cancelled or resting steps are not part of a scroll.
    _converter.dispatchPanRecognizerEvent({60, 50}, scroll, UITouchPhase::cancelled);
    _converter.dispatchPanRecognizerEvent({60, 50}, scroll, UITouchPhase::stationary);

    EXPECT_EQ(delivered(), rows([&](CallLog& expected) {
                  // One beginning, three moves and one end make five commands; the cancelled and
                  // resting steps queue none. All are queued before the first one runs.
                  for (int command = 0; command < 5; ++command)
                      expected.add("invokeInputCommand");
                  expected.add("eventOccured", TouchEventPhase::Began, 1, 100.F, 100.F, second);
                  for (int step = 1; step <= 3; ++step) {
                      // Step 1 is at 51 points, which is 102 pixels; the time is the whole second.
                      expected.add("pointMoved", 1, 100.F + 2 * step, 100.F, second);
                      expected.add("moveEventOccured");
                  }
                  expected.add("eventOccured", TouchEventPhase::Ended, 1, 120.F, 100.F, second);
              }));

    // The caller's number is still read after the end.
    _converter.dispatchPanRecognizerEvent({0, 0}, scroll, UITouchPhase::moved);
    EXPECT_EQ(delivered(), rows([&](CallLog& expected) {
                  expected.add("invokeInputCommand");
                  expected.add("pointMoved", 1, 0, 0, second);
                  expected.add("moveEventOccured");
              }));
}

// A refused command is logged and does not throw into the caller. The finger is numbered all the
// same, so its later move is delivered under number 0, although its landing was not.
TEST_F(TouchConversion, ATouchThatCannotBeQueuedIsLoggedAndStillTracked) {
    const test::LogCapture log;
    const auto lost = finger({1, 2});
    engine().setRefusesCommands(true);
    EXPECT_NO_THROW(send(UITouchPhase::began, {lost}));
    EXPECT_EQ(log.lines(), std::vector<std::string>{"[E][API] >>> INVALID TOUCH EVENT"});
    EXPECT_EQ(engine().queuedCommands(), 0);

    engine().setRefusesCommands(false);
    lost->phase = UITouchPhase::moved;
    send(UITouchPhase::moved, {lost});
    EXPECT_EQ(delivered(),
              (Rows{"invokeInputCommand()", "pointMoved(0, 2, 4, 1.5)", "moveEventOccured()"}));
}

// Whether there is a receiver is decided when a command runs, not when it is queued. All three
// kinds of command, for a landing, a cancellation and a scroll, have to cope with its absence.
TEST_F(TouchConversion, CommandsDeliverNothingOnceTheEngineHasNoReceiver) {
    const auto touch = finger({1, 1});
    send(UITouchPhase::began, {touch});
    touch->phase = UITouchPhase::cancelled;
    send(UITouchPhase::cancelled, {touch});
    std::uint32_t scroll = 0;
    _converter.dispatchPanRecognizerEvent({1, 1}, scroll, UITouchPhase::moved);
    EXPECT_EQ(queued().size(), 3u);

    engine().setHasTouchReceiver(false);
    // The commands still run and are counted, although they deliver nothing.
    EXPECT_EQ(engine().runCommands(), 3);
    EXPECT_EQ(engine().calls().take(), Rows{});
}

}  // namespace
}  // namespace zarvo::bridge
