#pragma once

#include <vector>

#include "zarvo/math/algebra/Vector.h"

namespace zarvo::geometry::line::processing {

/// Reduces polylines to fewer points. Stateless; any thread.
class PolylineSimplifier {
public:
    using Points = std::vector<Vector2d>;
    using Iterator = Points::const_iterator;

    PolylineSimplifier() = delete;

    /// Appends the piece from `first` to `last` (exclusive), first thinned by `tolerance` and then
    /// by Douglas-Peucker within `dpTolerance`. Returns 1 when what it appended is worth drawing:
    /// three points or more, or two points further apart than half the tolerance. Otherwise it
    /// appends nothing and returns 0.
    static int SimplifyDouglasPeucker(Points& output, Iterator first, Iterator last,
                                      double tolerance, double dpTolerance);

    /// Keeps the ends, and each inner point at least `tolerance` from the last one kept.
    static void SimplifyRadiarDistance(Points& output, Iterator first, Iterator last,
                                       double tolerance);
    /// Keeps the ends, and an inner point each time the path since the last one kept reaches
    /// `tolerance`. `lengths[i]` is the length of the segment that ends at point i.
    static void SimplifyRadiarDistance(Points& output, Iterator first, Iterator last,
                                       std::vector<double>::const_iterator lengths,
                                       double tolerance);

    /// Douglas-Peucker alone.
    static void Approximate(Points& output, Iterator first, Iterator last, double tolerance);

    /// A quadratic arc from `start` to `end`, bulging to the right of the way by `curvature` times
    /// its length, sampled every `step` of the parameter times the length.
    static void MakeCurvePoints(Points& output, const Vector2d& start, const Vector2d& end,
                                double curvature, double step);
};

}  // namespace zarvo::geometry::line::processing
