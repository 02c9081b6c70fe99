/*
 * Plane geometry on lines, rings, rectangles and half-planes. Most cutting rests on the signed
 * depth of a point in a half-plane: where the depth changes sign between two points, their ratio
 * tells where the edge crosses. Rectangles are cut as four half-planes, and insetting a ring is a
 * series of such cuts. The functions share no state and return new values; several need a ring or
 * line with at least one point.
 */
#include "sample/city/Geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace zarvo::sample {
namespace {

Point between(const Point& from, const Point& to, double share) {
    return from + (to - from) * share;
}

// Wraps from the last point to the first, so that loops over a ring include its closing side.
const Point& after(const Path& ring, std::size_t index) {
    return ring[(index + 1) % ring.size()];
}

std::array<HalfPlane, 4> sidesOf(const Bounds& bounds) {
    return {
        {{bounds.min, {1, 0}}, {bounds.min, {0, 1}}, {bounds.max, {-1, 0}}, {bounds.max, {0, -1}}}};
}

/// Appends what has to stay of `line`, without its first point.
void appendSimplified(std::span<const Point> line, double tolerance, Path& out) {
    // Index 0 is never a candidate, so it can stand for "no point strays beyond the tolerance".
    std::size_t farthest = 0;
    double greatest = tolerance;
    for (std::size_t i = 1; i + 1 < line.size(); ++i) {
        const double distance = distanceToSegment(line[i], line.front(), line.back());
        if (distance > greatest) {
            greatest = distance;
            farthest = i;
        }
    }
    if (farthest == 0) return out.push_back(line.back());
    // Both halves contain the farthest point, but each call leaves out its first, so it is
    // appended once.
    appendSimplified(line.first(farthest + 1), tolerance, out);
    appendSimplified(line.subspan(farthest), tolerance, out);
}

/// The shares of a segment at which it enters and leaves; out of order if it misses.
std::pair<double, double> spanInside(const Point& from, const Point& to, const Bounds& bounds) {
    double enter = 0;
    double leave = 1;
    for (const HalfPlane& side : sidesOf(bounds)) {
        const double start = side.depthOf(from);
        const double end = side.depthOf(to);
        if (start < 0 && end < 0) return {1, 0};
        // Going from depth -2 to 6, the segment enters at -2 / -8 = 0.25. The depths differ in
        // sign here, so the divisor is not zero.
        if (start < 0) enter = std::max(enter, start / (start - end));
        if (end < 0) leave = std::min(leave, start / (start - end));
    }
    return {enter, leave};
}

}  // namespace

Bounds Bounds::Of(const Path& path) {
    // Starts inside out, so an empty path gives bounds that meet no finite rectangle.
    Bounds bounds;
    for (const Point& point : path) {
        bounds.min = {std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)};
        bounds.max = {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)};
    }
    return bounds;
}

Bounds Bounds::Around(const Point& center, double reach) {
    return Bounds{center, center}.grownBy(reach);
}

Bounds Bounds::grownBy(double margin) const {
    return {min - Point(margin, margin), max + Point(margin, margin)};
}

// Rectangles that merely touch count as meeting.
bool Bounds::intersects(const Bounds& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
           other.min.y <= max.y;
}

bool Bounds::contains(const Point& point) const {
    return min.x <= point.x && point.x < max.x && min.y <= point.y && point.y < max.y;
}

Path Bounds::ring() const {
    return {min, {max.x, min.y}, max, {min.x, max.y}};
}

// On a counter-clockwise ring, the left of a side is the inside. The points must differ, as their
// distance is the divisor.
HalfPlane HalfPlane::LeftOf(const Point& from, const Point& to) {
    return {from, turnedLeft(to - from) / from.distance(to)};
}

double HalfPlane::depthOf(const Point& point) const {
    return (point - origin).dot(normal);
}

// A negative margin enlarges the half-plane.
HalfPlane HalfPlane::shrunkBy(double margin) const {
    return {origin + normal * margin, normal};
}

HalfPlane HalfPlane::opposite() const {
    return {origin, -normal};
}

Point direction(double radians) {
    return {std::cos(radians), std::sin(radians)};
}

Point turnedLeft(const Point& vector) {
    return {-vector.y, vector.x};
}

double lengthOf(const Path& line) {
    double length = 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        length += line[i - 1].distance(line[i]);
    }
    return length;
}

double distanceToSegment(const Point& point, const Point& from, const Point& to) {
    const Point along = to - from;
    const double squared = along.dot(along);
    // Clamping makes the nearer end count when the point lies beyond the segment. A segment
    // without length is treated as its first point.
    const double share =
        squared > 0 ? std::clamp((point - from).dot(along) / squared, 0.0, 1.0) : 0;
    return point.distance(between(from, to, share));
}

double distanceToLine(const Point& point, const Path& line) {
    // Stays infinite for a line of fewer than two points.
    double least = Bounds::kFar;
    for (std::size_t i = 1; i < line.size(); ++i) {
        least = std::min(least, distanceToSegment(point, line[i - 1], line[i]));
    }
    return least;
}

Point pointAlong(const Path& line, double distance) {
    if (distance <= 0) return line.front();
    for (std::size_t i = 1; i < line.size(); ++i) {
        const double length = line[i - 1].distance(line[i]);
        // `distance` is above zero here, and so is `length`, which keeps repeated points from
        // causing a division by zero.
        if (distance <= length) return between(line[i - 1], line[i], distance / length);
        distance -= length;
    }
    return line.back();
}

Path stretchOf(const Path& line, double from, double to) {
    Path stretch{pointAlong(line, from)};
    double distance = 0;
    for (std::size_t i = 1; i + 1 < line.size() && distance < to; ++i) {
        distance += line[i - 1].distance(line[i]);
        // Strict on both sides, because the ends are added separately. With points at 0, 10, 20
        // and 30, the stretch from 5 to 25 has points at 5, 10, 20 and 25; from 10 to 20 it has
        // just its two ends.
        if (from < distance && distance < to) stretch.push_back(line[i]);
    }
    stretch.push_back(pointAlong(line, to));
    return stretch;
}

Path densified(const Path& line, double step) {
    Path dense{line.front()};
    for (std::size_t i = 1; i < line.size(); ++i) {
        // A 25 m segment with a step of 10 is split into 3 equal parts. Repeated points give a
        // count of 0 and are dropped.
        const double count = std::ceil(line[i - 1].distance(line[i]) / step);
        for (int n = 1; n <= count; ++n) {
            dense.push_back(between(line[i - 1], line[i], n / count));
        }
    }
    return dense;
}

Path simplified(const Path& line, double tolerance) {
    // Also keeps an empty line away from front() below.
    if (line.size() < 3) return line;
    Path few{line.front()};
    appendSimplified(line, tolerance, few);
    return few;
}

std::vector<LinePiece> clipLine(const Path& line, const Bounds& bounds) {
    std::vector<LinePiece> pieces;
    double distance = 0;
    bool goesOn = false;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Point& from = line[i - 1];
        const Point& to = line[i];
        const double length = from.distance(to);
        if (const auto [enter, leave] = spanInside(from, to, bounds); enter < leave) {
            // A new piece starts only after a gap. For a line through x = 0, 10 and 20, cut to 4
            // through 12, the first segment opens a piece at distance 4 and the second extends it
            // to 12.
            if (!goesOn) pieces.push_back({{between(from, to, enter)}, distance + enter * length});
            pieces.back().points.push_back(between(from, to, leave));
            // `leave` stays 1 when no side cuts off the segment's end, so the next segment carries
            // on from inside.
            goesOn = leave == 1;
        } else {
            goesOn = false;
        }
        distance += length;
    }
    return pieces;
}

Path closed(Path ring) {
    ring.push_back(Point(ring.front()));
    return ring;
}

double areaOf(const Path& ring) {
    double twice = 0;
    for (std::size_t i = 1; i + 1 < ring.size(); ++i) {
        // Twice the signed area of a triangle in a fan around the first point; clockwise rings
        // come out negative. Measuring from that point keeps the products small, as map
        // coordinates run into the millions. Fewer than three points give 0.
        twice += turnedLeft(ring[i] - ring.front()).dot(ring[i + 1] - ring.front());
    }
    return twice / 2;
}

Point centerOf(const Path& ring) {
    Point sum{};
    for (const Point& point : ring) {
        sum += point;
    }
    return sum / static_cast<double>(ring.size());
}

std::pair<double, double> extentAlong(const Path& ring, const Point& axis) {
    std::pair extent{Bounds::kFar, -Bounds::kFar};
    for (const Point& point : ring) {
        extent = {std::min(extent.first, point.dot(axis)),
                  std::max(extent.second, point.dot(axis))};
    }
    return extent;
}

Point longestSideDirection(const Path& ring) {
    Point longest{};
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Point side = after(ring, i) - ring[i];
        // Of equally long sides the first wins, which keeps the result stable for a given ring.
        if (side.length() > longest.length()) longest = side;
    }
    return longest / longest.length();
}

Path clipRing(const Path& ring, const HalfPlane& side) {
    Path kept;
    kept.reserve(ring.size() + 1);
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const double here = side.depthOf(ring[i]);
        const double next = side.depthOf(after(ring, i));
        // A corner exactly on the edge is kept here, and the strict test below does not add it
        // again.
        if (here >= 0) kept.push_back(ring[i]);
        // With depths of 3 and -1, the crossing lies at 3 / 4 of the side.
        if (here * next < 0) kept.push_back(between(ring[i], after(ring, i), here / (here - next)));
    }
    // A ring that only touches the edge at a corner or along a side shrinks to one or two points,
    // which callers see as empty.
    if (kept.size() < 3) kept.clear();
    return kept;
}

Path clipRing(Path ring, const Bounds& bounds) {
    for (const HalfPlane& side : sidesOf(bounds)) {
        ring = clipRing(ring, side);
    }
    return ring;
}

Path inset(const Path& convexRing, double margin) {
    // The direction of a shorter side is mostly rounding error.
    constexpr double kShortestSide = 1e-3;

    Path inner = convexRing;
    for (std::size_t i = 0; i < convexRing.size(); ++i) {
        const Point& next = after(convexRing, i);
        if (convexRing[i].distance(next) < kShortestSide) continue;
        // Cuts follow the sides of the original ring, so each moves by the full margin even if an
        // earlier cut removed it. A 20 by 10 rectangle inset by 4 becomes 12 by 2; inset by 6, it
        // is empty. A clockwise ring would be cut from the wrong side.
        inner = clipRing(inner, HalfPlane::LeftOf(convexRing[i], next).shrunkBy(margin));
    }
    return inner;
}

Path chordOf(const Path& convexRing, const HalfPlane& side) {
    Path ends;
    for (std::size_t i = 0; i < convexRing.size(); ++i) {
        const double here = side.depthOf(convexRing[i]);
        const double next = side.depthOf(after(convexRing, i));
        // Zero counts as inside, so an edge through a corner still gives an even number of
        // crossings. If the ring touches it from outside with one corner, that corner is found
        // twice.
        if ((here < 0) != (next < 0)) {
            ends.push_back(between(convexRing[i], after(convexRing, i), here / (here - next)));
        }
    }
    if (ends.size() != 2) ends.clear();
    return ends;
}

}  // namespace zarvo::sample
