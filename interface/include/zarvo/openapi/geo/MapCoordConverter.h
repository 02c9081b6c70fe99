#pragma once
#pragma GCC visibility push(default)

#include "zarvo/openapi/geo/MapPoint.h"

namespace zarvo::openapi {

/// Converts between WGS84 degrees and three planar systems. It checks no input and may be used on
/// any thread.
///
/// - Zarvo: EPSG:3857 metres, in which the map is drawn.
/// - WTM: EPSG:5181 metres.
/// - QLim: WTM multiplied by 2.5.
class MapCoordConverter {
public:
    MapCoordConverter() = delete;

    static CartesianCoordinate fromWGS84ToZarvo(GeoCoordinate wgs);
    static CartesianCoordinate fromWGS84ToWTM(GeoCoordinate wgs);
    static CartesianCoordinate fromWGS84ToQLim(GeoCoordinate wgs);

    static GeoCoordinate fromZarvoToWGS84(CartesianCoordinate zarvo);
    static CartesianCoordinate fromZarvoToWTM(CartesianCoordinate zarvo);
    static CartesianCoordinate fromZarvoToQLim(CartesianCoordinate zarvo);

    static GeoCoordinate fromWTMToWGS84(CartesianCoordinate wtm);
    static CartesianCoordinate fromWTMToZarvo(CartesianCoordinate wtm);
    static CartesianCoordinate fromWTMToQLim(CartesianCoordinate wtm);

    static GeoCoordinate fromQLimToWGS84(CartesianCoordinate qlim);
    static CartesianCoordinate fromQLimToZarvo(CartesianCoordinate qlim);
    static CartesianCoordinate fromQLimToWTM(CartesianCoordinate qlim);
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
