#pragma once

#include <span>
#include <vector>

#include "zarvo/math/algebra/Vector.h"

namespace zarvo::geometry::style {
class IStyle;
}

namespace zarvo::geometry::line {

template <class T>
struct TesselatedPointT {
    using Vector2 = math::algebra::Vector2T<T, T>;

    /// The point halfway along the segment that arrives at `to`. A line cut there into two, one
    /// ending and the other starting at it without a cap, draws what the whole line draws: its
    /// vertices carry what those of the segment interpolate to there.
    [[nodiscard]] static TesselatedPointT Halfway(const TesselatedPointT& from,
                                                  TesselatedPointT to) {
        to.position = (from.position + to.position) / 2;
        to.distance = (from.distance + to.distance) / 2;
        return to;
    }

    Vector2 position{};
    /// The unit direction of the segment that arrives here; at the first point, of the one leaving.
    Vector2 direction{1, 1};
    /// The distance from the line's start. Route lines keep the arriving segment's length instead.
    T distance = 0;
    T height = 0;
    T width = 0;
};

/// A line that is ready to become vertices: its points with their directions and distances.
template <class T>
struct TesselatedLineT {
    using Vector2 = math::algebra::Vector2T<T, T>;

    /// Replaces the points of `line`, leaving its style and ends alone. `distanceScale` turns
    /// coordinate lengths into distances. Throws `std::out_of_range` for fewer than two points.
    static void MakeTesselatedLine(TesselatedLineT& line, double startDistance,
                                   double distanceScale, T width, std::span<const Vector2> points);

    std::vector<TesselatedPointT<T>> points{};
    const style::IStyle* style = nullptr;
    /// False at an end where a longer line was cut, which gets no cap.
    bool isStart = false;
    bool isEnd = false;
};

extern template struct TesselatedLineT<float>;

}  // namespace zarvo::geometry::line
