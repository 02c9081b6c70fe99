/*
 * Lays the road grid, then fills its cells. kAvenues and kStreets hold the grid lines, and kZones
 * has one letter for each cell between them, so the three tables depend on each other by index.
 * Lines with a reach run straight through the country to a town at either end; others are drawn
 * only where they border a zoned cell or cross the river. Boulevards cut some cells diagonally,
 * and parcelsAt splits the same cells so that blocks keep clear of them. Each cell is then named
 * and handed to layOutQuarter.
 */
#include "sample/city/Streets.h"

#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>

#include "sample/city/Planner.h"
#include "sample/city/Quarter.h"

namespace zarvo::sample {
namespace {

using enum RoadClass;

/// A main road that runs across the whole plan.
struct GridLine {
    // The x of an avenue, or the y of a cross street.
    double position = 0;
    RoadClass roadClass = Secondary;
    /// How far it goes on into the country, either way from the centre.
    double reach = 0;
    bool hasBridge = false;
};

/// From west to east.
constexpr auto kAvenues = std::to_array<GridLine>({
    {-6400},
    {-5500},
    {-4600},
    {-3700, Motorway, 25'000, true},
    {-2800},
    {-1950, Primary, 17'000, true},
    {-1200, Secondary, 0, true},
    {-520},
    {0, Primary, 0, true},
    {620},
    {1300, Secondary, 0, true},
    {2100, Primary, 19'000, true},
    {2950},
    {3800, Secondary, 0, true},
    {4700},
    {5600, Primary, 0, true},
    {6500},
});

/// From north to south.
constexpr auto kStreets = std::to_array<GridLine>({
    {4200},
    {3350},
    {2550},
    {1800, Primary, 21'000},
    {1100},
    {480},
    {0, Primary},
    {-340},
    {-1130, Motorway, 0},
    {-1750},
    {-2450, Primary, 16'000},
    {-3200},
    {-4000},
    {-4800},
});

/// What lies between the grid lines, by the letters of `Zone`.
constexpr std::array<std::string_view, kStreets.size() - 1> kZones{
    "....RR....RA....",  //
    "...RRAR..RRAR...",  //
    "..IRRUR..ORRAR..",  //
    ".IIRPOOOOOPRRAR.",  //
    "IIARROODDDORARRR",  //
    "IIRAROOPDDOOURA.",  //
    ".IARAOOODOOAARR.",  //
    ".~~~~~~~~~~~~~~.",  //
    "..IAARADDDAAPRA.",  //
    "..RRAUROODRARRR.",  //
    "...RRP..ORRAR...",  //
    "....RA..RAR.....",  //
    "........RR......",  //
};
// There is one column fewer than avenues, as cells lie between them. The strings in kZones must
// have this length, since they are indexed without a check.
constexpr int kColumnCount = kAvenues.size() - 1;
constexpr int kRowCount = kZones.size();
// This must match the row of tildes in kZones. It lies between the streets at -340 and -1130,
// whose middle is -735, the river axis; a street added further north would shift the index.
constexpr int kRiverRow = 7;
constexpr char kCountry = '.';
constexpr char kRiverside = '~';

/// A road from corner to corner of `length` quarters, which starts in the southernmost one.
struct Boulevard {
    int column = 0;
    int row = 0;
    /// 1 if it leads north-east, -1 if north-west.
    int heading = 1;
    int length = 0;
    RoadClass roadClass = Secondary;
};
constexpr auto kBoulevards = std::to_array<Boulevard>({
    {8, 5, 1, 2, Secondary},
    {11, 2, 1, 2, Secondary},
    {6, 4, -1, 2, Secondary},
    {10, 10, -1, 3, Secondary},
    {3, 10, 1, 2, Secondary},
});

// Cells outside the table count as country, so a caller may ask for both neighbours of an
// outermost line. The cast relies on the letters being the values of Zone.
std::optional<Zone> zoneAt(int column, int row) {
    if (column < 0 || column >= kColumnCount || row < 0 || row >= kRowCount) return std::nullopt;
    const char letter = kZones[row][column];
    if (letter == kCountry || letter == kRiverside) return std::nullopt;
    return static_cast<Zone>(letter);
}

Point crossing(int avenue, int street) {
    return {kAvenues[avenue].position, kStreets[street].position};
}

Name nameRoad(Planner& planner, RoadClass roadClass) {
    const Name stem = planner.inventName();
    if (roadClass == Motorway)
        return stem + Name{"고속도로", " Expressway", "高速道路", "高速公路"};
    if (roadClass == Primary) return stem + Name{"대로", "-daero", "大路", "大路"};
    return stem + Name{"로", "-ro", "路", "路"};
}

/// Lays a road along those of a line's `count` stretches that are needed.
void addGridRoad(Planner& planner, const GridLine& line, int count, auto pointAt, auto isNeeded) {
    // Named once before the loop, so stretches separated by a gap are still one road.
    const Name name = nameRoad(planner, line.roadClass);
    for (int first = 0; first < count; ++first) {
        if (!isNeeded(first)) continue;
        int last = first;
        while (last < count && isNeeded(last))
            ++last;
        planner.addRoad(line.roadClass, name, {pointAt(first), pointAt(last)});
        // If stretches 1, 2, 3 and 6 are needed, the first run goes from point 1 to point 4. The
        // loop then steps on to 5, because 4 is known not to be needed, and the second run goes
        // from 6 to 7. Points go up to `count`, one more than the stretches.
        first = last;
    }
}

/// A small town on either side of the road that ends in it.
void addTown(Planner& planner, const Point& center, const Point& heading) {
    constexpr int kCorners = 7;
    Random& random = planner.random();
    const double radius = random.between(520, 820);
    Path edge;
    for (int i = 0; i < kCorners; ++i) {
        // Each corner strays by at most a quarter of its 1/7 turn, so corners keep their order and
        // lie at most 1.5/7 of a turn apart. Being on a circle, they form a convex ring, as a
        // Parcel requires.
        const double turn = (i + random.between(-0.25, 0.25)) / kCorners;
        edge.push_back(center + direction(2 * std::numbers::pi * turn) * radius);
    }
    const Name name = planner.inventName();
    planner.addPlace(PlaceKind::Town, name + Name{"읍", "", "邑", "邑"}, center, 10);
    planner.addRoad(Secondary, name + Name{"순환로", " Ring Road", "環状路", "环路"}, closed(edge));
    planner.addArea(AreaKind::Housing, edge);

    const Parcel whole{edge, inset(edge, setbackOf(Secondary))};
    const HalfPlane left{center, turnedLeft(heading)};
    planner.addRoad(Secondary, nameRoad(planner, Secondary), chordOf(edge, left));
    for (const HalfPlane& side : {left, left.opposite()}) {
        // Set back for a motorway although the street drawn here is secondary, because the trunk
        // road that ends at the centre can be a motorway.
        layOutQuarter(planner, Zone::Residential, name, whole.part(side, Motorway));
    }
}

void addTrunkRoad(Planner& planner, const GridLine& line, const Point& middle,
                  const Point& heading) {
    const Point reach = heading * line.reach;
    planner.addRoad(line.roadClass, nameRoad(planner, line.roadClass),
                    {middle - reach, middle + reach});
    addTown(planner, middle - reach, heading);
    addTown(planner, middle + reach, heading);
}

void layOutAvenues(Planner& planner) {
    for (int column = 0; const GridLine& line : kAvenues) {
        if (line.reach > 0) {
            // Trunk roads ignore the zones and hasBridge: they run in one piece and cross the
            // river regardless.
            addTrunkRoad(planner, line, {line.position, 0}, {0, 1});
        } else {
            addGridRoad(
                planner, line, kRowCount, [&](int row) { return crossing(column, row); },
                [&](int row) {
                    // The river row has no zones, so the flag alone decides. With a bridge the
                    // stretches on both banks join into one run; without it the road breaks into a
                    // northern and a southern part.
                    if (row == kRiverRow) return line.hasBridge;
                    return zoneAt(column - 1, row) || zoneAt(column, row);
                });
        }
        ++column;
    }
}

void layOutCrossStreets(Planner& planner) {
    constexpr double kRiversideReach = 34'000;
    for (int row = 0; const GridLine& line : kStreets) {
        if (line.reach > 0) {
            addTrunkRoad(planner, line, {0, line.position}, {1, 0});
        } else if (line.roadClass == Motorway) {
            // Downstream it gives way to the estuary and joins the southern trunk road.
            Path route{{kRiversideReach, line.position}};
            for (double share = 0; share <= 1; share += 1.0 / 32) {
                // The easing is level at both ends, so the road leaves its straight part and
                // arrives without a kink. Halfway it is at x = -10000 and y = -1790, midway
                // between -1130 and -2450. The street two rows on is the trunk road it joins,
                // which reaches west to -16000.
                const double eased = share * share * (3 - 2 * share);
                route.emplace_back(-7000 - 6000 * share,
                                   std::lerp(line.position, kStreets[row + 2].position, eased));
            }
            planner.addRoad(Motorway, nameRoad(planner, Motorway), route);
            // Only the eastern end gets a town; the western one runs into the trunk road.
            addTown(planner, route.front(), {1, 0});
        } else {
            // A street borders the row above it to the north and its own row to the south; either
            // one being zoned is enough.
            addGridRoad(
                planner, line, kColumnCount, [&](int column) { return crossing(column, row); },
                [&](int column) { return zoneAt(column, row - 1) || zoneAt(column, row); });
        }
        ++row;
    }
}

/// The corner at which a boulevard enters its `step`-th quarter.
Point cornerOf(const Boulevard& road, int step) {
    // Rows count southwards, so each step lowers the row. The boulevard {6, 4, -1, 2} starts at
    // the south-east corner of its first cell, (-520, 480), and passes (-1200, 1100) on its way to
    // (-1950, 1800).
    return crossing(road.column + (road.heading < 0) + road.heading * step, road.row + 1 - step);
}

void layOutBoulevards(Planner& planner) {
    for (const Boulevard& road : kBoulevards) {
        Path line;
        // The end is included, as `length` quarters have one corner more.
        for (int step = 0; step <= road.length; ++step) {
            line.push_back(cornerOf(road, step));
        }
        planner.addRoad(road.roadClass, nameRoad(planner, road.roadClass), line);
    }
}

/// The whole cell, or its halves if a boulevard runs through it.
std::vector<Parcel> parcelsAt(int column, int row) {
    const Bounds cell{crossing(column, row + 1), crossing(column + 1, row)};
    const Point southWest{setbackOf(kAvenues[column].roadClass),
                          setbackOf(kStreets[row + 1].roadClass)};
    const Point northEast{setbackOf(kAvenues[column + 1].roadClass),
                          setbackOf(kStreets[row].roadClass)};
    // Each side of the lot gives way by the setback of its own road, so the four margins can
    // differ.
    const Parcel whole{cell.ring(), Bounds{cell.min + southWest, cell.max - northEast}.ring()};

    for (const Boulevard& road : kBoulevards) {
        // This undoes the walk of cornerOf: a boulevard climbs one row per step, so the row tells
        // the step, and the column must then match. The first boulevard that fits decides, so a
        // cell can be split by one at most.
        const int step = road.row - row;
        if (step < 0 || step >= road.length || column != road.column + road.heading * step)
            continue;
        const auto side = HalfPlane::LeftOf(cornerOf(road, step), cornerOf(road, step + 1));
        return {whole.part(side, road.roadClass), whole.part(side.opposite(), road.roadClass)};
    }
    return {whole};
}

void layOutCell(Planner& planner, int column, int row) {
    const Path ring = Bounds{crossing(column, row + 1), crossing(column + 1, row)}.ring();
    // Riverside cells become green but get no name or streets, because zoneAt reports no zone for
    // them.
    if (kZones[row][column] == kRiverside) planner.addArea(AreaKind::Park, ring);
    const auto zone = zoneAt(column, row);
    if (!zone) return;

    const Name name = planner.inventName();
    planner.addArea(groundOf(*zone), ring);
    // This picks every fourth column, moved by two from one row to the next: in row 6 column 9
    // gives 21 and is prominent, column 8 gives 20 and is not.
    nameQuarter(planner, *zone, name, centerOf(ring), /*isProminent=*/(column + 2 * row) % 4 == 1);
    for (const Parcel& parcel : parcelsAt(column, row)) {
        layOutQuarter(planner, *zone, name, parcel);
    }
}

}  // namespace

void layOutStreets(Planner& planner) {
    planner.addPlace(PlaceKind::City, {"누리시", "Nuri", "ヌリ市", "努里市"}, {0, 250}, 6);
    layOutAvenues(planner);
    layOutCrossStreets(planner);
    layOutBoulevards(planner);
    // The ring road lies well outside the grid, whose avenues end at 6500. The name comes from the
    // name counter and the shape from the random numbers, so the order in which the arguments are
    // evaluated does not matter.
    planner.addRoad(Secondary, nameRoad(planner, Secondary),
                    closed(planner.makeBlob({0, 0}, {13'500, 11'000}, 0.1, 480)));
    for (int row = 0; row < kRowCount; ++row) {
        for (int column = 0; column < kColumnCount; ++column) {
            layOutCell(planner, column, row);
        }
    }
}

}  // namespace zarvo::sample
