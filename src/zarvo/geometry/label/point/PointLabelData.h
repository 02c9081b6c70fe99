#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zarvo/geometry/label/LabelData.h"
#include "zarvo/geometry/label/TransformData.h"

namespace zarvo::geometry::label {

struct TextLine {
    /// UTF-8.
    std::string text{};
    /// Which of the style's text formats draws the line.
    std::uint32_t styleIndex = 0;
};

struct IconData {
    TransformData transform{};
};

struct PointTextData {
    /// From top to bottom.
    std::vector<TextLine> lines{};
    TransformData transform{};
};

/// What a point label is built from, beside its style.
struct PointLabelData {
    /// The anchor in map coordinates, its height above the terrain, and the terrain's height.
    Vector4d position{0.0, 0.0, 0.0, 0.0};
    IconData icon{};
    PointTextData text{};
    LabelData label{};
};

}  // namespace zarvo::geometry::label
