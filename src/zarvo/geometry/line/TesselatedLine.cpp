/*
 * Fills a line's points in one pass: each segment gives the point it ends at both a direction and
 * a running distance.
 */
#include "zarvo/geometry/line/TesselatedLine.h"

#include <stdexcept>

namespace zarvo::geometry::line {

template <class T>
void TesselatedLineT<T>::MakeTesselatedLine(TesselatedLineT& line, double startDistance,
                                            double distanceScale, T width,
                                            std::span<const Vector2> points) {
    // Checked before the clear, so a throw leaves `line` as it was.
    if (points.size() < 2) throw std::out_of_range("a line needs two points");

    line.points.clear();
    line.points.reserve(points.size());
    line.points.push_back(
        {.position = points.front(), .distance = static_cast<T>(startDistance), .width = width});

    // Summed in double, or the dashes of a long line would drift.
    double distance = startDistance;
    for (std::size_t i = 1; i < points.size(); ++i) {
        Vector2 direction = points[i] - points[i - 1];
        // `normalize()` returns the old length: with start 10, scale 2 and points (0,0), (3,4),
        // (3,10) the distances are 10, 20 and 32.
        distance += direction.normalize() * distanceScale;
        line.points.push_back({.position = points[i],
                               .direction = direction,
                               .distance = static_cast<T>(distance),
                               .width = width});
    }
    // Done last, as it needs the second point, which the size check guarantees.
    line.points.front().direction = line.points[1].direction;
}

template struct TesselatedLineT<float>;

}  // namespace zarvo::geometry::line
