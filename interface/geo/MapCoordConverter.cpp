/*
 * Converts between four coordinate systems, with one function for each ordered pair, by handing
 * the value to the converter that CoordConverter::type() gives. That converter is asked for anew
 * on each call, and nothing is kept here between calls.
 */
#include "zarvo/openapi/geo/MapCoordConverter.h"

#include "interface/module/CoordConverter.h"

namespace zarvo::openapi {

// AreaRect::fromPoints compares points in this plane, so the result has to be comparable by x and
// by y.
CartesianCoordinate MapCoordConverter::fromWGS84ToZarvo(GeoCoordinate wgs) {
    return CoordConverter::type()->fromWGS84ToZarvo(wgs);
}

CartesianCoordinate MapCoordConverter::fromWGS84ToWTM(GeoCoordinate wgs) {
    return CoordConverter::type()->fromWGS84ToWTM(wgs);
}

CartesianCoordinate MapCoordConverter::fromWGS84ToQLim(GeoCoordinate wgs) {
    return CoordConverter::type()->fromWGS84ToQLim(wgs);
}

GeoCoordinate MapCoordConverter::fromZarvoToWGS84(CartesianCoordinate zarvo) {
    return CoordConverter::type()->fromZarvoToWGS84(zarvo);
}

// The plane systems share one type, so the compiler cannot notice a WTM or QLim value passed as a
// Zarvo one; the caller has to keep them apart.
CartesianCoordinate MapCoordConverter::fromZarvoToWTM(CartesianCoordinate zarvo) {
    return CoordConverter::type()->fromZarvoToWTM(zarvo);
}

CartesianCoordinate MapCoordConverter::fromZarvoToQLim(CartesianCoordinate zarvo) {
    return CoordConverter::type()->fromZarvoToQLim(zarvo);
}

GeoCoordinate MapCoordConverter::fromWTMToWGS84(CartesianCoordinate wtm) {
    return CoordConverter::type()->fromWTMToWGS84(wtm);
}

CartesianCoordinate MapCoordConverter::fromWTMToZarvo(CartesianCoordinate wtm) {
    return CoordConverter::type()->fromWTMToZarvo(wtm);
}

CartesianCoordinate MapCoordConverter::fromWTMToQLim(CartesianCoordinate wtm) {
    return CoordConverter::type()->fromWTMToQLim(wtm);
}

// Only the conversions to WGS84 give a GeoCoordinate.
GeoCoordinate MapCoordConverter::fromQLimToWGS84(CartesianCoordinate qlim) {
    return CoordConverter::type()->fromQLimToWGS84(qlim);
}

CartesianCoordinate MapCoordConverter::fromQLimToZarvo(CartesianCoordinate qlim) {
    return CoordConverter::type()->fromQLimToZarvo(qlim);
}

CartesianCoordinate MapCoordConverter::fromQLimToWTM(CartesianCoordinate qlim) {
    return CoordConverter::type()->fromQLimToWTM(qlim);
}

}  // namespace zarvo::openapi
