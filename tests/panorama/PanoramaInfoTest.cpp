/*
 * Checks the angle helpers and the plain data object that describes a panorama. The angle tests
 * cover wrapping into one turn and the distance between two angles, including input that no real
 * angle would have. The data test starts from a fresh object and then reuses it, so that each
 * value set must replace the one before.
 */
#include <cmath>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

#include "zarvo/panorama/Angles.h"
#include "zarvo/panorama/scene/PanoramaInfo.h"

namespace zarvo::test {
namespace {

using panorama::AbsDegree;
using panorama::AbsRadian;
using panorama::DiffRadian;

// Positive whole turns stay at 360 instead of falling to 0, so both 360 and 720 give 360, while
// -360 gives 0. Other angles take the remainder: 725 - 2 * 360 = 5.
TEST(PanoramaAngles, WrapIntoOneTurnKeepingAFullTurn) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // The server's angle can be anything; non-finite angles mean none.
    const std::pair<float, float> degrees[] = {
        {-30, 330}, {725, 5},       {360, 360},      {720, 360},         {0, 0},
        {-360, 0},  {kInfinity, 0}, {-kInfinity, 0}, {std::nanf(""), 0},
    };
    for (const auto& [angle, wrapped] : degrees) {
        EXPECT_NEAR(AbsDegree(angle), wrapped, 1e-4) << angle;
    }
    // Neighbouring floats of this size are far more than a turn apart, so only the range of the
    // result can be checked.
    const float huge = AbsDegree(1e30F);
    EXPECT_GE(huge, 0);
    EXPECT_LE(huge, 360);

    constexpr double kTurn = 2 * std::numbers::pi;
    EXPECT_NEAR(AbsRadian(-0.5F), kTurn - 0.5, 1e-6);
    EXPECT_NEAR(AbsRadian(7.0F), 7.0 - kTurn, 1e-6);
    // The single-precision turn lies just beyond the exact one.
    EXPECT_LT(AbsRadian(static_cast<float>(kTurn)), 1e-6);
    EXPECT_EQ(AbsRadian(kInfinity), 0);
    EXPECT_LE(AbsRadian(3e38F), kTurn);
}

// The signs decide the operation, and the result is a magnitude: 0.5 and -0.2 give |0.5 + -0.2| =
// 0.3, not the 0.7 of a plain subtraction. A zero on either side leaves the other angle's size.
TEST(PanoramaAngles, DifferenceOfSameSignsSubtractsAndOfMixedSignsAdds) {
    EXPECT_NEAR(DiffRadian(0.5F, 0.2F), 0.3, 1e-6);
    EXPECT_NEAR(DiffRadian(0.5F, -0.2F), 0.3, 1e-6);
    EXPECT_NEAR(DiffRadian(-0.5F, -0.2F), 0.3, 1e-6);
    EXPECT_NEAR(DiffRadian(0.5F, 0), 0.5, 1e-6);
    EXPECT_NEAR(DiffRadian(0, -0.5F), 0.5, 1e-6);
}

TEST(PanoramaInfo, StartsAsNoPanoramaAndTakesTheShotToolByExactCode) {
    scene::panorama::PanoramaInfo info;
    EXPECT_EQ(info.getPanoId(), INVALID_PANOID);
    EXPECT_EQ(info.getImagePath(), "");
    EXPECT_EQ(info.getVersion(), "");
    EXPECT_FALSE(info.getShotTool());
    EXPECT_EQ(info.getPanoCoord(), Vector3d());
    EXPECT_EQ(info.getNodeCoord(), Vector3d());

    const std::pair<const char*, bool> codes[] = {{"102", true},  {"200", true},   {"202", true},
                                                  {"201", false}, {"2020", false}, {" 202", false},
                                                  {"", false},    {"202", true},   {"0", false}};
    // One object takes the codes in turn, so "201" after "202" also shows that an unlisted code
    // clears the flag, and the later "202" that it can be set again.
    for (const auto& [code, masked] : codes) {
        info.setShotTool(code);
        EXPECT_EQ(info.getShotTool(), masked) << '"' << code << '"';
    }
    info.setImagePath("a/b");
    info.setVersion("3");
    EXPECT_EQ(info.getVersion(), "3");
    EXPECT_EQ(info.getImagePath(), "a/b");
}

}  // namespace
}  // namespace zarvo::test
