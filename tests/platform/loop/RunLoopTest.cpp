/*
 * Turns the main run loop by hand and counts callbacks: display links by the number of turns, a
 * timer by a clock that the test advances.
 */
#include <gtest/gtest.h>

#include "tests/support/SteppedClock.h"
#include "zarvo/platform/RunLoop.h"
#include "zarvo/platform/UIScreen.h"

namespace zarvo::platform {
namespace {

using namespace std::chrono_literals;

TEST(RunLoop, DisplayLinkRunsAtAWholeFractionOfTheRefreshRate) {
    const UIScreen before = std::exchange(UIScreen::mainScreen(), {.maximumFramesPerSecond = 120});
    RunLoop& loop = RunLoop::mainRunLoop();
    int atSixty = 0;
    int atMaximum = 0;
    const auto sixty = loop.addDisplayLink(60, [&] { ++atSixty; });
    auto maximum = loop.addDisplayLink(0, [&] { ++atMaximum; });
    // The screen is restored before the first turn, so the counts below hold only if a link takes
    // the refresh rate when it is added.
    UIScreen::mainScreen() = before;

    for (int turn = 0; turn < 6; ++turn) {
        if (turn == 4) maximum.invalidate();
        loop.turn();
    }

    // At 120 frames a second a link for 60 runs on every second turn, 3 of 6. The link added with
    // 0 runs on each turn until it is invalidated before the fifth, which makes 4.
    EXPECT_EQ(atSixty, 3);
    EXPECT_EQ(atMaximum, 4);
}

TEST(RunLoop, TimerKeepsItsBeatAndSkipsWhatItMissed) {
    test::SteppedClock clock;
    int calls = 0;
    const auto timer = RunLoop::mainRunLoop().addTimer(100ms, [&] { ++calls; });

    // The steps end at 99, 100, 550, 599 and 600 ms. At 550 the beats from 200 to 500 have passed
    // but give a single call, and the next comes at 600, not 100 ms after the late one.
    const std::pair<std::chrono::milliseconds, int> steps[] = {
        {99ms, 0}, {1ms, 1}, {450ms, 2}, {49ms, 2}, {1ms, 3}};
    for (const auto& [wait, expected] : steps) {
        clock.advance(wait);
        RunLoop::mainRunLoop().turn();
        EXPECT_EQ(calls, expected);
    }
}

}  // namespace
}  // namespace zarvo::platform
