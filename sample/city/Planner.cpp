/*
 * Turns what is drawn on the straight plan into the bent world and collects it in a City. ToWorld
 * shifts a point by a river meander and three waves, and the add and set methods send their shapes
 * through it, so points shared on the plan stay shared. Bounds are taken after bending, in world
 * coordinates. finish sorts the result and gives it away, so it comes last.
 */
#include "sample/city/Planner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zarvo::sample {
namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;

/// Lines get a point this often, to be bent by.
constexpr double kCurveStep = 70;
constexpr double kCurveTolerance = 0.15;

/// 0 at the origin, a half at `radius`, nearly 1 far beyond.
double remoteness(const Point& point, double radius) {
    const double squared = point.dot(point);
    return squared / (squared + radius * radius);
}

/// Swings the river from side to side. The banks turn with it, which keeps their corners square.
Point meander(const Point& point) {
    constexpr double kAmplitude = 520;
    constexpr double kWaveNumber = kFullTurn / 8600;
    constexpr double kReach = 2700;

    const double offset = point.y - Planner::kRiverAxis;
    // The swing fades with distance from the river axis: 520 on it, about 191 at 2700 from it. The
    // x part of the shift is zero on the axis and grows with the offset, which tilts a
    // cross-section to stay square to the swinging river.
    const double strength = kAmplitude * std::exp(-offset * offset / (kReach * kReach));
    const double phase = kWaveNumber * point.x + 3.9;
    return Point(-kWaveNumber * offset * std::cos(phase), std::sin(phase)) * strength;
}

Point wave(const Point& point, double length, double amplitude) {
    const Point phase = point * (kFullTurn / length);
    return Point(std::sin(phase.y + 0.4 * phase.x + 1), std::sin(phase.x - 0.3 * phase.y)) *
           amplitude;
}

Point bent(const Point& point) {
    // The longer and stronger a wave, the further out it reaches half its strength, so the centre
    // stays closest to the ruled plan.
    return point + meander(point) + wave(point, 3700, 95) * remoteness(point, 2200) +
           wave(point, 9000, 500) * remoteness(point, 11000) +
           wave(point, 31000, 2600) * remoteness(point, 20000);
}

Path eachToWorld(Path path) {
    std::ranges::transform(path, path.begin(), &Planner::ToWorld);
    return path;
}

Path lineToWorld(const Path& line) {
    // Bending moves existing points only, so a two-point road would stay straight if it were not
    // densified first.
    return simplified(eachToWorld(densified(line, kCurveStep)), kCurveTolerance);
}

Path ringToWorld(const Path& ring) {
    // The open country is seen from afar, and has a great length of edges.
    constexpr double kLongestFineRing = 6000;
    constexpr double kCoarseStep = 400;

    const Path line = closed(ring);
    const double step = lengthOf(line) < kLongestFineRing ? kCurveStep : kCoarseStep;
    Path world = eachToWorld(densified(line, step));
    // The ring was closed so that its last edge is densified too; the repeated first point is
    // dropped again here.
    world.pop_back();
    return world;
}

}  // namespace

Point Planner::ToWorld(const Point& onPlan) {
    // The meander shifts the origin as well. Subtracting that shift pins plan (0, 0) exactly to
    // City::kCenter.
    static const Point origin = bent({0, 0});
    return City::kCenter + (bent(onPlan) - origin);
}

Path Planner::makeBlob(const Point& center, const Point& radii, double roughness, int pointCount) {
    constexpr std::array kLobes{2, 3, 4, 5, 7, 11, 17};
    std::array<double, kLobes.size()> phases{};
    // This takes seven draws whatever the point count, so a finer ring leaves later random numbers
    // unchanged.
    std::ranges::generate(phases, [this] { return _random.between(0, kFullTurn); });

    Path ring;
    for (int i = 0; i < pointCount; ++i) {
        const double angle = kFullTurn * i / pointCount;
        double radius = 1;
        for (std::size_t n = 0; n < kLobes.size(); ++n) {
            const double lobes = kLobes[n];
            // More lobes weigh less: the divisor is 1.68 for 2 lobes and 32.13 for 17. Together
            // they change the radius by at most about 1.62 times the roughness, so 0.26 still
            // leaves more than half of it.
            radius += roughness * std::sin(lobes * angle + phases[n]) /
                      (0.7 * lobes + 0.07 * lobes * lobes);
        }
        ring.push_back(center +
                       Point(radii.x * std::cos(angle), radii.y * std::sin(angle)) * radius);
    }
    return ring;
}

void Planner::setCoast(const Path& ring) {
    _city.coast = ringToWorld(ring);
}

void Planner::setRailway(const Path& line) {
    _city.railway = lineToWorld(line);
}

void Planner::addRoad(RoadClass roadClass, Name name, const Path& line) {
    Road& road = _city.roads.emplace_back(Road{roadClass, std::move(name), lineToWorld(line)});
    road.bounds = Bounds::Of(road.line);
}

void Planner::addArea(AreaKind kind, const Path& ring) {
    Area& area = _city.areas.emplace_back(Area{kind, ringToWorld(ring)});
    area.bounds = Bounds::Of(area.ring);
}

void Planner::addBlock(Fabric fabric, const Path& lot) {
    // Only the corners are bent, with no points added between them, so a block keeps straight
    // sides.
    Block& block = _city.blocks.emplace_back(Block{fabric, eachToWorld(lot)});
    block.bounds = Bounds::Of(block.lot);
    block.seed = _random.next();
}

void Planner::addPlace(PlaceKind kind, Name name, const Point& position, int level) {
    _city.places.push_back({kind, std::move(name), ToWorld(position), level});
}

void Planner::addHill(const Point& summit, double radius, double height) {
    _city.hills.push_back({ToWorld(summit), radius, height});
}

City Planner::finish() {
    // Stable sorting keeps the order of addition within a kind or road class. The city is moved
    // out afterwards, so call this once.
    std::ranges::stable_sort(_city.areas, {}, &Area::kind);
    std::ranges::stable_sort(_city.roads, {}, &Road::roadClass);
    return std::move(_city);
}

}  // namespace zarvo::sample
