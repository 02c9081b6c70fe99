/*
 * Builds the outlines of circles and rectangles and the points of curves, as offsets or as places
 * on the map. The shapes are worked out on the flat x and y plane of MapCoordConverter and then
 * turned into longitude and latitude. Offsets are converted around the plane's origin, while
 * placed outlines are first moved to the projected centre. Circles and rectangles are closed by
 * repeating their first point.
 */
#include <cmath>
#include <numbers>
#include <numeric>

#include "zarvo/openapi/geo/MapCoordConverter.h"
#include "zarvo/openapi/shape/ShapeGeometry.h"

namespace zarvo::openapi {
namespace {

using Ring = std::vector<CartesianCoordinate>;

// 90 steps of four degrees, so a closed circle has 91 points.
constexpr int kCircleSteps = 90;
constexpr double kMetresPerCurvePoint = 1200;

/// Four degrees, as the offsets' circle has always been drawn: in single precision.
constexpr float kOffsetCircleStep = 0.06981317F;

// The angle runs from the y axis, so the ring starts at (0, radius) and, clockwise, moves towards
// positive x. The first point is copied to close the ring, because 90 rounded steps need not end
// exactly where they began.
Ring offsetCircle(float radius, bool clockwise) {
    Ring ring;
    for (int i = 0; i < kCircleSteps; ++i) {
        const float angle = static_cast<float>(i) * kOffsetCircleStep;
        const float a = clockwise ? angle : -angle;
        ring.push_back({std::sin(a) * radius, std::cos(a) * radius});
    }
    ring.push_back(ring.front());
    return ring;
}

Ring circle(double radius, bool clockwise) {
    const double step = (clockwise ? 2 : -2) * std::numbers::pi / kCircleSteps;
    Ring ring;
    for (int i = 0; i < kCircleSteps; ++i) {
        ring.push_back({std::sin(i * step) * radius, std::cos(i * step) * radius});
    }
    ring.push_back(ring.front());
    return ring;
}

// Starts at the corner with the lowest x and y. Clockwise, 4 by 2 gives (-2, -1), (-2, 1), (2, 1),
// (2, -1) and (-2, -1) again.
Ring rectangle(double width, double height, bool clockwise) {
    const double x = width / 2;
    const double y = height / 2;
    if (clockwise) return {{-x, -y}, {-x, y}, {x, y}, {x, -y}, {-x, -y}};
    return {{-x, -y}, {x, -y}, {x, y}, {-x, y}, {-x, -y}};
}

CartesianCoordinate project(const MapPoint& place) {
    return MapCoordConverter::fromWGS84ToZarvo(place.wgsCoord());
}

MapPoint placeAt(double x, double y) {
    return MapPoint(MapCoordConverter::fromZarvoToWGS84({x, y}));
}

// Longitude goes into x and latitude into y.
std::vector<CGPoint> asOffsets(const Ring& ring) {
    std::vector<CGPoint> offsets;
    for (const CartesianCoordinate point : ring) {
        const auto [longitude, latitude] = MapCoordConverter::fromZarvoToWGS84(point);
        offsets.push_back({longitude, latitude});
    }
    return offsets;
}

/// Around no place, the outline's points have none either, and a shape made of them is refused.
std::vector<MapPoint> placedAround(const MapPoint& center, const Ring& ring) {
    if (!center.hasCoordinate()) return std::vector<MapPoint>(ring.size());
    const CartesianCoordinate origin = project(center);
    std::vector<MapPoint> places;
    for (const auto [x, y] : ring) {
        places.push_back(placeAt(origin.x + x, origin.y + y));
    }
    return places;
}

}  // namespace

std::vector<CGPoint> Primitives::getCirclePoints(float radius, bool cw) {
    return asOffsets(offsetCircle(radius, cw));
}

std::vector<MapPoint> Primitives::getCirclePoints(float radius, bool cw, const MapPoint& center) {
    return placedAround(center, circle(radius, !cw));
}

std::vector<CGPoint> Primitives::getRectanglePoints(float width, float height, bool cw) {
    return asOffsets(rectangle(width, height, cw));
}

std::vector<MapPoint> Primitives::getRectanglePoints(float width, float height, bool cw,
                                                     const MapPoint& center) {
    return placedAround(center, rectangle(width, height, cw));
}

std::vector<MapPoint> Primitives::getCurvePoints(const MapPoint& startPoint,
                                                 const MapPoint& endPoint, bool isLeft) {
    // A curve to or from no place keeps that end without one, for the shape to be refused.
    if (!startPoint.hasCoordinate() || !endPoint.hasCoordinate()) return {startPoint, endPoint};
    const CartesianCoordinate from = project(startPoint);
    const CartesianCoordinate to = project(endPoint);
    const double distance = std::hypot(to.x - from.x, to.y - from.y);
    // Ends at most 1200 apart, or with no finite distance, give just the two ends, which also
    // keeps a zero distance out of the division below.
    if (!std::isfinite(distance) || distance <= kMetresPerCurvePoint) {
        return {MapPoint(startPoint.wgsCoord()), MapPoint(endPoint.wgsCoord())};
    }

    const double bulge = isLeft ? -0.5 : 0.5;
    // The control point lies half the distance to one side of the midpoint. From (0, 0) to (4000,
    // 0) with isLeft it is (2000, 2000), and the curve rises to 1000 halfway; without isLeft it is
    // (2000, -2000).
    const CartesianCoordinate control{std::midpoint(from.x, to.x) + (to.y - from.y) * bulge,
                                      std::midpoint(from.y, to.y) - (to.x - from.x) * bulge};

    // A distance that is a whole number of steps but for rounding gets no point beside its end.
    constexpr double kRounding = 1e-9;
    // A distance of 4000 gives steps of 0.3, so points at 0, 0.3, 0.6 and 0.9, and then the end:
    // five in all.
    const double step = kMetresPerCurvePoint / distance;
    std::vector<MapPoint> curve;
    for (double t = 0; t < 1 - kRounding; t += step) {
        const auto bezier = [t](double first, double middle, double last) {
            return std::lerp(std::lerp(first, middle, t), std::lerp(middle, last, t), t);
        };
        curve.push_back(placeAt(bezier(from.x, control.x, to.x), bezier(from.y, control.y, to.y)));
    }
    // The end is added from its own coordinate and not from the curve, so it is exact, without a
    // trip through the projection.
    curve.emplace_back(endPoint.wgsCoord());
    return curve;
}

}  // namespace zarvo::openapi
