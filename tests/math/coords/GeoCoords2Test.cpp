/*
 * Checks that longitudes and latitudes, held in radians, project to the metres of EPSG:5181 and
 * EPSG:3857 and come back within a tiny tolerance.
 */
#include <gtest/gtest.h>

#include "tests/math/Near.h"
#include "zarvo/math/coords/GeoCoords2.h"

namespace zarvo::math::coords {
namespace {

using test::near;

constexpr double kMillimetre = 1e-3;

GeoCoords2 degrees(double longitude, double latitude) {
    return {longitude * DegToRad, latitude * DegToRad};
}

TEST(GeoCoords2, ProjectsKnownPlaces) {
    // 127 east, 38 north is the origin of EPSG:5181, so it must give the false easting and
    // northing with no error allowed.
    EXPECT_TRUE(near(degrees(127, 38).to5181(), {200000, 500000}, 0));
    EXPECT_TRUE(near(degrees(126.978, 37.5665).to5181(), {198056.367, 451885.031}, kMillimetre));
    EXPECT_TRUE(near(degrees(129.0756, 35.1796).to5181(), {389076.804, 188993.756}, kMillimetre));
    EXPECT_TRUE(near(degrees(126.978, 37.5665).to3857(), {14135126.302, 4518366.510}, kMillimetre));
    EXPECT_TRUE(near(degrees(180, 0).to3857(), {20037508.343, 0}, kMillimetre));
}

TEST(GeoCoords2, RoundTripsThroughBothProjections) {
    // A step of 0.25 is exact in binary, so no rounding piles up and the last values, 132 and 43,
    // are tested too.
    for (double longitude = 124; longitude <= 132; longitude += 0.25) {
        for (double latitude = 33; latitude <= 43; latitude += 0.25) {
            const GeoCoords2 place = degrees(longitude, latitude);
            GeoCoords2 back;
            back.from5181(place.to5181());
            ASSERT_TRUE(near(back.toDegreeLonLat(), {longitude, latitude}, 1e-9));
            back.from3857(place.to3857());
            ASSERT_TRUE(near(back.toDegreeLonLat(), {longitude, latitude}, 1e-12));
        }
    }
}

}  // namespace
}  // namespace zarvo::math::coords
