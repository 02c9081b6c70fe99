#pragma once
#pragma GCC visibility push(default)

#include <vector>

#include "zarvo/openapi/geo/MapPoint.h"

namespace zarvo::openapi {

/// The area between two meridians and two parallels, in WGS84 degrees. Its corners are taken as
/// given: a south-west corner east of the north-east one names the narrower of the two ways round,
/// so that 170 to -170 degrees of longitude crosses the antimeridian. A value, copied at the call.
struct AreaRect {
    MapPoint southWest{};
    MapPoint northEast{};

    /// The smallest area between the westmost and the eastmost of the points that holds them all.
    /// One point without a coordinate leaves both corners without one, an area that cameras refuse.
    static AreaRect fromPoints(const std::vector<MapPoint>& points);

    /// The smallest area that holds both. A corner without a coordinate in either leaves that
    /// corner of the union without one.
    static AreaRect unionOf(const AreaRect& first, const AreaRect& second);

    friend bool operator==(const AreaRect&, const AreaRect&) = default;
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
