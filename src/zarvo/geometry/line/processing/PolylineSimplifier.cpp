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

double farthestFromChord(const Vector2d* points, std::size_t from, std::size_t to) {
    double farthest = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
        farthest = std::max(farthest, distanceToSegment(points[i], points[from], points[to]));
    }
    return farthest;
}

/// Of the points between `from` and `to` whose distance from the chord reaches `least`, the one
/// nearest the middle of the run, the earlier on a draw. Splitting in the middle keeps the passes
/// to a logarithmic depth where many points tie, as on a zigzag, whose sides alternate.
std::size_t splitNearestTheMiddle(const Vector2d* points, std::size_t from, std::size_t to,
                                  double least) {
    const std::size_t middle = from + (to - from) / 2;
    const auto reaches = [&](std::size_t i) {
        return distanceToSegment(points[i], points[from], points[to]) >= least;
    };
    for (std::size_t offset = 0; offset < to - from; ++offset) {
        if (middle - offset > from && reaches(middle - offset)) return middle - offset;
        if (middle + offset < to && reaches(middle + offset)) return middle + offset;
    }
    return middle;  // Not reached: the farthest point itself reaches `least`.
}

/// Marks the points to keep between `first` and `last`, both kept already. An explicit stack, as
/// long routes would recurse deeply.
void markDouglasPeucker(const Vector2d* points, std::size_t first, std::size_t last,
                        double tolerance, std::vector<char>& keep) {
    std::vector<std::pair<std::size_t, std::size_t>> pending{{first, last}};
    while (!pending.empty()) {
        const auto [from, to] = pending.back();
        pending.pop_back();
        const double farthest = farthestFromChord(points, from, to);
        if (farthest <= tolerance) continue;
        // A tie within rounding may not fall to the tolerance or below: every point split at is
        // one that the tolerance requires.
        const double least =
            std::max(farthest - tieMargin(points[from], points[to], farthest),
                     std::nextafter(tolerance, std::numeric_limits<double>::infinity()));
        const std::size_t index = splitNearestTheMiddle(points, from, to, least);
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
