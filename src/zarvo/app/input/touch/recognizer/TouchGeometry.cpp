#include "zarvo/app/input/touch/recognizer/TouchGeometry.h"

#include <numeric>

namespace zarvo::app::input::touch {

std::vector<Vector2f> downPositions(const TouchPoints& points) {
    std::vector<Vector2f> positions;
    for (const auto& [id, point] : points) {
        if (point.isDown()) positions.push_back(point.position);
    }
    return positions;
}

std::optional<Vector2f> centerOf(const TouchPoints& points) {
    const auto positions = downPositions(points);
    if (positions.empty()) return std::nullopt;
    return std::accumulate(positions.begin(), positions.end(), Vector2f()) /
           static_cast<float>(positions.size());
}

}  // namespace zarvo::app::input::touch
