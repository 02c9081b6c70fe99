/*
 * Checks scalar helpers at inputs where a plain cast or division would be undefined: NaN,
 * infinities, values out of range and zero divisors.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "zarvo/math/Scalar.h"

namespace zarvo::math {
namespace {

TEST(Scalar, SaturatingCastIsDefinedForEveryInput) {
    EXPECT_EQ(saturatingCast<int>(-2.9), -2);
    EXPECT_EQ(saturatingCast<int>(NAN), 0);
    // This is 2^31, one more than INT32_MAX, which a float cannot represent exactly.
    EXPECT_EQ(saturatingCast<int>(2147483648.0f), INT32_MAX);
    EXPECT_EQ(saturatingCast<int>(-INFINITY), INT32_MIN);
    EXPECT_EQ(saturatingCast<unsigned>(-1.5), 0u);
    EXPECT_EQ(saturatingCast<std::uint8_t>(254.9f), 254);
    EXPECT_EQ(saturatingCast<std::uint64_t>(1e30), UINT64_MAX);
}

TEST(Scalar, DivisionNeverTraps) {
    EXPECT_EQ(divideOrZero(-7, 2), -3);
    EXPECT_EQ(divideOrZero(7, 0), 0);
    // The true quotient, 2^31, does not fit in an int.
    EXPECT_EQ(divideOrZero(INT32_MIN, -1), INT32_MIN);
    EXPECT_EQ(divideOrZero(1.0, 0.0), INFINITY);
}

TEST(Scalar, PowerNumberRoundsUpToAPowerOfTwo) {
    // Zero gives 2, and inputs above 2^31 stay at 2^31, the largest power that fits.
    const std::uint32_t cases[][2] = {{0, 2},     {1, 1},     {3, 4},
                                      {256, 256}, {257, 512}, {UINT32_MAX, 1u << 31}};
    for (const auto& [n, power] : cases)
        EXPECT_EQ(getPowerNumber(n), power) << n;
}

}  // namespace
}  // namespace zarvo::math
