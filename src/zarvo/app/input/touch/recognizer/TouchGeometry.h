#pragma once

#include <optional>
#include <vector>

#include "zarvo/app/input/touch/TouchPoint.h"

namespace zarvo::app::input::touch {

/// The fingers that have not lifted, in the order of their ids.
[[nodiscard]] std::vector<Vector2f> downPositions(const TouchPoints& points);

/// The mean of the fingers that have not lifted; nothing when all have.
[[nodiscard]] std::optional<Vector2f> centerOf(const TouchPoints& points);

}  // namespace zarvo::app::input::touch
