/*
 * Converts positions between WGS84 degrees, the engine's EPSG:3857 plane, EPSG:5181 (WTM here) and
 * QLim, a scaled WTM. The class functions do the projecting, with GeoCoords2 as the common middle
 * form. The const members change only the coordinate types around them, or chain two other
 * members. The one shared state is the slot that `load` fills.
 */
#include "bridge/convert/ZVCoordConverter.h"

#include <memory>

#include "zarvo/math/coords/GeoCoords2.h"

namespace zarvo::bridge {
namespace {

using math::coords::GeoCoords2;

// GeoCoords2 takes radians, longitude first: 180 degrees east goes in as pi. Both values are plain
// doubles, so a swap would still compile.
GeoCoords2 fromDegrees(openapi::GeoCoordinate wgs) {
    return {wgs.longitude * math::DegToRad, wgs.latitude * math::DegToRad};
}

GeoCoords2 from3857(const Vector2d& point) {
    GeoCoords2 place;
    place.from3857(point);
    return place;
}

GeoCoords2 from5181(const Vector2d& point) {
    GeoCoords2 place;
    place.from5181(point);
    return place;
}

// The longitude comes first here too, in x.
openapi::GeoCoordinate toDegrees(const GeoCoords2& place) {
    const Vector2d degrees = place.toDegreeLonLat();
    return {degrees.x, degrees.y};
}

// The two factors are reciprocals, 2.5 * 0.4 = 1, and must change together or a round trip no
// longer returns to its start.
constexpr double kQLimPerWTM = 2.5;
constexpr double kWTMPerQLim = 0.4;

openapi::CartesianCoordinate cartesian(const Vector2d& point) {
    return {point.x, point.y};
}

Vector2d vector(openapi::CartesianCoordinate point) {
    return {point.x, point.y};
}

}  // namespace

void ZVCoordConverter::load() {
    registered().set(std::make_shared<const ZVCoordConverter>());
}

Registered<ZVCoordConverterProtocol>& ZVCoordConverter::registered() {
    // Built on the first call, so code that runs during static initialization can already use it.
    static Registered<ZVCoordConverterProtocol> converter;
    return converter;
}

Vector2d ZVCoordConverter::to3857(openapi::GeoCoordinate wgs) {
    return fromDegrees(wgs).to3857();
}

Vector2d ZVCoordConverter::to5181(openapi::GeoCoordinate wgs) {
    return fromDegrees(wgs).to5181();
}

openapi::GeoCoordinate ZVCoordConverter::to4326(const Vector2d& epsg3857) {
    return toDegrees(from3857(epsg3857));
}

openapi::GeoCoordinate ZVCoordConverter::from5181To4326(const Vector2d& epsg5181) {
    return toDegrees(from5181(epsg5181));
}

// Unprojects to longitude and latitude and projects again; the radians never pass through degrees.
Vector2d ZVCoordConverter::from5181To3857(const Vector2d& epsg5181) {
    return from5181(epsg5181).to3857();
}

Vector2d ZVCoordConverter::from3857To5181(const Vector2d& epsg3857) {
    return from3857(epsg3857).to5181();
}

// Keeps the order and count of the points, so indices still match. An empty span gives an empty
// vector.
std::vector<Vector2d> ZVCoordConverter::to3857(std::span<const openapi::MapPoint> points) {
    std::vector<Vector2d> projected;
    projected.reserve(points.size());
    for (const openapi::MapPoint& point : points) {
        projected.push_back(to3857(point));
    }
    return projected;
}

using Geo = ZVCoordConverter::Geo;
using Cartesian = ZVCoordConverter::Cartesian;

// A QLim x of 500000 becomes a WTM x of 200000.
Cartesian ZVCoordConverter::fromQLimToWTM(Cartesian qlim) const {
    return {qlim.x * kWTMPerQLim, qlim.y * kWTMPerQLim};
}

Cartesian ZVCoordConverter::fromWTMToQLim(Cartesian wtm) const {
    return {wtm.x * kQLimPerWTM, wtm.y * kQLimPerWTM};
}

Geo ZVCoordConverter::fromWTMToWGS84(Cartesian wtm) const {
    return from5181To4326(vector(wtm));
}

Cartesian ZVCoordConverter::fromWTMToZarvo(Cartesian wtm) const {
    return cartesian(from5181To3857(vector(wtm)));
}

Cartesian ZVCoordConverter::fromZarvoToWTM(Cartesian zarvo) const {
    return cartesian(from3857To5181(vector(zarvo)));
}

Geo ZVCoordConverter::fromZarvoToWGS84(Cartesian zarvo) const {
    return to4326(vector(zarvo));
}

Cartesian ZVCoordConverter::fromWGS84ToZarvo(Geo wgs) const {
    return cartesian(to3857(wgs));
}

Cartesian ZVCoordConverter::fromWGS84ToWTM(Geo wgs) const {
    return cartesian(to5181(wgs));
}

// Scales first, because the projection expects WTM values.
Geo ZVCoordConverter::fromQLimToWGS84(Cartesian qlim) const {
    return fromWTMToWGS84(fromQLimToWTM(qlim));
}

Cartesian ZVCoordConverter::fromQLimToZarvo(Cartesian qlim) const {
    return fromWTMToZarvo(fromQLimToWTM(qlim));
}

Cartesian ZVCoordConverter::fromWGS84ToQLim(Geo wgs) const {
    return fromWTMToQLim(fromWGS84ToWTM(wgs));
}

// Runs 3857 to degrees, degrees to 5181, then times 2.5.
Cartesian ZVCoordConverter::fromZarvoToQLim(Cartesian zarvo) const {
    return fromWGS84ToQLim(fromZarvoToWGS84(zarvo));
}

}  // namespace zarvo::bridge
