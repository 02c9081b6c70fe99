#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace zarvo::geometry::builder {

/// Consecutive points of a polygon along which an outline, or a building's walls, run. It is not
/// closed unless its last point repeats its first.
struct OutlineRange {
    std::uint16_t start = 0;
    std::uint16_t count = 0;

    /// Throws `std::out_of_range` if the range reaches past the points.
    template <class Point>
    [[nodiscard]] std::span<const Point> of(const std::vector<Point>& points) const {
        if (std::size_t{start} + count > points.size()) {
            throw std::out_of_range("an outline reaches past the polygon's points");
        }
        return std::span(points).subspan(start, count);
    }
};

/// Ranges may overlap, so this can be far more than the polygon has.
[[nodiscard]] inline std::size_t countPoints(std::span<const OutlineRange> ranges) {
    std::size_t total = 0;
    for (const OutlineRange& range : ranges) {
        total += range.count;
    }
    return total;
}

}  // namespace zarvo::geometry::builder
