/*
 * Pins the edge cases of the small geometry types: conversion to unsigned sizes, points on an
 * edge, computed lengths, defaults and equality. Comparisons are exact, because the results hang
 * on the element type and on bit patterns.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "zarvo/base/toolkit/MarginT.h"
#include "zarvo/base/toolkit/RectangleT.h"
#include "zarvo/base/toolkit/VectorConversion.h"

namespace zarvo::base::toolkit {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(SizeT, SaturatesRealsButWrapsIntegers) {
    using Size = SizeT<unsigned int>;
    EXPECT_EQ(Size(-1.5f, 3.7f), Size(0, 3));
    // Reals stop at the ends of the range, and NaN becomes 0.
    EXPECT_EQ(Size(1e20, kNaN), Size(4294967295u, 0));
    // Integers wrap modulo 2^32 instead, so -1 becomes 4294967295, as 1 - 2 does below.
    EXPECT_EQ(Size(-1, 2), Size(4294967295u, 2));
    EXPECT_EQ(Size(1, 5) - Size(2, 3), Size(4294967295u, 2));
}

TEST(RectangleT, CountsEdgesAsOutside) {
    const RectangleT<int> rect(0, 0, 10, 10);
    EXPECT_TRUE(rect.containPoint({5, 5}));
    EXPECT_TRUE(rect.containPoint(Vector2d(0.25, 9.75)));
    for (const PointT<int> edge : {PointT(0, 5), PointT(10, 5), PointT(5, 0), PointT(5, 10)}) {
        EXPECT_FALSE(rect.containPoint(edge));
        EXPECT_FALSE(rect.containPoint(ToVector2f(edge)));
    }
    EXPECT_FALSE(rect.containPoint(Vector2f(kNaN, 5.0f)));
}

TEST(RectangleT, MeasuresItself) {
    // The centre is real even for whole sides: 1 + 3 / 2 = 2.5.
    EXPECT_EQ(RectangleT(1, 1, 3, 4).getCenterPoint(), PointT(2.5f, 3.0f));
    EXPECT_EQ(RectangleT(1, 1, 3, 4).getMaxSideLength(), 4);
    // The squares add up to 2.5e9, more than a signed 32-bit integer holds.
    EXPECT_EQ(RectangleT(0, 0, 30000, 40000).getDiagonalLength(), 50000.0);
    // A float rectangle adds its squares in floats.
    const float w = 0.1f, h = 0.3f;
    EXPECT_EQ(RectangleT(0.0f, 0.0f, w, h).getDiagonalLength(),
              std::sqrt(static_cast<double>(w * w + h * h)));
}

TEST(ScreenTypes, RectanglesAndMarginsAreNotZeroByDefaultAndCompareByBits) {
    EXPECT_EQ(RectangleT<int>(), RectangleT(0, 0, 1, 1));
    EXPECT_EQ(MarginT<int>(), MarginT(0, 0, 1, 1));
    // -0.0f equals 0.0f as a number but differs in its sign bit. By the same rule a NaN equals
    // itself.
    EXPECT_NE(RectangleT<float>::Zero(), RectangleT(-0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(MarginT(kNaN), MarginT(kNaN));
}

}  // namespace
}  // namespace zarvo::base::toolkit
