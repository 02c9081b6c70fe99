/*
 * Makes the one shared city and answers questions about parts of it. The landscape is laid out
 * before the streets, on the same planner, and the finished city is kept for the life of the
 * process. Roads are looked up in it, while buildings are built again from their blocks on each
 * query and left out where the railway passes.
 */
#include "sample/city/City.h"

#include <algorithm>
#include <cmath>

#include "sample/city/Buildings.h"
#include "sample/city/Landscape.h"
#include "sample/city/Planner.h"
#include "sample/city/Streets.h"

namespace zarvo::sample {
namespace {

constexpr double kRailwayClearance = 14;

City makeCity() {
    Planner planner;
    layOutLandscape(planner);
    layOutStreets(planner);
    return planner.finish();
}

bool isInTheWay(const Building& building, const Path& track) {
    // Corners alone could miss a track that crosses a long wall. A 60 m wall gets a point every 12
    // m, so one lies within 6 m of the crossing.
    return std::ranges::any_of(
        densified(closed(building.outline), kRailwayClearance),
        [&](const Point& point) { return distanceToLine(point, track) < kRailwayClearance; });
}

/// Spurs and valleys, between 0.5 and 1.
double ruggedness(const Point& at) {
    const double spurs = std::sin(at.x / 310 + 1.7 * std::sin(at.y / 430));
    const double gullies = std::sin(at.y / 190 + 1.3 * std::sin(at.x / 270));
    return 0.75 + 0.17 * spurs + 0.08 * gullies;
}

}  // namespace

double widthOf(RoadClass roadClass) {
    switch (roadClass) {
        case RoadClass::Footpath: return 3;
        case RoadClass::Local: return 8;
        case RoadClass::Secondary: return 15;
        case RoadClass::Primary: return 22;
        case RoadClass::Motorway: break;
    }
    return 26;
}

const City& City::Get() {
    // C++ initialises a local static once, even when several threads arrive together.
    static const City city = makeCity();
    return city;
}

// The pointers lead into `roads` and keep its order.
std::vector<const Road*> City::roadsIn(const Bounds& bounds) const {
    std::vector<const Road*> found;
    for (const Road& road : roads) {
        if (road.bounds.intersects(bounds)) found.push_back(&road);
    }
    return found;
}

std::vector<Building> City::buildingsIn(const Bounds& bounds) const {
    std::vector<Building> found;
    for (const Block& block : blocks) {
        if (!block.bounds.intersects(bounds)) continue;

        // Track farther off than the clearance cannot affect this block, so most of the line is
        // never measured.
        const auto tracks = clipLine(railway, block.bounds.grownBy(kRailwayClearance));
        const Building* podium = nullptr;
        auto buildings = buildOn(block);
        for (const Building& building : buildings) {
            // A tower shares the verdict on its podium, so it is not left floating when the podium
            // goes. This relies on a block's first building starting at 0.
            if (building.bottom == 0) podium = &building;
            const auto crosses = [&](const LinePiece& track) {
                return isInTheWay(*podium, track.points);
            };
            if (Bounds::Of(building.outline).intersects(bounds) &&
                std::ranges::none_of(tracks, crosses)) {
                found.push_back(building);
            }
        }
    }
    return found;
}

double City::elevationAt(const Point& position) const {
    double elevation = 0;
    for (const Hill& hill : hills) {
        const Point offset = (position - hill.summit) / hill.radius;
        // Falls from 1 at the summit to 0 at the foot. Halfway out it is 0.75, which leaves 0.75 *
        // 0.75 = 56% of the height; squaring makes the slope level out at the foot. Overlapping
        // hills add up.
        const double nearness = 1 - offset.dot(offset);
        if (nearness > 0) elevation += hill.height * nearness * nearness;
    }
    return elevation > 0 ? elevation * ruggedness(position - kCenter) : 0;
}

}  // namespace zarvo::sample
