/*
 * Checks the outlines that Primitives makes for circles, rectangles and curves, mostly by turning
 * their points into metres, where they can be compared with the sizes asked for. The tests also
 * cover closed rings, the number of points, curves too short or too long to bend, and input
 * without a coordinate.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include <gmock/gmock.h>

#include "zarvo/openapi/geo/MapCoordConverter.h"
#include "zarvo/openapi/shape/ShapeGeometry.h"

namespace zarvo::openapi {
namespace {

CartesianCoordinate metresOf(const MapPoint& place) {
    return MapCoordConverter::fromWGS84ToZarvo(place.wgsCoord());
}

TEST(Primitives, CirclesAndRectanglesAreClosedRingsOfTheirSize) {
    const auto circle = Primitives::getCirclePoints(100);
    // 90 steps of 4 degrees, and the first point again to close the ring.
    ASSERT_EQ(circle.size(), 91u);
    EXPECT_EQ(circle.front().x, circle.back().x);
    EXPECT_EQ(circle.front().y, circle.back().y);
    const auto north = metresOf(MapPoint(GeoCoordinate{circle.front().x, circle.front().y}));
    EXPECT_NEAR(north.x, 0, 1e-6);
    EXPECT_NEAR(north.y, 100, 1e-6);
    // Offsets are worked out in single precision, placed circles in double.
    const auto east = metresOf(MapPoint(GeoCoordinate{circle[1].x, circle[1].y}));
    // Floats near 7 lie about 5e-7 apart, so a tolerance of 1e-9 tells single precision from
    // double.
    EXPECT_NEAR(east.x, std::sin(0.06981317F) * 100.0F, 1e-9);
    EXPECT_NEAR(east.y, std::cos(0.06981317F) * 100.0F, 1e-9);
    const auto placed = Primitives::getCirclePoints(100, true, MapPoint(GeoCoordinate{0, 0}));
    // This ring runs the other way round: its second point lies west of north, hence the minus
    // sign.
    EXPECT_NEAR(metresOf(placed[1]).x, -std::sin(2 * std::numbers::pi / 90) * 100, 1e-9);

    const auto box = Primitives::getRectanglePoints(40, 20);
    ASSERT_EQ(box.size(), 5u);
    const auto southWest = metresOf(MapPoint(GeoCoordinate{box.front().x, box.front().y}));
    EXPECT_NEAR(southWest.x, -20, 1e-6);
    EXPECT_NEAR(southWest.y, -10, 1e-6);
}

TEST(Primitives, CurvesBulgeWithAPointPerStepAndDegenerateOnesAreTheirEnds) {
    const MapPoint from{127.0, 37.5};
    const MapPoint to{127.1, 37.5};
    const auto curve = Primitives::getCurvePoints(from, to, false);
    const double length = metresOf(to).x - metresOf(from).x;
    // One point per started 1200 metres, plus the first: a length of 11,000 would give 10 steps
    // and 11 points.
    EXPECT_EQ(curve.size(), static_cast<std::size_t>(std::ceil(length / 1200)) + 1);
    const auto middle = metresOf(curve[curve.size() / 2]);
    // Both ends share a latitude, so the difference in y is the bulge. The absolute value leaves
    // open to which side it goes.
    EXPECT_GT(std::abs(middle.y - metresOf(from).y), length / 8);

    // The ends lie closer together than one step, so just the two of them come back.
    EXPECT_EQ(Primitives::getCurvePoints(from, {127.001, 37.5}, true).size(), 2u);
    // A pole lies infinitely far in these metres.
    EXPECT_EQ(Primitives::getCurvePoints({0, -90}, from, true).size(), 2u);
}

TEST(Primitives, OutlinesAroundOrToNoPlaceKeepItsAbsence) {
    // Holds for an empty list too, which is why the circle's size is checked on its own.
    const auto noPlace = [](const std::vector<MapPoint>& points) {
        return std::ranges::none_of(points, &MapPoint::hasCoordinate);
    };
    const auto circle = Primitives::getCirclePoints(100, true, MapPoint());
    EXPECT_EQ(circle.size(), 91u);
    EXPECT_TRUE(noPlace(circle));
    EXPECT_TRUE(noPlace(Primitives::getRectanglePoints(40, 20, false, MapPoint())));

    const MapPoint far{127.1, 37.5};
    const auto curve = Primitives::getCurvePoints(MapPoint(), far, true);
    ASSERT_EQ(curve.size(), 2u);
    EXPECT_FALSE(curve.front().hasCoordinate());
    EXPECT_EQ(curve.back(), far);
}

}  // namespace
}  // namespace zarvo::openapi
