#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "zarvo/math/algebra/Vector.h"

namespace zarvo::geometry::label {

/// The line that a polyline label follows, in map coordinates.
class LabelLine {
public:
    /// Walks along a line, which must outlive it. It never returns to an earlier segment, and never
    /// leaves the last one.
    class Cursor {
    public:
        explicit Cursor(const LabelLine& line) : _line(line) {}

        /// The point at `distance` from the line's start. Beyond the segment, that is extended.
        Vector2d moveTo(double distance);
        [[nodiscard]] const Vector2d& getDirection() const {
            return _line._segments[_index].direction;
        }

    private:
        const LabelLine& _line;
        std::size_t _index = 0;
        /// From the line's start to the segment's.
        double _start = 0.0;
    };

    /// An empty line, which no cursor may walk.
    LabelLine() = default;
    /// Only x and y count. Throws std::out_of_range for fewer than two points.
    explicit LabelLine(std::span<const Vector4d> points);

    [[nodiscard]] double getLength() const { return _length; }
    /// The origin for a line without length.
    [[nodiscard]] Vector2d getMiddle() const;
    /// A unit vector to which short and long segments add alike.
    [[nodiscard]] const Vector2d& getMeanDirection() const { return _meanDirection; }
    /// Whether no bend is sharper than about 26 degrees.
    [[nodiscard]] bool isStraight() const { return _straight; }

private:
    struct Segment {
        Vector2d from{};
        /// A unit vector; zero for a segment without length.
        Vector2d direction{};
        double length = 0.0;
    };

    std::vector<Segment> _segments;
    Vector2d _meanDirection{};
    double _length = 0.0;
    bool _straight = true;
};

}  // namespace zarvo::geometry::label
