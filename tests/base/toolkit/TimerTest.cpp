/*
 * Checks elapsed times on a stepped clock, and the current day and time text on the real one.
 */
#include <gtest/gtest.h>

#include "tests/support/SteppedClock.h"
#include "zarvo/base/toolkit/TimerT.h"

namespace zarvo::base::toolkit {
namespace {

using namespace std::chrono_literals;

TEST(Timer, CountsWholeUnitsSinceItsStartOrTheEpoch) {
    test::SteppedClock clock;
    Timer coarse;
    TimerT<std::chrono::microseconds> fine;
    // A timer not yet started counts from the epoch. The clock stands still, so start() returns
    // the same figure.
    const long long sinceEpoch = coarse.getElapsedTime();
    EXPECT_EQ(coarse.start(), sinceEpoch);
    fine.start();

    clock.advance(2900us);
    // 2.9 ms is cut to whole units, not rounded.
    EXPECT_EQ(coarse.getElapsedTime(), 2);
    EXPECT_EQ(fine.getElapsedTime(), 2900);
}

TEST(Timer, TellsTheDayOfTheWallClock) {
    const auto today = [] {
        const auto now = std::chrono::system_clock::now();
        return std::chrono::floor<std::chrono::days>(now).time_since_epoch().count();
    };
    // The day is read before and after the call, so midnight passing in between does not fail the
    // test.
    const auto before = today();
    const auto day = Timer::GetCurrentDayT();
    EXPECT_TRUE(day == before || day == today());
    EXPECT_TRUE(Timer::GetCurrentTime().ends_with('\n'));
}

}  // namespace
}  // namespace zarvo::base::toolkit
