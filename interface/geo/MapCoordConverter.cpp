#include "zarvo/openapi/geo/MapCoordConverter.h"

#include "bridge/convert/ZVCoordConverter.h"

namespace zarvo::openapi {
namespace {

using bridge::ZVCoordConverter;

constexpr double kQLimPerWTM = 2.5;
constexpr double kWTMPerQLim = 0.4;

CartesianCoordinate cartesian(const Vector2d& point) {
    return {point.x, point.y};
}

}  // namespace

CartesianCoordinate MapCoordConverter::fromWGS84ToZarvo(GeoCoordinate wgs) {
    return cartesian(ZVCoordConverter::to3857(wgs));
}

CartesianCoordinate MapCoordConverter::fromWGS84ToWTM(GeoCoordinate wgs) {
    return cartesian(ZVCoordConverter::to5181(wgs));
}

CartesianCoordinate MapCoordConverter::fromWGS84ToQLim(GeoCoordinate wgs) {
    return fromWTMToQLim(fromWGS84ToWTM(wgs));
}

GeoCoordinate MapCoordConverter::fromZarvoToWGS84(CartesianCoordinate zarvo) {
    return ZVCoordConverter::to4326({zarvo.x, zarvo.y});
}

CartesianCoordinate MapCoordConverter::fromZarvoToWTM(CartesianCoordinate zarvo) {
    return cartesian(ZVCoordConverter::from3857To5181({zarvo.x, zarvo.y}));
}

CartesianCoordinate MapCoordConverter::fromZarvoToQLim(CartesianCoordinate zarvo) {
    return fromWGS84ToQLim(fromZarvoToWGS84(zarvo));
}

GeoCoordinate MapCoordConverter::fromWTMToWGS84(CartesianCoordinate wtm) {
    return ZVCoordConverter::from5181To4326({wtm.x, wtm.y});
}

CartesianCoordinate MapCoordConverter::fromWTMToZarvo(CartesianCoordinate wtm) {
    return cartesian(ZVCoordConverter::from5181To3857({wtm.x, wtm.y}));
}

CartesianCoordinate MapCoordConverter::fromWTMToQLim(CartesianCoordinate wtm) {
    return {wtm.x * kQLimPerWTM, wtm.y * kQLimPerWTM};
}

GeoCoordinate MapCoordConverter::fromQLimToWGS84(CartesianCoordinate qlim) {
    return fromWTMToWGS84(fromQLimToWTM(qlim));
}

CartesianCoordinate MapCoordConverter::fromQLimToZarvo(CartesianCoordinate qlim) {
    return fromWTMToZarvo(fromQLimToWTM(qlim));
}

CartesianCoordinate MapCoordConverter::fromQLimToWTM(CartesianCoordinate qlim) {
    return {qlim.x * kWTMPerQLim, qlim.y * kWTMPerQLim};
}

}  // namespace zarvo::openapi
