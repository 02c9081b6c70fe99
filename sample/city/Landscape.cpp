/*
 * Draws the ground under the city in plan coordinates: coast, river, hills and railway, in that
 * order. Shapes are handed to the Planner, which bends and stores them. halfWidthAt serves the
 * water, the embankment paths and the hill test, so a change to the river's width moves them
 * together. Random shapes and invented names come from the Planner's running state, so adding,
 * removing or reordering a draw changes what follows it.
 */
#include "sample/city/Landscape.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "sample/city/Planner.h"

namespace zarvo::sample {
namespace {

constexpr Point kCoastRadii{44'000, 33'000};
constexpr double kRiverMouth = -56'000;
constexpr double kRiverSource = 31'000;
/// Half the length of the embankments in the city.
constexpr double kEmbankment = 5'600;

struct Island {
    double position;
    Point radii;
};
constexpr std::array kIslands{Island{-590, {330, 72}}, Island{2150, {520, 95}},
                              Island{-3150, {300, 60}}};

/// The river widens towards the sea, and round each island.
double halfWidthAt(double x) {
    // Falls from 1 at x = 4000 to 0 at the source, which closes the river to a point there. The
    // estuary term starts west of -12000 and grows with the square: at -28000 it adds 420 to the
    // 215.
    const double fromSource = std::clamp((kRiverSource - x) / 27'000, 0.0, 1.0);
    const double estuary = std::max((-x - 12'000) / 16'000, 0.0);
    double halfWidth = 215 * fromSource + 420 * estuary * estuary;
    for (const Island& island : kIslands) {
        const double away = (x - island.position) / (1.5 * island.radii.x);
        halfWidth += 0.7 * island.radii.y * std::exp(-away * away);
    }
    return halfWidth;
}

/// The north bank for `side` 1 and the south bank for -1, eastwards, `setback` from the water.
Path bankOf(double side, double from, double to, double setback = 0) {
    Path bank;
    for (double x = from; x < to; x += std::abs(x) < kEmbankment ? 35 : 160) {
        // The ripple depends on x and side alone, and the setback is added after it, so a path
        // with setback 26 follows the same shoreline as the water.
        const double ripple = 1 + 0.07 * std::sin(x / 260 + side) + 0.03 * std::sin(x / 97 * side);
        bank.emplace_back(x, Planner::kRiverAxis + side * (halfWidthAt(x) * ripple + setback));
    }
    return bank;
}

void layOutRiver(Planner& planner) {
    Path water = bankOf(-1, kRiverMouth, kRiverSource);
    const Path northBank = bankOf(1, kRiverMouth, kRiverSource);
    // South bank eastwards, then north bank reversed, makes one ring round the water; without the
    // reversal its sides would cross.
    water.insert(water.end(), northBank.rbegin(), northBank.rend());
    planner.addArea(AreaKind::Water, water);

    for (const double side : {-1.0, 1.0}) {
        planner.addRoad(RoadClass::Footpath, {}, bankOf(side, -kEmbankment, kEmbankment, 26));
    }
    for (const Island& island : kIslands) {
        const Point center{island.position, Planner::kRiverAxis};
        planner.addArea(AreaKind::Island, planner.makeBlob(center, island.radii, 0.12));
        planner.addRoad(RoadClass::Footpath, {},
                        closed(planner.makeBlob(center, island.radii * 0.62, 0.1)));
        planner.addPlace(PlaceKind::Park, planner.inventName() + Name{"섬", " Island", "島", "岛"},
                         center - Point(island.radii.x / 4, 0), 15);
    }

    const Name river{"가람강", "Garam River", "カラム川", "佳蓝江"};
    for (const auto& [x, level] : {std::pair{-9000, 12}, {4250, 13}, {-2200, 14}, {560, 15}}) {
        planner.addPlace(PlaceKind::Water, river, Point(x, Planner::kRiverAxis), level);
    }
}

void addWoodedHill(Planner& planner, const Point& summit, double radius, int level) {
    // One axis is multiplied and the other divided by this, which keeps the area about the same:
    // radius 1750 at 1.25 gives 2187.5 by 1400.
    const double stretch = planner.random().between(0.8, 1.25);
    planner.addArea(AreaKind::Forest,
                    planner.makeBlob(summit, {radius * stretch, radius / stretch}, 0.24, 120));
    planner.addHill(summit, radius, radius * planner.random().between(0.16, 0.24));
    planner.addPlace(PlaceKind::Peak, planner.inventName() + Name{"산", "san", "山", "山"}, summit,
                     level);
}

bool isFreeForAHill(const Point& summit, double radius) {
    const double fromMiddle = Point(summit.x / kCoastRadii.x, summit.y / kCoastRadii.y).length();
    // The margin is measured against the shorter coast radius, so it suffices in both directions:
    // radius 3200 takes about 0.145 and leaves summits below 0.695.
    const bool isInland = fromMiddle + 1.5 * radius / kCoastRadii.y < 0.84;
    const bool isOutOfTown = summit.length() > 7000 + radius;
    const double fromRiver = std::abs(summit.y - Planner::kRiverAxis) - halfWidthAt(summit.x);
    return isInland && isOutOfTown && fromRiver > 1.5 * radius;
}

void layOutHills(Planner& planner) {
    // These five stand closer to the centre than isFreeForAHill allows, so they are placed without
    // asking it.
    addWoodedHill(planner, {50, 3500}, 1750, 12);
    addWoodedHill(planner, {-1100, -3900}, 1250, 13);
    addWoodedHill(planner, {5300, 4300}, 1900, 12);
    addWoodedHill(planner, {-5800, 4100}, 1700, 13);
    addWoodedHill(planner, {4300, -4700}, 1700, 12);

    constexpr double kSpacing = 4600;
    Random& random = planner.random();
    for (double y = -kCoastRadii.y; y < kCoastRadii.y; y += kSpacing) {
        for (double x = -kCoastRadii.x; x < kCoastRadii.x; x += kSpacing) {
            // Braces evaluate left to right, so x is drawn before y whatever the compiler. The
            // three draws come before the test, so a rejected cell uses them up too.
            const Point summit{x + random.between(0, kSpacing), y + random.between(0, kSpacing)};
            const double radius = random.between(900, 3200);
            if (isFreeForAHill(summit, radius)) {
                addWoodedHill(planner, summit, radius, radius > 2700 ? 12 : 13);
            }
        }
    }
}

/// The line comes down from the north-west, passes behind the centre and leaves over the river.
Point railwayAt(double x) {
    // A gentle slope, less a smooth drop of 5200 centred on x = 4300, plus a climb of about 0.35
    // per unit west of -5000. At x = 0 this gives about 767, and at 4300 about -1939, already
    // south of the river axis.
    return {x, 790 - 0.03 * x - 5200 / (1 + std::exp(-(x - 4300) / 800)) +
                   0.35 * std::log1p(std::exp(-(x + 5000) / 900)) * 900};
}

void layOutRailway(Planner& planner) {
    constexpr double kHalfLength = 24'000;
    Path track;
    // 24'000 is a multiple of 40, so both ends get a point and the outermost stations sit on the
    // ends of the track.
    for (double x = -kHalfLength; x <= kHalfLength; x += 40) {
        track.push_back(railwayAt(x));
    }
    planner.setRailway(track);

    const Name station{"역", " Station", "駅", "站"};
    planner.addPlace(PlaceKind::Station, Name{"누리", "Nuri", "ヌリ", "努里"} + station,
                     railwayAt(-160), 14);
    for (const double x : {-kHalfLength, -4200.0, -2300.0, 1650.0, 3100.0, 4450.0, kHalfLength}) {
        planner.addPlace(PlaceKind::Station, planner.inventName() + station, railwayAt(x), 14);
    }
}

}  // namespace

void layOutLandscape(Planner& planner) {
    planner.setCoast(planner.makeBlob({0, 0}, kCoastRadii, 0.09, 720));
    layOutRiver(planner);
    layOutHills(planner);
    layOutRailway(planner);
}

}  // namespace zarvo::sample
