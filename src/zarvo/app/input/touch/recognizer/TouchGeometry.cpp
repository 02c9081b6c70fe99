#include "zarvo/app/input/touch/recognizer/TouchGeometry.h"

#include <stdexcept>

namespace zarvo::app::input::touch {

std::array<Vector2f, 2> firstTwoDownPositions(const TouchPoints& points) {
    std::array<Vector2f, 2> positions;
    std::size_t found = 0;
    for (auto each = points.begin(); each != points.end() && found < positions.size(); ++each) {
        if (each->second.isDown()) positions[found++] = each->second.position;
    }
    if (found < positions.size()) throw std::out_of_range("fewer than two fingers are down");
    return positions;
}

std::optional<Vector2f> centerOf(const TouchPoints& points) {
    Vector2f sum;
    int count = 0;
    for (const auto& [id, point] : points) {
        if (!point.isDown()) continue;
        sum += point.position;
        ++count;
    }
    if (count == 0) return std::nullopt;
    return sum / static_cast<float>(count);
}

}  // namespace zarvo::app::input::touch
