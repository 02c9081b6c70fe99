#pragma once

#include "zarvo/math/algebra/Vector.h"

namespace zarvo::app::input::touch {

/// A spot that has been tapped during the current gesture.
struct TapPoint {
    Vector2f position{};  ///< Of the first tap.
    int tapCount = 1;
};

}  // namespace zarvo::app::input::touch
