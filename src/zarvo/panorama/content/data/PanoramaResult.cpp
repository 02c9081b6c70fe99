/*
 * Converts the service's planar coordinates to the map's, by way of GeoCoords2.
 */
#include "zarvo/panorama/content/data/PanoramaResult.h"

#include <cmath>

#include "zarvo/math/coords/GeoCoords2.h"

namespace zarvo::content::data {

Vector3d PanoramaResultBase::photoXYto3857(double x, double y) {
    math::coords::GeoCoords2 place;
    place.from5181({x, y});
    const Vector2d point = place.to3857();
    // One coordinate that is infinite or NaN discards both, so callers never get a half-usable
    // point.
    return std::isfinite(point.x) && std::isfinite(point.y) ? Vector3d(point, 0) : Vector3d();
}

}  // namespace zarvo::content::data
