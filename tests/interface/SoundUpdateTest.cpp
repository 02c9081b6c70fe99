#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "interface/camera/SoundUpdate.h"

namespace zarvo::openapi {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(SoundUpdate, RefusesEveryNumberThatIsNotFiniteAndEveryPlaceOffTheMap) {
    const MapPoint here{127, 37.5};
    for (const CameraUpdate& update : {
             CameraUpdate(CameraPosition{here, 500, 1, 0.5}),
             CameraUpdate(CameraPosition{{-180, -85.05}, 500}),
             CameraUpdate(CameraPosition{MapPoint(), 500}),
             CameraUpdate::makeWithTransform({.deltaRotation = -1}),
             CameraUpdate::makeWithArea({here, {127.1, 37.6}}),
         }) {
        EXPECT_EQ(FaultOfUpdate(update), std::nullopt) << static_cast<int>(update.type());
    }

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
        CameraUpdate(CameraPosition{{126.978, 91}, 500}),
        CameraUpdate(CameraPosition{{360, 37.5}, 500}),
        CameraUpdate(CameraPosition{{127, -85.06}, 500}),
        CameraUpdate::makeWithArea({here, {180.5, 37.6}}),
    };
    for (const CameraUpdate& update : kUnsound) {
        EXPECT_NE(FaultOfUpdate(update), std::nullopt) << static_cast<int>(update.type());
    }
}

}  // namespace
}  // namespace zarvo::openapi
