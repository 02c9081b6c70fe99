#pragma once
#pragma GCC visibility push(default)

#include <vector>

#include "zarvo/openapi/geo/MapPoint.h"

namespace zarvo::openapi {

/// The area between two meridians and two parallels, in WGS84 degrees. Its corners are taken as
/// given. A value, copied at the call.
struct AreaRect {
    MapPoint southWest{};
    MapPoint northEast{};

    /// The smallest area that holds all the points.
    static AreaRect fromPoints(const std::vector<MapPoint>& points);

    /// The smallest area that holds both.
    static AreaRect unionOf(const AreaRect& first, const AreaRect& second);

    friend bool operator==(const AreaRect&, const AreaRect&) = default;
};

}  // namespace zarvo::openapi

#pragma GCC visibility pop
