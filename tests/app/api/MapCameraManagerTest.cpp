/*
 * Drives the camera commands against a view and checks the pose, the time taken and the order of
 * the events recorded in moves. Most tests set a pose, give a command, let time pass with frame()
 * or runToEnd(), and then ask where a ground point is seen. Jumps take effect within the call,
 * while animated moves need frames. The order of events tells the two apart: an animated move
 * sends its notice before "end", a jump after it.
 */
#include <cmath>
#include <utility>

#include "tests/app/api/CameraTest.h"
#include "zarvo/app/api/MapCameraManager.h"
#include "zarvo/app/api/MapGlobalAttributeManager.h"
#include "zarvo/app/api/MapViewInfoManager.h"

namespace zarvo::app::api {
namespace {

using namespace std::chrono_literals;
using math::DegToRad;
using testing::ElementsAre;

class CameraCommands : public test::CameraTest {
protected:
    /// So many diagonals of the viewport, in ground units at the present level.
    double screens(double count) {
        return count * view().getViewport().getRectangle().getDiagonalLength() *
               tiles().getTileInfoPerLevel(tiles().getCurrentLevel()).resolution;
    }
    static Vector3d east(double distance) { return kHome + Vector3d(distance, 0, 0); }
};

TEST_F(CameraCommands, JumpShowsTheTargetInTheMiddleOfTheMargins) {
    // A margin of 100 on the left moves the middle of the free area by half of that, so the target
    // is expected 50 pixels right of kCenter.
    manager<MapViewInfoManager>().setVirtualViewport({100.0F, 0.0F, 0.0F, 0.0F});
    const Vector3d target = kHome + Vector3d(5000, -3000, 500);
    commands().jumpAt(target, EulerAngled(0, 0.6, 2.0), true);

    EXPECT_TRUE(isSeenAt(target, kCenter + Vector2d(50, 0)));
    // The z of a target is the height of the camera, not that of the point looked at.
    EXPECT_DOUBLE_EQ(height(), target.z);
    EXPECT_EQ(camera().getEulerOrientation(), EulerAngled(0, 0.6, 2.0));
    EXPECT_THAT(moves, ElementsAre("start", "end", "notice"));

    // A jump by angles keeps the point in the middle, and a jump by position keeps the angles;
    // neither resets the other.
    commands().jumpAt(EulerAngled(0, 0.2, -1.0), false);
    EXPECT_TRUE(isSeenAt(target, kCenter + Vector2d(50, 0)));
    commands().jumpAt(kHome, false);
    EXPECT_EQ(camera().getEulerOrientation(), EulerAngled(0, 0.2, -1.0));
}

TEST_F(CameraCommands, JumpToASteepTiltIsLimitedAndLeavesTheDistanceUnclipped) {
    commands().jumpAt(kHome, EulerAngled(0, 1.4, 0), false);
    EXPECT_NEAR(tilt(), manager<MapGlobalAttributeManager>().getMaxTilt(), 1e-9);
    EXPECT_TRUE(isSeenAt(kHome, kCenter));
    // The top edge shows the farthest ground of a tilted view. A depth below 1 means that it still
    // lies in front of the far plane.
    EXPECT_LT(view().project(groundAt({kCenter.x, 0})).z, 1.0);
}

TEST_F(CameraCommands, HeightAndSightStayWithinTheTerrain) {
    constexpr double kWorldEdge = 20037508.342789244;
    commands().jumpAt(Vector3d(kHome.xy(), 1e12), false);
    // Heights are clamped at both ends: 1e12 comes down to 0.7 of the height of level 6, and -5
    // comes up to the height of level 23.
    EXPECT_DOUBLE_EQ(height(), 0.7 * heightOf(6));
    commands().jumpAt(Vector3d(kHome.xy(), -5), false);
    EXPECT_DOUBLE_EQ(height(), heightOf(23));

    // Looking straight down, it is the edge of the picture that stops at the edge of the world.
    // The target lies far to the south-east, so the lower right corner is the one that touches.
    commands().jumpAt(Vector3d(1e9, -1e9, 5000), false);
    const Vector3d corner = groundAt({kArea.width, kArea.height});
    EXPECT_NEAR(corner.x, kWorldEdge, 0.01);
    EXPECT_NEAR(corner.y, -kWorldEdge, 0.01);

    // Tilted, it is the point looked at that is held inside; the camera may be outside.
    commands().jumpAt(Vector3d(0, -1e9, 5000), EulerAngled(0, 0.9, 0), false);
    EXPECT_NEAR(groundAt(kCenter).y, -kWorldEdge + 5000 * camera().getLense()->getTanWeight(),
                0.01);
    EXPECT_LT(camera().getPosition().y, -kWorldEdge);
}

TEST_F(CameraCommands, JumpInAViewWithoutAreaLeavesTheCameraUsable) {
    // The jump arrives while width and height are 0. It must neither get lost nor leave values
    // that spoil the camera once the view has an area again.
    view().setViewport({0, 0, 0, 0});
    commands().jumpAt(east(700), false);
    view().setViewport({0, 0, kArea.width, kArea.height});
    frame();
    EXPECT_TRUE(isSeenAt(east(700), kCenter));
}

TEST_F(CameraCommands, MoveIsLinearOverItsDuration) {
    commands().moveAt(east(1000), {.duration = 400, .notice = true});
    frame(100ms);
    // 100 of 400 ms is a quarter of the way: 250 of 1000.
    EXPECT_NEAR(camera().getPosition().x, east(250).x, 1e-6);
    EXPECT_THAT(moves, ElementsAre("start"));

    frame(300ms);
    EXPECT_TRUE(isSeenAt(east(1000), kCenter));
    EXPECT_THAT(moves, ElementsAre("start", "notice", "end"));
    frame();
    EXPECT_FALSE(frame());
}

TEST_F(CameraCommands, AutomaticDurationFollowsTheWayAndTheTurn) {
    const auto timeOf = [this](const Vector3d& target, double degrees) {
        // Each measurement starts from the same pose, since the automatic duration depends on the
        // way from the present one.
        place(kHome);
        commands().moveAt(target, EulerAngled(0, 0, degrees * DegToRad), {});
        return runToEnd();
    };
    const double screen = screens(1);
    // Time per screen falls with the distance: 0.4 screens take 160 ms, 2 screens about 400, and
    // 20 screens 2500. Turning by 90 degrees on the way raises the 400 to about 900; a turn of 120
    // degrees on the spot takes 1000.
    EXPECT_EQ(timeOf(east(0.4 * screen), 0), 160);
    EXPECT_NEAR(timeOf(east(2 * screen), 0), 400, 10);
    EXPECT_EQ(timeOf(east(20 * screen), 0), 2500);
    EXPECT_NEAR(timeOf(east(2 * screen), 90), 900, 10);
    EXPECT_EQ(timeOf(kHome, 120), 1000);

    // Four levels up, the way is measured two levels up.
    place(kHome);
    // Adding 15 times the height makes it 16 times as high, and 16 is 2 to the power of 4, hence
    // four levels. Two levels up, a screen spans 4 times the ground, hence 4 * screen.
    const double climb = 15 * kHome.z;
    const double expected = climb / (4 * screen) * 130;
    EXPECT_NEAR(timeOf(kHome + Vector3d(0, 0, climb), 0), expected, 10);
}

TEST_F(CameraCommands, LongMoveClimbsUntilBothEndsAreInSight) {
    // With north restored at the top of the climb, both ends lie on the middle row of the picture
    // there, although the move finishes at heading 1.
    commands().enableGetBackNorthAtViaPoint(true);
    const Vector3d target = east(screens(10));
    commands().moveAt(target, EulerAngled(0, 0, 1), {.duration = 1000, .autoElevation = true});

    frame(600ms);
    EXPECT_TRUE(isSeenAt(kHome, {kCenter.x - kCenter.x / 1.2, kCenter.y}));
    EXPECT_TRUE(isSeenAt(target, {kCenter.x + kCenter.x / 1.2, kCenter.y}));
    const double top = height();

    frame(300ms);
    // The climb took 600 ms and the descent takes as long, so the whole move lasts 1200 ms despite
    // the duration of 1000. Here 300 of 600 ms have passed, and 0.5 cubed is the 0.125 of the
    // descent made so far.
    EXPECT_NEAR(height(), std::lerp(top, target.z, 0.125), 1e-6);
    EXPECT_EQ(runToEnd(), 300);
    EXPECT_TRUE(isSeenAt(target, kCenter));
    EXPECT_NEAR(heading(), 1, 1e-9);
    EXPECT_THAT(moves, ElementsAre("start", "end"));
}

TEST_F(CameraCommands, ShortMoveDoesNotClimb) {
    // At 2.9 screens the way is too short for a climb, so the time is the plain 600 + 400 = 1000
    // ms.
    commands().moveAt(east(screens(2.9)), {.duration = 1000, .autoElevation = true});
    frame(600ms);
    EXPECT_DOUBLE_EQ(height(), kHome.z);
    EXPECT_EQ(runToEnd(), 400);
}

TEST_F(CameraCommands, RotationKeepsTheMiddleInPlace) {
    commands().rotateAt({0, 0.5, 90 * DegToRad}, {});
    // No duration is given; about 900 ms come out, so 450 ms is half of the turn.
    frame(450ms);
    EXPECT_TRUE(isSeenAt(kHome, kCenter));
    EXPECT_NEAR(heading(), 45 * DegToRad, 0.05);
    EXPECT_NEAR(runToEnd(), 450, 10);
    EXPECT_TRUE(isSeenAt(kHome, kCenter));
    EXPECT_EQ(camera().getEulerOrientation(), EulerAngled(0, 0.5, 90 * DegToRad));
}

TEST_F(CameraCommands, ChainIsOneMoveWithEveryNoticeInTurn) {
    const CameraMoveOption kChained{.duration = 100, .consecutive = true, .notice = true};
    commands().moveAt(east(100), kChained);
    commands().rotateAt({0, 0.3, 0.5}, {.duration = 100, .consecutive = true});
    // Relative steps build on the end of the chain so far, not on the pose when the command is
    // given: 100 + 50 east, and a heading of 0.5 + 0.25.
    commands().moveBy({50, 0, 200}, {0, 0, 0.25}, kChained);

    frame(100ms);
    EXPECT_THAT(moves, ElementsAre("start", "notice"));
    EXPECT_EQ(runToEnd(), 200);
    EXPECT_THAT(moves, ElementsAre("start", "notice", "notice", "end"));
    EXPECT_TRUE(isSeenAt(east(150), kCenter));
    EXPECT_DOUBLE_EQ(height(), kHome.z + 200);
    EXPECT_EQ(camera().getEulerOrientation(), EulerAngled(0, 0.3, 0.75));
}

TEST_F(CameraCommands, NewCommandSettlesTheChainItReplaces) {
    commands().moveAt(east(100), {.duration = 100, .notice = true});
    commands().moveAt(east(200), {.duration = 100, .consecutive = true, .notice = true});
    frame();
    // A command that is not consecutive closes the running chain first. Both moves still send
    // their notices, even the one that never began, then one "end" follows, and only then the new
    // "start".
    commands().moveAt(east(-100), {.duration = 100});
    EXPECT_THAT(moves, ElementsAre("start", "notice", "notice", "end", "start"));

    runFor(400ms);
    EXPECT_TRUE(isSeenAt(east(-100), kCenter));
    EXPECT_EQ(moves.size(), 6U);
}

TEST_F(CameraCommands, WithoutAnimationMovesJumpButRotationsStillAnimate) {
    commands().setEnableCameraAnimation(false);
    commands().moveAt(east(100), {.duration = 500, .notice = true});
    // The first jump is complete when this one is given, so the two add up to 200. Each has its
    // own start and end.
    commands().moveBy({100, 0, 0}, {}, {.duration = 500});
    EXPECT_TRUE(isSeenAt(east(200), kCenter));
    EXPECT_THAT(moves, ElementsAre("start", "end", "notice", "start", "end"));

    commands().rotateAt({0, 0, 1}, {.duration = 500});
    EXPECT_EQ(runToEnd(), 500);
}

TEST_F(CameraCommands, HiddenViewEndsItsMoveAndCarriesOutNewOnesAtOnce) {
    commands().moveAt(east(100), {.duration = 500, .notice = true});
    view().setVisible(false);
    // Hiding the view finishes the move under way in the order of an animation; commands given
    // while hidden follow the order of a jump and need no frame.
    EXPECT_THAT(moves, ElementsAre("start", "notice", "end"));

    moves.clear();
    commands().moveAt(east(300), {.duration = 500, .notice = true});
    commands().rotateAt({0, 0, 1}, {});
    EXPECT_THAT(moves, ElementsAre("start", "end", "notice", "start", "end"));
    EXPECT_TRUE(isSeenAt(east(300), kCenter));
    EXPECT_NEAR(heading(), 1, 1e-9);
}

TEST_F(CameraCommands, BackToNorthSendsOneNoticeFromAnyPose) {
    // Levelling and turning are two stages, and a pose may need both, either or neither. The host
    // gets one notice in each case, even if the camera already faces north.
    for (const EulerAngled from : {EulerAngled(0, 0.5, 1), {0, 0.5, 0}, {0, 0, 1}, {0, 0, 0}}) {
        SCOPED_TRACE(from);
        place(kHome, from);
        commands().getBackNorth(true);
        runToEnd();
        EXPECT_THAT(moves, ElementsAre("start", "notice", "end"));
        EXPECT_EQ(camera().getEulerOrientation(), EulerAngled::Zero());
        EXPECT_TRUE(isSeenAt(kHome, kCenter));
    }
}

TEST_F(CameraCommands, BackToNorthLevelsBeforeItTurns) {
    place(kHome, {0, 20 * DegToRad, 1});
    commands().getBackNorth(false);
    frame(200ms);
    // After 200 ms the 20 degrees of tilt are gone while the heading is untouched.
    EXPECT_EQ(camera().getEulerOrientation(), EulerAngled(0, 0, 1));
}

TEST_F(CameraCommands, SomethingIsBroughtJustIntoView) {
    struct Case {
        Vector2d from;
        Vector2d to;
    };
    // It is 100 by 40 pixels, and stands on its position.
    for (const auto& [from, to] :
         {Case{{-20.5, 300.5}, {49.5, 300.5}}, Case{{470.5, 10.5}, {430.5, 39.5}},
          Case{{200.5, 700.5}, {200.5, 640.5}}}) {
        // Half the width is 50, so the position stops at 49.5 on the left and 430.5 on the right.
        // The thing needs its 40 pixels of height above the position, giving 39.5 at the top, and
        // none below it, giving 640.5.
        place(kHome);
        const Vector3d position = groundAt(from);
        commands().moveToEnteringViewport(position, {0.5F, 1.0F}, {100, 40}, 50, true);
        runToEnd();
        EXPECT_TRUE(isSeenAt(position, to));
        EXPECT_THAT(moves, ElementsAre("start", "notice", "end"));
    }
    place(kHome);
    // Already in full view, it causes no move, yet the notice is still sent so that a waiting host
    // gets its answer.
    commands().moveToEnteringViewport(groundAt({50.5, 40.5}), {0.5F, 1.0F}, {100, 40}, 50, true);
    EXPECT_THAT(moves, ElementsAre("notice"));
}

/// What the camera asks of an info window.
struct Window {
    Vector3d position;
    base::toolkit::SizeT<unsigned int> size;

    [[nodiscard]] base::toolkit::SizeT<unsigned int> getViewSize() const { return size; }
    [[nodiscard]] Vector3d getPosition() const { return position; }
};

TEST_F(CameraCommands, InfoWindowIsBroughtIntoViewWithAMarginAboveItsFoot) {
    // 100 by 40 pixels and 50 more each way, centred on its position.
    for (const auto& [from, to] : {std::pair<Vector2d, Vector2d>{{-20.5, 300.5}, {74.5, 300.5}},
                                   {{200.5, 10.5}, {200.5, 89.5}}}) {
        place(kHome);
        // Sideways the window stops about half of 100 + 50 from the edge, at 74.5. Upwards it gets
        // the whole of 40 + 50, at 89.5.
        const Window window{groundAt(from), {100, 40}};
        commands().moveToEnteringViewport(window, 50, true);
        runToEnd();
        EXPECT_TRUE(isSeenAt(window.position, to));
        EXPECT_THAT(moves, ElementsAre("start", "notice", "end"));
    }
}

TEST_F(CameraCommands, FittedPointsTouchTheEdges) {
    const Vector3d west = east(-4000);
    const Vector3d north = kHome + Vector3d(0, 9000, 0);
    // A factor of 1.0 puts the farthest point right on the edge. With 2.0 the view takes in twice
    // as much, so the north point is seen halfway between the middle and the top.
    place(commands().getCameraPositionFitScreen({kHome, west, east(2000)}, 1.0));
    EXPECT_TRUE(isSeenAt(west, {0, kCenter.y}));
    place(commands().getCameraPositionFitScreen(kHome, north, 2.0));
    EXPECT_TRUE(isSeenAt(north, {kCenter.x, kCenter.y / 2}));

    // A single point has no extent to fit, and the answer is the present camera position.
    EXPECT_EQ(commands().getCameraPositionFitScreen({west}, 1.0), camera().getPosition());
}

}  // namespace
}  // namespace zarvo::app::api
