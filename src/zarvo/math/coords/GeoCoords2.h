#pragma once

#include "zarvo/math/algebra/Vector.h"

namespace zarvo::math::coords {

/// In metres: the sphere of EPSG:3857 and the semi-major axis of the ellipsoid of EPSG:5181.
inline constexpr double EARTH_RADIUS = 6378137.0;
inline constexpr double INVERSE_EARTH_RADIUS = 1 / EARTH_RADIUS;

/// A place on the earth, in radians. Planar points are (easting, northing) in metres. No
/// conversion checks or clamps its input.
struct GeoCoords2 {
    double longitude = 0;
    double latitude = 0;

    /// Web Mercator, in which the engine holds every map position.
    void from3857(const Vector2d& point);
    [[nodiscard]] Vector2d to3857() const;

    /// The transverse Mercator projection about 127 E, 38 N, in which panoramas are placed.
    void from5181(const Vector2d& point);
    [[nodiscard]] Vector2d to5181() const;

    [[nodiscard]] constexpr Vector2d toDegreeLonLat() const {
        return {longitude * RadToDeg, latitude * RadToDeg};
    }
};

}  // namespace zarvo::math::coords
