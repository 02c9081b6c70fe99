/*
 * Plays both sides of the gesture board: the recognizers that write movements, taps and states,
 * and the frame that reads them through isProcessing(). A reading is not a plain query, since it
 * can use up what it reports: an ended pan or drag answers true once for movement not yet read,
 * then false. Taps and first touches last until finishRead(), and succeeded gestures until
 * clearSucceeded(). The order of writes and readings in each test is therefore part of what it
 * checks.
 */
#include <array>
#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "tests/support/SteppedClock.h"
#include "zarvo/app/input/touch/TouchEventManager.h"

namespace zarvo::app::input::touch {
namespace {

using namespace std::chrono_literals;
using enum GestureType;

class GestureBoard : public testing::Test {
protected:
    // Zoom, rotation and tilt steps carry no timestamp, so their intervals come from advancing
    // this clock; pan steps are given their times directly.
    test::SteppedClock clock;
    std::shared_ptr<TouchEventManager> board =
        std::make_shared<TouchEventManager>(nullptr, nullptr);
    // Refers into the board, so it shows later writes without being fetched again, and must not be
    // used after the board is gone.
    const EventInfo& info = board->getEventInfo();

    struct Movement {
        GestureType type;
        std::function<void(const Vector2f&)> begin;
        std::function<void(const Vector2f&)> step;
    };
    /// The pan and the drag, whose movements the board reports alike.
    [[nodiscard]] std::array<Movement, 2> movements() {
        // The lambdas capture the manager behind this reference, not the local name, so they still
        // work after the return, for as long as the fixture keeps the board.
        TouchEventManager& writer = *board;
        return {{{Pan, [&writer](const Vector2f& at) { writer.initPan(at, 0); },
                  [&writer](const Vector2f& by) { writer.addPan(by, 0); }},
                 {LongTapAndDrag, [&writer](const Vector2f& at) { writer.initLongTapAndDrag(at); },
                  [&writer](const Vector2f& by) { writer.addLongTapAndDrag(by); }}}};
    }
};

TEST_F(GestureBoard, ReportsAnEndedPanOnceMoreOnlyIfItMovedSinceTheLastReading) {
    for (const bool movedSince : {true, false}) {
        board->initPan({movedSince ? 10.0F : 20.0F, 10}, 0);
        board->setState(Pan, RecognizerState::Began);
        board->addPan({5, 0}, 10);
        EXPECT_TRUE(board->isProcessing(Pan));

        // In the first round 5 more arrive after the reading, so the end is reported once. In the
        // second nothing follows the reading, so the end adds nothing.
        if (movedSince) board->addPan({5, 0}, 20);
        board->setState(Pan, RecognizerState::Ended);
        EXPECT_EQ(board->isProcessing(Pan), movedSince);
        EXPECT_FALSE(board->isProcessing(Pan));
    }
}

TEST_F(GestureBoard, ReportsTheLastStepOfAPanOrDragThatStartedWhereTheOneBeforeDid) {
    for (const auto& [type, begin, step] : movements()) {
        // Both times the finger takes the same way: one step read while it is down, and one that
        // comes with the lift.
        for (int time = 0; time < 2; ++time) {
            // The start and both steps are identical in the two rounds, so the board must not take
            // the second gesture for movement it has already reported.
            begin({30, 30});
            board->setState(type, RecognizerState::Changed);
            step({5, 0});
            EXPECT_TRUE(board->isProcessing(type));

            step({5, 0});
            board->setState(type, RecognizerState::Ended);
            EXPECT_TRUE(board->isProcessing(type)) << static_cast<int>(type) << ", time " << time;
            EXPECT_FALSE(board->isProcessing(type));
        }
    }
}

TEST_F(GestureBoard, ReportsAPanOrDragThatBeganAndEndedBetweenTwoReadings) {
    for (const auto& [type, begin, step] : movements()) {
        begin({30, 30});
        board->setState(type, RecognizerState::Changed);
        step({10, 0});
        EXPECT_TRUE(board->isProcessing(type));
        // The whole 10 was read before the lift, so nothing is left to report.
        board->setState(type, RecognizerState::Ended);
        EXPECT_FALSE(board->isProcessing(type));

        // A quick flick elsewhere that no reading saw while it ran, going just as far.
        begin({200, 120});
        board->setState(type, RecognizerState::Changed);
        // Both gestures cover 10, so the distance alone cannot tell this one from the one already
        // read.
        step({10, 0});
        board->setState(type, RecognizerState::Ended);
        EXPECT_TRUE(board->isProcessing(type)) << static_cast<int>(type);
        EXPECT_FALSE(board->isProcessing(type));
    }
}

TEST_F(GestureBoard, MergesStepsThatFollowEachOtherClosely) {
    board->initPan({}, 100);
    board->addPan({1, 0}, 116);
    // This step comes 2 ms after the last and is merged with it: 16 + 2 gives 18, the time since
    // the start at 100.
    board->addPan({1, 0}, 118);
    EXPECT_EQ(info.getPanDeltaTime(), 18.0);

    board->initZoom(1, {});
    board->initRotation({}, 1);
    board->initTilt({});
    // The zoom's last step, 4 ms after the second, joins it: 16 + 4 = 20, while the first 16 stays
    // apart. Rotation and tilt do not merge and keep the last 4. The zoom's sum covers all three:
    // 36.
    for (const auto interval : {16ms, 16ms, 4ms}) {
        clock.advance(interval);
        board->addZoom(2, {});
        board->addRotation(1, {}, 1);
        board->addTilt(1);
    }
    EXPECT_EQ(info.getZoomDeltaTime(), 20.0);
    EXPECT_EQ(info.getRotateDeltaTime(), 4.0);
    EXPECT_EQ(info.getTiltDeltaTime(), 4.0);
    EXPECT_EQ(info.getZoomDeltaSumTime(), 36.0);
}

TEST_F(GestureBoard, HoldsTheLastTapUntilTheFrameEnds) {
    const TapPoint taps[] = {{.position = {1, 2}}, {.position = {3, 4}}};
    board->setTapPos(taps, TwoFingerSingleTap);
    EXPECT_FALSE(board->isProcessing(TwoFingerSingleTap)) << "it has no state yet";
    board->setState(TwoFingerSingleTap, RecognizerState::Possible);
    // Setting another kind's state does not disturb the tap being held; it matters once a long tap
    // is set below.
    board->setState(LongTap, RecognizerState::Ended);
    EXPECT_TRUE(board->isProcessing(TwoFingerSingleTap));

    board->setTapPos(taps, LongTap);
    EXPECT_FALSE(board->isProcessing(TwoFingerSingleTap));
    EXPECT_TRUE(board->isProcessing(LongTap));
    // Two points were passed, but a long tap keeps just the first, and the second slot is emptied
    // of the earlier two-finger tap.
    EXPECT_EQ(info.tapPositions[1], kNoPosition);
    EXPECT_EQ(info.tapSequence, 2U);

    // A pan is no tap. The refusal ends the held tap but leaves the sequence number and the tap
    // type as they were.
    EXPECT_THROW(board->setTapPos(taps, Pan), std::logic_error);
    EXPECT_FALSE(board->isProcessing(LongTap)) << "a refused kind clears the tap first";
    EXPECT_EQ(info.tapSequence, 2U);
    EXPECT_EQ(board->getTapType(), LongTap);

    board->setTapPos(taps, LongTap);
    board->finishRead();
    EXPECT_FALSE(board->isProcessing(LongTap));
}

TEST_F(GestureBoard, SettlingGestureEndsWithTheFrame) {
    for (const auto type : {Rotate, Zoom, Tilt}) {
        board->setState(type, RecognizerState::Succeeded);
        EXPECT_TRUE(board->isProcessing(type));
    }
    // Success counts as processing up to this call; afterwards the gestures read as finished.
    board->clearSucceeded();
    for (const auto type : {Rotate, Zoom, Tilt}) {
        EXPECT_FALSE(board->isProcessing(type));
        EXPECT_TRUE(board->isFinished(type));
    }
}

TEST_F(GestureBoard, FirstTouchIsWhereItLiftedOnceItHas) {
    board->startFirstTouch(3);
    // Finger 4 did not start the touch, so its lift and its position are ignored.
    board->endFirstTouch(4, {9, 9});
    EXPECT_FALSE(board->isFirstTouchEnded()) << "only the first finger ends it";
    board->endFirstTouch(3, {5, 6});
    EXPECT_TRUE(board->isFirstTouchEnded());
    EXPECT_EQ(board->getFirstTouchPoint(), Vector2f(5, 6));
    // Clears both flags together, so the next frame does not see the same touch again.
    board->finishRead();
    EXPECT_FALSE(board->isFirstTouchStarted());
    EXPECT_FALSE(board->isFirstTouchEnded());
}

TEST_F(GestureBoard, FirstTouchPointWithoutAFingerIsNoneAndLogged) {
    const test::LogCapture log;
    board->startFirstTouch(3);
    // Finger 7 is not the one that started, so the answer is kNoPosition, and the log line prints
    // its coordinates, -1 and -1, exactly once.
    EXPECT_EQ(board->getTouchPoint(7), kNoPosition);
    EXPECT_EQ(log.count("[E][XfwCore] !!!!!! getTouchPoint -1.000000, -1.000000"), 1);
}

}  // namespace
}  // namespace zarvo::app::input::touch
