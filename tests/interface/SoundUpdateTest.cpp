/*
 * Checks which camera updates are accepted before use. FaultOfUpdate judges an update by itself
 * and FaultOfTransform judges a move from a known place; both answer nullopt when there is no
 * fault. The tables pair values just inside a limit with values just outside it.
 */
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "interface/camera/SoundUpdate.h"
#include "interface/records/Places.h"

namespace zarvo::openapi {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(SoundUpdate, RefusesEveryNumberThatIsNotFiniteAndEveryPlaceOffTheMapOrWithoutACoordinate) {
    const MapPoint here{127, 37.5};
    // Latitude -85.05 and longitude -180 are still on the map. The update marked orientationOnly
    // passes with no coordinate and a NaN after it, because those values are not used for turning
    // the camera.
    for (const CameraUpdate& update : {
             CameraUpdate(CameraPosition{here, 500, 1, 0.5}),
             CameraUpdate(CameraPosition{{-180, -85.05}, 500}),
             CameraUpdate(CameraPosition{MapPoint(), kNaN, 1, 0.5}, /*orientationOnly=*/true),
             CameraUpdate::makeWithTransform({.deltaRotation = -1}),
             CameraUpdate::makeWithArea({here, {127.1, 37.6}}),
         }) {
        EXPECT_EQ(FaultOfUpdate(update), std::nullopt) << static_cast<int>(update.type());
    }

    // Longitudes are refused, not wrapped round: 360 and 180.5 both fail. An orientationOnly
    // update still fails on an infinite angle. The last entries require that a point without a
    // coordinate, given to fromPoints or unionOf, is not quietly dropped but leaves an area that
    // is refused.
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
        CameraUpdate(CameraPosition{MapPoint(), 500}),
        CameraUpdate::makeWithArea({MapPoint(), here}),
        CameraUpdate::makeWithArea(AreaRect::fromPoints({here, MapPoint()})),
        CameraUpdate::makeWithArea(AreaRect::unionOf({here, {127.1, 37.6}}, {here, MapPoint()})),
    };
    for (const CameraUpdate& update : kUnsound) {
        EXPECT_NE(FaultOfUpdate(update), std::nullopt) << static_cast<int>(update.type());
    }
}

TEST(SoundUpdate, RefusesATransformThatTakesTheTargetOffTheMap) {
    const MapPoint from{179.5, 80};
    // Both sums stay on the map, 179.5 + 0.5 = 180 exactly at the edge and 80 + 5 = 85.
    EXPECT_EQ(places::FaultOfTransform(from, 0.5, 5), std::nullopt);
    // The sum is what counts, not the size of the step: 179.5 + 0.6 = 180.1 and 80 + 5.1 = 85.1
    // are just outside, and 80 - 170 = -90 is past the southern limit.
    for (const CameraTransformDelta delta : {CameraTransformDelta{.deltaLon = 0.6},
                                             {.deltaLat = 5.1},
                                             {.deltaLat = -170},
                                             {-360, 0}}) {
        EXPECT_NE(places::FaultOfTransform(from, delta.deltaLon, delta.deltaLat), std::nullopt)
            << delta.deltaLon << ", " << delta.deltaLat;
    }
}

}  // namespace
}  // namespace zarvo::openapi
