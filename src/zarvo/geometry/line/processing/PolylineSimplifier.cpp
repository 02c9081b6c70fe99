#include "zarvo/geometry/line/processing/PolylineSimplifier.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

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

/// A point of a line and its distance from a chord.
struct Farthest {
    double distance;
    std::size_t index;
};

/// Bounds over blocks of consecutive points, and over pairs of those up to the whole line, so that
/// a run's searches for points far from its chord skip the nodes that cannot hold one.
///
/// A node bounds its points by its box's farthest corner, and a node of `kHullBlocks` blocks or
/// more also by the farthest vertex of its convex hull: the distance to a segment is convex, so
/// over a set of points it is largest at a vertex of their hull, and that bound is the node's own
/// farthest point, up to the rounding allowance. A hull of more than `kHullPoints` vertices keeps
/// every stride-th of them and adds the distance of the others from it (its slack). Why a search
/// costs O(log n) bounds of at most `kHullPoints` vertices, in a line of n points:
///
/// - Both searches start from the cover of the run: the nodes that hold exactly its points, at
///   most two a level, and the ends, fewer than two blocks. Hull vertices are points of the run.
/// - `farthest` measures the cover, and each vertex measured raises the floor: the cover node
///   that holds the run's farthest point has it, or one as far, among its vertices, so after the
///   cover the floor is the run's farthest distance F, and a node is opened only when its bound
///   reaches F. On the way down to the farthest point, each level measures two children.
/// - `nearestTheMiddle` starts from a point known to reach the least distance, the farthest, and
///   tries the cover nodes nearest the middle first, until they lie further from the middle than
///   the best point so far. A node whose bound reaches the least distance holds a point that does,
///   so each side of the middle is one path down, two children measured a level.
///
/// Nodes that a search opens in vain are those whose bound reaches the floor or the least distance
/// while their points do not: near ties, within the rounding allowance; coarsened hulls, within
/// their slack; nodes smaller than `kHullBlocks` blocks, at most that many blocks each; and when
/// the farthest point lies in a node of those two kinds, the nodes that the floor, still below F,
/// lets through. A split thus costs O(log n) whichever point it keeps, a run of at most
/// `kDirectScanPoints` points costs at most that many, and as every run is either split, keeping
/// a point, or dropped, and each dropped run was split off, there are fewer than 2n runs: the
/// whole line costs O(n log n) beyond the nodes opened in vain. On a zigzag, whose sides all tie,
/// the searches open every node, and the split at the middle keeps that to O(n) a level over
/// O(log n) levels.
///
/// Making the bounds costs O(n): each node of `kHullBlocks` blocks sorts its points, and each node
/// above merges its children's hulls, of at most `kHullPoints` vertices each.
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
        makeHulls();
    }

    /// A node and the points it holds, from `first` up to `last` (exclusive).
    struct Span {
        std::size_t node = 0;
        std::size_t first = 0;
        std::size_t last = 0;
        double bound = 0;
        bool byHull = false;
    };

    /// The nodes that hold exactly the points of a run, less those of the blocks at either end,
    /// at most two a level, and their bounds once searched.
    struct Cover {
        static constexpr std::size_t kMaxSpans = 2 * std::numeric_limits<std::size_t>::digits;

        std::array<Span, kMaxSpans> storage;
        std::size_t count = 0;

        Span* begin() { return storage.data(); }
        Span* end() { return storage.data() + count; }
    };

    /// The point strictly between `from` and `to` farthest from their chord, or one no further
    /// than `floor` when none lies further than `floor`. Leaves the bounds of the run's nodes in
    /// `cover`.
    Farthest farthest(std::size_t from, std::size_t to, double floor, Cover& cover) const {
        FarthestSearch search{_points, _points[from], _points[to], {0, from}, floor};
        visitEnds(from, to, [&](std::size_t i) { search.reach(i); });
        cover = coverOf(from, to);
        measure(cover.begin(), cover.end(), search);
        for (const Span& span : cover) {
            if (span.bound < search.floor) break;
            openFarthest(span, search);
        }
        return search.best;
    }

    /// Of the points strictly between `from` and `to` that lie `least` or further from their
    /// chord, the one nearest `middle`, the earlier on a draw, given `reaching`, one that does,
    /// and the `cover` that searching for the farthest left.
    std::size_t nearestTheMiddle(std::size_t from, std::size_t to, std::size_t middle, double least,
                                 std::size_t reaching, Cover& cover) const {
        Nearest search{_points[from], _points[to], middle,
                       least,         reaching,    offsetOf(reaching, middle)};
        visitEnds(from, to, [&](std::size_t i) { search.reach(_points, i); });
        std::sort(cover.begin(), cover.end(), [middle](const Span& l, const Span& r) {
            return offsetOf(l, middle) < offsetOf(r, middle);
        });
        for (const Span& span : cover) {
            if (offsetOf(span, middle) > search.offset) break;
            if (span.bound < least) continue;
            if (span.byHull || mayReach(span.node, search.a, search.b, least)) {
                openNearest(span, search);
            }
        }
        return search.index;
    }

private:
    static constexpr std::size_t kBlockPoints = 16;
    /// Nodes of fewer blocks than this bound by their boxes, which cost less to make and to
    /// measure; searching one through costs no more than a short run does.
    static constexpr std::size_t kHullBlocks = 4;
    /// Hulls of more vertices than this are coarsened, which keeps their memory and the cost of a
    /// bound small; a line that turns many times, as a spiral does, wants this many to stay exact.
    static constexpr std::size_t kHullPoints = 128;
    /// A bound and a point's distance are rounded apart by no more than this many epsilons of the
    /// largest coordinate.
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

    /// The lower and the upper chain of a node's hull in `_hullPoints`, each sorted by x and then
    /// y and holding both ends, or every stride-th vertex of them, whose edges pass no further
    /// than `slack` from the vertices left out; nothing for a node without points.
    struct HullSpan {
        std::size_t first = 0;
        std::size_t lower = 0;
        std::size_t upper = 0;
        double slack = 0;

        std::size_t end() const { return first + lower + upper; }
    };

    /// The farthest point of a run found so far, and how far a node's points must be able to lie
    /// to be searched. A hull's vertex may raise the distance before its point is reached.
    struct FarthestSearch {
        const Vector2d* points;
        const Vector2d& a;
        const Vector2d& b;
        Farthest best;
        double floor;

        void reach(std::size_t i) {
            const double distance = distanceToSegment(points[i], a, b);
            if (distance >= best.distance) best = {distance, i};
            floor = std::max(floor, best.distance);
        }
        void reach(double distance) {
            best.distance = std::max(best.distance, distance);
            floor = std::max(floor, best.distance);
        }
    };

    /// The point nearest the middle of a run found so far that lies `least` or further.
    struct Nearest {
        const Vector2d& a;
        const Vector2d& b;
        std::size_t middle;
        double least;
        std::size_t index;
        std::size_t offset;

        void reach(const Vector2d* points, std::size_t i) {
            if (distanceToSegment(points[i], a, b) < least) return;
            const std::size_t distance = offsetOf(i, middle);
            if (distance < offset || (distance == offset && i < index)) {
                index = i;
                offset = distance;
            }
        }
    };

    static bool lexicographic(const Vector2d& l, const Vector2d& r) {
        return l.x < r.x || (l.x == r.x && l.y < r.y);
    }

    static double turn(const Vector2d& o, const Vector2d& a, const Vector2d& b) {
        return (a - o).cross(b - o);
    }

    static std::size_t offsetOf(std::size_t i, std::size_t middle) {
        return i < middle ? middle - i : i - middle;
    }

    static std::size_t offsetOf(const Span& span, std::size_t middle) {
        if (middle < span.first) return span.first - middle;
        if (middle >= span.last) return middle - (span.last - 1);
        return 0;
    }

    /// Makes the hulls of the nodes of `kHullBlocks` blocks from their points, and those of the
    /// nodes above from their children's: a point off a child's lower chain lies above it, so
    /// above the parent's. Smaller nodes bound by their boxes.
    void makeHulls() {
        _hulls.assign(2 * _leaves, HullSpan{});
        const std::size_t blocks = std::min(kHullBlocks, _leaves);
        const std::size_t lowest = _leaves / blocks;
        std::vector<Vector2d> sorted;
        for (std::size_t node = lowest; node < 2 * lowest; ++node) {
            const std::size_t first = (node - lowest) * blocks * kBlockPoints;
            if (first >= _count) break;
            sorted.assign(_points + first,
                          _points + std::min(_count, first + blocks * kBlockPoints));
            std::sort(sorted.begin(), sorted.end(), lexicographic);
            keepHull(node, sorted, sorted, 0);
        }
        std::vector<Vector2d> lower;
        std::vector<Vector2d> upper;
        const auto merge = [this](std::vector<Vector2d>& out, std::size_t leftFrom,
                                  std::size_t leftCount, std::size_t rightFrom,
                                  std::size_t rightCount) {
            out.resize(leftCount + rightCount);
            const Vector2d* chains = _hullPoints.data();
            std::merge(chains + leftFrom, chains + leftFrom + leftCount, chains + rightFrom,
                       chains + rightFrom + rightCount, out.begin(), lexicographic);
        };
        for (std::size_t node = lowest - 1; node > 0; --node) {
            const HullSpan& left = _hulls[2 * node];
            const HullSpan& right = _hulls[2 * node + 1];
            if (left.lower + right.lower == 0) continue;
            merge(lower, left.first, left.lower, right.first, right.lower);
            merge(upper, left.first + left.lower, left.upper, right.first + right.lower,
                  right.upper);
            keepHull(node, lower, upper, std::max(left.slack, right.slack));
        }
    }

    /// Keeps as the hull of `node` the lower hull of `lower` and the upper hull of `upper`, both
    /// sorted by x and then y, coarsened to about `kHullPoints` vertices; the points may lie
    /// `slack` outside them.
    void keepHull(std::size_t node, const std::vector<Vector2d>& lower,
                  const std::vector<Vector2d>& upper, double slack) {
        const std::size_t first = _hullPoints.size();
        const std::size_t lowerCount = chain(lower, 1);
        const std::size_t upperCount = chain(upper, -1);
        HullSpan span{first, lowerCount, upperCount, slack};
        const std::size_t stride = (lowerCount + upperCount + kHullPoints - 1) / kHullPoints;
        if (stride > 1) {
            std::size_t kept = first;
            double leftOut = 0;
            for (const auto& [from, count] :
                 {std::pair{first, lowerCount}, std::pair{first + lowerCount, upperCount}}) {
                const std::size_t chainStart = kept;
                for (std::size_t vertex = from; vertex + 1 < from + count;) {
                    const std::size_t next = std::min(vertex + stride, from + count - 1);
                    for (std::size_t i = vertex + 1; i < next; ++i) {
                        leftOut =
                            std::max(leftOut, distanceToSegment(_hullPoints[i], _hullPoints[vertex],
                                                                _hullPoints[next]));
                    }
                    _hullPoints[kept++] = _hullPoints[vertex];
                    vertex = next;
                }
                _hullPoints[kept++] = _hullPoints[from + count - 1];
                (from == first ? span.lower : span.upper) = kept - chainStart;
            }
            _hullPoints.resize(kept);
            span.slack += leftOut;
        }
        _hulls[node] = span;
    }

    /// Appends to `_hullPoints` the lower (`side` 1) or upper (`side` -1) hull of `sorted`, from
    /// left to right, and returns its length.
    std::size_t chain(const std::vector<Vector2d>& sorted, double side) {
        const std::size_t base = _hullPoints.size();
        for (const Vector2d& point : sorted) {
            while (_hullPoints.size() >= base + 2 &&
                   side * turn(_hullPoints[_hullPoints.size() - 2], _hullPoints.back(), point) <=
                       0) {
                _hullPoints.pop_back();
            }
            _hullPoints.push_back(point);
        }
        return _hullPoints.size() - base;
    }

    /// Bounds each node from `first` to `last`, and sorts them the largest bound first. A node
    /// whose box's corners lie nearer than the floor keeps that as its bound; the others are
    /// bounded by their hulls, whose vertices are points of the run, so they raise the floor.
    void measure(Span* first, Span* last, FarthestSearch& search) const {
        for (Span* span = first; span != last; ++span) {
            span->bound = corners(span->node, search.a, search.b);
        }
        const auto largestFirst = [](const Span& l, const Span& r) { return l.bound > r.bound; };
        std::sort(first, last, largestFirst);
        for (Span* span = first; span != last; ++span) {
            if (span->bound < search.floor || !hasHull(span->node)) continue;
            const HullSpan& hull = _hulls[span->node];
            double farthest = 0;
            for (std::size_t i = hull.first; i < hull.end(); ++i) {
                farthest =
                    std::max(farthest, distanceToSegment(_hullPoints[i], search.a, search.b));
            }
            search.reach(farthest);
            span->bound = std::min(span->bound, farthest + hull.slack + _margin);
            span->byHull = true;
        }
        std::sort(first, last, largestFirst);
    }

    /// No point of `node` lies further from the segment than this; -1 for a node without points.
    double corners(std::size_t node, const Vector2d& a, const Vector2d& b) const {
        const Box& box = _boxes[node];
        return box.empty() ? -1 : box.farthest(a, b) + _margin;
    }

    bool hasHull(std::size_t node) const { return _hulls[node].lower > 0; }

    /// Whether a point of `node` may lie `least` or further from the segment.
    bool mayReach(std::size_t node, const Vector2d& a, const Vector2d& b, double least) const {
        if (corners(node, a, b) < least) return false;
        if (!hasHull(node)) return true;
        const HullSpan& hull = _hulls[node];
        const double reach = least - hull.slack - _margin;
        for (std::size_t i = hull.first; i < hull.end(); ++i) {
            if (distanceToSegment(_hullPoints[i], a, b) >= reach) return true;
        }
        return false;
    }

    /// The first and the last block of the nodes that hold points strictly between `from` and
    /// `to` and none else; none when they are the same.
    static std::pair<std::size_t, std::size_t> blocksOf(std::size_t from, std::size_t to) {
        const std::size_t firstBlock = (from + kBlockPoints) / kBlockPoints;
        const std::size_t lastBlock = to / kBlockPoints;
        return firstBlock < lastBlock ? std::pair{firstBlock, lastBlock} : std::pair{to, to};
    }

    /// Calls `visitPoint` for the points strictly between `from` and `to` that no node of their
    /// cover holds.
    template <typename Visit>
    static void visitEnds(std::size_t from, std::size_t to, Visit&& visitPoint) {
        const auto [firstBlock, lastBlock] = blocksOf(from, to);
        if (firstBlock == to) {
            for (std::size_t i = from + 1; i < to; ++i)
                visitPoint(i);
            return;
        }
        for (std::size_t i = from + 1; i < firstBlock * kBlockPoints; ++i)
            visitPoint(i);
        for (std::size_t i = lastBlock * kBlockPoints; i < to; ++i)
            visitPoint(i);
    }

    Cover coverOf(std::size_t from, std::size_t to) const {
        Cover cover;
        const auto [firstBlock, lastBlock] = blocksOf(from, to);
        if (firstBlock == to) return cover;
        std::size_t left = firstBlock + _leaves;
        std::size_t right = lastBlock + _leaves;
        while (left < right) {
            if (left & 1) cover.storage[cover.count++] = spanOf(left++);
            if (right & 1) cover.storage[cover.count++] = spanOf(--right);
            left /= 2;
            right /= 2;
        }
        return cover;
    }

    Span spanOf(std::size_t node) const {
        const int depth = std::bit_width(node) - 1;
        const std::size_t blocks = _leaves >> depth;
        const std::size_t first = (node - (std::size_t{1} << depth)) * blocks * kBlockPoints;
        return {node, first, std::min(_count, first + blocks * kBlockPoints), 0, false};
    }

    /// The two halves of a node that the cover or a descent reached, so one whose points are all
    /// there; the right half may hold fewer points or none.
    std::pair<Span, Span> childrenOf(const Span& span) const {
        const std::size_t half = (_leaves >> std::bit_width(span.node)) * kBlockPoints;
        const std::size_t split = std::min(span.last, span.first + half);
        return {Span{2 * span.node, span.first, split, 0, false},
                Span{2 * span.node + 1, split, span.last, 0, false}};
    }

    void openFarthest(const Span& span, FarthestSearch& search) const {
        if (span.node >= _leaves) {
            for (std::size_t i = span.first; i < span.last; ++i)
                search.reach(i);
            return;
        }
        auto [left, right] = childrenOf(span);
        std::array<Span, 2> children{left, right};
        measure(children.begin(), children.end(), search);
        for (const Span& child : children) {
            if (child.bound >= search.floor) openFarthest(child, search);
        }
    }

    void openNearest(const Span& span, Nearest& search) const {
        if (span.node >= _leaves) {
            for (std::size_t i = span.first; i < span.last; ++i)
                search.reach(_points, i);
            return;
        }
        auto [near, far] = childrenOf(span);
        if (offsetOf(far, search.middle) < offsetOf(near, search.middle)) std::swap(near, far);
        for (const Span* child : {&near, &far}) {
            if (child->first >= child->last || offsetOf(*child, search.middle) > search.offset) {
                continue;
            }
            if (mayReach(child->node, search.a, search.b, search.least))
                openNearest(*child, search);
        }
    }

    const Vector2d* _points;
    std::size_t _count;
    std::size_t _leaves = 1;
    std::vector<Box> _boxes;
    std::vector<HullSpan> _hulls;
    std::vector<Vector2d> _hullPoints;
    double _margin = 0;
};

/// Shorter runs are searched point by point: descending the bounds would cost more than it saves.
constexpr std::size_t kDirectScanPoints = 256;

/// The point farthest from the chord between `from` and `to`, or one no further than `tolerance`
/// when every point lies within it.
Farthest farthestFromChord(const Vector2d* points, const RunBounds* bounds, std::size_t from,
                           std::size_t to, double tolerance, RunBounds::Cover& cover) {
    if (to - from > kDirectScanPoints) return bounds->farthest(from, to, tolerance, cover);
    Farthest farthest{0, from};
    for (std::size_t i = from + 1; i < to; ++i) {
        const double distance = distanceToSegment(points[i], points[from], points[to]);
        if (distance > farthest.distance) farthest = {distance, i};
    }
    return farthest;
}

/// Of the points between `from` and `to` whose distance from the chord reaches `least`, the one
/// nearest the middle of the run, the earlier on a draw; `farthest` is one of them. Splitting in
/// the middle keeps the passes to a logarithmic depth where many points tie, as on a zigzag, whose
/// sides alternate.
std::size_t splitNearestTheMiddle(const Vector2d* points, const RunBounds* bounds, std::size_t from,
                                  std::size_t to, double least, std::size_t farthest,
                                  RunBounds::Cover& cover) {
    const std::size_t middle = from + (to - from) / 2;
    if (distanceToSegment(points[middle], points[from], points[to]) >= least) return middle;
    if (to - from > kDirectScanPoints) {
        return bounds->nearestTheMiddle(from, to, middle, least, farthest, cover);
    }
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
    return farthest;
}

/// Marks the points to keep between `first` and `last`, both kept already. An explicit stack, as
/// long routes would recurse deeply.
void markDouglasPeucker(const Vector2d* points, std::size_t first, std::size_t last,
                        double tolerance, std::vector<char>& keep) {
    // Lines short enough to be searched point by point need no bounds.
    std::optional<RunBounds> bounds;
    if (last - first > kDirectScanPoints) bounds.emplace(points, last + 1);
    const RunBounds* searched = bounds ? &*bounds : nullptr;
    std::vector<std::pair<std::size_t, std::size_t>> pending{{first, last}};
    RunBounds::Cover cover;
    while (!pending.empty()) {
        const auto [from, to] = pending.back();
        pending.pop_back();
        const Farthest farthest = farthestFromChord(points, searched, from, to, tolerance, cover);
        if (farthest.distance <= tolerance) continue;
        // A tie within rounding may not fall to the tolerance or below: every point split at is
        // one that the tolerance requires.
        const double least =
            std::max(farthest.distance - tieMargin(points[from], points[to], farthest.distance),
                     std::nextafter(tolerance, std::numeric_limits<double>::infinity()));
        const std::size_t index =
            splitNearestTheMiddle(points, searched, from, to, least, farthest.index, cover);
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
