/*
 * Checks the ear cutting of polygons with holes, mainly by comparing areas. Polygon gathers rings
 * into the flat points and ring sizes that EarCut takes, outline first, and sums the area they
 * should cover while they are added. The triangles made from them then have to cover that same
 * area. Coordinates in the area tests are whole numbers, so the sums are exact in doubles and can
 * be compared without a tolerance. Other tests cover refused input, and tangles for which an empty
 * result is allowed or required.
 */
#include <cmath>
#include <numbers>
#include <random>
#include <string>

#include <gmock/gmock.h>

#include "tests/geometry/PackedGeometry.h"
#include "tests/support/LogCapture.h"
#include "zarvo/geometry/polygon/processing/Triangulator.h"

namespace zarvo::geometry::polygon::processing {
namespace {

using Ring = std::vector<Vector2f>;
using testing::Contains;
using testing::Not;

struct Polygon {
    Polygon(std::initializer_list<Ring> rings = {}) {
        for (const Ring& ring : rings) {
            add(ring);
        }
    }

    // Adds twice the signed area of the ring by the shoelace formula, where the last point wraps
    // round to the first. The sign depends only on the winding and is dropped, so rings may run
    // either way.
    void add(const Ring& ring) {
        double doubleArea = 0;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const Vector2f& next = ring[(i + 1) % ring.size()];
            doubleArea += double{ring[i].x} * next.y - double{next.x} * ring[i].y;
        }
        // The first ring counts as the outline and later ones as holes, which is why ringSizes is
        // read before this ring joins it. A 9 × 9 box adds 162 / 2 = 81, and a 3 × 3 hole then
        // adds 18 / −2 = −9, leaving 72.
        area += std::abs(doubleArea) / (ringSizes.empty() ? 2 : -2);
        points.insert(points.end(), ring.begin(), ring.end());
        ringSizes.push_back(static_cast<std::uint16_t>(ring.size()));
    }

    std::vector<std::uint16_t> triangulate() const {
        // Starts with stale indices, so a test that expects an empty result also shows that EarCut
        // clears what it was given.
        std::vector<std::uint16_t> indices{7, 7, 7};
        (void)TriangulatorT<float>::EarCut(indices, points, ringSizes);
        return indices;
    }

    double coveredArea() const {
        // at() throws on an index past the points instead of reading beyond them.
        return test::areaOfTriangles(triangulate(), [&](auto i) { return points.at(i); });
    }

    Ring points;
    std::vector<std::uint16_t> ringSizes;
    double area = 0;
};

Ring box(float left, float bottom, float right, float top) {
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

/// A jagged ring on whole coordinates, as tiles store them, wound either way.
Ring star(std::mt19937& random, Vector2f center, float minRadius, float maxRadius, int corners) {
    std::uniform_real_distribution<float> radius(minRadius, maxRadius);
    Ring ring;
    for (int i = 0; i < corners; ++i) {
        // The angles only rise, so the edges go once round the center whatever radii are drawn.
        const float angle = 2 * std::numbers::pi_v<float> * i / corners;
        const float r = radius(random);
        ring.push_back({std::round(center.x + r * std::cos(angle)),
                        std::round(center.y + r * std::sin(angle))});
    }
    if (random() % 2) std::ranges::reverse(ring);
    return ring;
}

TEST(Triangulator, GivesCounterClockwiseTrianglesForEitherWinding) {
    Ring square = box(0, 0, 1, 1);
    // The square is reversed after each pass, and the indices name points of the ring as it was
    // passed in, so looking them up in the reversed square is right.
    for (int winding = 0; winding < 2; ++winding, std::ranges::reverse(square)) {
        const auto indices = Polygon{square}.triangulate();
        ASSERT_EQ(indices.size(), 6u);
        for (int i : {0, 3}) {
            const Vector2f corner = square[indices[i]];
            EXPECT_GT((square[indices[i + 1]] - corner).cross(square[indices[i + 2]] - corner), 0);
        }
    }
}

// Points 0 and 4 are the same corner in both windings. Which copy is left out changes with the
// winding: 4 as written, 0 when reversed.
TEST(Triangulator, UsesOnlyOneCopyOfARepeatedClosingPoint) {
    Ring closed{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    EXPECT_THAT(Polygon{closed}.triangulate(), Not(Contains(4)));
    std::ranges::reverse(closed);
    EXPECT_THAT(Polygon{closed}.triangulate(), Not(Contains(0)));
}

TEST(Triangulator, CutsHolesOutAndKeepsAOnePointHoleAsACorner) {
    // Joining a hole to the outline repeats two points, so 8 points become 10, and 10 − 2 = 8
    // triangles.
    EXPECT_EQ((Polygon{box(0, 0, 9, 9), box(3, 3, 6, 6)}.triangulate().size()), 8u * 3);

    // The hole's only point has index 4, after the box's four. It has no area, so all 81 units
    // stay covered.
    const Polygon pierced{box(0, 0, 9, 9), {{4, 3}}};
    EXPECT_THAT(pierced.triangulate(), Contains(4));
    EXPECT_EQ(pierced.coveredArea(), 81);
}

TEST(Triangulator, GivesNothingWithoutArea) {
    for (const Polygon& polygon : {Polygon{}, Polygon{Ring{}}, Polygon{Ring{{1, 1}}},
                                   Polygon{Ring{{0, 0}, {1, 1}, {2, 2}}}}) {
        EXPECT_THAT(polygon.triangulate(), testing::IsEmpty());
    }
}

TEST(Triangulator, RefusesRingsPastThePointsOrPastSixteenBits) {
    // The ring sizes still add up to 8, but only 7 points are left.
    Polygon truncated{box(0, 0, 9, 9), box(3, 3, 6, 6)};
    truncated.points.pop_back();
    EXPECT_THROW(truncated.triangulate(), std::out_of_range);
    // Each size fits 16 bits on its own, but together they make 70,000 points, more than the
    // indices can name.
    EXPECT_THROW((Polygon{Ring(40000), Ring(30000)}.triangulate()), std::out_of_range);
}

TEST(Triangulator, CoversRandomPolygonsWithHolesExactly) {
    // The fixed seed repeats the same shapes on every run, so a failing trial can be found again
    // by its number.
    std::mt19937 random(1);
    for (int trial = 0; trial < 600; ++trial) {
        // From 12 points to well over the 80 at which ears are searched along the curve.
        Polygon polygon{star(random, {}, 1000, 1900, 12 + trial % 150)};
        for (int cell = 0; cell < 9; ++cell) {
            // Centers are 400 apart and holes reach at most 190, so holes never touch. The
            // farthest reaches 566 + 190 = 756 from the middle, inside an outline whose corners
            // are at least 1,000 away. Overlaps would make the expected area wrong.
            const Vector2f center(400 * (cell % 3 - 1), 400 * (cell / 3 - 1));
            if (random() % 3 == 0) polygon.add(star(random, center, 40, 190, 3 + random() % 9));
        }
        ASSERT_EQ(polygon.coveredArea(), polygon.area) << "trial " << trial;
    }
}

// Courtyards on a grid put bridges exactly along edges and through corners.
TEST(Triangulator, CoversPolygonsWithAlignedHolesExactly) {
    std::mt19937 random(2);
    for (int trial = 0; trial < 600; ++trial) {
        const int cells = 2 + trial % 6;
        // Each hole starts 1 or 2 into its cell of 4 and is 1 or 2 wide, so it ends at 4 at most,
        // while the next starts at 5 or later. The extra 1 on the box keeps the last holes off its
        // edge.
        Polygon polygon{box(0, 0, 4 * cells + 1, 4 * cells + 1)};
        for (int cell = 0; cell < cells * cells; ++cell) {
            const float x = 4 * (cell % cells) + 1 + random() % 2;
            const float y = 4 * (cell / cells) + 1 + random() % 2;
            if (random() % 3) polygon.add(box(x, y, x + 1 + random() % 2, y + 1 + random() % 2));
        }
        ASSERT_EQ(polygon.coveredArea(), polygon.area) << "trial " << trial;
    }
}

// Lakes with islands and forests with clearings are everyday content: their work grows with the
// number of holes times the points, and none of it may be cut short.
TEST(Triangulator, CoversAreasWithThousandsOfHolesWhole) {
    std::mt19937 random(5);
    Polygon lake{star(random, {2048, 2048}, 1900, 2000, 800)};
    // ringSizes includes the outline, so the loops stop at 1,001 rings, which is 1,000 islands.
    for (int y = 0; y < 40 && lake.ringSizes.size() <= 1000; ++y) {
        for (int x = 0; x < 40 && lake.ringSizes.size() <= 1000; ++x) {
            // Centers are 65 apart and islands reach about 26, so two take up 52 at most. Those
            // more than 1,250 from the middle are skipped, which keeps the rest well inside the
            // shore.
            const Vector2f center(2048 + 65 * (x - 19.5f), 2048 + 65 * (y - 19.5f));
            if ((center - Vector2f(2048, 2048)).length() > 1250) continue;
            lake.add(star(random, center, 8, 26, 6 + random() % 9));
        }
    }
    ASSERT_EQ(lake.ringSizes.size(), 1001u);

    Polygon clearings{box(0, 0, 4096, 4096)};
    for (int cell = 0; cell < 2000; ++cell) {
        // A clearing starts at most 19 into its column and is at most 59 wide, 78 of the 90 units,
        // so neighbours stay apart.
        const float x = 40 + 90 * (cell % 45) + random() % 20, y = 40 + 90 * (cell / 45);
        clearings.add(box(x, y, x + 30 + random() % 30, y + 40));
    }

    for (const Polygon* polygon : {&lake, &clearings}) {
        test::LogCapture log;
        EXPECT_EQ(polygon->coveredArea(), polygon->area);
        EXPECT_THAT(log.lines(), testing::IsEmpty());
    }
}

TEST(Triangulator, GivesATangleWholeTrianglesOfItsOwnPointsOrNone) {
    std::mt19937 random(3);
    // An extent of 8 leaves 17 × 17 = 289 places for 2,000 points, so many coincide. At 3e38, near
    // the largest float, the difference of two coordinates can overflow to infinity.
    for (const float extent : {8.0f, 30000.0f, 3e38f}) {
        std::uniform_int_distribution<int> cell(-1000, 1000);
        Polygon tangle;
        for (const int size : {2000, 300, 1, 2}) {
            Ring ring(size);
            for (Vector2f& point : ring) {
                point = {std::round(cell(random) * (extent / 1000)),
                         std::round(cell(random) * (extent / 1000))};
            }
            tangle.add(ring);
        }
        const auto indices = tangle.triangulate();
        // The covered area means nothing for rings that cross themselves, so only the form of the
        // result is checked; an empty one passes too.
        EXPECT_EQ(indices.size() % 3, 0u);
        EXPECT_THAT(indices, testing::Each(testing::Lt(tangle.points.size())));
    }
}

// Tiles come from the network, and a worker that triangulates holds the style set's lock. What
// takes more steps than a budget in proportion to the points is given up whole: part of an area
// would be drawn as though the rest were a hole. The guard's cost is measured by the triangulation
// benchmarks.
TEST(Triangulator, GivesUpOnALargeTangleWithNothing) {
    constexpr int kPoints = 16000;
    std::mt19937 random(4);
    std::uniform_int_distribution<int> cell(-1000, 1000);
    const auto tangle = [&](int size) {
        Ring ring(size);
        for (Vector2f& point : ring)
            point = {float(cell(random)), float(cell(random))};
        return ring;
    };
    Polygon knot{tangle(kPoints)};
    // The 100 holes of 20 points bring this one back to 16,000 points, the same as the knot.
    Polygon riddled{tangle(kPoints - 100 * 20)};
    for (int hole = 0; hole < 100; ++hole)
        riddled.add(tangle(20));
    // Corners of a circle taken 7,919 apart: every ear spans the circle and holds no corner, so
    // each test of one looks at thousands of corners, and it is never crossed out.
    Ring corners;
    for (int i = 0; i < 10000; ++i) {
        // 7,919 and 10,000 share no factor, so each of the 10,000 angles is taken exactly once.
        const double angle = 2 * std::numbers::pi * (i * 7919 % 10000) / 10000;
        corners.push_back(
            {std::round(1000 * float(std::cos(angle))), std::round(1000 * float(std::sin(angle)))});
    }
    Polygon star{corners};

    for (const Polygon* polygon : {&knot, &riddled, &star}) {
        test::LogCapture log;
        // The stale indices have to be gone after giving up, so that a caller who draws them draws
        // nothing.
        std::vector<std::uint16_t> indices{7, 7, 7};
        EXPECT_FALSE(TriangulatorT<float>::EarCut(indices, polygon->points, polygon->ringSizes));
        EXPECT_THAT(indices, testing::IsEmpty());
        EXPECT_THAT(log.lines(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace zarvo::geometry::polygon::processing
