/*
 * Pins the easing curves to numbers, then the interpolator that drives them. The curves are plain
 * functions of time, start, change and duration. The interpolator works with a start and an end
 * value, holds the time within limits and picks the curve by method number. Its interpolate call
 * returns whether the end is reached and leaves the result for getCurrentValue.
 */
#include <gtest/gtest.h>

#include "zarvo/math/algebra/EulerAngle.h"
#include "zarvo/math/interpolation/Interpolation.h"
#include "zarvo/math/interpolation/Interpolator.h"

namespace zarvo::math::interpolation {
namespace {

using Interpolator = InterpolatorT<double, double>;

// Eases from start to end over a duration of 1000, so that an elapsed 250 is a quarter of the way.
template <class V>
InterpolatorT<double, V> overASecond(const V& start, const V& end, InterpolationMethod method) {
    InterpolatorT<double, V> interpolator;
    interpolator.setDuration(1000);
    interpolator.setEndValue(end);
    interpolator.setStartValue(start);
    interpolator.setMethod(method);
    return interpolator;
}

// The row is the method number: 0 is linear, then each family has in, out and in-out. Row 4 is
// cubic in, where 0.25 cubed is 0.015625, so a change of -4 from 10 gives 9.9375.
TEST(Easing, EveryMethodNumberSelectsItsCurve) {
    // The share of the change that is made after a quarter and after three quarters of the time.
    const double shares[16][2] = {
        {0.25, 0.75},                                                      // linear
        {0.0625, 0.5625},     {0.4375, 0.9375},     {0.125, 0.875},        // quadratic
        {0.015625, 0.421875}, {0.578125, 0.984375}, {0.0625, 0.9375},      // cubic
        {0.003906, 0.316406}, {0.683594, 0.996094}, {0.03125, 0.96875},    // quartic
        {0.000977, 0.237305}, {0.762695, 0.999023}, {0.015625, 0.984375},  // quintic
        {0.076120, 0.617317}, {0.382683, 0.923880}, {0.146447, 0.853553},  // sine
    };
    for (int number = 0; number < 16; ++number) {
        SCOPED_TRACE(number);
        const auto curve = Interpolator::GetMethod(InterpolationMethod{number});
        EXPECT_DOUBLE_EQ(curve(0, 10, -4, 1000), 10);
        // The table is rounded to six decimals; that error, times 4, stays below the tolerance.
        EXPECT_NEAR(curve(250, 10, -4, 1000), 10 - 4 * shares[number][0], 1e-5);
        EXPECT_NEAR(curve(750, 10, -4, 1000), 10 - 4 * shares[number][1], 1e-5);
        EXPECT_DOUBLE_EQ(curve(1000, 10, -4, 1000), 6);
    }
}

TEST(Easing, RoundsAsTheCurvesAreDefined) {
    using Curves = InterpolationT<double, double>;
    const struct {
        double (*curve)(double, const double&, const double&, double);
        double atQuarter, atHalf, atThreeQuarters;
    } inOut[] = {
        {&Curves::QuadraticInOut, 0.125, 0.5, 0.875},
        {&Curves::CubicInOut, 0.0625, 0.5, 0.9375},
        {&Curves::QuarticInOut, 0.03125, 0.5, 0.96875},
        {&Curves::QuinticInOut, 0.015625, 0.5, 0.984375},
    };
    for (const auto& [curve, atQuarter, atHalf, atThreeQuarters] : inOut) {
        EXPECT_EQ(curve(250, 0, 1, 1000), atQuarter);
        EXPECT_EQ(curve(500, 0, 1, 1000), atHalf);
        EXPECT_EQ(curve(750, 0, 1, 1000), atThreeQuarters);
        // Just before and just after the middle, the two halves of an in-out curve must join
        // without a step.
        EXPECT_NEAR(curve(499.999, 0, 1, 1000), 0.5, 1e-5);
        EXPECT_NEAR(curve(500.001, 0, 1, 1000), 0.5, 1e-5);
    }
    // The cosine of a right angle is not quite 0 in double precision.
    EXPECT_EQ(Curves::SignIn(1000, 0, 1, 1000), 0.9999999999999999);
    EXPECT_EQ(Curves::SignInOut(500, 0, 1, 1000), 0.49999999999999994);
    EXPECT_EQ((InterpolationT<float, float>::SignOut(500, 0, 1, 1000)), 0.70710677F);
}

TEST(Easing, DoesNotClampTime) {
    using Curves = InterpolationT<float, float>;
    // Twice the duration gives 1 + 3 * 2 = 7; a time of -10 squares to a share of 1 and gives 4.
    EXPECT_EQ(Curves::Linear(20, 1, 3, 10), 7);
    EXPECT_EQ(Curves::QuadraticIn(-10, 1, 3, 10), 4);
}

TEST(Interpolator, HoldsTimeBetweenOneAndTheDuration) {
    Interpolator interpolator = overASecond(0.0, 1000.0, InterpolationMethod::Linear);
    // With a linear curve from 0 to 1000 the value equals the time used, so 0 and NaN show the
    // lower limit of 1 and 5000 shows the upper one.
    const double cases[][2] = {{0, 1},       {NAN, 1},     {999, 999},
                               {1000, 1000}, {5000, 1000}, {500, 500}};
    for (const auto& [elapsed, value] : cases) {
        EXPECT_EQ(interpolator.interpolate(elapsed), value == 1000) << elapsed;
        EXPECT_EQ(interpolator.getCurrentValue(), value);
    }
}

TEST(Interpolator, FinishesAtOnceWithoutAUsableDuration) {
    Interpolator interpolator = overASecond(10.0, 4.0, InterpolationMethod::CubicOut);
    // 0.5 is positive, but lies below the smallest time of 1, so it finishes at once like the
    // others.
    for (const double duration : {0.0, -5.0, 0.5, double{NAN}}) {
        interpolator.setDuration(duration);
        EXPECT_TRUE(interpolator.interpolate(0));
        EXPECT_EQ(interpolator.getCurrentValue(), 4);
    }
}

TEST(Interpolator, EasesLinearlyForAnUnknownMethod) {
    for (const int number : {-1, 16}) {
        EXPECT_EQ(Interpolator::GetMethod(InterpolationMethod{number}), nullptr);
        // Cubic in would give 8 * 0.015625 = 0.125 after a quarter, so the 2 below proves linear
        // easing.
        Interpolator interpolator = overASecond(0.0, 8.0, InterpolationMethod::CubicIn);
        interpolator.setMethod(InterpolationMethod{number});
        interpolator.interpolate(250);
        EXPECT_EQ(interpolator.getCurrentValue(), 2);
    }
}

TEST(Interpolator, EasesVectorsAndAnglesComponentByComponent) {
    auto scale = overASecond(Vector3d(), Vector3d(2, 4, 6), InterpolationMethod::CubicIn);
    // Half the time is a share of 0.125 in cubic in, which turns 2, 4 and 6 into 0.25, 0.5 and
    // 0.75.
    scale.interpolate(500);
    EXPECT_EQ(scale.getCurrentValue(), Vector3d(0.25, 0.5, 0.75));

    auto angles =
        overASecond(EulerAngled(3, 0, 1), EulerAngled(-3, 1, 1), InterpolationMethod::SignInOut);
    angles.interpolate(500);
    EXPECT_EQ(angles.getCurrentValue(), EulerAngled(0, 0.5, 1));
}

}  // namespace
}  // namespace zarvo::math::interpolation
