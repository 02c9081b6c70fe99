#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "interface/camera/SoundUpdate.h"

namespace zarvo::openapi {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(SoundUpdate, RefusesEveryNumberThatIsNotFinite) {
    const MapPoint here{127, 37.5};
    EXPECT_TRUE(IsSoundUpdate(CameraUpdate(CameraPosition{here, 500, 1, 0.5})));
    EXPECT_TRUE(IsSoundUpdate(CameraUpdate::makeWithTransform({.deltaRotation = -1})));
    EXPECT_TRUE(IsSoundUpdate(CameraUpdate::makeWithArea({here, {127.1, 37.6}})));

    const std::vector<CameraUpdate> kUnsound{
        CameraUpdate(CameraPosition{{kNaN, 37.5}, 500}),
        CameraUpdate(CameraPosition{{127, kInfinity}, 500}),
        CameraUpdate(CameraPosition{here, kNaN}),
        CameraUpdate(CameraPosition{here, 500, kInfinity}),
        CameraUpdate(CameraPosition{here, 500, 0, -kInfinity}, /*orientationOnly=*/true),
        CameraUpdate::makeWithTransform({.deltaPos = {.deltaLat = kNaN}}),
        CameraUpdate::makeWithTransform({.deltaHeight = kInfinity}),
        CameraUpdate::makeWithTransform({.deltaTilt = kNaN}),
        CameraUpdate::makeWithArea({here, {kNaN, 37.6}}),
    };
    for (const CameraUpdate& update : kUnsound) {
        EXPECT_FALSE(IsSoundUpdate(update)) << static_cast<int>(update.type());
    }
}

}  // namespace
}  // namespace zarvo::openapi
