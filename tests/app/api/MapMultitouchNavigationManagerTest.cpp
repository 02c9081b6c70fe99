/*
 * Plays scripted touches, lets frames pass, and compares the camera's pose and the log of move
 * notices with what the gesture should have done. Touches reach the recognisers, whose findings
 * stand on a board that is read when a frame runs; two tests write on that board directly. Where a
 * pivot matters, the ground under the touch is read first, before the camera moves, and is looked
 * for on the screen at the end. Notices gather in moves, which place() empties, so a loop that
 * places the camera starts from a clean list and one that does not sees it grow.
 */
#include <cmath>
#include <functional>
#include <numeric>
#include <random>

#include "tests/app/api/CameraTest.h"
#include "tests/support/Fingers.h"
#include "zarvo/app/api/MapGlobalAttributeManager.h"
#include "zarvo/app/api/MapMultitouchNavigationManager.h"
#include "zarvo/app/api/MapViewInfoManager.h"
#include "zarvo/app/api/controller/ConstraintorFunc.h"
#include "zarvo/app/api/controller/INodeController.h"
#include "zarvo/app/input/touch/TouchEventManager.h"

namespace zarvo::app::api {
namespace {

using namespace std::chrono_literals;
using input::touch::GestureType;
using input::touch::RecognizerState;
using test::Fingers;
using testing::ElementsAre;
using testing::IsEmpty;

/// Ends with a rest, so that the camera catches up and does not fling.
constexpr Fingers::Pace kCalm{.steps = 10, .rest = 128ms};

/// A tenth of it is enough to begin a one-finger zoom, but not a pan.
constexpr float kGentleDrag = 75;

// Adds to the camera fixture the manager under test, the fingers and a wait that outlasts a fling.
// Fingers take points of the surface, while groundAt() and isSeenAt() take points of the view, so
// a spot passes through at() for the former and goes as it is to the latter.
class Navigation : public test::CameraTest {
protected:
    // In points of the view, and away from kCenter, so that a zoom or turn about the fingers can
    // be told from one about the middle of the view.
    static constexpr Vector2d kSpot{150, 200};

    MapMultitouchNavigationManager& navigation() {
        return manager<MapMultitouchNavigationManager>();
    }
    /// A point of the view as a point of the surface.
    static Vector2f at(const Vector2d& point) {
        return {static_cast<float>(point.x + kArea.x), static_cast<float>(point.y + kArea.y)};
    }
    // A height well inside a level, where tap zooms come to rest. Heights fall as levels rise, so
    // middleOf(level + 1) is closer to the ground than middleOf(level).
    double middleOf(int level) { return std::midpoint(heightOf(level), heightOf(level + 1)); }
    /// Lets every fling end and the recognisers forget the last gesture.
    void settle() {
        // Two seconds in all, against about 450 ms for the pan's fling and 300 ms for a turn's.
        // Several frames are run because an end may be told a frame after the camera arrives.
        for (int count = 0; count < 5; ++count) {
            frame(400ms);
        }
    }

    Fingers fingers{*this};
};

// Pan

TEST_F(Navigation, PanKeepsTheGroundUnderTheFinger) {
    constexpr Vector2d kTo{400, 520};
    // Flat, tilted, and tilted with a turn: the ground has to follow the finger through the
    // perspective too, not just by a fixed number of metres per pixel.
    for (const EulerAngled orientation : {EulerAngled(), {0, 0.9, 0}, {0, 0.6, -2.2}}) {
        SCOPED_TRACE(orientation);
        place(kHome, orientation);
        const Vector3d touched = groundAt(kSpot);
        fingers.drag(at(kSpot), at(kTo), kCalm);
        settle();
        EXPECT_TRUE(isSeenAt(touched, kTo));
        EXPECT_DOUBLE_EQ(height(), kHome.z);
        // The number after the word is the integer value of the gesture's type, here Pan. Moves
        // begun by a command carry no number.
        EXPECT_THAT(moves, ElementsAre("start 5", "end 5"));
    }
}

// The camera covers half of the remaining way in the frame that reads a step: 40 pixels of finger
// give 20 at first, and the full 40 one frame later without another touch.
TEST_F(Navigation, PanGoesHalfWayInTheFrameThatReadsItAndCatchesUpInTheNext) {
    const Vector3d touched = groundAt(kSpot);
    fingers.down(0, at(kSpot));
    frame();
    fingers.move(0, at(kSpot + Vector2d(40, 0)));
    EXPECT_TRUE(frame());
    EXPECT_TRUE(isSeenAt(touched, kSpot + Vector2d(20, 0)));
    frame();
    EXPECT_TRUE(isSeenAt(touched, kSpot + Vector2d(40, 0)));
}

TEST_F(Navigation, MoveStoppedWhileTheCameraIsOnItsWayEndsWhenItArrivesAndOnce) {
    // The controller is stopped from outside while the finger is still down, so the end has to
    // come from the controller and not from the lift.
    const auto pan = navigation().getGestureController(GestureType::Pan);
    fingers.down(0, at(kSpot));
    frame();
    fingers.move(0, at(kSpot + Vector2d(40, 0)));
    frame();
    ASSERT_THAT(moves, ElementsAre("start 5"));

    // Half way to the finger: the end waits for the rest of the way.
    const Vector3d onItsWay = camera().getPosition();
    pan->stop();
    EXPECT_THAT(moves, ElementsAre("start 5"));
    frame();
    EXPECT_NE(camera().getPosition(), onItsWay);
    EXPECT_THAT(moves, ElementsAre("start 5", "end 5"));

    // The lift comes after the end has been told, and must not tell it a second time.
    fingers.up(0);
    settle();
    EXPECT_THAT(moves, ElementsAre("start 5", "end 5"));
}

TEST_F(Navigation, QuickLiftFlingsAndThenTheViewStopsDrawing) {
    const Vector3d touched = groundAt(kSpot);
    fingers.drag(at(kSpot), at(kSpot + Vector2d(300, 0)));
    // The finger is up, but the fling still belongs to the same move, so its end is held back
    // until the coasting is over.
    EXPECT_THAT(moves, ElementsAre("start 5"));

    EXPECT_NEAR(runToEnd(), 450, 10);
    // The finger itself covered 300 pixels, so the fling has to add more than 150 in the same
    // direction, with no drift in y.
    EXPECT_GT(view().project2d(touched).x, kSpot.x + 450);
    EXPECT_NEAR(view().project2d(touched).y, kSpot.y, 0.01);
    // One more frame may still draw; the one after it must report that nothing is left to do, or
    // the view would keep drawing for ever.
    frame();
    EXPECT_FALSE(frame());
    settle();
    EXPECT_THAT(moves, ElementsAre("start 5", "end 5"));
}

TEST_F(Navigation, SlowLiftDoesNotFling) {
    // At 360 dots per inch the threshold lies at 1.35 mm per frame.
    for (const auto& [millimetres, flings] : {std::pair{1.2F, false}, {1.5F, true}}) {
        place(kHome);
        fingers.drag(at(kSpot), at(kSpot + Vector2d(10 * fingers.millimetres(millimetres), 0)));
        // A fling leaves the move open, with its start alone in the list; without one, start and
        // end are both there by the time the drag returns.
        EXPECT_EQ(moves.size(), flings ? 1U : 2U) << millimetres;
        settle();
    }
}

TEST_F(Navigation, NewTouchStopsTheFling) {
    fingers.drag(at(kSpot), at(kSpot + Vector2d(300, 0)));
    frame();
    const Vector3d caught = camera().getPosition();
    fingers.down(0, at(kCenter));
    // Shorter than the fling would still have run, so a fling that was not stopped would show as a
    // changed position. The finger stays down, and the end is told all the same.
    runFor(300ms);
    EXPECT_EQ(camera().getPosition(), caught);
    EXPECT_THAT(moves, ElementsAre("start 5", "end 5"));
}

// Two fingers

TEST_F(Navigation, PinchZoomsAboutThePointBetweenTheFingers) {
    const Vector3d between = groundAt(kSpot);
    // With this pace the fingers stay down, which lets the test go on moving them. Spreading them
    // from 100 to 250 brings the height to about 0.4 of what it was; the margin of 5 % is for what
    // recognition takes at the start.
    fingers.pinch(at(kSpot), 100, 250, Fingers::kHold);
    const double spread = height();
    EXPECT_NEAR(spread, kHome.z * 100 / 250, kHome.z * 0.05);

    fingers.move({{0, at(kSpot - Vector2d(100, 0))}, {1, at(kSpot + Vector2d(100, 0))}});
    frame();
    // The gap shrinks from 250 to 200, so 50 / 250 = 0.2, times 1.25 = 0.25: the height grows to
    // 1.25 times spread, the same as 250 / 200.
    EXPECT_NEAR(height(), spread * (1 + 1.25 * 50 / 250), 1e-6);

    // The rest takes the speed out of the fingers, so the lift ends the move within two frames
    // instead of starting a fling.
    runFor(64ms);
    fingers.upAll();
    runFor(32ms);
    EXPECT_TRUE(isSeenAt(between, kSpot));
    EXPECT_THAT(moves, ElementsAre("start 7", "end 7"));
}

TEST_F(Navigation, PinchRightAfterAPinchIsAMoveOfItsOwn) {
    fingers.pinch(at(kSpot), 100, 200, Fingers::kHold);
    fingers.upAll();
    frame();
    // The board still shows the first pinch, which has just ended, when the second begins.
    const Vector2d second = kSpot + Vector2d(100, 150);
    const Vector3d between = groundAt(second);
    const double before = height();
    const auto pair = [&](double distance) {
        return Fingers::Positions{{0, at(second - Vector2d(distance / 2, 0))},
                                  {1, at(second + Vector2d(distance / 2, 0))}};
    };
    // No frame runs between these touches and the first move, so the frame that first sees the
    // second pinch finds it already spreading.
    for (const auto& [id, position] : pair(100)) {
        fingers.down(id, position);
    }
    for (const double distance : {150, 200, 250}) {
        fingers.move(pair(distance));
        frame();
    }
    runFor(128ms);
    fingers.upAll();
    settle();
    // Followed in full, 100 to 250 would leave 0.4 of the height; 0.6 leaves room for the part
    // spent on recognition, yet fails if the second pinch is largely lost.
    EXPECT_LT(height(), before * 0.6);
    EXPECT_TRUE(isSeenAt(between, second));
    EXPECT_THAT(moves, ElementsAre("start 7", "end 7", "start 7", "end 7"));
}

TEST_F(Navigation, RotationTurnsTheMapWithTheFingers) {
    const Vector3d pivot = groundAt(kSpot);
    const Vector3d underFinger = groundAt(kSpot + Vector2d(100, 0));
    fingers.rotate(at(kSpot), 200, 1.5F, kCalm);
    settle();
    EXPECT_TRUE(isSeenAt(pivot, kSpot));
    // The fingers are 200 apart, so this one starts 100 to the right of the pivot. After 1.5
    // radians it lies at about (7.1, 99.7) from it, that is at (157.1, 299.7) in the view.
    EXPECT_TRUE(isSeenAt(underFinger, kSpot + Vector2d(std::cos(1.5), std::sin(1.5)) * 100, 0.1));
    EXPECT_THAT(moves, ElementsAre("start 6", "end 6"));
}

TEST_F(Navigation, TurnCoastsAtItsLastRateAndTakesAWholeFrameAtOnce) {
    struct Case {
        float radiansPerStep;
        /// Radians a millisecond at the lift: the last step, with a little of the one before,
        /// over the 16 ms between them, but never more than 0.02.
        double rate;
    };
    // Equal last steps make a fling of 300 ms, which falls linearly from the rate. Its first step
    // counts as a whole frame of 16.67 ms, a millisecond into the fling.
    constexpr double kFirstStep = 16.67 * (1 - 1.0 / 300);
    // A step of 0.1 gives 0.1008 / 16 = 0.0063 radians a millisecond. A step of 0.4 would give
    // 0.0252, so the limit of 0.02 applies and is what the second case tests.
    for (const auto& each : {Case{0.1F, (0.1 + 0.008 * 0.1) / 16}, Case{0.4F, 0.02}}) {
        place(kHome);
        fingers.rotate(at(kSpot), 200, each.radiansPerStep * 10, Fingers::kHold);
        fingers.upAll();
        // This frame reads the lift. The heading is taken after it, so that the difference below
        // holds the first step of the coast alone.
        frame();
        const double lifted = heading();
        frame();
        // Ten steps of 0.4 make 4 radians, past half a turn, so the heading may wrap; the
        // remainder brings the difference back to the short way round. With kFirstStep at 16.61
        // the turns expected are about 0.105 and 0.332.
        EXPECT_NEAR(std::remainder(heading() - lifted, 2 * math::PI), kFirstStep * each.rate, 1e-5)
            << each.radiansPerStep;
        settle();
    }
}

TEST_F(Navigation, TiltIsAppliedOnceAndStaysWithinItsLimits) {
    fingers.tilt(at({240, 600}), 200, 400, kCalm);
    settle();
    // 400 pixels give 0.5 radians. Were the drag applied twice, the result would be 1.0 or the
    // limit.
    EXPECT_NEAR(tilt(), 400 * 0.0025 * 0.5, 1e-5);
    EXPECT_TRUE(isSeenAt(kHome, kCenter));
    EXPECT_THAT(moves, ElementsAre("start 8", "end 8"));

    // The camera stands at 0.5, so the same drag again would reach 1.0 and has to be held at 0.75.
    manager<MapGlobalAttributeManager>().setMaxTilt(0.75);
    fingers.tilt(at({240, 600}), 200, 400);
    settle();
    EXPECT_NEAR(tilt(), 0.75, 1e-9);

    // One drag back takes 0.5 off 0.75 and leaves about 0.25; the second would go below zero,
    // which is the lower limit.
    for (int count = 0; count < 2; ++count) {
        fingers.tilt(at({240, 100}), 200, -400);
        settle();
    }
    EXPECT_NEAR(tilt(), 0, 1e-9);
    EXPECT_TRUE(isSeenAt(kHome, kCenter));
}

// Taps

TEST_F(Navigation, DoubleTapZoomsOneLevelInAboutTheTap) {
    // Tilted and turned, so that keeping the tapped ground in place takes more than a shift along
    // the axes.
    place(kHome, {0, 0.5, 1});
    const int level = tiles().getCurrentLevel();
    const Vector3d tapped = groundAt(kSpot);
    fingers.doubleTap(at(kSpot));
    // Unlike a fling, it carries on under a new touch.
    fingers.down(0, at({400, 600}));
    EXPECT_EQ(runToEnd(), 250);
    EXPECT_NEAR(height(), middleOf(level + 1), 1e-6);
    EXPECT_TRUE(isSeenAt(tapped, kSpot));
    EXPECT_THAT(moves, ElementsAre("start 1", "end 1"));
}

// The taps are around kSpot, yet the ground that stays put is that under the middle of the view,
// unlike with a double tap.
TEST_F(Navigation, TwoFingerTapZoomsOneLevelOutAboutTheMiddle) {
    const int level = tiles().getCurrentLevel();
    fingers.twoFingerTap(at(kSpot), at(kSpot + Vector2d(100, 0)));
    settle();
    EXPECT_NEAR(height(), middleOf(level - 1), 1e-6);
    EXPECT_TRUE(isSeenAt(kHome, kCenter));
    EXPECT_THAT(moves, ElementsAre("start 2", "end 2"));
}

TEST_F(Navigation, DoubleTapStopsAtTheFinestLevel) {
    // The next step would lead to middleOf(22). The tap has to leave the height where it is
    // instead of going on or falling back a level.
    place({kHome.xy(), middleOf(21)});
    fingers.doubleTap(at(kSpot));
    settle();
    EXPECT_NEAR(height(), middleOf(21), 1e-6);
}

TEST_F(Navigation, DraggingAfterATapZoomsOnTheMiddle) {
    // Dragging towards larger y brings the camera closer, and the drag back below takes it away
    // again. The two are separate moves, each with its own start and end.
    fingers.tapAndDrag(at(kSpot), at(kSpot + Vector2d(0, kGentleDrag)), kCalm);
    settle();
    const double closer = height();
    EXPECT_LT(closer, kHome.z * 0.8);
    fingers.tapAndDrag(at(kSpot), at(kSpot - Vector2d(0, kGentleDrag)), kCalm);
    settle();
    EXPECT_GT(height(), closer * 1.2);
    EXPECT_TRUE(isSeenAt(kHome, kCenter));
    EXPECT_THAT(moves, ElementsAre("start 11", "end 11", "start 11", "end 11"));
}

// All gestures

struct Gesture {
    GestureType type;
    std::function<void(Fingers&, const Vector2f&)> play;
};

/// Each is quick enough to earn a fling.
const Gesture kGestures[] = {
    {GestureType::Pan, [](auto& f, auto& p) { f.drag(p, p + Vector2f(300, 0)); }},
    {GestureType::Zoom, [](auto& f, auto& p) { f.pinch(p, 100, 280, {.steps = 5}); }},
    {GestureType::Rotate, [](auto& f, auto& p) { f.rotate(p, 200, 1.5F); }},
    {GestureType::Tilt, [](auto& f, auto& p) { f.tilt(p, 200, 190, {.steps = 5}); }},
    {GestureType::TapAndPan,
     [](auto& f, auto& p) { f.tapAndDrag(p, p + Vector2f(0, kGentleDrag)); }},
    {GestureType::OneFingerDoubleTap, [](auto& f, auto& p) { f.doubleTap(p); }},
    {GestureType::TwoFingerSingleTap,
     [](auto& f, auto& p) { f.twoFingerTap(p, p + Vector2f(100, 0)); }},
};

TEST_F(Navigation, EveryGestureCoastsToOneEndUnlessItIsSwitchedOff) {
    for (const auto& [type, play] : kGestures) {
        const std::string cause = std::to_string(static_cast<int>(type));
        SCOPED_TRACE(cause);
        place(kHome);
        navigation().disableGesture(type);
        play(fingers, at(kSpot));
        settle();
        EXPECT_THAT(moves, IsEmpty());
        // Compared exactly: a gesture that is switched off must not move the camera even by a
        // rounding error. It also means the second half can start without placing the camera
        // again.
        EXPECT_EQ(camera().getPosition(), kHome);

        navigation().enableGesture(type);
        play(fingers, at(kSpot));
        // Runs up to the first notice, for gestures whose start is not told while they are played.
        // The loop also ends when a frame has nothing left to draw, so a gesture that fails to
        // start cannot hang the test.
        while (moves.empty() && frame()) {
        }
        runFor(32ms);
        const Vector3d lifted = camera().getPosition();
        EXPECT_THAT(moves, ElementsAre("start " + cause));
        runToEnd();
        settle();
        // The fingers have been up since before this position was taken, so any further way is
        // coasting.
        EXPECT_GT(camera().getPosition().distance(lifted), 1.0);
        EXPECT_THAT(moves, ElementsAre("start " + cause, "end " + cause));
        EXPECT_FALSE(frame());
    }
}

TEST_F(Navigation, FixedCenterReplacesTheFingersAsThePivot) {
    for (const auto& [type, play] : kGestures) {
        // A pan has no pivot: it moves the ground under the centre by design.
        if (type == GestureType::Pan) continue;
        navigation().enableFixedCenterPoint(type);
        EXPECT_TRUE(navigation().getEnableFixedCenterPoint(type));
        play(fingers, at(kSpot));
        settle();
        EXPECT_TRUE(isSeenAt(kHome, kCenter)) << static_cast<int>(type);
    }
    // The camera is not placed between gestures, so the notices add up: six gestures with a start
    // and an end each make 12.
    EXPECT_EQ(moves.size(), 2 * (std::size(kGestures) - 1));
}

// A type without a controller is neither stored nor used to look anything up: the setting still
// reads false straight after it was enabled, and the controller is null, which callers have to
// check for.
TEST_F(Navigation, UnknownGestureTypesAreIgnored) {
    for (const auto type : {GestureType::LongTap, GestureType{18}, GestureType{0xFFFFFFFF}}) {
        navigation().disableGesture(type);
        navigation().enableFixedCenterPoint(type);
        EXPECT_FALSE(navigation().getEnableFixedCenterPoint(type));
        EXPECT_EQ(navigation().getGestureController(type), nullptr);
    }
}

TEST_F(Navigation, RotateAndZoomDoesBothAboutItsStart) {
    // No recogniser reports this gesture, so it is written on the board by hand.
    auto& board =
        dynamic_cast<input::touch::TouchEventManager&>(*engine()->getTouchEventManager(&view()));
    // The board takes points of the view, so the spot goes in without the shift of at().
    const Vector2f center(kSpot.x, kSpot.y);
    const Vector3d pivot = groundAt(kSpot);
    board.initRotation(center, 200);
    board.initZoom(200, center);
    board.setState(GestureType::RotateAndZoom, RecognizerState::Changed);
    for (const float step : {1.0F, 2.0F, 3.0F}) {
        // The clock is moved before the board is written, so that the samples lie 16 ms apart and
        // give a speed; the frame then adds no time of its own.
        clock().advance(16ms);
        // Angle and distance are totals since the start, not increments: 0.125, 0.25 and 0.375
        // give a heading of 0.375, and a distance of 260 leaves 200 / 260 = 0.77 of the height.
        board.addRotation(0.125F * step, center, 200);
        board.addZoom(200 + 20 * step, center);
        frame(0ms);
    }
    EXPECT_NEAR(heading(), 0.375, 0.02);
    EXPECT_LT(height(), kHome.z * 0.8);

    board.setState(GestureType::RotateAndZoom, RecognizerState::Ended);
    frame();
    EXPECT_EQ(runToEnd(), 300);
    // The fingers account for only about 0.375, so the rest has to come from the coast.
    EXPECT_GT(heading(), 1.0);
    EXPECT_TRUE(isSeenAt(pivot, kSpot));
    EXPECT_THAT(moves, ElementsAre("start 10", "end 10"));
}

TEST_F(Navigation, RotateAndZoomWithinOneInstantStaysFinite) {
    // Steps that the board times alike leave no time to take a speed from.
    auto& board =
        dynamic_cast<input::touch::TouchEventManager&>(*engine()->getTouchEventManager(&view()));
    const Vector2f center(kSpot.x, kSpot.y);
    const Vector3d pivot = groundAt(kSpot);
    board.initRotation(center, 200);
    board.initZoom(200, center);
    board.setState(GestureType::RotateAndZoom, RecognizerState::Changed);
    for (const float step : {1.0F, 2.0F, 3.0F}) {
        board.addRotation(0.125F * step, center, 200);
        board.addZoom(200 + 20 * step, center);
        frame(0ms);
    }
    board.setState(GestureType::RotateAndZoom, RecognizerState::Ended);
    runToEnd();
    settle();
    // One sum covers all of it: an infinite or undefined part, as from a division by zero time,
    // makes the whole sum not finite.
    EXPECT_TRUE(std::isfinite(camera().getPosition().length() + heading()));
    EXPECT_TRUE(isSeenAt(pivot, kSpot));
    EXPECT_THAT(moves, ElementsAre("start 10", "end 10"));
}

// The end of a gesture

/// When the fingers lift after the last step of a slow gesture.
enum class Lift { withTheLastStep, inTheNextFrame, afterAQuietFrame };

struct SlowGesture {
    const char* name;
    /// A tap comes first.
    bool tapped;
    /// Where the fingers are at each step, the first being where they come down.
    std::function<Fingers::Positions(int step)> fingersAt;
    /// Whether the gesture flings however slow it is, unless the fingers rest before they lift.
    bool flings;
};

// Fingers 0 and 1 at opposite ends of a line through the centre. At zero radians the line lies
// flat: a distance of 100 around (200, 300) gives (150, 300) and (250, 300).
Fingers::Positions pairAround(const Vector2f& center, float distance, float radians = 0) {
    const Vector2f half = Vector2f(std::cos(radians), std::sin(radians)) * (distance / 2);
    return {{0, center - half}, {1, center + half}};
}

// Over the 20 steps the pinch grows from 100 to 160, the rotation turns 0.24 radians, the tilt
// travels 40 pixels and the one-finger zoom 45.5.
constexpr int kSlowSteps = 20;

/// Each is too slow to fling if it can help it. The taps are well apart, and so are the places
/// where the gestures begin, so that none of them is taken for the last.
const SlowGesture kSlowGestures[] = {
    {"pinch", false,
     [](int step) {
         return pairAround({200, 300}, 100 + 3.0F * static_cast<float>(step));
     },
     false},
    {"rotation", false,
     [](int step) {
         return pairAround({280, 380}, 200, 0.012F * static_cast<float>(step));
     },
     false},
    {"tilt", false,
     [](int step) {
         return pairAround({240, 560 - 2.0F * static_cast<float>(step)}, 200);
     },
     true},
    {"one-finger zoom", true,
     [](int step) {
         // Far enough at once for the zoom, but not for a pan; then slowly.
         const float way = step == 0 ? 0 : 7.5F + 2.0F * static_cast<float>(step - 1);
         return Fingers::Positions{{0, Vector2f(150, 200 + way)}};
     },
     false},
};

TEST_F(Navigation, SlowGestureEndsWhereItsFingersDoWhenTheyLift) {
    // Plays one gesture from kHome with a given way of lifting and returns the final pose, so that
    // two ways can be compared. Step 0 is the touch itself, hence the loop from 1.
    const auto play = [this](const SlowGesture& gesture, Lift lift,
                             std::chrono::milliseconds time) {
        place(kHome);
        if (gesture.tapped) fingers.tap(gesture.fingersAt(0).begin()->second);
        for (const auto& [id, position] : gesture.fingersAt(0)) {
            fingers.down(id, at(Vector2d(position.x, position.y)));
        }
        frame(time);
        for (int step = 1; step <= kSlowSteps; ++step) {
            Fingers::Positions moved;
            for (const auto& [id, position] : gesture.fingersAt(step)) {
                moved[id] = at(Vector2d(position.x, position.y));
            }
            fingers.move(moved);
            // Skipping this frame makes the last step and the lift arrive together in the frame
            // after upAll(), where the step could easily be dropped.
            if (step == kSlowSteps && lift == Lift::withTheLastStep) break;
            frame(time);
        }
        if (lift == Lift::afterAQuietFrame) frame(time);
        fingers.upAll();
        frame(time);
        settle();
        EXPECT_EQ(moves.size(), 2U) << gesture.name;
        return std::pair(camera().getPosition(), camera().getEulerOrientation());
    };

    for (const auto& gesture : kSlowGestures) {
        for (const auto time : {16ms, 33ms}) {
            // Only where a gesture flings anyway does it matter whether the fingers rested.
            const Lift reference = gesture.flings ? Lift::inTheNextFrame : Lift::afterAQuietFrame;
            const auto [position, orientation] = play(gesture, reference, time);
            // Metres and radians are added only to prove that something happened. A gesture that
            // was not recognised would end at kHome each time, and the comparisons below would
            // pass without testing anything.
            EXPECT_GT(
                position.distance(kHome) + std::abs(orientation.pitch) + std::abs(orientation.roll),
                1.0)
                << gesture.name << ": it moved";
            for (const Lift lift : {Lift::withTheLastStep, Lift::inTheNextFrame}) {
                // The tilt is measured against a lift in the next frame, so only the lift with the
                // last step is left to compare; the others are compared both ways.
                if (lift == reference) continue;
                const auto [ended, endedFacing] = play(gesture, lift, time);
                const std::string what =
                    std::string(gesture.name) + " at " + std::to_string(time.count()) +
                    " ms, lifted " +
                    (lift == Lift::withTheLastStep ? "with the last step" : "in the next frame");
                // A step of the one-finger zoom is scaled by the view's metres per pixel, which a
                // step that comes with the lift reads from the frame before: 1.4 % of it.
                EXPECT_NEAR(ended.distance(position), 0, gesture.tapped ? 0.5 : 1e-3) << what;
                EXPECT_NEAR(endedFacing.pitch, orientation.pitch, 1e-6) << what;
                EXPECT_NEAR(endedFacing.roll, orientation.roll, 1e-6) << what;
            }
        }
    }
}

TEST_F(Navigation, PanThatBeginsInTheFrameAfterTheLastOneEndedIsAMoveOfItsOwn) {
    // Plays the same two pans with and without a pause between them. Both runs must end in the
    // same place, since the second pan may not depend on what the first left behind.
    const auto twoPans = [this](bool restBetween) {
        place(kHome);
        // The first lifts with its last step, which the next frame still reads.
        fingers.down(0, at(kSpot));
        frame();
        for (int step = 1; step <= 10; ++step) {
            fingers.move(0, at(kSpot + Vector2d(2.0 * step, 0)));
            if (step < 10) frame();
        }
        fingers.up(0);
        frame();
        if (restBetween) settle();

        // The second comes down elsewhere and is off at once.
        const Vector2d second{300, 400};
        fingers.down(0, at(second));
        // The first pan ended at (170, 200). If the second were measured from there instead of
        // from its own touch, the camera would jump by an extra (130, 200) pixels.
        fingers.move(0, at(second + Vector2d(0, 30)));
        frame();
        for (int step = 1; step <= 5; ++step) {
            fingers.move(0, at(second + Vector2d(0, 30 + 2.0 * step)));
            frame();
        }
        // A frame without a move lets the camera catch up with the finger before the lift.
        frame();
        fingers.up(0);
        settle();
        EXPECT_THAT(moves, ElementsAre("start 5", "end 5", "start 5", "end 5")) << restBetween;
        return camera().getPosition();
    };
    EXPECT_LT(twoPans(false).distance(twoPans(true)), 1e-6);
}

// Interruptions

TEST_F(Navigation, GestureCutsAChainShortWithEveryNoticeOnce) {
    const CameraMoveOption kChained{.duration = 1000, .consecutive = true, .notice = true};
    commands().moveBy({0, 0, 1000}, {}, kChained);
    commands().moveBy({0, 0, 1000}, {}, kChained);
    fingers.drag(at(kSpot), at(kCenter), kCalm);
    settle();
    EXPECT_LT(height(), kHome.z + 50);
    // The gesture starts before the chain is wound up, and both chained moves give their notice
    // although neither was completed. Each of the two then gets its own end.
    EXPECT_THAT(moves, ElementsAre("start", "start 5", "notice", "notice", "end", "end 5"));

    place(kHome);
    commands().setStopOnGesture(false);
    commands().moveBy({0, 0, 1000}, {}, kChained);
    fingers.drag(at(kSpot), at(kCenter), kCalm);
    settle();
    // With stopping switched off, the pan and the commanded move run side by side, and the climb
    // must come out at its full 1000.
    EXPECT_DOUBLE_EQ(height(), kHome.z + 1000);
}

TEST_F(Navigation, GestureThatTakesOverEndsTheMoveOfBoth) {
    // A brisk drag after a tap passes for a pan at its first step.
    fingers.tapAndDrag(at(kSpot), at(kSpot + Vector2d(0, 2 * kGentleDrag)), kCalm);
    settle();
    // The pan gets no end of its own: the gesture that takes over inherits the move and closes it.
    // Whoever listens cannot count on one end for each start.
    EXPECT_THAT(moves, ElementsAre("start 5", "start 11", "end 11"));
}

TEST_F(Navigation, HidingTheViewEndsTheMoveForGood) {
    // Two states in which to hide the view: already flinging after the lift, and with the finger
    // still down. In the second the lift happens while the view is hidden, and must not start a
    // fling once it is shown again.
    for (const auto& pace : {Fingers::kFlick, Fingers::kHold}) {
        place(kHome);
        fingers.drag(at(kSpot), at(kSpot + Vector2d(300, 0)), pace);
        view().setVisible(false);
        const Vector3d hidden = camera().getPosition();
        fingers.upAll();
        frame();
        view().setVisible(true);
        settle();
        EXPECT_EQ(camera().getPosition(), hidden);
        EXPECT_THAT(moves, ElementsAre("start 5", "end 5"));
    }
}

TEST_F(Navigation, ViewCanBeRemovedInMidFling) {
    fingers.drag(at(kSpot), at(kSpot + Vector2d(300, 0)));
    engine()->removeRenderView("map");
    // Frames go on while the fling would still be running, so nothing in it may reach for the view
    // that was removed.
    runFor(100ms);
    EXPECT_FALSE(frame());
}

TEST_F(Navigation, FingersOnOneSpotLeaveTheCameraWhereItWas) {
    fingers.pinch(at(kSpot), 200, 100, Fingers::kHold);
    const Vector3d before = camera().getPosition();
    // The gap becomes zero, for which the ratio of 100 to the new gap has no finite value; such a
    // step has to be left out.
    fingers.move({{0, at(kSpot)}, {1, at(kSpot)}});
    runFor(32ms);
    EXPECT_EQ(camera().getPosition(), before);
}

TEST_F(Navigation, RandomTouchesNeverBreakTheCamera) {
    // Has to be in place before the loop asks for this view info at event 1000.
    serveConfig("other", configDocument(R"({"id": "nothing", "type": "nothing"})"));
    // The fixed seed makes the same build play the same events again, so the event number in a
    // failure can be used to find it.
    std::mt19937 random(8);
    const auto below = [&random](unsigned limit) { return static_cast<int>(random() % limit); };
    // A coarse grid of 12 by 16 points, 40 pixels apart, so that fingers often land on the same
    // spot.
    const auto anywhere = [&] { return at(Vector2d(below(12) * 40, below(16) * 40)); };

    for (int event = 0; event < 6000; ++event) {
        // Mostly two fingers, since more make no gesture.
        const int id = below(40) == 0 ? below(10) : below(2);
        // Of 40 values 33 are moves, three are touches and four lift or cancel. Whether the finger
        // is down is not checked, so stray lifts and moves are part of the test.
        const int kind = below(40);
        if (kind < 3)
            fingers.down(id, anywhere());
        else if (kind < 5)
            fingers.up(id);
        else if (kind < 6)
            fingers.cancel(id);
        else if (kind < 7)
            fingers.upAll();
        else
            fingers.move(id, anywhere());

        // True at events 1000, 3000 and 5000, which switch to "other", back to "map" and to
        // "other" again in the midst of the touches.
        if (event % 2000 == 1000) {
            manager<MapViewInfoManager>().changeViewInfo(
                {.viewInfoName = event == 3000 ? "map" : "other"});
        }
        if (below(4) != 0) continue;
        // Between 0 and 58 ms, and zero in more than a third of the cases, so frames in which no
        // time passes are covered too. Since three events in four skip the frame, several touches
        // often share one.
        frame(std::chrono::milliseconds(below(3) * below(30)));

        const Vector3d position = camera().getPosition();
        ASSERT_TRUE(std::isfinite(position.length() + camera().getOrientation().length()));
        ASSERT_GE(height(), heightOf(23) * (1 - 1e-9)) << event;
        ASSERT_LE(height(), 0.7 * heightOf(6) * (1 + 1e-9)) << event;
        // The constraint is applied to the position once more: one that already keeps within the
        // limits comes back unchanged.
        ASSERT_LT(controller::ConstraintorFunc::ConstraintMinMaxPosition(view(), position)
                      .distance(position),
                  1e-3)
            << event;
        // A range written as its middle and half its width: the tilt has to lie between 0 and
        // 0.9424778.
        ASSERT_NEAR(tilt(), 0.9424778 / 2, 0.9424778 / 2 + 1e-6) << event;
    }
    // The three switches in the loop and the one applied before it.
    EXPECT_EQ(appliedCount, 4);
    // Shows that pans, rotations and zooms did come about, so that the checks in the loop had
    // something to test. Other gestures may or may not turn up.
    EXPECT_THAT(moves, testing::IsSupersetOf({"start 5", "start 6", "start 7"}));

    // Fingers left down by the loop would join the drag below and turn it into another gesture.
    // That drag then shows that an ordinary pan still works after all this.
    fingers.upAll();
    settle();
    place(kHome);
    const Vector3d touched = groundAt(kSpot);
    fingers.drag(at(kSpot), at(kCenter), kCalm);
    EXPECT_TRUE(isSeenAt(touched, kCenter));
}

}  // namespace
}  // namespace zarvo::app::api
