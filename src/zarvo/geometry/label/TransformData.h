#pragma once

#include <cstdint>

#include "zarvo/math/algebra/Quaternion.h"
#include "zarvo/math/algebra/Vector.h"

namespace zarvo::geometry::label {

/// Which of scale, rotation and translation are applied to a label part.
enum class TransformType : std::int32_t {
    None = 0,
    S = 1,
    SR = 2,
    SRT = 3,
    ST = 4,
    R = 5,
    RT = 6,
    T = 7,
};

/// The frame in which a rotation is applied.
enum class OrientationMethod : std::int32_t {
    Map = 0,
    Screen = 1,
    /// Turns with the map, but by half a turn more whenever it would be upside down.
    Upright = 2,
};

struct TransformInfo {
    TransformType type = TransformType::None;
    OrientationMethod method = OrientationMethod::Screen;
};

struct TransformData {
    TransformInfo info{};
    /// In pixels.
    Vector2f translation{0.0f, 0.0f};
    Vector2f scale{1.0f, 1.0f};
    Quaternionf rotation{};
};

}  // namespace zarvo::geometry::label
