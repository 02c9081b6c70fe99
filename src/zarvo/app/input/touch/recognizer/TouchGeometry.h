#pragma once

#include <array>
#include <optional>

#include "zarvo/app/input/touch/TouchPoint.h"

namespace zarvo::app::input::touch {

/// The first two fingers that have not lifted, in the order of their ids. Throws
/// std::out_of_range when fewer are down.
[[nodiscard]] std::array<Vector2f, 2> firstTwoDownPositions(const TouchPoints& points);

/// The mean of the fingers that have not lifted; nothing when all have.
[[nodiscard]] std::optional<Vector2f> centerOf(const TouchPoints& points);

}  // namespace zarvo::app::input::touch
