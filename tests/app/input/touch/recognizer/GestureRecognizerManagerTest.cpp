/*
 * Drives the gesture recogniser manager with recording recognisers and a stepped clock, and checks
 * whom it calls, in what order and at what time. A test adds recognisers and feeds finger events;
 * each call lands in one shared journal, whose order shows how feeding, resetting and cancelling
 * interleave. The manager also writes a summary of the touches to a board, which the tests read
 * directly. Callbacks in the recognisers ask for resets from inside an update, the case in which
 * the order matters most.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "tests/support/SteppedClock.h"
#include "zarvo/app/input/touch/recognizer/GestureRecognizerBase.h"
#include "zarvo/app/input/touch/recognizer/GestureRecognizerManager.h"

namespace zarvo::app::input::touch {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using enum GestureType;
using enum TouchEventPhase;

// 254 dots per inch make 10 dots per millimetre.
constexpr float kDpi = 254.0F;

/// Writes down, in one shared journal, what the manager asks of it.
class RecordingRecognizer : public GestureRecognizerBase {
public:
    RecordingRecognizer(GestureRecognizerManager& manager, GestureType type,
                        std::vector<std::string>& journal)
        : GestureRecognizerBase(manager, kDpi, {.name = "recording", .type = type}),
          _journal(journal) {}

    // An entry holds the numbers of the gesture type and the phase and the recogniser's time: "5
    // update 0 at 20" is Pan getting Began at 20 ms. Renumbering either enum changes the expected
    // strings.
    void update(const TouchEvent& event) override {
        _journal.push_back(_name() + " update " + std::to_string(static_cast<int>(event.phase)) +
                           " at " + std::to_string(static_cast<int>(getTime())));
        // Runs after the entry is written, so whatever the callback sets off is listed behind the
        // update that caused it.
        if (onUpdate) onUpdate(event);
    }
    void reset() override { _journal.push_back(_name() + " reset"); }
    void cancel() override {
        _journal.push_back(_name() + " cancel");
        GestureRecognizerBase::cancel();
    }

    std::function<void(const TouchEvent&)> onUpdate;

private:
    std::string _name() const { return std::to_string(static_cast<int>(getType())); }

    std::vector<std::string>& _journal;
};

class RecognizerManager : public testing::Test {
protected:
    std::shared_ptr<RecordingRecognizer> add(GestureType type) {
        auto recognizer = std::make_shared<RecordingRecognizer>(manager, type, journal);
        manager.addRecognizer(recognizer);
        return recognizer;
    }

    /// Ten milliseconds after the last event.
    void feed(TouchEventPhase phase, int id, const Vector2f& position) {
        clock.advance(10ms);
        auto& point = points[id];
        // A lifted finger is still among the points, with its lift phase, while the manager
        // handles the event, and is erased only afterwards. The manager therefore has to tell
        // fingers down from fingers leaving by their phase.
        point = {.phase = phase, .position = position, .id = id};
        // A move is sent without a finger id, since one move event covers all the points.
        manager.onTouchEvent(phase, phase == Moved ? kNoTouchId : id, points);
        if (isLift(phase)) points.erase(id);
    }

    test::SteppedClock clock;
    std::shared_ptr<TouchEventManager> board =
        std::make_shared<TouchEventManager>(nullptr, nullptr);
    // Built from the board, so it must be declared below it.
    GestureRecognizerManager manager{board};
    std::vector<std::string> journal;
    TouchPoints points;
};

TEST_F(RecognizerManager, KeepsOneRecognizerPerTypeAndAddressesTheSharedOneByEachOfItsGestures) {
    const auto pan = add(Pan);
    const auto shared = add(RotateZoomTilt);
    const auto second = std::make_shared<RecordingRecognizer>(manager, Pan, journal);
    manager.addRecognizer(second);
    EXPECT_FALSE(second->isEnabled()) << "a refused duplicate stays as it was";
    EXPECT_EQ(manager.getGestureRecognizer(Pan), pan);
    EXPECT_EQ(manager.getGestureRecognizer(Tilt), shared);

    // The three gestures share one recogniser, so disabling one of them disables them all.
    manager.disable(Zoom);
    EXPECT_FALSE(manager.isEnabled(Rotate));
    EXPECT_FALSE(manager.isEnabled(RotateZoomTilt));
    EXPECT_TRUE(manager.isEnabled(Pan));
    EXPECT_FALSE(manager.isEnabled(LongTap)) << "no recogniser of the type";

    journal.clear();
    manager.cancelGesture(LongTap);
    EXPECT_TRUE(journal.empty());
    manager.cancelGesture(Tilt);
    EXPECT_THAT(journal, ElementsAre("12 cancel", "12 reset"));
    EXPECT_EQ(board->getState(RotateZoomTilt), RecognizerState::Cancelled);

    // Lookup accepts any gesture of the shared recogniser, but removal by Zoom finds nothing to
    // remove.
    manager.removeRecognizer(Zoom);
    EXPECT_EQ(manager.getGestureRecognizer(Rotate), shared) << "removal takes the exact type";
    manager.removeRecognizer(RotateZoomTilt);
    EXPECT_EQ(manager.getGestureRecognizer(Rotate), nullptr);
}

TEST_F(RecognizerManager, GivesEachRecognizerTheTimeBeforeEachEventAndCountsTheEvents) {
    const auto tap = add(OneFingerSingleTap);
    const auto pan = add(Pan);
    feed(Began, 1, {10, 10});
    feed(Moved, 1, {12, 10});
    feed(Ended, 1, {12, 10});
    EXPECT_EQ(tap->getUpdateCount(), 3U);
    EXPECT_EQ(pan->getUpdateCount(), 3U);
    EXPECT_EQ(pan->getTime(), 30.0);
}

TEST_F(RecognizerManager, ResetOnceFeedsTheSameEventAgainToEveryRecognizerAfterAReset) {
    const auto first = add(OneFingerSingleTap);
    const auto second = add(OneFingerDoubleTap);
    const auto third = add(Pan);
    feed(Began, 1, {10, 10});
    feed(Ended, 1, {10, 10});
    // The request comes from the second of three recognisers. Feeding stops there, all three are
    // reset, and the same event is fed again from the first. The callback then takes itself away,
    // so the second feeding runs without another request.
    second->onUpdate = [this, &second](const TouchEvent& event) {
        if (event.phase == Began) manager.setResetAllOnce(true);
        second->onUpdate = nullptr;
    };
    journal.clear();
    feed(Began, 2, {50, 50});

    // The times show where the first feeding stopped. The first two recognisers had been given
    // time 30 before their update; Pan had not been reached and still carries 20 from the lift
    // before. The count works alike: 3 for the first recogniser, 2 for Pan.
    EXPECT_THAT(journal,
                ElementsAre("0 update 0 at 30", "1 update 0 at 30", "0 reset", "1 reset", "5 reset",
                            "0 update 0 at 30", "1 update 0 at 30", "5 update 0 at 20"));
    EXPECT_EQ(first->getUpdateCount(), 3U) << "the event fed again is counted once";
    EXPECT_EQ(third->getUpdateCount(), 2U) << "it met the event only after the reset, untimed";
    EXPECT_EQ(board->getEventInfo().touchPointCount, 1);
}

TEST_F(RecognizerManager, ResetOnceAskedForAgainInTheSecondFeedingEndsWithThatEvent) {
    add(OneFingerSingleTap);
    const auto asking = add(OneFingerDoubleTap);
    add(Pan);
    // This callback stays in place and asks again in the second feeding. That second request must
    // neither start a third feeding nor linger until the next event.
    asking->onUpdate = [this](const TouchEvent& event) {
        if (event.phase == Began) manager.setResetAllOnce(true);
    };
    feed(Began, 1, {10, 10});
    EXPECT_THAT(journal,
                ElementsAre("0 update 0 at 10", "1 update 0 at 10", "0 reset", "1 reset", "5 reset",
                            "0 update 0 at 10", "1 update 0 at 10", "5 update 0 at 0"))
        << "the second feeding reaches every recogniser";

    journal.clear();
    feed(Moved, 1, {12, 10});
    EXPECT_THAT(journal, ElementsAre("0 update 1 at 20", "1 update 1 at 20", "5 update 1 at 20"))
        << "the next event is fed whole, without a reset";
}

TEST_F(RecognizerManager, ResetOnceAfterTheHostForgotTheTouchesStillWritesTheBoard) {
    const auto tap = add(OneFingerSingleTap);
    const auto pan = add(Pan);
    // resetAll comes first, so when the requested reset is carried out the finger is no longer
    // known, and there is no event to feed again. The journal shows both resets, one after the
    // other.
    tap->onUpdate = [this, &tap](const TouchEvent&) {
        manager.resetAll();
        manager.setResetAllOnce(true);
        tap->onUpdate = nullptr;
    };
    journal.clear();
    feed(Began, 1, {10, 30});

    EXPECT_THAT(journal,
                ElementsAre("0 update 0 at 10", "0 reset", "5 reset", "0 reset", "5 reset"))
        << "no recogniser follows a finger the host had forgotten";
    EXPECT_EQ(pan->getUpdateCount(), 0U);
    // The board is still written once for the press: it has the start of the touch and its
    // position, but counts no finger.
    EXPECT_TRUE(board->isFirstTouchStarted());
    EXPECT_EQ(board->getEventInfo().touchPointCount, 0);
    EXPECT_EQ(board->getEventInfo().touchCenter, Vector2f(10, 30));
    EXPECT_EQ(board->getEventInfo().writeCount, 1U);
}

// No recogniser is added here: the board is kept up to date without any.
TEST_F(RecognizerManager, RecordsTheFirstTouchAndTheCentreOfTheFingersDownOnTheBoard) {
    const auto& info = board->getEventInfo();
    EXPECT_EQ(info.touchCenter, kNoPosition);

    feed(Began, 3, {10, 10});
    EXPECT_TRUE(board->isFirstTouchStarted());
    feed(Began, 4, {30, 50});
    // The centre is the mean of the fingers down: (10 + 30) / 2 = 20 and (10 + 50) / 2 = 30.
    EXPECT_EQ(info.touchCenter, Vector2f(20, 30));
    EXPECT_EQ(info.touchPointCount, 2);

    feed(Moved, 3, {0, 0});
    EXPECT_EQ(info.touchCenter, Vector2f(20, 30)) << "a move leaves the centre";

    // Ends the reader's turn and clears the mark of a started first touch, so the next checks tell
    // only of later events.
    board->finishRead();
    feed(Ended, 4, {30, 50});
    EXPECT_FALSE(board->isFirstTouchStarted()) << "a second finger does not start it again";
    EXPECT_FALSE(board->isFirstTouchEnded()) << "the second finger is not the first";
    // The lift computes the centre anew from finger 3 alone, which had moved to (0, 0) in the
    // meantime.
    EXPECT_EQ(info.touchCenter, Vector2f(0, 0)) << "the finger still down";

    feed(Ended, 3, {5, 6});
    EXPECT_TRUE(board->isFirstTouchEnded());
    EXPECT_EQ(board->getFirstTouchPoint(), Vector2f(5, 6));
    EXPECT_EQ(info.touchCenter, Vector2f(0, 0)) << "no finger is down, so the centre stays";
    EXPECT_EQ(info.touchPointCount, 0);
    // Two presses, one move and two lifts: each event is one write.
    EXPECT_EQ(info.writeCount, 5U);
}

}  // namespace
}  // namespace zarvo::app::input::touch
