/*
 * Moves a stepped clock and checks the value, state and overrun that the interpolator reports for
 * that moment. The fixture runs from 2 to 12 in 100 ms, so each 10 ms adds 1. Between two readings
 * the tests only advance the clock; no update call is needed.
 */
#include <gtest/gtest.h>

#include "tests/support/SteppedClock.h"
#include "zarvo/base/toolkit/TimeInterpolatorT.h"

namespace zarvo::base::toolkit {
namespace {

using namespace std::chrono_literals;
using math::interpolation::InterpolationMethod;
using State = TimeInterpolatorState;

class TimeInterpolator : public testing::Test {
protected:
    TimeInterpolator() { value.setOption({100, 2.0f, 12.0f, InterpolationMethod::Linear}); }

    // Declared before the interpolator, so it exists first and outlives it.
    test::SteppedClock clock;
    TimeInterpolatorT<float> value;
};

TEST_F(TimeInterpolator, RunsToItsEndAndReportsTheOverrun) {
    value.start();
    clock.advance(50ms);
    EXPECT_FLOAT_EQ(value.getValue().value, 7.0f);
    EXPECT_EQ(value.getValue().state, State::Running);

    // 50 + 80 = 130 ms, 30 past the end. The value stays at 12 and the excess goes into the
    // overrun.
    clock.advance(80ms);
    EXPECT_EQ(value.getValue().value, 12.0f);
    EXPECT_EQ(value.getValue().state, State::Finished);
    EXPECT_EQ(value.getValue().overrun, 30);
}

TEST_F(TimeInterpolator, ResumesPartWayUntilStopped) {
    // The run begins 60 ms in, so 10 ms later the value is 2 + 7 = 9.
    value.setElapsedTime(60);
    value.start();
    clock.advance(10ms);
    EXPECT_FLOAT_EQ(value.getValue().value, 9.0f);

    // Stopping drops the elapsed time: the next run gives 2 + 1 = 3 after 10 ms.
    value.stop();
    value.start();
    clock.advance(10ms);
    EXPECT_FLOAT_EQ(value.getValue().value, 3.0f);
}

TEST_F(TimeInterpolator, FinishesAtOnceWithoutADuration) {
    value.setDraution(0);
    value.start();
    EXPECT_EQ(value.getValue().state, State::Finished);
}

TEST_F(TimeInterpolator, EasesLinearlyForAMethodNumberOfNoCurve) {
    // Animation records come from hosts, so their method numbers are not to be trusted.
    value.setOption({100, 0.0f, 10.0f, static_cast<InterpolationMethod>(16)});
    value.start();
    clock.advance(30ms);
    // 30 of 100 ms on the way from 0 to 10, as the linear curve gives.
    EXPECT_FLOAT_EQ(value.getValue().value, 3.0f);
}

TEST(TimeInterpolatorT, EasesDoublesToo) {
    test::SteppedClock clock;
    TimeInterpolatorT<double> value;
    value.setOption({100, 2.0, 12.0, InterpolationMethod::Linear});
    value.start();
    clock.advance(25ms);
    EXPECT_DOUBLE_EQ(value.getValue().value, 4.5);
}

}  // namespace
}  // namespace zarvo::base::toolkit
