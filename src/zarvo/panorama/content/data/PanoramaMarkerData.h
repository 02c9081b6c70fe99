#pragma once

#include <cstdint>

#include "zarvo/math/algebra/Vector.h"

namespace zarvo::content::data {

/// A mark that the host asks to stand in a panorama.
struct PanoramaMarkerData {
    enum class Type : std::int32_t { PanTilt = 0, Position = 1 };

    Type type = Type::PanTilt;
    /// For Type::PanTilt, in radians: clockwise from north, and positive below the horizon.
    double pan = 0;
    double tilt = 0;
    /// For Type::Position: EPSG:3857 metres, z 0.
    Vector3d position{};
};

}  // namespace zarvo::content::data
