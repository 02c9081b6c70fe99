#pragma once

#include <string>
#include <vector>

#include "zarvo/geometry/label/LabelData.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::geometry::label {

struct PolylineTextData {
    /// UTF-8, on one line.
    std::string text{};
};

/// What a polyline label is built from, beside its style.
struct PolylineLabelData {
    LabelData label{};
    PolylineTextData text{};
    /// At least two points in map coordinates, of which x and y count.
    std::vector<Vector4d> line{};
};

}  // namespace zarvo::geometry::label
