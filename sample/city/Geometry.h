#pragma once

#include <limits>
#include <utility>
#include <vector>

#include "zarvo/math/algebra/Vector.h"

namespace zarvo::sample {

using Point = Vector2d;
/// A line, or a counter-clockwise ring that does not repeat its first point.
using Path = std::vector<Point>;

/// An upright rectangle; empty by default.
struct Bounds {
    static constexpr double kFar = std::numeric_limits<double>::infinity();

    Point min{kFar, kFar};
    Point max{-kFar, -kFar};

    [[nodiscard]] static Bounds Of(const Path& path);
    [[nodiscard]] static Bounds Around(const Point& center, double reach);

    [[nodiscard]] Bounds grownBy(double margin) const;
    [[nodiscard]] bool intersects(const Bounds& other) const;
    /// The upper edges are outside, so that a point lies in only one of two adjoining rectangles.
    [[nodiscard]] bool contains(const Point& point) const;
    [[nodiscard]] Path ring() const;
};

/// The side of a straight line that its unit normal points to.
struct HalfPlane {
    Point origin{};
    Point normal{};

    [[nodiscard]] static HalfPlane LeftOf(const Point& from, const Point& to);

    /// Negative outside.
    [[nodiscard]] double depthOf(const Point& point) const;
    [[nodiscard]] HalfPlane shrunkBy(double margin) const;
    [[nodiscard]] HalfPlane opposite() const;
};

/// The unit vector `radians` counter-clockwise from east.
[[nodiscard]] Point direction(double radians);
[[nodiscard]] Point turnedLeft(const Point& vector);

[[nodiscard]] double lengthOf(const Path& line);
[[nodiscard]] double distanceToSegment(const Point& point, const Point& from, const Point& to);
[[nodiscard]] double distanceToLine(const Point& point, const Path& line);
/// The point `distance` along the line, or the nearer end.
[[nodiscard]] Point pointAlong(const Path& line, double distance);
/// The stretch between two distances along the line.
[[nodiscard]] Path stretchOf(const Path& line, double from, double to);
/// The same line with no segment longer than `step`.
[[nodiscard]] Path densified(const Path& line, double step);
/// Fewer points, straying no more than `tolerance`. The ends stay.
[[nodiscard]] Path simplified(const Path& line, double tolerance);

struct LinePiece {
    Path points{};
    /// How far along the whole line the piece starts.
    double startDistance = 0;
};
[[nodiscard]] std::vector<LinePiece> clipLine(const Path& line, const Bounds& bounds);

[[nodiscard]] Path closed(Path ring);
[[nodiscard]] double areaOf(const Path& ring);
/// The mean of the points.
[[nodiscard]] Point centerOf(const Path& ring);
/// The least and greatest projection of the points onto a unit vector.
[[nodiscard]] std::pair<double, double> extentAlong(const Path& ring, const Point& axis);
[[nodiscard]] Point longestSideDirection(const Path& ring);

/// Empty if nothing is left. The parts of a concave ring stay joined along the cut.
[[nodiscard]] Path clipRing(const Path& ring, const HalfPlane& side);
[[nodiscard]] Path clipRing(Path ring, const Bounds& bounds);
/// Moves every side of a convex ring inwards.
[[nodiscard]] Path inset(const Path& convexRing, double margin);
/// Where the edge of `side` crosses a convex ring: two points, or none.
[[nodiscard]] Path chordOf(const Path& convexRing, const HalfPlane& side);

}  // namespace zarvo::sample
