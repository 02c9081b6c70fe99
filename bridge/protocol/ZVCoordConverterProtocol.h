#pragma once

#include "zarvo/openapi/geo/MapPoint.h"

namespace zarvo::bridge {

/// The conversions that the public interface takes from the bridge. WGS84 values are degrees;
/// Zarvo is EPSG:3857 metres, WTM is EPSG:5181 metres and QLim is WTM times 2.5. Implementations
/// are pure functions, callable on any thread.
class ZVCoordConverterProtocol {
public:
    virtual ~ZVCoordConverterProtocol() = default;

    using Geo = openapi::GeoCoordinate;
    using Cartesian = openapi::CartesianCoordinate;

    [[nodiscard]] virtual Cartesian fromQLimToWTM(Cartesian qlim) const = 0;
    [[nodiscard]] virtual Cartesian fromWTMToQLim(Cartesian wtm) const = 0;
    [[nodiscard]] virtual Geo fromWTMToWGS84(Cartesian wtm) const = 0;
    [[nodiscard]] virtual Cartesian fromWTMToZarvo(Cartesian wtm) const = 0;
    [[nodiscard]] virtual Cartesian fromZarvoToWTM(Cartesian zarvo) const = 0;
    [[nodiscard]] virtual Geo fromZarvoToWGS84(Cartesian zarvo) const = 0;
    [[nodiscard]] virtual Cartesian fromWGS84ToZarvo(Geo wgs) const = 0;
    [[nodiscard]] virtual Cartesian fromWGS84ToWTM(Geo wgs) const = 0;
    [[nodiscard]] virtual Geo fromQLimToWGS84(Cartesian qlim) const = 0;
    [[nodiscard]] virtual Cartesian fromQLimToZarvo(Cartesian qlim) const = 0;
    [[nodiscard]] virtual Cartesian fromWGS84ToQLim(Geo wgs) const = 0;
    [[nodiscard]] virtual Cartesian fromZarvoToQLim(Cartesian zarvo) const = 0;
};

}  // namespace zarvo::bridge
