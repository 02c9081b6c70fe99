#include "zarvo/geometry/line/processing/PolylineSimplifier.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "zarvo/math/interpolation/BezierSpline.h"

namespace zarvo::geometry::line::processing {
namespace {

double distanceToSegment(const Vector2d& point, const Vector2d& a, const Vector2d& b) {
    const Vector2d ab = b - a;
    const double lengthSquared = ab.lengthSquared();
    if (lengthSquared <= 0) return point.distance(a);
    double t = (point - a).dot(ab) / lengthSquared;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return point.distance(a + ab * t);
}

/// Distances this close to the farthest count as ties with it. The rounding of a distance grows
/// with the size of the coordinates, and map coordinates lie far from the origin, so a zigzag
/// whose chord is not exactly along an axis has no exact ties, only near ones.
constexpr double kTieRoundingEpsilons = 64;

double tieMargin(const Vector2d& a, const Vector2d& b, double farthest) {
    const double scale =
        std::max({std::abs(a.x), std::abs(a.y), std::abs(b.x), std::abs(b.y), farthest});
    return kTieRoundingEpsilons * std::numeric_limits<double>::epsilon() * scale;
}

/// Boxes around blocks of consecutive points, and around pairs of those up to the whole line, so
/// that a run's search for points far from its chord skips the boxes that cannot hold one. The
/// farthest point from a segment within a box is no further than the box's farthest corner.
class RunBounds {
public:
    RunBounds(const Vector2d* points, std::size_t count) : _points(points), _count(count) {
        const std::size_t blocks = (count + kBlockPoints - 1) / kBlockPoints;
        while (_leaves < blocks)
            _leaves *= 2;
        _boxes.assign(2 * _leaves, Box{});
        double largest = 0;
        for (std::size_t i = 0; i < count; ++i) {
            _boxes[_leaves + i / kBlockPoints].add(points[i]);
            largest = std::max({largest, std::abs(points[i].x), std::abs(points[i].y)});
        }
        for (std::size_t node = _leaves - 1; node > 0; --node) {
            _boxes[node] = _boxes[2 * node];
            _boxes[node].add(_boxes[2 * node + 1]);
        }
        _margin = kBoundRoundingEpsilons * std::numeric_limits<double>::epsilon() * largest;
    }

    /// Calls `visit(i, distance)` for the points strictly between `from` and `to` that may lie
    /// `floor` or further from their chord, the most promising boxes first. `floor` may rise
    /// while the visits run.
    template <typename Visit>
    void visit(std::size_t from, std::size_t to, const double& floor, Visit&& visit) const {
        descend(1, 0, _leaves * kBlockPoints, from, to, floor, visit);
    }

private:
    static constexpr std::size_t kBlockPoints = 16;
    /// A box's corner distance and a point's distance are rounded apart by no more than this
    /// many epsilons of the largest coordinate.
    static constexpr double kBoundRoundingEpsilons = 256;

    struct Box {
        double minX = std::numeric_limits<double>::infinity();
        double minY = std::numeric_limits<double>::infinity();
        double maxX = -std::numeric_limits<double>::infinity();
        double maxY = -std::numeric_limits<double>::infinity();

        bool empty() const { return minX > maxX; }
        void add(const Vector2d& point) {
            minX = std::min(minX, point.x);
            minY = std::min(minY, point.y);
            maxX = std::max(maxX, point.x);
            maxY = std::max(maxY, point.y);
        }
        void add(const Box& other) {
            minX = std::min(minX, other.minX);
            minY = std::min(minY, other.minY);
            maxX = std::max(maxX, other.maxX);
            maxY = std::max(maxY, other.maxY);
        }
        double farthest(const Vector2d& a, const Vector2d& b) const {
            return std::max(
                {distanceToSegment({minX, minY}, a, b), distanceToSegment({minX, maxY}, a, b),
                 distanceToSegment({maxX, minY}, a, b), distanceToSegment({maxX, maxY}, a, b)});
        }
    };

    template <typename Visit>
    void descend(std::size_t node, std::size_t nodeFrom, std::size_t nodeTo, std::size_t from,
                 std::size_t to, const double& floor, Visit& visit) const {
        if (nodeTo <= from + 1 || nodeFrom >= to) return;
        const Vector2d& a = _points[from];
        const Vector2d& b = _points[to];
        if (node >= _leaves) {
            const std::size_t last = std::min({nodeTo, to, _count});
            for (std::size_t i = std::max(nodeFrom, from + 1); i < last; ++i) {
                visit(i, distanceToSegment(_points[i], a, b));
            }
            return;
        }
        const std::size_t half = nodeFrom + (nodeTo - nodeFrom) / 2;
        const Box& left = _boxes[2 * node];
        const Box& right = _boxes[2 * node + 1];
        const double leftBound = left.empty() ? -1 : left.farthest(a, b) + _margin;
        const double rightBound = right.empty() ? -1 : right.farthest(a, b) + _margin;
        const auto visitLeft = [&] {
            if (leftBound >= floor) descend(2 * node, nodeFrom, half, from, to, floor, visit);
        };
        const auto visitRight = [&] {
            if (rightBound >= floor) descend(2 * node + 1, half, nodeTo, from, to, floor, visit);
        };
        if (leftBound >= rightBound) {
            visitLeft();
            visitRight();
        } else {
            visitRight();
            visitLeft();
        }
    }

    const Vector2d* _points;
    std::size_t _count;
    std::size_t _leaves = 1;
    std::vector<Box> _boxes;
    double _margin = 0;
};

/// Shorter runs are searched point by point: descending the boxes from the whole line would cost
/// more than it saves.
constexpr std::size_t kDirectScanPoints = 256;

/// The largest distance from the chord between `from` and `to`, or a value no larger than
/// `tolerance` when every point lies within it.
double farthestFromChord(const Vector2d* points, const RunBounds& bounds, std::size_t from,
                         std::size_t to, double tolerance) {
    double farthest = 0;
    if (to - from <= kDirectScanPoints) {
        for (std::size_t i = from + 1; i < to; ++i) {
            farthest = std::max(farthest, distanceToSegment(points[i], points[from], points[to]));
        }
        return farthest;
    }
    double floor = tolerance;
    bounds.visit(from, to, floor, [&](std::size_t, double distance) {
        farthest = std::max(farthest, distance);
        floor = std::max(floor, farthest);
    });
    return farthest;
}

/// Of the points between `from` and `to` whose distance from the chord reaches `least`, the one
/// nearest the middle of the run, the earlier on a draw. Splitting in the middle keeps the passes
/// to a logarithmic depth where many points tie, as on a zigzag, whose sides alternate.
std::size_t splitNearestTheMiddle(const Vector2d* points, const RunBounds& bounds, std::size_t from,
                                  std::size_t to, double least) {
    const std::size_t middle = from + (to - from) / 2;
    if (distanceToSegment(points[middle], points[from], points[to]) >= least) return middle;
    if (to - from <= kDirectScanPoints) {
        for (std::size_t offset = 1; offset < to - from; ++offset) {
            if (middle - offset > from &&
                distanceToSegment(points[middle - offset], points[from], points[to]) >= least) {
                return middle - offset;
            }
            if (middle + offset < to &&
                distanceToSegment(points[middle + offset], points[from], points[to]) >= least) {
                return middle + offset;
            }
        }
    }
    std::size_t best = from;
    std::size_t bestOffset = std::numeric_limits<std::size_t>::max();
    bounds.visit(from, to, least, [&](std::size_t i, double distance) {
        if (distance < least) return;
        const std::size_t offset = i < middle ? middle - i : i - middle;
        if (offset < bestOffset || (offset == bestOffset && i < best)) {
            best = i;
            bestOffset = offset;
        }
    });
    return best;
}

/// Marks the points to keep between `first` and `last`, both kept already. An explicit stack, as
/// long routes would recurse deeply.
void markDouglasPeucker(const Vector2d* points, std::size_t first, std::size_t last,
                        double tolerance, std::vector<char>& keep) {
    const RunBounds bounds(points, last + 1);
    std::vector<std::pair<std::size_t, std::size_t>> pending{{first, last}};
    while (!pending.empty()) {
        const auto [from, to] = pending.back();
        pending.pop_back();
        const double farthest = farthestFromChord(points, bounds, from, to, tolerance);
        if (farthest <= tolerance) continue;
        // A tie within rounding may not fall to the tolerance or below: every point split at is
        // one that the tolerance requires.
        const double least =
            std::max(farthest - tieMargin(points[from], points[to], farthest),
                     std::nextafter(tolerance, std::numeric_limits<double>::infinity()));
        const std::size_t index = splitNearestTheMiddle(points, bounds, from, to, least);
        keep[index] = 1;
        pending.emplace_back(index, to);
        pending.emplace_back(from, index);
    }
}

void appendDouglasPeucker(PolylineSimplifier::Points& output, const Vector2d* points,
                          std::size_t count, double tolerance) {
    if (count == 0) return;
    std::vector<char> keep(count, 0);
    keep.front() = keep.back() = 1;
    if (count > 2) markDouglasPeucker(points, 0, count - 1, tolerance, keep);
    for (std::size_t i = 0; i < count; ++i) {
        if (keep[i]) output.push_back(points[i]);
    }
}

}  // namespace

int PolylineSimplifier::SimplifyDouglasPeucker(Points& output, Iterator first, Iterator last,
                                               double tolerance, double dpTolerance) {
    const auto count = last - first;
    if (count < 2) return 0;
    if (count == 2) {
        if (first->distance(*(first + 1)) <= 0.5 * tolerance) return 0;
        output.insert(output.end(), first, last);
        return 1;
    }
    Points thinned;
    SimplifyRadiarDistance(thinned, first, last, tolerance);
    const std::size_t start = output.size();
    appendDouglasPeucker(output, thinned.data(), thinned.size(), dpTolerance);
    const std::size_t appended = output.size() - start;
    if (appended >= 3) return 1;
    if (appended == 2 && output[start].distance(output[start + 1]) > 0.5 * tolerance) return 1;
    output.resize(start);
    return 0;
}

void PolylineSimplifier::SimplifyRadiarDistance(Points& output, Iterator first, Iterator last,
                                                double tolerance) {
    const auto count = last - first;
    if (count < 3 || tolerance * tolerance == 0) {
        output.insert(output.end(), first, last);
        return;
    }
    const double squared = tolerance * tolerance;
    output.push_back(*first);
    Vector2d key = *first;
    for (auto point = first + 1; point != last - 1; ++point) {
        if (key.distanceSquared(*point) >= squared) {
            output.push_back(*point);
            key = *point;
        }
    }
    output.push_back(*(last - 1));
}

void PolylineSimplifier::SimplifyRadiarDistance(Points& output, Iterator first, Iterator last,
                                                std::vector<double>::const_iterator lengths,
                                                double tolerance) {
    const auto count = last - first;
    if (count < 3 || tolerance == 0) {
        output.insert(output.end(), first, last);
        return;
    }
    output.push_back(*first);
    double sum = 0;
    for (std::ptrdiff_t i = 1; i < count - 1; ++i) {
        sum += lengths[i];
        if (sum >= tolerance) {
            output.push_back(first[i]);
            sum = 0;
        }
    }
    output.push_back(*(last - 1));
}

void PolylineSimplifier::Approximate(Points& output, Iterator first, Iterator last,
                                     double tolerance) {
    if (first == last) return;
    appendDouglasPeucker(output, &*first, static_cast<std::size_t>(last - first), tolerance);
}

void PolylineSimplifier::MakeCurvePoints(Points& output, const Vector2d& start, const Vector2d& end,
                                         double curvature, double step) {
    const double length = start.distance(end);
    Vector2d direction = end - start;
    direction.normalize();
    const Vector2d control = (start + end) * 0.5 + direction.cross() * (length * curvature);
    const double dt = step / length;
    // A step that is not positive would never reach the end.
    if (!(dt > 0) || !std::isfinite(dt) || dt >= 1) {
        output.push_back(start);
        output.push_back(end);
        return;
    }
    using Spline = math::interpolation::BezierSpline2T<double, double>;
    for (double t = 0; t < 1.0; t += dt) {
        output.push_back(Spline::GetPoint(start, control, end, t));
    }
    output.push_back(end);
}

}  // namespace zarvo::geometry::line::processing
