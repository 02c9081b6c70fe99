/*
 * Turns the city into encoded vector tiles for one tile frame: a base map, a set of building
 * blocks and a traffic layer. For the base map and the traffic, shapes go through `Cutter`, which
 * simplifies them, clips them to the tile and converts them to tile coordinates. Buildings skip
 * that step and are handed over whole. The results are gathered in one list per category, and
 * `XgmEncoder` writes those lists out in the order in which they are added. Neighbouring tiles are
 * made separately, so whatever crosses an edge has to be worked out from the whole shape and not
 * from the part inside the tile.
 */
#include "sample/map/VectorTiles.h"

#include <algorithm>
#include <cmath>

#include "sample/city/Random.h"
#include "sample/map/Legend.h"
#include "sample/tile/XgmEncoder.h"

namespace zarvo::sample {
namespace {

using enum RoadClass;

/// In a style's pixels.
constexpr double kTolerance = 0.2;
// In square pixels of the style, so an area smaller than a 4 by 4 pixel square is left out.
constexpr double kSmallestArea = 16;

/// Fills reach this many units into the next tile, so that no crack opens between the two.
constexpr double kOverlap = 4;

// Hard gives a polygon no outline runs at all, while Outlined gives it runs along its real
// boundary but not along the tile's cut.
enum class Edge { Hard, Outlined };
enum class CutEnds { Capped, Open };

/// The stretches of a closed ring that are not the cut along the tile's edge.
std::vector<OutlineRun> uncutRunsOf(const TilePath& ring) {
    // Clipping leaves cut edges exactly parallel to an axis and `kOverlap` units outside the tile.
    // Equal coordinates alone are not enough, because a straight wall inside the tile has them
    // too.
    const auto isAlongCut = [](float from, float to) {
        return from == to && std::abs(from) >= TileFrame::kHalfSide + kOverlap;
    };
    // A run holds the index of its first point and a number of points, not of edges. In a ring of
    // five points whose second edge is the cut, the runs are {0, 2} and {2, 3}.
    std::vector<OutlineRun> runs;
    bool goesOn = false;
    // The ring is closed, so its last point repeats the first and there is one edge fewer than
    // points. A stretch that passes through the ring's start comes out as two runs.
    for (std::uint16_t i = 0; i + 1U < ring.size(); ++i) {
        const bool isCut =
            isAlongCut(ring[i].x, ring[i + 1].x) || isAlongCut(ring[i].y, ring[i + 1].y);
        // A new run starts with one point, and each uncut edge then adds its far end.
        if (!isCut && !goesOn) runs.push_back({i, 1});
        if (!isCut) ++runs.back().count;
        goesOn = !isCut;
    }
    return runs;
}

/// Generalises shapes for a tile and cuts them to it.
class Cutter {
public:
    // Keeps a reference to the frame, which must therefore outlive the cutter.
    explicit Cutter(const TileFrame& frame)
        : _frame(frame), _fillBounds(frame.bounds().grownBy(kOverlap * frame.unit())) {}

    [[nodiscard]] const Bounds& fillBounds() const { return _fillBounds; }

    void addRing(std::vector<XgmPolygon>& out, std::uint16_t style, const Path& ring,
                 Edge edge) const {
        // The ring is closed before it is simplified, so that its last edge takes part, and closed
        // again after the clipping for `uncutRunsOf`, which expects the first point repeated at
        // the end.
        const Path inside = clipRing(_generalised(closed(ring)), _fillBounds);
        if (inside.empty()) return;
        TilePath local = _frame.toTile(closed(inside));
        // A closed triangle has four points, so three or fewer enclose nothing.
        if (local.size() <= 3) return;

        // The runs are read from `local` before it is moved into the polygon below.
        auto runs = edge == Edge::Outlined ? uncutRunsOf(local) : std::vector<OutlineRun>{};
        out.push_back(
            {.style = style, .rings = {std::move(local)}, .outlineRuns = std::move(runs)});
    }

    /// A cap hides the joint with the next tile, but spoils a line that has dashes or a casing.
    void addLine(std::vector<XgmPolyline>& out, std::uint16_t style, const Path& line,
                 CutEnds ends = CutEnds::Capped) const {
        // Lines are cut at the tile's exact bounds, without the overlap that fills get. A line
        // that leaves the tile and comes back gives several pieces.
        for (const LinePiece& piece : clipLine(_generalised(line), _frame.bounds())) {
            TilePath local = _frame.toTile(piece.points);
            if (local.size() < 2) continue;
            const bool isCapped = ends == CutEnds::Capped;
            // With open ends, an end counts as real only if the piece's end point equals that of
            // the line passed in. The start distance tells how far along the line the piece
            // begins, so that a pattern can carry on across the cut.
            out.push_back({.style = style,
                           .points = std::move(local),
                           .startsHere = isCapped || piece.points.front() == line.front(),
                           .endsHere = isCapped || piece.points.back() == line.back(),
                           .startDistance = piece.startDistance});
        }
    }

private:
    [[nodiscard]] Path _generalised(const Path& line) const {
        return simplified(line, kTolerance * _frame.pixel());
    }

    const TileFrame& _frame;
    Bounds _fillBounds;
};

// The ground is a single square of land if the tile lies wholly inside the coast, else a square of
// sea followed by the land.
std::vector<XgmPolygon> groundOf(const City& city, const Cutter& cutter) {
    const Path square = cutter.fillBounds().ring();
    const Path land = clipRing(city.coast, cutter.fillBounds());
    // The small allowance absorbs rounding in the clipped area, which might otherwise fall just
    // short of the square's.
    const bool isInland = areaOf(land) > areaOf(square) * (1 - 1e-6);

    std::vector<XgmPolygon> ground;
    cutter.addRing(ground, styleOf(isInland ? Ground::Land : Ground::Sea), square, Edge::Hard);
    if (!isInland && areaOf(land) > 1) {
        cutter.addRing(ground, styleOf(Ground::Land), city.coast, Edge::Outlined);
    }
    return ground;
}

std::vector<XgmPolygon> landCoverOf(const City& city, const TileFrame& frame,
                                    const Cutter& cutter) {
    std::vector<XgmPolygon> cover;
    for (const Area& area : city.areas) {
        if (!area.bounds.intersects(cutter.fillBounds())) continue;
        // Converts the limit from pixels to the city's units. If a pixel spans 2 units, areas
        // under 16 * 2 * 2 = 64 square units are dropped.
        if (areaOf(area.ring) < kSmallestArea * frame.pixel() * frame.pixel()) continue;
        // Roads cover the edges of built-up land.
        const bool isBuiltUp = AreaKind::Housing <= area.kind && area.kind <= AreaKind::Campus;
        // The range test for built-up land depends on the order of the enumerators in `AreaKind`.
        // A kind inserted between Housing and Campus loses its outline too.
        cutter.addRing(cover, styleOf(area.kind), area.ring,
                       isBuiltUp ? Edge::Hard : Edge::Outlined);
    }
    return cover;
}

std::vector<TilePath> ringsOf(const Building& building, const TileFrame& frame) {
    // The outline comes first, and the courtyard follows as a second ring if there is one.
    std::vector<TilePath> rings{frame.toTile(building.outline)};
    if (!building.courtyard.empty()) rings.push_back(frame.toTile(building.courtyard));
    return rings;
}

/// Uncut, so only at the levels at which a building is no more than a few tiles wide.
std::vector<Building> buildingsOf(const City& city, const TileFrame& frame) {
    constexpr int kLastLevel = 19;
    if (frame.level() < kFirstBuildingLevel || frame.level() > kLastLevel) return {};
    return city.buildingsIn(frame.bounds());
}

std::vector<XgmPolygon> footprintsOf(const City& city, const TileFrame& frame) {
    std::vector<XgmPolygon> footprints;
    for (const Building& building : buildingsOf(city, frame)) {
        // Parts that begin above the ground have no footprint on the flat map, but
        // `makeBuildingTile` keeps them.
        if (building.bottom > 0) continue;
        footprints.push_back({.style = styleOf(building.fabric),
                              .rings = ringsOf(building, frame),
                              .outlined = frame.level() > kFirstBuildingLevel});
    }
    return footprints;
}

std::vector<const Road*> roadsOf(const City& city, const TileFrame& frame) {
    // At their first level, only the local streets that lead somewhere are drawn.
    constexpr double kShortestThroughStreet = 330;

    auto roads = city.roadsIn(frame.bounds());
    // A Local road 200 long is dropped at its class's first level and appears from the next one
    // on.
    std::erase_if(roads, [&](const Road* road) {
        const int first = firstLevelOf(road->roadClass);
        return frame.level() < first || (frame.level() == first && road->roadClass == Local &&
                                         lengthOf(road->line) < kShortestThroughStreet);
    });
    return roads;
}

int firstNamedLevelOf(RoadClass roadClass) {
    if (roadClass == Local) return 17;
    return roadClass == Secondary ? 15 : 14;
}

/// Names stand at even steps along the whole road, and each is in the tile that holds its middle.
void addNames(std::vector<XgmLabel>& out, const Road& road, const TileFrame& frame) {
    // Spacing and room are in pixels, so names keep their density on screen at each level.
    constexpr double kSpacing = 900;
    constexpr double kRoom = 260;

    const double length = lengthOf(road.line);
    const double room = kRoom * frame.pixel();
    if (length < room) return;
    // Rounds the number of names to a whole one, at least one, and spreads them evenly. With a
    // pixel of 1, a road of 2000 gets round(2.22) = 2 names, a step of 1000 and middles at 500 and
    // 1500.
    const double step = length / std::max(std::round(length / (kSpacing * frame.pixel())), 1.0);

    // The road's own line is clipped here, not a simplified one, so that neighbouring tiles
    // measure the same distances and agree on where each name stands.
    for (const LinePiece& piece : clipLine(road.line, frame.bounds())) {
        const double end = piece.startDistance + lengthOf(piece.points);
        // Starts at the first middle not before the piece. With a step of 1000, a piece from 700
        // to 1600 starts at n = ceil(0.2) = 1, takes the middle 1500 and stops before 2500. A
        // middle right at the start is taken and one right at the end is not, so two pieces that
        // meet there do not both carry the name.
        for (double n = std::ceil(piece.startDistance / step - 0.5); (n + 0.5) * step < end; ++n) {
            const double middle = (n + 0.5) * step;
            // The text's path is cut from the whole road, so it may run past the tile's edge.
            out.push_back({.style = styleOf(road.roadClass),
                           .score = styleOf(road.roadClass),
                           .lines = {{road.name.korean}},
                           .points = frame.toTile(
                               stretchOf(road.line, middle - room / 2, middle + room / 2))});
        }
    }
}

void addRoads(XgmEncoder& tile, const City& city, const TileFrame& frame, const Cutter& cutter) {
    std::vector<XgmPolyline> casings, streets, mainRoads, viaducts;
    std::vector<XgmLabel> names;

    // The railway's bed goes in before its dashes, and both before the motorways that share the
    // list.
    if (frame.level() >= kFirstRailwayLevel) {
        cutter.addLine(viaducts, styleOf(Railway::Bed), city.railway, CutEnds::Open);
        cutter.addLine(viaducts, styleOf(Railway::Dashes), city.railway, CutEnds::Open);
    }
    for (const Road* road : roadsOf(city, frame)) {
        const RoadClass roadClass = road->roadClass;
        const std::uint16_t style = styleOf(roadClass);
        if (roadClass == Motorway) {
            cutter.addLine(viaducts, style, road->line, CutEnds::Open);
        } else {
            // Each road but a motorway gets a casing. A footpath has nothing else, while the
            // others are added again as a street or a main road.
            cutter.addLine(casings, style, road->line);
            if (roadClass != Footpath)
                cutter.addLine(roadClass == Primary ? mainRoads : streets, style, road->line);
        }
        if (!road->name.empty() && frame.level() >= firstNamedLevelOf(roadClass)) {
            addNames(names, *road, frame);
        }
    }

    if (!casings.empty()) tile.addPolylines(category::kCasings, casings);
    if (!streets.empty()) tile.addPolylines(category::kStreets, streets);
    if (!mainRoads.empty()) tile.addPolylines(category::kMainRoads, mainRoads);
    if (!viaducts.empty()) tile.addPolylines(category::kViaducts, viaducts);
    if (!names.empty()) tile.addLabels(category::kRoadNames, names, {.idType = "road"});
}

/// The nearer the centre, the likelier a queue.
Traffic flowAt(const Point& position, Random& random) {
    // The centre adds 0.45 to the roll and a place 2000 away adds 0.225. A roll above 0.65 is thus
    // a jam at the centre, but it takes more than 0.875 at 2000, and far out a jam is out of
    // reach.
    const double load = random.between(0, 1) + 0.45 / (1 + position.distance(City::kCenter) / 2000);
    if (load > 1.1) return Traffic::Jammed;
    return load > 0.85 ? Traffic::Slow : Traffic::Free;
}

}  // namespace

Bytes makeBaseTile(const City& city, const TileFrame& frame) {
    const Cutter cutter(frame);
    XgmEncoder tile(XgmKind::Vector);
    tile.addPolygons(category::kGround, groundOf(city, cutter));
    if (const auto cover = landCoverOf(city, frame, cutter); !cover.empty()) {
        tile.addPolygons(category::kLandCover, cover);
    }
    if (const auto footprints = footprintsOf(city, frame); !footprints.empty()) {
        tile.addPolygons(category::kFootprints, footprints);
    }
    addRoads(tile, city, frame, cutter);
    return tile.finish();
}

Bytes makeBuildingTile(const City& city, const TileFrame& frame) {
    std::vector<XgmFootprint> footprints;
    for (const Building& building : buildingsOf(city, frame)) {
        // The height counts from the part's own bottom: from 12 to 30 gives a base of 12 and a
        // height of 18.
        footprints.push_back({.style = styleOf(building.fabric),
                              .rings = ringsOf(building, frame),
                              .base = static_cast<float>(building.bottom),
                              .height = static_cast<float>(building.top - building.bottom)});
    }
    return XgmEncoder(XgmKind::Building).addFootprints(category::kBuildings, footprints).finish();
}

Bytes makeTrafficTile(const City& city, const TileFrame& frame) {
    constexpr double kSectionLength = 600;

    const Cutter cutter(frame);
    std::vector<XgmPolyline> sections;
    for (const Road* road : city.roadsIn(frame.bounds())) {
        // Relies on `RoadClass` listing the main roads from Primary upwards.
        if (road->roadClass < Primary) continue;
        // The seed is the road's index in `city.roads`, so each tile that shows the road repeats
        // the same sequence of rolls. This needs `roadsIn` to return pointers into that very
        // vector.
        Random random(road - city.roads.data());
        const double length = lengthOf(road->line);
        // Walks the road from its start even where it lies outside the tile. Each section uses up
        // a roll, so skipping one would shift the flow of all later sections and neighbouring
        // tiles would disagree.
        for (double start = 0; start < length; start += kSectionLength) {
            const Path section = stretchOf(road->line, start, start + kSectionLength);
            cutter.addLine(sections, styleOf(flowAt(section.front(), random)), section,
                           CutEnds::Open);
        }
    }
    return XgmEncoder(XgmKind::Vector).addPolylines(category::kTraffic, sections).finish();
}

}  // namespace zarvo::sample
