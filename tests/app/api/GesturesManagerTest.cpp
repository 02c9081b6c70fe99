#include <functional>
#include <random>
#include <set>

#include <gmock/gmock.h>

#include "tests/support/EngineTest.h"
#include "tests/support/Fingers.h"
#include "zarvo/app/api/GesturesManager.h"
#include "zarvo/app/input/touch/ITouchEventManager.h"
#include "zarvo/app/input/touch/ITouchEventReceiver.h"
#include "zarvo/view/event/RenderViewEvents.h"

namespace zarvo::app::api {
namespace {

using namespace std::chrono_literals;
using input::touch::GestureType;
using test::Fingers;
using testing::ElementsAre;
using testing::IsEmpty;
using enum GestureType;
using Seen = std::set<GestureType>;

constexpr Vector2f kSpot{400, 400};

/// Reads the board in every frame, as the camera's and the selection's managers do.
class Gestures : public test::EngineTest {
protected:
    Gestures() : EngineTest(800, 800) {}

    struct Script {
        GestureType gesture;
        std::function<void()> play;
        /// What else the same touches are.
        Seen besides{};
    };

    std::vector<Script> everyGesture() {
        return {
            {OneFingerSingleTap, [this] { fingers.tap(kSpot); }},
            {OneFingerDoubleTap, [this] { fingers.doubleTap(kSpot); }},
            {TwoFingerSingleTap, [this] { fingers.twoFingerTap(kSpot, at(20, 0)); }},
            {LongTap, [this] { fingers.longTap(kSpot); }},
            {Pan, [this] { fingers.drag(kSpot, at(10, 3)); }},
            {Rotate, [this] { fingers.rotate(kSpot, mm(20), 1.0F); }},
            {Zoom, [this] { fingers.pinch(kSpot, mm(10), mm(30)); }},
            {Tilt, [this] { fingers.tilt(kSpot, mm(20), mm(10)); }},
            {TapAndPan, [this] { fingers.tapAndDrag(kSpot, at(0, -5.2F)); }},
            {LongTapAndDrag, [this] { holdThenDrag(); }, {LongTap, Pan}},
        };
    }

    void holdThenDrag() {
        fingers.down(0, kSpot);
        runFor(540ms);
        moveTo(at(1, 0));
        moveTo(at(2, 0));
        fingers.upAll();
    }

    /// What the board shows from the start of `play` until every window has passed.
    Seen outcomeOf(const std::function<void()>& play) {
        seen.clear();
        play();
        runFor(600ms);
        return seen;
    }

    float mm(float length) const { return fingers.millimetres(length); }
    /// A point so many millimetres from kSpot.
    Vector2f at(float x, float y) const { return kSpot + Vector2f(mm(x), mm(y)); }
    void moveTo(const Vector2f& position) {
        fingers.move(0, position);
        frame();
    }

    Fingers fingers{*this};
    std::shared_ptr<GesturesManager> gestures = test::recognizeGestures(*engine(), view());
    std::shared_ptr<input::touch::ITouchEventManager> board =
        engine()->getTouchEventManager(&view());
    const input::touch::EventInfo& info = board->getEventInfo();

    Seen seen;
    Seen inLastFrame;
    std::vector<Vector2f> tapsOnView;
    int firstTouchCount = 0;

private:
    void _readBoard() {
        inLastFrame.clear();
        for (std::size_t index = 0; index < input::touch::kGestureTypeCount; ++index) {
            const auto gesture = static_cast<GestureType>(index);
            if (board->isProcessing(gesture)) inLastFrame.insert(gesture);
        }
        seen.insert(inLastFrame.begin(), inLastFrame.end());
        if (board->isFirstTouchStarted()) ++firstTouchCount;
    }
    void _onTapped(const base::event::Event& event) {
        tapsOnView.push_back(
            dynamic_cast<const view::event::RenderViewInteractionEvent&>(event).getCenterPoint());
    }

    base::event::Subscription _updates =
        engine()->subscribe(EngineEvent::Update, this, &Gestures::_readBoard);
    base::event::Subscription _taps =
        view().subscribe(view::ViewEvent::Tapped, this, &Gestures::_onTapped);
};

TEST_F(Gestures, EachIsRecognisedAloneAndCanBeSwitchedOff) {
    for (auto [gesture, play, expected] : everyGesture()) {
        SCOPED_TRACE(static_cast<int>(gesture));
        gestures->disableGesture(gesture);
        EXPECT_FALSE(outcomeOf(play).contains(gesture));

        gestures->enableGesture(gesture);
        expected.insert(gesture);
        EXPECT_EQ(outcomeOf(play), expected);
    }
    gestures->disableGesture(Zoom);
    EXPECT_FALSE(gestures->isEnabled(Rotate));
}

TEST_F(Gestures, SingleTapArrivesInOneFrame451MillisecondsAfterThePress) {
    fingers.tap(kSpot);
    frame(450ms - kFrameTime);
    EXPECT_THAT(seen, IsEmpty());
    frame(1ms);
    EXPECT_THAT(inLastFrame, ElementsAre(OneFingerSingleTap));
    EXPECT_THAT(tapsOnView, ElementsAre(kSpot));
    frame(1ms);
    EXPECT_THAT(inLastFrame, IsEmpty());
}

TEST_F(Gestures, LongTapArrives501MillisecondsAfterThePressAndIsNoTap) {
    fingers.down(0, kSpot);
    frame();
    frame(500ms);
    EXPECT_THAT(seen, IsEmpty());
    frame(1ms);
    EXPECT_THAT(inLastFrame, ElementsAre(LongTap));
    EXPECT_THAT(outcomeOf([this] { fingers.upAll(); }), IsEmpty());
}

TEST_F(Gestures, SlowTapArrivesInTheFrameAfterItsLift) {
    fingers.down(0, kSpot);
    frame();
    fingers.upAll();
    frame(480ms);
    frame(1ms);
    EXPECT_THAT(seen, ElementsAre(OneFingerSingleTap));
}

TEST_F(Gestures, SecondTapMakesADoubleTapOnlyNearbyAndInTime) {
    fingers.tap(kSpot);
    fingers.tap(at(4.9F, 0));
    EXPECT_THAT(inLastFrame, ElementsAre(OneFingerDoubleTap));
    runFor(600ms);
    EXPECT_THAT(tapsOnView, IsEmpty());

    EXPECT_THAT(outcomeOf([this] {
                    fingers.tap(kSpot);
                    fingers.tap(at(8, 0));
                    EXPECT_THAT(tapsOnView, ElementsAre(kSpot)) << "it need not wait any longer";
                    runFor(460ms);
                    fingers.tap(at(8, 0));
                }),
                ElementsAre(OneFingerSingleTap));
    EXPECT_THAT(tapsOnView, ElementsAre(kSpot, at(8, 0), at(8, 0)));
}

TEST_F(Gestures, TapsTolerateAWanderingFingerUpToTheirSlop) {
    gestures->disableGesture(Pan);
    const auto wander = [this](float distance, std::chrono::milliseconds rest) {
        return outcomeOf([&] { fingers.drag(kSpot, at(distance, 0), {.steps = 1, .rest = rest}); });
    };
    EXPECT_THAT(wander(4.9F, 0ms), ElementsAre(OneFingerSingleTap));
    EXPECT_THAT(wander(5.1F, 0ms), IsEmpty());
    EXPECT_THAT(wander(2.2F, 520ms), ElementsAre(LongTap));
    EXPECT_THAT(wander(2.4F, 520ms), IsEmpty());
}

TEST_F(Gestures, FingerTappingBesideARestingOneIsNoTwoFingerTap) {
    fingers.down(0, kSpot);
    for (const float x : {10.0F, 20.0F}) {
        fingers.down(1, at(x, 0));
        frame();
        fingers.up(1);
    }
    EXPECT_THAT(seen, IsEmpty());
}

TEST_F(Gestures, PanStartsAtItsThresholdAndLosesNoMovement) {
    fingers.down(0, kSpot);
    moveTo(at(0.5F, 0));
    EXPECT_THAT(seen, IsEmpty());
    moveTo(at(0.6F, 0));
    EXPECT_THAT(inLastFrame, ElementsAre(Pan));
    EXPECT_EQ(info.pan.start, kSpot);
    EXPECT_NEAR(info.pan.delta.x, mm(0.6F), 1e-3);

    moveTo(at(0.67F, 0));
    EXPECT_NEAR(info.pan.delta.x, mm(0.6F), 1e-3);
    moveTo(at(0.74F, 0));
    EXPECT_NEAR(info.pan.delta.x, mm(0.74F), 1e-3);

    fingers.move(0, at(3, 0));
    fingers.upAll();
    frame();
    EXPECT_THAT(inLastFrame, ElementsAre(Pan)) << "the move that came with the lift";
    EXPECT_EQ(board->getFirstTouchPoint(), at(3, 0));
    frame();
    EXPECT_THAT(inLastFrame, IsEmpty());
}

TEST_F(Gestures, TwoFingersChooseOnlyAGestureThatIsPastItsThresholdAndClearlyAhead) {
    const struct {
        Vector2f leftMoves;
        Vector2f rightMoves;
        Seen expected;
    } cases[] = {
        {{0, 0}, {0.85F, 0}, {}},       {{0, 0}, {0.95F, 0}, {Zoom}},
        {{0, -0.95F}, {0, -0.95F}, {}}, {{0, -1.05F}, {0, -1.05F}, {Tilt}},
        {{0, -0.4F}, {0, 0.4F}, {}},    {{0, -0.6F}, {0, 0.6F}, {Rotate}},
        {{0, -2}, {2, -2}, {}},
    };
    for (const auto& [left, right, expected] : cases) {
        SCOPED_TRACE(right.toString());
        seen.clear();
        fingers.down(0, at(-10, 0));
        fingers.down(1, at(10, 0));
        fingers.move({{0, at(left.x - 10, left.y)}, {1, at(right.x + 10, right.y)}});
        frame();
        EXPECT_EQ(seen, expected);
        fingers.upAll();
        runFor(600ms);
    }
}

TEST_F(Gestures, TwoFingerGesturesReportHowFarTheyHaveCome) {
    fingers.pinch(kSpot, 100, 300);
    EXPECT_FLOAT_EQ(info.zoom.startValue, 100);
    EXPECT_FLOAT_EQ(info.zoom.value, 300);
    EXPECT_EQ(info.zoom.center, kSpot);

    for (const float turn : {4.0F, -4.0F}) {
        fingers.rotate(kSpot, 300, turn);
        EXPECT_NEAR(info.rotation.angle, turn, 1e-4);
        EXPECT_EQ(info.rotation.startCenter, kSpot);
    }

    fingers.tilt(kSpot, 300, 200);
    EXPECT_NEAR(info.tilt.value, 0.5, 1e-5);
}

TEST_F(Gestures, FingerLeftOverFromAPinchDoesNotPanFor200Milliseconds) {
    fingers.pinch(kSpot, 100, 200, Fingers::kHold);
    fingers.up(1);
    frame();
    EXPECT_THAT(inLastFrame, ElementsAre(Zoom));

    fingers.move(0, {250, 400});
    frame(200ms);
    EXPECT_THAT(inLastFrame, IsEmpty());
    fingers.move(0, {230, 400});
    frame(1ms);
    EXPECT_THAT(inLastFrame, ElementsAre(Pan));
    EXPECT_EQ(info.pan.delta, Vector2f(-20, 0));
}

TEST_F(Gestures, OneFingerZoomNeedsItsSecondPressNearbyAndInTime) {
    fingers.tap(kSpot);
    fingers.down(0, kSpot);
    moveTo({400, 390});
    EXPECT_EQ(info.zoom.startValue, 10);
    moveTo({400, 380});
    EXPECT_THAT(inLastFrame, ElementsAre(TapAndPan));
    EXPECT_EQ(info.zoom.value, 90);
    EXPECT_THAT(outcomeOf([this] { fingers.upAll(); }), IsEmpty());

    // The pause is from press to press: once the single tap has been reported, it is too late.
    const auto zooms = [this](float away, std::chrono::milliseconds pause) {
        const auto play = [&] {
            fingers.tap(kSpot);
            frame(pause - 2 * kFrameTime);
            fingers.drag(at(away, 0), at(away, -10));
        };
        return outcomeOf(play).contains(TapAndPan);
    };
    EXPECT_TRUE(zooms(6.9F, 450ms));
    EXPECT_FALSE(zooms(7.1F, 450ms));
    EXPECT_FALSE(zooms(0, 451ms));
}

TEST_F(Gestures, LongTapAndDragNeedsAStillFingerFirst) {
    for (const float early : {0.3F, 0.6F}) {
        fingers.down(0, kSpot);
        moveTo(at(early, 0));
        runFor(520ms);
        moveTo(at(1, 0));
        moveTo(at(2, 0));
        EXPECT_EQ(inLastFrame.contains(LongTapAndDrag), early < 0.5F);
        EXPECT_NEAR(info.drag.delta.x, early < 0.5F ? mm(2) : 0.0F, 1e-3);
        fingers.upAll();
        runFor(600ms);
    }
}

TEST_F(Gestures, CancelledFingerEndsItsGestureAsALiftDoes) {
    using End = std::function<void(int)>;
    const End lift = [this](int id) { fingers.up(id); };
    const End cancel = [this](int id) { fingers.cancel(id); };
    const auto spread = [this](float half) {
        fingers.move({{0, at(-half, 0)}, {1, at(half, 0)}});
        frame();
    };
    const struct {
        GestureType gesture;
        std::function<void(const End&)> play;
    } cases[] = {
        {OneFingerSingleTap,
         [&](const End& end) {
             fingers.down(0, kSpot);
             frame();
             end(0);
         }},
        {TwoFingerSingleTap,
         [&](const End& end) {
             fingers.down(0, kSpot);
             fingers.down(1, at(20, 0));
             frame();
             end(1);
             end(0);
         }},
        {Pan,
         [&](const End& end) {
             fingers.down(0, kSpot);
             for (const float x : {1.0F, 2.0F, 3.0F})
                 moveTo(at(x, 0));
             end(0);
             frame();
             EXPECT_NEAR(info.pan.delta.x, mm(3), 1e-3);
         }},
        {Zoom,
         [&](const End& end) {
             fingers.down(0, at(-5, 0));
             fingers.down(1, at(5, 0));
             for (const float half : {6.0F, 7.0F, 8.0F})
                 spread(half);
             end(1);
             frame();
             EXPECT_TRUE(inLastFrame.contains(Zoom)) << "it settles for the frame";
             moveTo(at(-12, 0));
             EXPECT_FALSE(inLastFrame.contains(Pan)) << "the finger left over does not pan yet";
             end(0);
         }},
    };
    for (const auto& [gesture, play] : cases) {
        for (const End& end : {lift, cancel}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(gesture)
                                            << (&end == &lift ? " lifted" : " cancelled"));
            // clang 14 cannot capture a structured binding, so the lambda takes a reference of its
            // own.
            EXPECT_TRUE(outcomeOf([&, &run = play] { run(end); }).contains(gesture));
            EXPECT_EQ(info.touchPointCount, 0);
        }
    }
}

TEST_F(Gestures, HidingTheViewDropsAPendingTap) {
    fingers.tap(kSpot);
    view().setVisible(false);
    view().setVisible(true);
    runFor(600ms);
    EXPECT_THAT(seen, IsEmpty());
}

TEST_F(Gestures, ResetInMidTouchEndsTheGestureAndTheNextFingerIsAFirstTouch) {
    fingers.down(0, kSpot);
    runFor(540ms);
    moveTo(at(1, 0));
    gestures->resetTouchEvents();
    EXPECT_THAT(outcomeOf([this] {
                    moveTo(at(5, 0));
                    fingers.upAll();
                }),
                IsEmpty());

    EXPECT_THAT(outcomeOf([this] { fingers.tapAndDrag(kSpot, at(0, -5.2F)); }),
                ElementsAre(TapAndPan));
    EXPECT_EQ(firstTouchCount, 3);
}

TEST_F(Gestures, HostMayRemoveTheViewWhenItHearsOfATap) {
    const auto removal = view().subscribe(view::ViewEvent::Tapped, [this] {
        std::exchange(gestures, nullptr)->release();
        engine()->removeRenderView("map");
    });
    fingers.tap(kSpot);
    fingers.tap(at(10, 0));
    runFor(600ms);
    EXPECT_THAT(tapsOnView, ElementsAre(kSpot));
}

TEST_F(Gestures, StillWorkAfterRandomTouchStreams) {
    std::mt19937 random(9);
    const auto below = [&random](unsigned int limit) { return static_cast<int>(random() % limit); };
    auto& receiver = *engine()->getTouchEventReceiver();

    for (int round = 0; round < 5; ++round) {
        for (auto [gesture, play, expected] : everyGesture()) {
            const unsigned int fingerCount = 1 + below(10);
            for (int step = 0; step < 200; ++step) {
                // Few places, so that fingers meet; some lie outside the view.
                const auto x = static_cast<float>(below(5) * 210);
                const auto y = static_cast<float>(below(3) * 9 + 300);
                const auto phase = static_cast<input::touch::TouchEventPhase>(below(4));
                if (phase == input::touch::TouchEventPhase::Moved) {
                    receiver.pointMoved(below(fingerCount), x, y, 0);
                    receiver.moveEventOccured();
                } else {
                    receiver.eventOccured(phase, below(fingerCount), x, y, 0);
                }
                if (below(50) == 0) receiver.resetAll();
                if (below(50) == 0) gestures->resetTouchEvents();
                if (below(4) == 0) frame(std::chrono::milliseconds(below(3) * 150));
                ASSERT_TRUE(std::isfinite(info.pan.delta.x + info.rotation.angle + info.zoom.value +
                                          info.tilt.value));
            }
            for (int id = 0; id < 10; ++id) {
                fingers.cancel(id);
            }
            runFor(600ms);

            expected.insert(gesture);
            ASSERT_EQ(outcomeOf(play), expected) << "round " << round;
        }
    }
}

}  // namespace
}  // namespace zarvo::app::api
