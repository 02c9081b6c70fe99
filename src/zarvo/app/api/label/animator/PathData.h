#pragma once

#include <cstdint>
#include <vector>

#include "zarvo/math/algebra/Vector.h"

namespace zarvo::app::api::label {

/// A way for a point label to travel. Lengths are in map units.
struct PathData {
    /// Only x and y count.
    std::vector<Vector3d> points{};
    /// For the whole path, in milliseconds.
    std::uint32_t duration = 1000;
    float cornerRadius = 0.0F;
    /// A path of only two points that is longer than this is jumped.
    float jumpThreshold = 150.0F;
    /// The heading on a path that is a single point.
    float baseRadian = 0.0F;
    /// A point no farther than this from the one before it is dropped.
    float positionThreshold = 1.0F;
};

}  // namespace zarvo::app::api::label
