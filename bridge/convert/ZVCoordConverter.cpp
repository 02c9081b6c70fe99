#include "bridge/convert/ZVCoordConverter.h"

#include "zarvo/math/coords/GeoCoords2.h"

namespace zarvo::bridge {
namespace {

using math::coords::GeoCoords2;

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

openapi::GeoCoordinate toDegrees(const GeoCoords2& place) {
    const Vector2d degrees = place.toDegreeLonLat();
    return {degrees.x, degrees.y};
}

}  // namespace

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

Vector2d ZVCoordConverter::from5181To3857(const Vector2d& epsg5181) {
    return from5181(epsg5181).to3857();
}

Vector2d ZVCoordConverter::from3857To5181(const Vector2d& epsg3857) {
    return from3857(epsg3857).to5181();
}

std::vector<Vector2d> ZVCoordConverter::to3857(std::span<const openapi::MapPoint> points) {
    std::vector<Vector2d> projected;
    projected.reserve(points.size());
    for (const openapi::MapPoint& point : points) {
        projected.push_back(to3857(point));
    }
    return projected;
}

}  // namespace zarvo::bridge
