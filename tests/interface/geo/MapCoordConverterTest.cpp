/*
 * Checks conversions between four coordinate systems against one place written down in each, and
 * the building of areas from points. The two expectNear overloads choose the tolerance by
 * coordinate type.
 */
#include <gtest/gtest.h>

#include "zarvo/openapi/camera/AreaRect.h"
#include "zarvo/openapi/geo/MapCoordConverter.h"

namespace zarvo::openapi {
namespace {

using Convert = MapCoordConverter;

constexpr GeoCoordinate kWGS84{126.978, 37.5665};
constexpr CartesianCoordinate kZarvo{14135126.302, 4518366.510};
constexpr CartesianCoordinate kWTM{198056.367, 451885.031};
constexpr CartesianCoordinate kQLim{495140.918, 1129712.578};

void expectNear(CartesianCoordinate actual, CartesianCoordinate expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.005);
    EXPECT_NEAR(actual.y, expected.y, 0.005);
}

void expectNear(GeoCoordinate actual, GeoCoordinate expected) {
    // A ten-millionth of a degree of latitude is about a centimetre on the ground.
    EXPECT_NEAR(actual.longitude, expected.longitude, 1e-7);
    EXPECT_NEAR(actual.latitude, expected.latitude, 1e-7);
}

TEST(MapCoordConverter, TakesOnePlaceFromEverySystemToEveryOther) {
    // Each of the twelve directions is compared with a fixed value. A round trip alone would miss
    // two errors that cancel each other.
    expectNear(Convert::fromWGS84ToZarvo(kWGS84), kZarvo);
    expectNear(Convert::fromWGS84ToWTM(kWGS84), kWTM);
    expectNear(Convert::fromWGS84ToQLim(kWGS84), kQLim);
    expectNear(Convert::fromZarvoToWGS84(kZarvo), kWGS84);
    expectNear(Convert::fromZarvoToWTM(kZarvo), kWTM);
    expectNear(Convert::fromZarvoToQLim(kZarvo), kQLim);
    expectNear(Convert::fromWTMToWGS84(kWTM), kWGS84);
    expectNear(Convert::fromWTMToZarvo(kWTM), kZarvo);
    expectNear(Convert::fromWTMToQLim(kWTM), kQLim);
    expectNear(Convert::fromQLimToWGS84(kQLim), kWGS84);
    expectNear(Convert::fromQLimToZarvo(kQLim), kZarvo);
    expectNear(Convert::fromQLimToWTM(kQLim), kWTM);
}

TEST(AreaRect, SpansItsPointsAndUnitesWithOthers) {
    const auto area = AreaRect::fromPoints({{127.0, 37.6}, {127.2, 37.5}, {127.1, 37.4}});
    // Each side is found separately, so a corner need not be a given point: 127.0 comes from the
    // first and 37.4 from the third.
    expectNear(area.southWest.wgsCoord(), {127.0, 37.4});
    expectNear(area.northEast.wgsCoord(), {127.2, 37.6});

    const auto both = AreaRect::unionOf(area, {{126.9, 37.5}, {127.1, 37.7}});
    // West 126.9 and north 37.7 come from the second area, south 37.4 and east 127.2 from the
    // first.
    expectNear(both.southWest.wgsCoord(), {126.9, 37.4});
    expectNear(both.northEast.wgsCoord(), {127.2, 37.7});
}

}  // namespace
}  // namespace zarvo::openapi
