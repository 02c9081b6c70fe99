#pragma once
#pragma GCC visibility push(default)

#include <optional>

namespace zarvo::openapi {

/// WGS84, in degrees.
struct GeoCoordinate {
    double longitude = 0;
    double latitude = 0;

    friend constexpr bool operator==(const GeoCoordinate&, const GeoCoordinate&) = default;
};

/// A point of one of the planar systems of MapCoordConverter: easting and northing.
struct CartesianCoordinate {
    double x = 0;
    double y = 0;

    friend constexpr bool operator==(const CartesianCoordinate&,
                                     const CartesianCoordinate&) = default;
};

/// A place on the map, or no place at all. A value, usable on any thread.
class MapPoint {
public:
    /// No place. It reads as longitude 0 and latitude 0.
    constexpr MapPoint() = default;

    /// WGS84, in degrees.
    constexpr MapPoint(double longitude, double latitude)
        : _wgs(GeoCoordinate{longitude, latitude}) {}
    constexpr explicit MapPoint(GeoCoordinate wgs) : _wgs(wgs) {}

    [[nodiscard]] constexpr bool hasCoordinate() const { return _wgs.has_value(); }
    [[nodiscard]] constexpr GeoCoordinate wgsCoord() const {
        return _wgs.value_or(GeoCoordinate{});
    }
    constexpr void setWgsCoord(GeoCoordinate wgs) { _wgs = wgs; }

    friend constexpr bool operator==(const MapPoint&, const MapPoint&) = default;

private:
    std::optional<GeoCoordinate> _wgs;
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
